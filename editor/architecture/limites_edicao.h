#pragma once
// Additions to the point and auxiliary-line tables while editing. A full
// table refuses the addition with a message and the floor stays as it was;
// the editor goes on (unsaved work is not lost).
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

// True when quantos more points fit (at most 99999 in all); otherwise the
// refusal message. For commands that add several points: ask first, then add.
bool cabemPontos(const Piso& piso, Porta& porta, int quantos);
bool adicionaPonto(Piso& piso, Porta& porta, const Ponto& ponto);

// The same for the auxiliary lines (at most 199).
bool cabemLinhasAux(const Piso& piso, Porta& porta, int quantas);
bool adicionaLinhaAux(Piso& piso, Porta& porta, const LinhaAux& linha);
