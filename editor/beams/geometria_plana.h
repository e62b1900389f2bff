#pragma once
// Distances and crossings of lines and segments of the floor plane, shared by
// the beam, slab and opening commands. Pure functions; coordinates in metres.
// A line or segment runs from P1 = (x1, y1) to P2 = (x2, y2), the second one
// from Q1 = (x3, y3) to Q2 = (x4, y4).

constexpr int kCruzamentoParalelo = 999;       // parallel or degenerate
constexpr double kDistanciaNaoCalculada = 9999.0;

struct Cruzamento {
  // 0 crossing found; CruzaSegmentos adds 1 when I is off P1P2 and 2 when it
  // is off Q1Q2; CruzaRetaSegmento gives 2 for a near miss within tolerance;
  // 999 parallel, degenerate or (CruzaRetaSegmento) missed.
  int status = 0;
  double ix = 0, iy = 0;
  // CruzaSegmentos only: from I to the nearer end of P1P2 and of Q1Q2.
  double distanciaP = kDistanciaNaoCalculada;
  double distanciaQ = kDistanciaNaoCalculada;
};

// Distance from C to the infinite line P1P2; 9999 when P1 and P2 coincide.
double DistanciaReta(double x1, double y1, double x2, double y2, double cx, double cy);

// Crossing of the segments P1P2 and Q1Q2.
Cruzamento CruzaSegmentos(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4);

// Crossing of the infinite line P1P2 with the segment Q1Q2; a miss within the
// tolerance t (m) of the segment's ends gives status 2.
Cruzamento CruzaRetaSegmento(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double t);

// Crossing of the infinite lines P1P2 and Q1Q2: status 0, or 999 when parallel.
Cruzamento CruzaRetas(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4);
