#include "editor/model/bordas_laje.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxNosContorno = 19;  // no[] and the coordinates hold entries 1..19
constexpr int kVigaBordaLivre = 99;  // tipoViga of a free-edge closing beam and above
constexpr double kFracaoBorda = 0.6;

int limitado(int n, int capacidade) { return std::clamp(n, 0, capacidade); }

// Number of sides of a contour; a count that cannot be a contour gives none.
int nLados(const Laje& l) {
  return (l.nContorno >= 2 && l.nContorno <= kMaxNosContorno) ? l.nContorno - 1 : 0;
}

// Share of side p along edge e (0..3 for edges 1..4).
float parcela(const Laje& l, int e, int p) {
  switch (e) {
    case 0: return l.dirXPos[p];
    case 1: return l.dirYPos[p];
    case 2: return l.dirXNeg[p];
    default: return l.dirYNeg[p];
  }
}

double comprimentoLado(const Laje& l, int p) {
  return std::hypot(l.xContornoLaje[p + 1] - l.xContornoLaje[p],
                    l.yContornoLaje[p + 1] - l.yContornoLaje[p]);
}

bool automatica(const Laje& l) { return l.presente() && l.contornoAutomatico == 1; }

// Length of side p along each edge: its share times l, with the given sign.
void atribuiComprimentos(Laje& l, int p, double comprimento, double sinal) {
  for (int e = 0; e < 4; ++e)
    l.comprimentoBorda[e][p] = static_cast<float>(sinal * parcela(l, e, p) * comprimento);
}

// A present slab whose edges the engineer set by hand keeps its conditions:
// only the lengths, which nothing computes for it, are cleared.
void zeraCondicoes(Laje& l) {
  if (automatica(l) || !l.presente())
    for (int& c : l.condicaoBorda) c = 0;
  int n = limitado(l.nContorno, kMaxNosContorno);
  for (int e = 0; e < 4; ++e)
    for (int k = 1; k <= n; ++k) l.comprimentoBorda[e][k] = 0;
}

void marcaLadosCompartilhados(Piso& piso, int nLajes) {
  for (int a = 1; a < nLajes; ++a) {
    Laje& la = piso.lajes[a];
    if (!automatica(la)) continue;
    for (int p = 1; p <= nLados(la); ++p) {
      for (int b = a + 1; b <= nLajes; ++b) {
        Laje& lb = piso.lajes[b];
        if (!automatica(lb)) continue;
        for (int q = 1; q <= nLados(lb); ++q) {
          bool mesmo = la.no[p] == lb.no[q] && la.no[p + 1] == lb.no[q + 1];
          bool inverso = la.no[p] == lb.no[q + 1] && la.no[p + 1] == lb.no[q];
          if (!mesmo && !inverso) continue;
          double comprimento = comprimentoLado(la, p);
          atribuiComprimentos(la, p, comprimento, 1);
          atribuiComprimentos(lb, q, comprimento, 1);
        }
      }
    }
  }
}

// A contour node as the segment graph writes it: a junction vigaA*1000+vigaB
// becomes 300 + its pair number. False when the junction has no pair.
bool codigoNoGrafo(const Piso& piso, int codigo, int& traduzido) {
  traduzido = codigo;
  if (codigo <= kBaseJuncao) return true;
  int a = codigo / 1000, b = codigo - a * 1000;
  int nPares = limitado(piso.pares.n, piso.pares.capacidade);
  for (int e = 1; e <= nPares; ++e) {
    const ParJuncao& par = piso.pares[e];
    if ((par.vigaA == a && par.vigaB == b) || (par.vigaA == b && par.vigaB == a)) {
      traduzido = kBaseJuncao + e;
      return true;
    }
  }
  return false;
}

// Whether the span between two graph nodes belongs to a free-edge beam. The
// first span with those ends decides.
bool vaoEmBordaLivre(const Piso& piso, int no1, int no2) {
  int nTriplos = limitado(piso.triplos.n, piso.triplos.capacidade);
  int nVigas = limitado(piso.vigas.n, piso.vigas.capacidade);
  for (int i = 1; i <= nTriplos; ++i) {
    const TriploJuncao& t = piso.triplos[i];
    if (!((t.noInicio == no1 && t.noFim == no2) || (t.noInicio == no2 && t.noFim == no1)))
      continue;
    return t.viga >= 1 && t.viga <= nVigas && piso.vigas[t.viga].tipoViga >= kVigaBordaLivre;
  }
  return false;
}

void marcaLadosEmBordaLivre(Piso& piso, int nLajes) {
  for (int i = 1; i <= nLajes; ++i) {
    Laje& l = piso.lajes[i];
    if (!automatica(l)) continue;
    for (int p = 1; p <= nLados(l); ++p) {
      int no1, no2;
      if (!codigoNoGrafo(piso, l.no[p], no1) || !codigoNoGrafo(piso, l.no[p + 1], no2)) continue;
      if (vaoEmBordaLivre(piso, no1, no2)) atribuiComprimentos(l, p, comprimentoLado(l, p), -1);
    }
  }
}

void calculaAreaEVaos(Laje& l) {
  double soma = 0;
  for (int k = 1; k <= nLados(l); ++k)
    soma += l.xContornoLaje[k] * l.yContornoLaje[k + 1] - l.xContornoLaje[k + 1] * l.yContornoLaje[k];
  l.area = static_cast<float>(std::fabs(soma) * 0.5);
  if (!(l.lado2 > 0)) {
    // No smaller extent to divide by: the spans are unknown, not infinite.
    l.vaoMaior = l.vaoMenor = 0;
    return;
  }
  double r = static_cast<double>(l.area) / l.lado2;
  if (r < l.lado2) {
    l.vaoMaior = l.lado2;
    l.vaoMenor = static_cast<float>(l.area / l.vaoMaior);
  } else {
    l.vaoMaior = static_cast<float>(r);
    l.vaoMenor = l.lado2;
  }
}

void calculaCondicoes(Laje& l) {
  double positivo[4] = {}, negativo[4] = {};
  for (int e = 0; e < 4; ++e)
    for (int k = 1; k <= nLados(l); ++k) {
      float v = l.comprimentoBorda[e][k];
      (v >= 0 ? positivo[e] : negativo[e]) += v;
    }
  // Which condition each edge sets, and whether it is measured against lado1.
  struct Par {
    int condicao;
    bool ladoMaior;
  };
  static const Par pares[2][4] = {
      {{0, true}, {1, false}, {2, true}, {3, false}},   // orientacao 0
      {{3, false}, {0, true}, {1, false}, {2, true}}};  // otherwise
  const Par* tabela = pares[l.orientacao == 0 ? 0 : 1];
  for (int e = 0; e < 4; ++e) {
    double comprimento = tabela[e].ladoMaior ? l.lado1 : l.lado2;
    // A zero extent would make every edge both fixed and free.
    if (!(comprimento > 0)) continue;
    int& c = l.condicaoBorda[tabela[e].condicao];
    if (positivo[e] >= kFracaoBorda * comprimento) c = 1;
    if (std::fabs(negativo[e]) >= kFracaoBorda * comprimento) c = 2;
  }
}

}  // namespace

void calculaBordasLajes(Piso& piso) {
  int nLajes = limitado(piso.lajes.n, piso.lajes.capacidade);
  for (int i = 1; i <= nLajes; ++i) zeraCondicoes(piso.lajes[i]);
  marcaLadosCompartilhados(piso, nLajes);
  marcaLadosEmBordaLivre(piso, nLajes);
  for (int i = 1; i <= nLajes; ++i) {
    Laje& l = piso.lajes[i];
    if (!l.presente()) continue;
    calculaAreaEVaos(l);
    if (automatica(l)) calculaCondicoes(l);
  }
}
