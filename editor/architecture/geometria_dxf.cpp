/*
 * Builds and combines 2D affine maps (Afim) for DXF geometry. compoe chains maps, and translacao,
 * rotacao and escala build the elementary ones. sistemaObjeto maps an entity's object coordinate
 * system onto world XY, anguloTransformado carries an angle through a map, and pontosDoBojo
 * replaces a bulged polyline side with points on its arc.
 */
#include "editor/architecture/geometria_dxf.h"

#include <cmath>

#include "platform/numbers.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Afim compoe(const Afim& p, const Afim& q) {
  Afim r;
  // Product p·q of the linear parts; the offset is p applied to q's offset. Example: p =
  // translacao(5,0) and q = escala(2,2) give a = 2 and e = 5, so (1,0) maps to (7,0).
  r.a = p.a * q.a + p.b * q.c;
  r.b = p.a * q.b + p.b * q.d;
  r.c = p.c * q.a + p.d * q.c;
  r.d = p.c * q.b + p.d * q.d;
  r.e = p.a * q.e + p.b * q.f + p.e;
  r.f = p.c * q.e + p.d * q.f + p.f;
  return r;
}

Afim translacao(double dx, double dy) {
  Afim t;
  t.e = dx;
  t.f = dy;
  return t;
}

Afim rotacao(double graus) {
  Afim t;
  // Zero returns the exact identity, so identidade() stays true without cos/sin rounding.
  if (graus == 0) return t;
  double r = graus * kPi / 180.0;
  double co = std::cos(r), si = std::sin(r);
  t.a = co;
  t.b = -si;
  t.c = si;
  t.d = co;
  return t;
}

Afim escala(double sx, double sy) {
  Afim t;
  t.a = sx;
  t.d = sy;
  return t;
}

Afim sistemaObjeto(double nx, double ny, double nz, double z) {
  Afim t;
  double n = std::sqrt(nx * nx + ny * ny + nz * nz);
  // The negated test also catches NaN; an extrusion along +Z alone needs no change.
  if (!(n > 1e-12) || (nx == 0 && ny == 0 && nz > 0)) {
    // The usual plane (or no usable direction): world coordinates already.
    return t;
  }
  nx /= n;
  ny /= n;
  nz /= n;
  // Arbitrary axis rule: Ax = (Wy or Wz) x N, Ay = N x Ax.
  double ax, ay, az;
  // Example: extrusion (0,0,-1) takes this branch, giving A = (-1,0,0), then bx = 0 and by = 1, so
  // t.a = -1 and t.d = 1: x is mirrored.
  if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64) {
    ax = nz;  // (0,1,0) x N
    ay = 0;
    az = -nx;
  } else {
    ax = -ny;  // (0,0,1) x N
    ay = nx;
    az = 0;
  }
  double la = std::sqrt(ax * ax + ay * ay + az * az);
  ax /= la;
  ay /= la;
  az /= la;
  // B = N × A; only the x and y parts of A and B are kept, which projects a tilted plane onto XY.
  double bx = ny * az - nz * ay;
  double by = nz * ax - nx * az;
  t.a = ax;
  t.b = bx;
  t.c = ay;
  t.d = by;
  // The plane's origin lies at z along N; only its x and y are kept as the offset.
  t.e = nx * z;
  t.f = ny * z;
  return t;
}

double anguloTransformado(const Afim& t, double graus) {
  double r = graus * kPi / 180.0;
  double ux = std::cos(r), uy = std::sin(r);
  double vx = t.a * ux + t.b * uy;
  double vy = t.c * ux + t.d * uy;
  // A direction that the map collapses to zero keeps the input angle.
  if (vx == 0 && vy == 0) return graus;
  double g = std::atan2(vy, vx) * 180.0 / kPi;
  // Brings atan2's (-180, 180] into [0, 360).
  if (g < 0) g += 360.0;
  return g >= 360.0 ? g - 360.0 : g;  // -0.0000001 must not become 360
}

void pontosDoBojo(Ponto2 p, Ponto2 q, double bojo, std::vector<Ponto2>& saida) {
  // The negated test also treats a NaN bulge as a straight side.
  if (!(std::fabs(bojo) > 1e-9)) return;
  double dx = q.x - p.x, dy = q.y - p.y;
  double corda = std::sqrt(dx * dx + dy * dy);
  if (!(corda > 1e-12)) return;
  double teta = 4.0 * std::atan(bojo);  // included angle, signed
  // Centre on the chord's normal, at (c/2)·cot(teta/2) from its middle.
  double k = (1.0 - bojo * bojo) / (4.0 * bojo);
  double cx = (p.x + q.x) / 2 - dy * k;
  double cy = (p.y + q.y) / 2 + dx * k;
  double raio = std::sqrt((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy));
  double a0 = std::atan2(p.y - cy, p.x - cx);
  // One part per 22.5 degrees, rounded up: a half circle gives 8 parts and 7 inner points; the
  // -1e-9 keeps an exact multiple from gaining a part through rounding.
  int partes = platform::toIntOr(std::ceil(std::fabs(teta) / (kPi / 8) - 1e-9), 0);
  // The loop starts at 1 and stops before partes, so p and q themselves are never emitted.
  for (int i = 1; i < partes; ++i) {
    double a = a0 + teta * i / partes;
    saida.push_back({cx + raio * std::cos(a), cy + raio * std::sin(a)});
  }
}
