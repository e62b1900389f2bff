// The calculation model over the plan: the bars of the last export of the
// active floor, their model points with their numbers, and each bar's slab
// reactions, so the engineer sees what the calculation programs will read.
#include <algorithm>
#include <cmath>

#include "editor/export/modelo_calculo.h"
#include "editor/view/desenho_interno.h"
#include "platform/numbers.h"

namespace desenho {

namespace {

constexpr int kPaletaMagenta = 13;  // stands out on both backgrounds
constexpr int kRaioPonto = 3;       // pixels

double metros(std::int32_t mm) { return mm * 0.001; }

// A point of the model is drawn when it lies on this floor (a point known
// only from the registry keeps a negative x) and its number names a table entry.
bool pontoValido(const ModeloCalculo& m, int k) {
  return k >= 1 && k <= m.nPontos && k <= kMaxPontosModelo && m.pontos[k].xMm >= 0;
}

// The whole part of a coded reaction (R's whole part, as the bar file holds it).
int parteInteira(double codificada) { return platform::toIntOr(std::trunc(codificada), 0); }

// "512", or "512 + 430" for a bar between two slabs; empty without reaction.
void textoReacoes(std::string& s, const BarraModelo& b) {
  s.clear();
  for (double r : {b.reacao1, b.reacao2}) {
    const int v = parteInteira(r);
    if (v == 0) continue;
    if (!s.empty()) s += " + ";
    acrescentaInteiro(s, v);
  }
}

}  // namespace

void desenhaModelo(Desenho& d, const ModeloCalculo& m) {
  // Only the points that some bar reaches: an empty pillar slot's points and
  // the registry's points of other floors are not part of this model.
  bool usado[kMaxPontosModelo + 1] = {};
  const int nBarras = std::min(m.nBarras, kMaxBarrasModelo);

  d.p.estilo(EstiloTraco::solido);
  d.p.espessura(2);
  d.p.traco(paleta(kPaletaMagenta));
  for (int j = 1; j <= nBarras; ++j) {
    const BarraModelo& b = m.barrasModelo[j];
    if (!pontoValido(m, b.ponto1) || !pontoValido(m, b.ponto2)) continue;
    usado[b.ponto1] = usado[b.ponto2] = true;
    const PontoModelo &a = m.pontos[b.ponto1], &c = m.pontos[b.ponto2];
    linhaMundo(d, metros(a.xMm), metros(a.yMm), metros(c.xMm), metros(c.yMm));
  }

  d.p.espessura(1);
  d.p.preenche(paleta(kPaletaMagenta));
  for (int k = 1; k <= std::min(m.nPontos, kMaxPontosModelo); ++k) {
    if (!usado[k]) continue;
    const double x = metros(m.pontos[k].xMm), y = metros(m.pontos[k].yMm);
    if (foraDaJanela(d, x, y, x, y)) continue;
    marcaMundo(d, x, y, kRaioPonto);
    d.texto.clear();
    acrescentaInteiro(d.texto, k);
    rotulo(d, MundoParaTelaX(d.v, x) + kRaioPonto + 1, MundoParaTelaY(d.v, y) - kRaioPonto - 1, d.texto);
  }

  // The reactions at the middle of their bars, in the plan's contrast colour.
  d.p.preenche(d.contraste);
  for (int j = 1; j <= nBarras; ++j) {
    const BarraModelo& b = m.barrasModelo[j];
    if (!pontoValido(m, b.ponto1) || !pontoValido(m, b.ponto2)) continue;
    textoReacoes(d.texto, b);
    if (d.texto.empty()) continue;
    const PontoModelo &a = m.pontos[b.ponto1], &c = m.pontos[b.ponto2];
    const double x = (metros(a.xMm) + metros(c.xMm)) / 2, y = (metros(a.yMm) + metros(c.yMm)) / 2;
    if (foraDaJanela(d, x, y, x, y)) continue;
    rotulo(d, MundoParaTelaX(d.v, x) + 2, MundoParaTelaY(d.v, y) - 2, d.texto);
  }
}

}  // namespace desenho
