#include "editor/slabs/contorno_laje.h"

#include <algorithm>
#include <cmath>

#include "editor/beams/geometria_plana.h"
#include "editor/slabs/nos_laje.h"

namespace {

struct Eixo {
  XY a, b;  // the bar's axis
  XY ponta[2];  // its ends at the node (two where the beam runs through it)
  int nPontas = 0;
};

// Down to the centimetre; a value that is a whole centimetre but comes out
// a hair below it in binary (1.16 * 100 = 115.999...) keeps its centimetre.
double centimetro(double v) { return std::floor(v * 100 + 1e-6) * 0.01; }

bool temViga(const NoBarra& no, int viga) {
  for (int j = 0; j < no.nVigas; ++j)
    if (no.vigas[j] == viga) return true;
  return false;
}

// The axis of beam v at the first of its nodes that passes the test, with
// the axis ends there (the bar after it shares the node when it starts
// there too).
template <class Teste>
bool eixoNoNo(const Piso& piso, int v, Teste teste, Eixo& e) {
  const int nb = nBarrasDaViga(piso, v);
  for (int k = 1; k <= nb; ++k) {
    const BarraViga* b = barraDaViga(piso, v, k);
    if (!b) continue;
    for (bool inicio : {true, false}) {
      if (!teste(noDaBarra(piso, *b, inicio))) continue;
      e = Eixo{b->eixoIni, b->eixoFim, {inicio ? b->eixoIni : b->eixoFim}, 1};
      const BarraViga* seguinte = inicio ? nullptr : barraDaViga(piso, v, k + 1);
      if (seguinte && teste(noDaBarra(piso, *seguinte, true))) e.ponta[e.nPontas++] = seguinte->eixoIni;
      return true;
    }
  }
  return false;
}

// The node's place from the axes of the beams met there, in list order.
bool cruzaEixos(const Eixo* eixos, int n, double& x, double& y) {
  if (n == 0) return false;
  bool achou = false;
  for (int i = 0; i + 1 < n; ++i) {
    const Eixo& p = eixos[i];
    const Eixo& q = eixos[i + 1];
    const Cruzamento c = CruzaSegmentos(p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y);
    if (c.status == kCruzamentoParalelo) continue;
    x = c.ix;
    y = c.iy;
    achou = true;
  }
  if (achou) return true;
  // One beam, or beams in line: the mean of their axis ends at the node.
  double sx = 0, sy = 0;
  int m = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < eixos[i].nPontas; ++j) {
      sx += eixos[i].ponta[j].x;
      sy += eixos[i].ponta[j].y;
      ++m;
    }
  x = sx / m;
  y = sy / m;
  return true;
}

bool posicaoDoPilar(const Piso& piso, int pilar, double& x, double& y) {
  // Every beam with a bar at the pillar, in beam order (at most one per beam).
  Eixo eixos[200];
  int n = 0;
  const int nv = contagem(piso.vigas);
  for (int v = 1; v <= nv && n < 200; ++v)
    if (eixoNoNo(piso, v, [pilar](const NoBarra& no) { return no.pilar == pilar; }, eixos[n])) ++n;
  if (cruzaEixos(eixos, n, x, y)) return true;
  const Pilar& p = piso.pilares[pilar];
  x = (p.xCanto[1] + p.xCanto[2] + p.xCanto[3] + p.xCanto[4]) / 4;
  y = (p.yCanto[1] + p.yCanto[2] + p.yCanto[3] + p.yCanto[4]) / 4;
  return std::isfinite(x) && std::isfinite(y);
}

bool posicaoDaJuncao(const Piso& piso, int codigo, double& x, double& y) {
  const ParJuncao& par = piso.pares[codigo - kBaseJuncao];
  Eixo eixos[2];
  int n = 0;
  const int vigas[2][2] = {{par.vigaA, par.vigaB}, {par.vigaB, par.vigaA}};
  for (const auto& vv : vigas) {
    const int outra = vv[1];
    if (eixoNoNo(piso, vv[0], [outra](const NoBarra& no) { return temViga(no, outra); }, eixos[n])) ++n;
  }
  return cruzaEixos(eixos, n, x, y);
}

double inclinacao(const NoContorno& a, const NoContorno& b) {
  const double dx = b.x - a.x;
  if (std::fabs(dx) < 0.005) return 9999;
  return std::fabs((b.y - a.y) / dx);
}

}  // namespace

bool posicaoDoNo(const Piso& piso, int no, double& x, double& y) {
  bool achou = false;
  if (ehPilarNo(piso, no)) achou = posicaoDoPilar(piso, no, x, y);
  else if (ehJuncaoNo(piso, no)) achou = posicaoDaJuncao(piso, no, x, y);
  // A place out of any floor (a damaged file) is no place.
  constexpr double kLonge = 1e6;
  if (!achou || !(std::fabs(x) < kLonge) || !(std::fabs(y) < kLonge)) return false;
  x = centimetro(x);
  y = centimetro(y);
  return true;
}

Normalizacao normalizaContorno(const NoContorno* nos, int n, Laje& laje) {
  auto em = [&](int i) -> const NoContorno& { return nos[((i % n) + n) % n]; };
  // The start node: the smallest x; within 5 mm of it the lowest.
  double xMin = nos[0].x;
  for (int i = 1; i < n; ++i) xMin = std::min(xMin, nos[i].x);
  int inicio = -1;
  for (int i = 0; i < n; ++i)
    if (nos[i].x - xMin <= 0.005 && (inicio < 0 || nos[i].y < nos[inicio].y)) inicio = i;
  // The corners, walking backwards from the start node.
  int cantos[kMaxNosLaje + 1];
  int nCantos = 0;
  for (int passo = 0; passo < n; ++passo) {
    const int i = inicio - passo;
    if (std::fabs(inclinacao(em(i - 1), em(i)) - inclinacao(em(i), em(i + 1))) >= 1e-7) cantos[nCantos++] = i;
  }
  if (nCantos > kMaxCantosLaje) return Normalizacao::cantosDemais;
  // The list from the first corner, backwards, closed by its first node.
  const int primeiro = nCantos > 0 ? cantos[0] : inicio;
  for (int k = 1; k <= n + 1; ++k) {
    const NoContorno& c = em(primeiro - (k - 1));
    laje.no[k] = c.no;
    laje.xContornoLaje[k] = c.x;
    laje.yContornoLaje[k] = c.y;
  }
  laje.nContorno = n + 1;
  laje.nVertices = nCantos;
  for (int k = 1; k <= nCantos; ++k) laje.vertice[k] = em(cantos[k - 1]).no;
  double x0 = nos[0].x, x1 = nos[0].x, y0 = nos[0].y, y1 = nos[0].y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, nos[i].x);
    x1 = std::max(x1, nos[i].x);
    y0 = std::min(y0, nos[i].y);
    y1 = std::max(y1, nos[i].y);
  }
  const double dx = x1 - x0, dy = y1 - y0;
  laje.orientacao = dx > dy ? 0 : 1;
  laje.lado1 = float(std::max(dx, dy));
  laje.lado2 = float(std::min(dx, dy));
  for (int k = 1; k <= n; ++k) {
    const double ex = laje.xContornoLaje[k + 1] - laje.xContornoLaje[k];
    const double ey = laje.yContornoLaje[k + 1] - laje.yContornoLaje[k];
    const double l = std::hypot(ex, ey);
    laje.dirXPos[k] = laje.dirXNeg[k] = laje.dirYPos[k] = laje.dirYNeg[k] = 0;
    if (l <= 0) continue;
    (ex > 0 ? laje.dirXPos : laje.dirXNeg)[k] = float(std::fabs(ex) / l);
    (ey > 0 ? laje.dirYPos : laje.dirYNeg)[k] = float(std::fabs(ey) / l);
  }
  return Normalizacao::ok;
}
