#pragma once
// The records of the slab-usage list vort_usolaje.dbN (104 bytes each):
//   bytes 0..99   the usage name, NUL-terminated (at most 99 characters,
//                 code page 1252), zeros after it;
//   bytes 100..103 the live load of that usage, kN/m², a 32-bit IEEE float,
//                 little-endian.
// The editor shows only the name, up to its NUL, so the load at the end of
// the record never reaches it.
#include <cstddef>

#include "editor/startup/listas_projeto.h"

namespace laje {

inline constexpr std::size_t kRegistroUso = kRegistroUsoLaje;
inline constexpr std::size_t kMaxNomeUso = 99;
inline constexpr std::size_t kPosicaoSobrecarga = 100;

}  // namespace laje
