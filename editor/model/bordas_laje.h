#pragma once
// Slab edges, recomputed by every save just before the files are written:
// the length of each contour side along the four edge directions (positive
// where the side is shared with another slab, negative where it lies on a
// free-edge beam), the area and spans, and the condition of each edge
// (0 supported, 1 fixed, 2 free).
#include "editor/model/piso.h"

// Runs over every slab of the floor. Corrupt indexes (a contour count outside
// 2..19, a pair or triple count past its table, a triple naming a beam that is
// not in the table, a junction code with no pair) are passed over, never
// followed: such a contour has no sides, such a node matches no beam span.
void calculaBordasLajes(Piso& piso);
