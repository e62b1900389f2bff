/*
 * Builds and edits the coordinates of one Pilar record, whose arrays are indexed from 1.
 * montaPilar takes the panel's data and pulls F and G in by the plaster unless the concrete is
 * exposed. It gets the turn from G, then hands the shape to montaRetangulo or montaCirculo. These
 * write the vertices, the float-rounded corners and the eight outline points through
 * contornoRetangulo or contornoCirculo. The remaining functions empty or shift a slot and scan the
 * floor's beams.
 */
#include "editor/pillars/geometria_pilar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCm = 0.01;  // m

// Rounds to single precision, so the corner arrays hold float-exact values while the vertex and
// outline arrays keep full double precision.
double simples(double v) { return static_cast<double>(static_cast<float>(v)); }

XY gira(XY v, double angulo) {
  const double c = std::cos(angulo), s = std::sin(angulo);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void montaRetangulo(const DadosInclusao& d, XY f, double angulo, Pilar& p) {
  const bool emPe = d.forma == FormaPilar::emPe;
  // A lying pillar swaps the sizes: h runs along x and bw along y.
  const double w = (emPe ? d.bw : d.h) * kCm;  // along the pillar's x
  const double e = (emPe ? d.h : d.bw) * kCm;  // along its y
  // The corners with P1 at the origin, then moved so that the fixing
  // corner is at the origin: that corner stays on F through the turn.
  const XY base[4] = {{0, 0}, {w, 0}, {w, -e}, {0, -e}};
  // Example: standing, bw 20, h 40 gives w 0.20 and e 0.40. Fixing point 2 takes (0.20, -0.40), so
  // with no turn corner 3 lands on F and corner 1 at F + (-0.20, 0.40).
  const XY fixo = base[std::clamp(d.pontoFixacao, 0, 3)];
  XY cantos[4];
  for (int k = 0; k < 4; ++k) {
    const XY v = gira({base[k].x - fixo.x, base[k].y - fixo.y}, angulo);
    cantos[k] = {f.x + v.x, f.y + v.y};
  }
  p.forma = kFormaRetangular;
  p.nCantos = 4;
  p.bw = static_cast<float>(d.bw);
  p.h = static_cast<float>(d.h);
  for (int k = 1; k <= 4; ++k) {
    p.xVertice[k] = cantos[k - 1].x;
    p.yVertice[k] = cantos[k - 1].y;
    p.xCanto[k] = simples(cantos[k - 1].x);
    p.yCanto[k] = simples(cantos[k - 1].y);
  }
  contornoRetangulo(p, cantos);
}

void montaCirculo(const DadosInclusao& d, XY f, Pilar& p) {
  // The diameter in cm times 0.005 is the radius in m: 40 cm gives 0.20.
  const double r = d.diametro * 0.005;
  XY c = f;
  // F is the chosen point on the circle, so the centre lies r from it on the opposite side.
  switch (d.pontoFixacao) {
    case 1: c.x -= r; break;  // east point
    case 2: c.y += r; break;  // south point
    case 3: c.x += r; break;  // west point
    case 4: c.y -= r; break;  // north point
    default: break;           // centre
  }
  p.forma = kFormaCircular;
  p.nCantos = 0;
  p.bw = static_cast<float>(d.diametro);
  p.h = 0;
  p.xVertice[1] = c.x;
  p.yVertice[1] = c.y;
  contornoCirculo(p, c.x, c.y, r);
  // The inscribed-square corners written by contornoCirculo are rounded here, the same way
  // montaRetangulo rounds rectangle corners.
  for (int k = 1; k <= 4; ++k) {
    p.xCanto[k] = simples(p.xCanto[k]);
    p.yCanto[k] = simples(p.yCanto[k]);
  }
}

}  // namespace

int valoresFixacao(FormaPilar forma) { return forma == FormaPilar::circular ? 5 : 4; }

XY descontaReboco(XY p, int pontoFixacao) {
  switch (pontoFixacao) {
    case 0: return {p.x + kReboco, p.y - kReboco};
    case 1: return {p.x - kReboco, p.y - kReboco};
    case 2: return {p.x - kReboco, p.y + kReboco};
    case 3: return {p.x + kReboco, p.y + kReboco};
    default: return p;
  }
}

bool anguloDirecao(XY f, XY g, double& angulo) {
  const double dx = g.x - f.x, dy = g.y - f.y;
  if (dx == 0 || dy == 0) return false;
  // alfa is the angle of F-G from the vertical. Example: F (0,0) and G (1,1) give alfa pi/4, and
  // dx*dy > 0 makes the turn -pi/4, which takes (0,1) onto the direction of G.
  const double alfa = std::atan(std::fabs(dx) / std::fabs(dy));
  angulo = dx * dy < 0 ? alfa : -alfa;
  return true;
}

bool montaPilar(const DadosInclusao& d, Pilar& pilar) {
  XY f = d.fixacao, g = d.direcao;
  // Both points move by the same offset, so the direction from F to G, and with it the turn, is
  // unchanged.
  if (!d.concretoAparente) {
    f = descontaReboco(f, d.pontoFixacao);
    g = descontaReboco(g, d.pontoFixacao);
  }
  double angulo = 0;
  if (d.temDirecao && !anguloDirecao(f, g, angulo)) return false;

  // Value-initialised and copied out whole at the end, so every field neither builder sets is zero
  // in the stored pillar.
  Pilar p{};
  p.pilarContinuo = 1;
  p.pontoFixacao = d.pontoFixacao;
  p.marca = kMarcaPilar;
  if (d.forma == FormaPilar::circular)
    montaCirculo(d, f, p);
  else
    montaRetangulo(d, f, angulo, p);
  pilar = p;
  return true;
}

void contornoRetangulo(Pilar& p, const XY c[4]) {
  for (int k = 0; k < 4; ++k) {
    const XY& a = c[k];
    const XY& b = c[(k + 1) % 4];
    p.xContorno[2 * k + 1] = a.x;
    p.yContorno[2 * k + 1] = a.y;
    // Entries 2k+1 are corners and 2k+2 midpoints; for k = 3 the modulo takes corner 1, which
    // closes the outline at entry 8.
    p.xContorno[2 * k + 2] = a.x + (b.x - a.x) * 0.5;
    p.yContorno[2 * k + 2] = a.y + (b.y - a.y) * 0.5;
  }
}

void contornoCirculo(Pilar& p, double cx, double cy, double r) {
  // d puts the diagonal points on the circle: r 0.20 gives d about 0.1414.
  const double d = r / std::sqrt(2.0);
  const XY contorno[8] = {{cx, cy - r}, {cx + d, cy - d}, {cx + r, cy}, {cx + d, cy + d},
                          {cx, cy + r}, {cx - d, cy + d}, {cx - r, cy}, {cx - d, cy - d}};
  for (int k = 1; k <= 8; ++k) {
    p.xContorno[k] = contorno[k - 1].x;
    p.yContorno[k] = contorno[k - 1].y;
  }
  const XY cantos[4] = {{cx + d, cy - d}, {cx + d, cy + d}, {cx - d, cy + d}, {cx - d, cy - d}};
  for (int k = 1; k <= 4; ++k) {
    p.xCanto[k] = cantos[k - 1].x;
    p.yCanto[k] = cantos[k - 1].y;
  }
}

void esvaziaPilar(Pilar& p) {
  p.forma = 0;
  p.nCantos = 0;
  p.apelido = 0;
  p.reservado = 0;
  p.bw = p.bwReserva = p.h = p.hReserva = 0;
  for (int k = 1; k <= 12; ++k) p.xVertice[k] = p.yVertice[k] = 0;
  for (int k = 1; k <= 28; ++k) p.xContorno[k] = p.yContorno[k] = 0;
}

void movePilar(Pilar& p, double dx, double dy) {
  for (int k = 1; k <= 12; ++k) {
    p.xVertice[k] += dx;
    p.yVertice[k] += dy;
  }
  for (int k = 1; k <= 28; ++k) {
    p.xContorno[k] += dx;
    p.yContorno[k] += dy;
  }
}

bool pilarUsadoEmViga(const Piso& piso, int pilar) {
  // Clamped to each table's capacity, so the loops stay inside the tables whatever n holds.
  const int nVigas = std::clamp(piso.vigas.n, 0, piso.vigas.capacidade);
  const int nBarras = std::clamp(piso.barras.n, 0, piso.barras.capacidade);
  for (int v = 1; v <= nVigas; ++v) {
    const Viga& viga = piso.vigas[v];
    if (!viga.presente()) continue;
    // At most 59 bar entries of a beam are read, and bar numbers outside 1..nBarras are skipped.
    const int n = std::min(viga.nBarras, 59);
    for (int k = 1; k <= n; ++k) {
      const int b = viga.barra[k];
      if (b < 1 || b > nBarras) continue;
      if (piso.barras[b].pilarInicio == pilar || piso.barras[b].pilarFim == pilar) return true;
    }
  }
  return false;
}

bool existeViga(const Piso& piso) {
  const int n = std::clamp(piso.vigas.n, 0, piso.vigas.capacidade);
  for (int v = 1; v <= n; ++v)
    if (piso.vigas[v].presente()) return true;
  return false;
}
