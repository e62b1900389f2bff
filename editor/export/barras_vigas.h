#pragma once
// The beams of an upper floor as model points and bar records.
#include "editor/export/modelo_calculo.h"
#include "editor/model/piso.h"

// A stored beam end (the axis point of a beam's first or last bar) that
// lies more than 0.01 m from the middle of its node's face points moves
// there.
struct ExtremoMovido {
  int barra;
  bool inicio;
  XY ponto;
};
struct ExtremosMovidos {
  int n = 0;
  ExtremoMovido e[2 * 199] = {};
};

// For every beam and bar in order: the model point of the bar's start (first
// bar) and of each bar's end, at the middle of its two face points; a bar
// record between two consecutive nodes whose points differ. With
// comReacoes, the bar's slab reactions go into the record and the bar's
// `numero` becomes its record number (0 for a bar that gave no record).
// The ends to move are listed in `movidos`. False when the model would
// overflow (estourou set).
bool barrasDasVigas(ModeloCalculo& m, Piso& piso, bool comReacoes, ExtremosMovidos& movidos);

void aplicaExtremos(Piso& piso, const ExtremosMovidos& movidos);
