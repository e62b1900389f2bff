#include "editor/beams/geometria_plana.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEixo = 0.0001;    // a segment within this of an axis is axis-parallel
constexpr double kFaixa = 0.00001;  // a value this near a range end counts as inside
// Parallel lines can leave a rounding residue in the determinant (about 1e-16
// for coordinates such as 0.1); a determinant this small against the lengths
// of the two lines is no real crossing and is taken as parallel.
constexpr double kSenoParalelo = 1e-12;

bool vertical(double xa, double xb) { return std::fabs(xb - xa) <= kEixo; }
bool horizontal(double ya, double yb) { return std::fabs(yb - ya) <= kEixo; }

bool naFaixa(double v, double a, double b) {
  double menor = std::min(a, b), maior = std::max(a, b);
  return (menor < v && v < maior) || std::fabs(v - menor) < kFaixa ||
         std::fabs(v - maior) < kFaixa;
}

double distanciaExtremo(double ix, double iy, double xa, double ya, double xb, double yb) {
  return std::min(std::hypot(ix - xa, iy - ya), std::hypot(ix - xb, iy - yb));
}

// Crossing of two infinite lines in general position; false when parallel.
bool cruzamentoGeral(double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4, double& ix, double& iy) {
  double e = (x4 - x3) * (y2 - y1) - (x2 - x1) * (y4 - y3);
  double escala = std::hypot(x2 - x1, y2 - y1) * std::hypot(x4 - x3, y4 - y3);
  if (std::fabs(e) <= kSenoParalelo * escala) return false;
  ix = ((x4 - x3) * (x1 * y2 - x2 * y1) - (x2 - x1) * (y4 * x3 - y3 * x4)) / e;
  if (x2 != x1)
    iy = y1 + (y2 - y1) * (ix - x1) / (x2 - x1);
  else
    iy = y3 + (y4 - y3) * (ix - x3) / (x4 - x3);
  return true;
}

// Status of an axis-parallel crossing tested on one coordinate of the segment:
// on it, missed by at most t from its nearer end, or missed.
int estadoComTolerancia(double v, double a, double b, double t) {
  if (naFaixa(v, a, b)) return 0;
  double perto = std::min(std::fabs(v - a), std::fabs(v - b));
  return perto <= t ? 2 : kCruzamentoParalelo;
}

}  // namespace

double DistanciaReta(double x1, double y1, double x2, double y2, double cx, double cy) {
  if (std::fabs(x1 - x2) < kFaixa && std::fabs(y2 - y1) < kFaixa) return kDistanciaNaoCalculada;
  double a = y2 - y1, b = x1 - x2;
  return std::fabs(a * cx + b * cy + (x2 * y1 - x1 * y2)) / std::sqrt(a * a + b * b);
}

Cruzamento CruzaSegmentos(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4) {
  Cruzamento r;
  bool pV = vertical(x1, x2), pH = horizontal(y1, y2);
  bool qV = vertical(x3, x4), qH = horizontal(y3, y4);
  auto calculaDistancias = [&] {
    r.distanciaP = distanciaExtremo(r.ix, r.iy, x1, y1, x2, y2);
    r.distanciaQ = distanciaExtremo(r.ix, r.iy, x3, y3, x4, y4);
  };
  if ((pV && qV) || (pH && qH)) {
    r.status = kCruzamentoParalelo;
    return r;
  }
  if (pV && qH) {
    r.ix = x1;
    r.iy = y3;
    if (!naFaixa(y3, y1, y2)) r.status += 1;
    if (!naFaixa(x1, x3, x4)) {
      r.status += 2;  // off the horizontal segment: distances are not wanted
      return r;
    }
    calculaDistancias();
    return r;
  }
  if (pH && qV) {
    r.ix = x3;
    r.iy = y1;
    if (!naFaixa(y1, y3, y4)) r.status += 2;
    if (!naFaixa(x3, x1, x2)) r.status += 1;
    calculaDistancias();
    return r;
  }
  if (!cruzamentoGeral(x1, y1, x2, y2, x3, y3, x4, y4, r.ix, r.iy)) {
    r.status = kCruzamentoParalelo;
    r.ix = r.iy = 0;
    return r;
  }
  if (!naFaixa(r.ix, x1, x2) || !naFaixa(r.iy, y1, y2)) r.status += 1;
  if (!naFaixa(r.ix, x3, x4) || !naFaixa(r.iy, y3, y4)) r.status += 2;
  calculaDistancias();
  return r;
}

Cruzamento CruzaRetaSegmento(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double t) {
  Cruzamento r;
  bool pV = vertical(x1, x2), pH = horizontal(y1, y2);
  bool qV = vertical(x3, x4), qH = horizontal(y3, y4);
  if ((pV && qV) || (pH && qH)) {
    r.status = kCruzamentoParalelo;
    return r;
  }
  if (pV && qH) {
    r.ix = x1;
    r.iy = y3;
    r.status = estadoComTolerancia(x1, x3, x4, t);
    return r;
  }
  if (pH && qV) {
    r.ix = x3;
    r.iy = y1;
    r.status = estadoComTolerancia(y1, y3, y4, t);
    return r;
  }
  if (!cruzamentoGeral(x1, y1, x2, y2, x3, y3, x4, y4, r.ix, r.iy)) {
    r.status = kCruzamentoParalelo;
    r.ix = r.iy = 0;
    return r;
  }
  // A coordinate off the segment is a near miss only when it lies within 2t
  // of both ends of the segment's range.
  auto quaseNaFaixa = [t](double v, double a, double b) {
    return std::fabs(v - a) <= 2 * t && std::fabs(v - b) <= 2 * t;
  };
  bool xFora = !naFaixa(r.ix, x3, x4), yFora = !naFaixa(r.iy, y3, y4);
  if (!xFora && !yFora)
    r.status = 0;
  else if ((!xFora || quaseNaFaixa(r.ix, x3, x4)) && (!yFora || quaseNaFaixa(r.iy, y3, y4)))
    r.status = 2;
  else
    r.status = kCruzamentoParalelo;
  return r;
}

Cruzamento CruzaRetas(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4) {
  Cruzamento r;
  bool pV = vertical(x1, x2), pH = horizontal(y1, y2);
  bool qV = vertical(x3, x4), qH = horizontal(y3, y4);
  if ((pV && qV) || (pH && qH)) {
    r.status = kCruzamentoParalelo;
  } else if (pV && qH) {
    r.ix = x1;
    r.iy = y3;
  } else if (pH && qV) {
    r.ix = x3;
    r.iy = y1;
  } else if (!cruzamentoGeral(x1, y1, x2, y2, x3, y3, x4, y4, r.ix, r.iy)) {
    r.status = kCruzamentoParalelo;
    r.ix = r.iy = 0;
  }
  return r;
}
