#pragma once
// One run of the slab calculation on a floor of the active project: reads
// ObraAtiva.par, the floor's LA and Pt files and the usage list, and writes
// the floor's RLLA with the reactions of every slab of LA, in its order.
#include <string>

namespace laje {

struct ResultadoCalculo {
  bool ok = false;
  std::string mensagem;  // what went wrong, Portuguese (UTF-8); empty when ok
  int lajes = 0;         // slabs written
  std::string caminhoRlla;
};

// The reaction file is written under a temporary name and renamed; after a
// failure no RLLA of the floor is left, neither half written nor from an
// earlier calculation, so the reactions read back always belong to LA.
ResultadoCalculo calculaPiso(int piso);

}  // namespace laje
