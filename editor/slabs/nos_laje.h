#pragma once
// The nodes of the beams as the slab commands read them: a bar's pillar and
// the beams joined at each of its ends, the junction pairs, and the codes a
// node takes in the segment table and in a slab's contour. Every index read
// from the tables is checked, so a damaged floor never leads outside one.
#include "editor/model/piso.h"

constexpr int kMaxVigasNoLaje = 5;    // entries 1..5 of a node's beam list
constexpr int kMaxBarrasVigaLaje = 59;  // entries 1..59 of a beam's bar list
constexpr int kFimLivre = 0;          // node code of a free span end
constexpr int kCodigosNo = 1000;      // every node code of the segment table is below this

// Number of bars of a beam, 0 for a beam number outside the table.
int nBarrasDaViga(const Piso& piso, int viga);
// Bar k of a beam; nullptr when the beam, the position or the bar index is
// outside its table.
const BarraViga* barraDaViga(const Piso& piso, int viga, int k);

// One end of a bar: its pillar (0 none) and the other beams joined there.
struct NoBarra {
  int pilar = 0;
  int nVigas = 0;
  int vigas[kMaxVigasNoLaje] = {};  // 0-based here
  bool vazio() const { return pilar == 0 && nVigas == 0; }
};
// Pillars outside the pillar table and beams outside the beam table are left out.
NoBarra noDaBarra(const Piso& piso, const BarraViga& b, bool inicio);

// Code 300 + k of the pair (a, b) in either order; 0 when there is none.
int codigoPar(const Piso& piso, int a, int b);

bool ehPilarNo(const Piso& piso, int no);    // a pillar of the table
bool ehJuncaoNo(const Piso& piso, int no);   // 301 .. 300 + number of pairs, both beams in the table
// A place of the floor: a pillar or a junction (not a free start or end).
inline bool ehNoReal(const Piso& piso, int no) { return ehPilarNo(piso, no) || ehJuncaoNo(piso, no); }

// The code a node takes in a slab's contour: a pillar keeps its number, a
// junction becomes vigaA * 1000 + vigaB of its pair.
int codigoContorno(const Piso& piso, int no);
