/*
 * Builds one fully loaded Piso that comes out the same at every run, for benchmarks. A single
 * Sorteio is passed through preencheArquitetura and then preencheEstrutura, so the floor depends
 * on the seed and on the order of the two calls. Most tables are filled until they report full.
 * Lines, points and polylines stop at fixed counts instead. Polyline vertices are packed one after
 * another in ladosPoli, and beam bars are packed one after another in the shared barras table.
 */
#pragma once
// A floor filled to every table's capacity (15 000 lines, 100 000 points,
// every structural table full), the same at every run, for the redraw
// benchmarks.
#include "editor/model/piso.h"

namespace piso_cheio {

// A fixed pseudo-random sequence, so every run draws the same floor.
struct Sorteio {
  // The fixed start value makes every run draw the same sequence.
  unsigned long long s = 12345;
  double operator()(double max) {
    // A linear congruential step modulo 2^64, taken from unsigned wraparound.
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits divided by 2^53 give a double in [0, 1), which is then scaled: with max 120
    // the result falls in [0, 120).
    return double(s >> 11) / double(1ULL << 53) * max;
  }
};

inline constexpr double kLargura = 120, kAltura = 80;  // m

inline void preencheArquitetura(Piso& p, Sorteio& r) {
  // Layers are numbered from 1, and every seventh one (7, 14, ...) is made invisible.
  for (int i = 1; i <= p.layers.capacidade; ++i) p.layers.adiciona()->visivel = i % 7 != 0;
  // Each line starts at a random point, and its other end lies within 1.5 m of it on each axis.
  while (p.linhas.n < 15000) {
    const double x = r(kLargura), y = r(kAltura);
    *p.linhas.adiciona() = {x, y, x + r(3) - 1.5, y + r(3) - 1.5, 0, 1 + p.linhas.n % 39};
  }
  while (p.pontos.n < 100000) *p.pontos.adiciona() = {r(kLargura), r(kAltura), p.pontos.n % 12, 0, 0, 1 + p.pontos.n % 39};
  while (!p.circulos.cheia()) *p.circulos.adiciona() = {r(kLargura), r(kAltura), 0.1 + r(1), 2};
  while (!p.arcos.cheia()) *p.arcos.adiciona() = {r(kLargura), r(kAltura), 0.5 + r(1), r(180), 180 + r(180), 3};
  int vertice = 1;
  // 999 polylines of six vertices each give 5994 vertices. Polyline k takes ladosPoli[6k-5..6k],
  // because vertice starts at 1 and advances six each time.
  while (p.polilinhas.n < 999) {
    const double x = r(kLargura), y = r(kAltura);
    *p.polilinhas.adiciona() = {6, vertice, 0, 4};
    // The six vertices fall in a 2 m square whose lower corner is (x, y).
    for (int k = 0; k < 6; ++k) p.ladosPoli[vertice++] = {x + r(2), y + r(2)};
  }
  // A scaled plan: texts of 30 to 90 cm, every one large enough to be drawn.
  p.cabecalho.arquiteturaEscalonada = 1;
  // Heights are 30 + int(r(60)), that is 30 to 89, and every third text is turned 90 degrees.
  while (!p.textos.cheia())
    *p.textos.adiciona() = {r(kLargura), r(kAltura), 30 + int(r(60)), p.textos.n % 3 == 0 ? 90.0 : 0.0, "Dormitorio", 5};
  while (!p.linhasAux.cheia()) *p.linhasAux.adiciona() = {0, r(kAltura), kLargura, r(kAltura), 0};
}

inline void preencheEstrutura(Piso& p, Sorteio& r) {
  while (!p.pilares.cheia()) {
    Pilar& pil = *p.pilares.adiciona();
    const double x = r(kLargura), y = r(kAltura);
    pil.forma = 1;
    pil.bw = 20;
    pil.h = 40;
    pil.pilarContinuo = p.pilares.n % 2;
    pil.cargaPonto = p.pilares.n % 5 == 0 ? 100 : 0;
    // Index 0 is unused. Vertices 1 to 4 trace a 0.2 by 0.4 rectangle, starting at its upper-left
    // corner.
    const double xs[5] = {0, x, x + 0.2, x + 0.2, x}, ys[5] = {0, y + 0.4, y + 0.4, y, y};
    for (int k = 1; k <= 4; ++k) {
      pil.xVertice[k] = xs[k];
      pil.yVertice[k] = ys[k];
    }
  }
  // 199 beams sharing 1199 bars: six bars each, seven for the first five.
  while (!p.vigas.cheia()) {
    Viga& v = *p.vigas.adiciona();
    // n already counts the beam just added, so beams 1 to 5 are the ones that get seven bars.
    const int nBarras = p.vigas.n <= 5 ? 7 : 6;
    double x = r(kLargura - 10), y = r(kAltura);
    v.pilarInicio = 1;
    v.nVigasFim = 1;
    for (int j = 1; j <= nBarras; ++j) {
      // Each bar draws three parallel traces: face1 0.15 above y, the axis at 0.075 and face2 at
      // y.
      BarraViga& b = *p.barras.adiciona();
      b.face1Ini = {x, y + 0.15};
      b.eixoIni = {x, y + 0.075};
      b.face2Ini = {x, y};
      // x carries over, so each bar starts where the previous one ended, 0.5 to 2.5 further on.
      x += 0.5 + r(2);
      b.face1Fim = {x, y + 0.15};
      b.eixoFim = {x, y + 0.075};
      b.face2Fim = {x, y};
      // Every third bar carries no wall, and the others get a wall of 250 to 290.
      b.alturaParede = j % 3 == 0 ? 0 : 250 + r(40);
      b.carga = j % 4 == 0 ? 200 : 0;
      // The beam's bar list is 1-based, and p.barras.n is the index of the bar just added.
      v.barra[++v.nBarras] = p.barras.n;
    }
    // The beam's six end points come from the first bar's start and the last bar's end.
    const BarraViga &a = p.barras[v.barra[1]], &b = p.barras[v.barra[nBarras]];
    const XY pts[6] = {a.face1Ini, a.eixoIni, a.face2Ini, b.face1Fim, b.eixoFim, b.face2Fim};
    for (int k = 0; k < 6; ++k) {
      v.xExtremos[k] = pts[k].x;
      v.yExtremos[k] = pts[k].y;
    }
  }
  while (!p.lajes.cheia()) {
    Laje& l = *p.lajes.adiciona();
    l.xRotulo = r(kLargura);
    l.yRotulo = r(kAltura);
    l.numero = p.lajes.n;
    l.tipoLaje = 1 + p.lajes.n % 4;
    l.altura = 12;
    l.lado1 = 4.5f;
    l.lado2 = 3.2f;
    // Only the first contour vertex is set, 2 below and to the left of the label.
    l.xContornoLaje[1] = l.xRotulo - 2;
    l.yContornoLaje[1] = l.yRotulo - 2;
  }
  while (!p.portasJanelas.cheia()) {
    PortaJanela& pj = *p.portasJanelas.adiciona();
    const double x = r(kLargura), y = r(kAltura);
    pj = {{x, y}, {x, y + 0.15}, {x + 0.9, y}, {x + 0.9, y + 0.15}, 1, 1, 2.1f, 999};
  }
}

}  // namespace piso_cheio
