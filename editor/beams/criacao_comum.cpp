// Sections, lines and bar lists for beam creation.
#include <algorithm>
#include <cmath>

#include "editor/beams/criacao_interno.h"

namespace vigas {

Secao secaoInicio(const BarraViga& b) { return {{b.face1Ini, b.eixoIni, b.face2Ini}}; }
Secao secaoFim(const BarraViga& b) { return {{b.face1Fim, b.eixoFim, b.face2Fim}}; }

void poeInicio(BarraViga& b, const Secao& s) {
  b.face1Ini = s.f[0];
  b.eixoIni = s.f[1];
  b.face2Ini = s.f[2];
}

void poeFim(BarraViga& b, const Secao& s) {
  b.face1Fim = s.f[0];
  b.eixoFim = s.f[1];
  b.face2Fim = s.f[2];
}

// Slots 0 to 2 hold the start's face1, axis and face2; slots 3 to 5 hold the end's.
void poeExtremos(Viga& v, bool inicio, const Secao& s) {
  for (int i = 0; i < 3; ++i) {
    v.xExtremos[inicio ? i : 3 + i] = s.f[i].x;
    v.yExtremos[inicio ? i : 3 + i] = s.f[i].y;
  }
}

Segmento linhaBarra(const BarraViga& b, int i) {
  switch (i) {
    case 0: return {b.face1Ini, b.face1Fim};
    case 1: return {b.eixoIni, b.eixoFim};
    default: return {b.face2Ini, b.face2Fim};
  }
}

double distancia(XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y); }
XY medio(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

Cruzamento cruzaSegmentos(Segmento p, Segmento q) {
  return CruzaSegmentos(p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y);
}

Cruzamento cruzaRetas(Segmento p, Segmento q) {
  return CruzaRetas(p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y);
}

Cruzamento cruzaRetaSegmento(Segmento p, Segmento q, double tolerancia) {
  return CruzaRetaSegmento(p.a.x, p.a.y, p.b.x, p.b.y, q.a.x, q.a.y, q.b.x, q.b.y, tolerancia);
}

Segmento ladoPilar(const Pilar& p, int j) {
  const int k = j % 4 + 1;
  return {{p.xCanto[j], p.yCanto[j]}, {p.xCanto[k], p.yCanto[k]}};
}

int Criacao::insereApos(int i, int k) {
  Viga& vg = v(i);
  Tabela<BarraViga, 1199>& barras = ctx.piso.barras;
  // Once creation has failed nothing is inserted, and 0 is returned as when out of room.
  if (falhou()) return 0;
  if (vg.nBarras >= kMaxBarrasViga || barras.cheia()) {
    erro = kTextoSemEspacoBarras;
    return 0;
  }
  // The bar is copied before the table grows, and the new entry becomes that copy.
  const BarraViga copia = barras[vg.barra[k]];
  BarraViga* nova = barras.adiciona();
  *nova = copia;
  // Positions after k move up one. Example: nBarras 3 and k 1 move position 3 to 4 and 2 to 3, and
  // position 2 takes the new bar, index barras.n.
  for (int j = vg.nBarras; j > k; --j) vg.barra[j + 1] = vg.barra[j];
  vg.barra[k + 1] = barras.n;
  ++vg.nBarras;
  return k + 1;
}

void Criacao::retiraEntre(int i, int k1, int k2) {
  Viga& vg = v(i);
  // Example: k1 1 and k2 4 remove positions 2 and 3, later positions move down two, and the freed
  // tail is zeroed. The bars themselves stay in the floor table.
  const int tirar = std::max(0, k2 - k1 - 1);
  if (tirar == 0) return;
  for (int j = k2; j <= vg.nBarras; ++j) vg.barra[j - tirar] = vg.barra[j];
  for (int j = vg.nBarras - tirar + 1; j <= vg.nBarras; ++j) vg.barra[j] = 0;
  vg.nBarras -= tirar;
}

void Criacao::acrescenta(int& n, int* lista, int b) {
  if (falhou()) return;
  // The count is clamped to 0..kMaxVigasNo first. A beam already listed is no error; only a new
  // one on a full list is.
  n = std::clamp(n, 0, kMaxVigasNo);
  for (int j = 1; j <= n; ++j)
    if (lista[j] == b) return;
  if (n >= kMaxVigasNo) {
    erro = kTextoNoCheio;
    return;
  }
  lista[++n] = b;
}

}  // namespace vigas
