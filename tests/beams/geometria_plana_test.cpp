/*
 * Table-driven tests of the plane geometry routines: the distance from a point to an unbounded
 * line, and the crossing of two segments, of a line with a segment under a tolerance t, and of two
 * lines. Each case holds both point pairs, the expected status and crossing point, and, for
 * segments, each segment's distance from the crossing. confere checks one result against one case
 * within 1e-9.
 */
#include "editor/beams/geometria_plana.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double r2 = std::sqrt(2.0);
// Expected wherever no distance exists, as for coincident line points or a parallel pair.
constexpr double N = kDistanciaNaoCalculada;

// P is (x1,y1)-(x2,y2) and Q is (x3,y3)-(x4,y4). For CruzaSegmentos, status 0 means the crossing
// lies on both segments, 1 off P only, 2 off Q only, 3 off both, and 999 means there is no
// crossing.
struct Caso {
  const char* nome;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int status;
  double ix, iy;
  double dP = N, dQ = N;  // distances: CruzaSegmentos only
};

void confere(const Caso& c, const Cruzamento& r, bool distancias) {
  SCOPED_TRACE(c.nome);
  EXPECT_EQ(r.status, c.status);
  EXPECT_NEAR(r.ix, c.ix, 1e-9);
  EXPECT_NEAR(r.iy, c.iy, 1e-9);
  if (distancias) {
    EXPECT_NEAR(r.distanciaP, c.dP, 1e-9);
    EXPECT_NEAR(r.distanciaQ, c.dQ, 1e-9);
  }
}

}  // namespace

// The line through the two points is unbounded: C at (7,-3) is 3 from the line through (0,0) and
// (2,0), though it lies beyond both points. Points within 0.00001 of each other make no line and
// give N.
TEST(DistanciaReta, PontoARetaInfinita) {
  struct {
    double x1, y1, x2, y2, cx, cy, esperado;
  } casos[] = {
      {0, 0, 2, 0, 0, 1, 1},                  // above a horizontal line
      {0, 0, 2, 0, 7, -3, 3},                 // beyond the points: the line is infinite
      {0, 0, 2, 2, 0, 2, r2},                 // diagonal line
      {2, 2, 0, 0, 0, 2, r2},                 // same line given the other way
      {0, 0, 2, 2, 5, 5, 0},                  // on the line
      {1, 1, 1, 1, 4, 5, N},                  // coincident points
      {1, 1, 1, 1, 1, 1, N},                  // ... whatever C is
      {0, 0, 0.000005, 0.000005, 3, 0, N},    // within 0.00001 counts as coincident
      {0, 0, 0, 0.00002, 3, 0, 3},            // just apart: a real (vertical) line
  };
  for (const auto& c : casos)
    EXPECT_NEAR(DistanciaReta(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy), c.esperado, 1e-9)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " C " << c.cx << "," << c.cy;
}

// Each distance runs from the crossing to that segment's nearer end. For example, (0,0)-(1,1) and
// (3,0)-(4,-1) cross at (1.5,1.5), which is 0.5·√2 from (1,1) and 1.5·√2 from (3,0). A vertical
// first segment that misses a horizontal second gets no distances, though the mirrored case does.
TEST(CruzaSegmentos, Casos) {
  const Caso casos[] = {
      {"horizontal x vertical, crossing", 0, 0, 2, 0, 1, -1, 1, 1, 0, 1, 0, 1, 1},
      {"off the first segment only", 0, 0, 2, 0, 3, -1, 3, 1, 1, 3, 0, 1, 1},
      {"horizontal x vertical, off the vertical: distances still computed", 0, 0, 2, 0, 1, 1, 1, 3,
       2, 1, 0, 1, 1},
      {"parallel horizontals", 0, 0, 2, 0, 0, 1, 2, 1, 999, 0, 0, N, N},
      {"parallel verticals", 0, 0, 0, 2, 1, 0, 1, 2, 999, 0, 0, N, N},
      {"nearly horizontal counts as horizontal", 0, 0, 2, 0.00009, 0, 1, 2, 1, 999, 0, 0, N, N},
      {"crossing exactly at an end", 0, 0, 2, 0, 2, -1, 2, 1, 0, 2, 0, 0, 1},
      {"crossing within 0.00001 of an end", 0, 0, 2, 0, 2.000005, -1, 2.000005, 1, 0, 2.000005, 0,
       0.000005, 1},
      {"crossing 0.00002 past an end", 0, 0, 2, 0, 2.00002, -1, 2.00002, 1, 1, 2.00002, 0,
       0.00002, 1},
      {"vertical x horizontal, crossing", 1, -1, 1, 1, 0, 0, 2, 0, 0, 1, 0, 1, 1},
      {"vertical x horizontal, off the vertical only", 1, 1, 1, 3, 0, 0, 2, 0, 1, 1, 0, 1, 1},
      {"vertical x horizontal, off the horizontal: no distances", 5, -1, 5, 1, 0, 0, 2, 0, 2, 5, 0,
       N, N},
      {"vertical x horizontal, off both: no distances", 5, 1, 5, 3, 0, 0, 2, 0, 3, 5, 0, N, N},
      {"nearly vertical takes x1", 1, -1, 1.00005, 1, 0, 0, 2, 0, 0, 1, 0, 1, 1},
      {"diagonals crossing", 0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1, r2, r2},
      {"vertical first, diagonal second", 1, 0, 1, 4, 0, 0, 4, 4, 0, 1, 1, 1, r2},
      {"vertical first, off it", 1, 2, 1, 4, 0, 0, 4, 4, 1, 1, 1, 1, r2},
      {"diagonal first, vertical second", 0, 0, 4, 4, 1, 2, 1, 4, 2, 1, 1, r2, 1},
      {"off the second: distances computed", 0, 0, 4, 4, 3, 0, 4, -1, 2, 1.5, 1.5, 1.5 * r2,
       1.5 * r2},
      {"off both", 0, 0, 1, 1, 3, 0, 4, -1, 3, 1.5, 1.5, 0.5 * r2, 1.5 * r2},
      {"parallel diagonals with a rounding residue", 0.1, 0.2, 0.4, 0.8, 1.1, 0.2, 1.4, 0.8, 999,
       0, 0, N, N},
      {"collinear overlapping", 0, 0, 2, 2, 1, 1, 3, 3, 999, 0, 0, N, N},
      {"first segment a point", 1, 1, 1, 1, 0, 0, 2, 2, 999, 0, 0, N, N},
  };
  for (const auto& c : casos)
    confere(c, CruzaSegmentos(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), true);
}

// The first pair spans an unbounded line and the second a segment. The line x=1 meets
// (1.05,0)-(3,0) 0.05 past the segment's end, giving status 2 with t 0.1 and 999 with t 0.01. A
// non-parallel miss still reports its crossing, while parallel lines or a point segment report
// (0,0).
TEST(CruzaRetaSegmento, Casos) {
  struct CasoT {
    Caso c;
    double t;
  } casos[] = {
      {{"vertical line, horizontal segment 0.05 away, t 0.1", 1, 5, 1, 6, 1.05, 0, 3, 0, 2, 1, 0},
       0.1},
      {{"... t 0.01", 1, 5, 1, 6, 1.05, 0, 3, 0, 999, 1, 0}, 0.01},
      {{"vertical line crosses the segment far from the line's points", 1, 0, 1, 1, 0, 5, 2, 5, 0,
        1, 5},
       0.01},
      {{"horizontal line, vertical segment, nearer end is the second", 0, 0, 1, 0, 5, -3, 5, -0.2,
        2, 5, 0},
       0.3},
      {{"... missed by more than t", 0, 0, 1, 0, 5, -3, 5, -0.2, 999, 5, 0}, 0.1},
      {{"crossing within 0.00001 of the end", 0, 0, 1, 0, 5, 0.000005, 5, 3, 0, 5, 0}, 0},
      {{"parallel horizontals", 0, 0, 1, 0, 0, 1, 5, 1, 999, 0, 0}, 1},
      {{"parallel diagonals", 0.1, 0.2, 0.4, 0.8, 1.1, 0.2, 1.4, 0.8, 999, 0, 0}, 1},
      {{"diagonal line through the segment", 0, 0, 1, 1, 0, 4, 4, 0, 0, 2, 2}, 0},
      {{"short steep segment, within 2t of both ends", 0, 0, 1, 0, 1, 0.05, 1.0005, 1, 2,
        1 - 0.0005 * 0.05 / 0.95, 0},
       0.6},
      {{"... near one end only", 0, 0, 1, 0, 1, 0.05, 1.0005, 1, 999, 1 - 0.0005 * 0.05 / 0.95,
        0},
       0.1},
      {{"segment a point", 0, 0, 1, 1, 2, 2, 2, 2, 999, 0, 0}, 1},
  };
  // In the steep cases, y=0 meets the segment's extension 0.05 below (1,0.05), about 1 from the
  // far end. With t 0.6 both ends are within 2t, giving 2; with t 0.1 the result is 999.
  for (const auto& k : casos) {
    const Caso& c = k.c;
    confere(c, CruzaRetaSegmento(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, k.t), false);
  }
}

// Status is 0 for any non-parallel pair, however far away the crossing: x=3 and y=2x meet at
// (3,6). Both lines of the last case rise 2.55 over 5.1, so their floating residue must still
// count as parallel.
TEST(CruzaRetas, Casos) {
  const Caso casos[] = {
      {"vertical x horizontal, far from both", 2, 5, 2, 6, 10, 1, 11, 1, 0, 2, 1},
      {"horizontal x vertical", 10, 1, 11, 1, 2, 5, 2, 6, 0, 2, 1},
      {"general", 0, 0, 1, 1, 0, 4, 1, 3, 0, 2, 2},
      {"vertical first, general second", 3, 0, 3, 1, 0, 0, 1, 2, 0, 3, 6},
      {"general first, vertical second", 0, 0, 1, 2, 3, 0, 3, 1, 0, 3, 6},
      {"parallel horizontals", 0, 0, 1, 0, 5, 2, 9, 2, 999, 0, 0},
      {"parallel verticals", 0, 0, 0, 1, 5, 2, 5, 9, 999, 0, 0},
      {"parallel diagonals", 0, 0, 1, 1, 0, 1, 1, 2, 999, 0, 0},
      {"parallel diagonals with a rounding residue", 2.35, 1.15, 7.45, 3.7, 2.35, 4.15, 7.45, 6.7,
       999, 0, 0},
  };
  for (const auto& c : casos)
    confere(c, CruzaRetas(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), false);
}
