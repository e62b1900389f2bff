#include "suite/laje/areas_laje.h"

#include <cmath>
#include <vector>

namespace laje {

namespace {

struct Ponto {
  double x, y;
};

// Distance to edge e of a point of the rectangle, as a·x + b·y + c.
struct Distancia {
  double a, b, c;
};

Distancia distanciaBorda(const Retangulo& r, int e) {
  switch (e) {
    case 0: return {0, 1, 0};       // y
    case 1: return {-1, 0, r.lx};   // lx - x
    case 2: return {0, -1, r.ly};   // ly - y
    default: return {1, 0, 0};      // x
  }
}

// A line from a corner at angle t to edge A has dA / dB = tan t, so the
// region of an edge is where its distance over its weight is least: 1 for a
// supported edge, tan 60° for a fixed one (45° between equals).
double peso(int condicao) { return condicao == kEngaste ? std::sqrt(3.0) : 1.0; }

// Keeps the part of a convex polygon where a·x + b·y + c <= 0.
std::vector<Ponto> corta(const std::vector<Ponto>& poligono, double a, double b, double c) {
  std::vector<Ponto> saida;
  const std::size_t n = poligono.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Ponto& p = poligono[i];
    const Ponto& q = poligono[(i + 1) % n];
    double fp = a * p.x + b * p.y + c, fq = a * q.x + b * q.y + c;
    if (fp <= 0) saida.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      double t = fp / (fp - fq);
      saida.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return saida;
}

double areaPoligono(const std::vector<Ponto>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Ponto& a = p[i];
    const Ponto& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) * 0.5;
}

}  // namespace

double comprimentoBorda(const Retangulo& r, int e) { return e % 2 == 0 ? r.lx : r.ly; }

bool areasBordos(const Retangulo& r, std::array<double, 4>& area) {
  if (!(r.lx > 0 && r.ly > 0) || !std::isfinite(r.lx) || !std::isfinite(r.ly)) return false;
  bool apoiada = false;
  for (int c : r.condicao) {
    if (c < kApoio || c > kLivre) return false;
    apoiada = apoiada || c != kLivre;
  }
  if (!apoiada) return false;
  for (int e = 0; e < 4; ++e) {
    area[e] = 0;
    if (r.condicao[e] == kLivre) continue;
    std::vector<Ponto> regiao = {{0, 0}, {r.lx, 0}, {r.lx, r.ly}, {0, r.ly}};
    const Distancia de = distanciaBorda(r, e);
    const double pe = peso(r.condicao[e]);
    for (int f = 0; f < 4 && !regiao.empty(); ++f) {
      if (f == e || r.condicao[f] == kLivre) continue;
      const Distancia df = distanciaBorda(r, f);
      const double pf = peso(r.condicao[f]);
      regiao = corta(regiao, de.a / pe - df.a / pf, de.b / pe - df.b / pf, de.c / pe - df.c / pf);
    }
    area[e] = regiao.size() < 3 ? 0 : areaPoligono(regiao);
  }
  return true;
}

}  // namespace laje
