#pragma once
// The slab corners of the calculation model and the slab file LA.
#include <string>

#include "editor/export/modelo_calculo.h"
#include "editor/model/piso.h"

inline constexpr int kTamanhoLA = 628;

// The four corners of every slab's contour box, as model points.
struct CantosLajes {
  int ponto[202][4] = {};
};

// The box of slab i's contour entries 1..nContorno, its corners made model
// points counter-clockwise: from (xMax, yMax) for a box wider than tall,
// else from (xMin, yMax). False when the model table is full.
bool cantosLaje(ModeloCalculo& m, const Piso& piso, int i, int cantos[4]);

// The LA file: a leading record of zeros, then one record per slab whose
// label x is above 0, in slab order.
std::string bytesLA(const Piso& piso, const CantosLajes& cantos);
