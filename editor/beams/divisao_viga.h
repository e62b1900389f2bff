#pragma once
// Splitting a beam at a pillar that stands on it, so that the pillar
// becomes one of its supports. Run after a pillar is created over a beam
// and by "Captura A Viga" of the pillar alteration panel.
#include "editor/model/piso.h"

// Splits the first beam whose bar crosses two sides of pillar `pilar`.
// True when a beam was split. Until the beam editing is built it splits
// nothing and returns false.
bool incluiPilarEmViga(Piso& piso, int pilar);
