#pragma once
// The save command (the save picture and the unsaved-indicator picture).
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

inline constexpr std::string_view kTextoNaoEscalonada = " Arquitetuna ainda não foi escalonada";
inline constexpr std::string_view kTextoSemPontoBase = " Ponto Base não informado";
// After the project file's fault, when the floor would be the last one.
inline constexpr std::string_view kTextoContagemIncerta =
    ". O número de pisos da obra não é conhecido: este piso é salvo com suas vigas, barras, "
    "portas e janelas, vínculos e lajes, sem a regra do último piso. Corrija o arquivo da obra.";

// Prepares the counts, checks that the floor can be saved, brings the beam
// calculation file up to date after link changes, recomputes the slab edges
// and runs the save dialog's action. True when the floor was written; the
// unsaved indicator is then cleared. A refusal or a failed write leaves it
// as it was. When the project file was not read whole, the floor that looks
// like the last one keeps its beams and slabs and a message names the
// project file and its fault.
bool comandoSalvar(Piso& piso, ObraAtiva& obra, Porta& porta);
