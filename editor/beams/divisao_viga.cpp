#include "editor/beams/divisao_viga.h"

bool incluiPilarEmViga(Piso&, int) { return false; }
