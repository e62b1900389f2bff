#pragma once
// The save command (the save picture and the unsaved-indicator picture).
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

inline constexpr std::string_view kTextoNaoEscalonada = " Arquitetuna ainda não foi escalonada";
inline constexpr std::string_view kTextoSemPontoBase = " Ponto Base não informado";

// Prepares the counts, checks that the floor can be saved, brings the beam
// calculation file up to date after link changes, recomputes the slab edges
// and runs the save dialog's action. True when the floor was written; the
// unsaved indicator is then cleared. A refusal or a failed write leaves it
// as it was.
bool comandoSalvar(Piso& piso, ObraAtiva& obra, Porta& porta);
