#pragma once
// Splitting a beam at a pillar that stands on it, so that the pillar
// becomes one of its supports. Run after a pillar is created over a beam
// and by "Captura A Viga" of the pillar alteration panel.
#include "editor/model/piso.h"

class Porta;

// Splits the first beam whose bar's axis crosses two sides of pillar
// `pilar` at the pillar's faces; slabs resting on that beam are removed
// (each with a message) and the slab table compacted. True when a beam was
// split. A beam with no room for one more bar is left whole, with a message.
bool incluiPilarEmViga(Piso& piso, int pilar, Porta& porta);
