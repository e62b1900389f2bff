#pragma once
// The slab table as other commands see it: which slab's contour rests on a
// beam, and the compaction that closes the gaps left by removed slabs.
#include "editor/model/piso.h"

// Contour entries below this are pillar numbers; the others code a beam
// junction as vigaA * 1000 + vigaB.
constexpr int kLimitePilarContorno = 301;
constexpr int kCodigoJuncao = 1000;

// True when the slab's contour names beam `viga`: a junction with it as
// one of its two beams, or a pillar on which one of its bars starts or ends.
bool lajeUsaViga(const Piso& piso, const Laje& laje, int viga);

// Slabs in use (xRotulo > 0) keep their order and are renumbered 1..n
// without gaps; the count becomes n. True when anything moved.
bool compactaLajes(Piso& piso);
