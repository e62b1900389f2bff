#pragma once
// "Cria A Viga": the path entered becomes a beam of the floor, its bars
// meeting, its arcs as chords, its ends resting on pillars or beams (cut at
// their faces) and its bars split at every pillar and beam it crosses;
// every beam it meets is adjusted in turn. A beam that would not fit the
// tables (59 bars a beam, 1199 bars a floor, 199 beams, 5 beams a node) is
// refused with a message and the floor stays as it was.
#include "editor/beams/vigas.h"

inline constexpr std::string_view kTextoNaoHaViga = " Não há viga informada.";
inline constexpr std::string_view kPromptProximaViga = "Informe a próxima viga ";

// Button41 "Cria A Viga" and the right click with two points or more.
RespostaViga criaViga(ContextoVigas& ctx, const CamposViga& campos);

// The whole creation on the floor, without the panel: the beam's number,
// or 0 (after a message) when it was refused. Used by criaViga.
int criaVigaNoPiso(ContextoVigas& ctx, const CamposViga& campos);
