#include "editor/slabs/fechamento_laje.h"

#include <algorithm>

namespace {

constexpr int kMaxPassos = 4 * kMaxNosLaje;  // each pass that goes on appends a node
constexpr int kRaiz = -2;                    // a search branch that starts at a chain end
constexpr int kNenhum = -1;

int outroNo(const TriploJuncao& t, int no) { return t.noInicio == no ? t.noFim : t.noInicio; }

// Nodes a chain may go to from `no`: places of the floor not yet in a chain.
template <class Acao>
void paraCadaVizinho(const GrafoSegmentos& g, int no, const Cadeia& a, const Cadeia& b, Acao acao) {
  if (g.grau(no) == 0) return;
  for (int i = g.inicio[no]; i < g.inicio[no + 1]; ++i) {
    const int f = outroNo(g.piso->triplos[g.triplo[i]], no);
    if (!ehNoReal(*g.piso, f) || a.contem(f) || b.contem(f)) continue;
    if (acao(f)) return;
  }
}

bool ehSementeLivre(const Semente (&s)[4], int no, const Cadeia& a, const Cadeia& b) {
  if (no <= 0 || a.contem(no) || b.contem(no)) return false;
  for (const Semente& e : s)
    if (e.noInicio == no || e.noFim == no) return true;
  return false;
}

struct Vizinhos {
  int n = 0;      // distinct candidates, counted up to 2
  int unico = 0;  // the candidate when there is one
  int semente = 0;  // the first candidate that is a free seed node
};

Vizinhos vizinhos(const GrafoSegmentos& g, const Semente (&s)[4], int no, const Cadeia& a, const Cadeia& b) {
  Vizinhos v;
  paraCadaVizinho(g, no, a, b, [&](int f) {
    if (v.semente == 0 && ehSementeLivre(s, f, a, b)) v.semente = f;
    if (v.n == 0) v.unico = f, v.n = 1;
    else if (f != v.unico) v.n = 2;
    return false;
  });
  return v;
}

bool ligados(const GrafoSegmentos& g, int k, int l) {
  if (g.grau(k) == 0) return false;
  for (int i = g.inicio[k]; i < g.inicio[k + 1]; ++i)
    if (outroNo(g.piso->triplos[g.triplo[i]], k) == l) return true;
  return false;
}

// A candidate at the chain's end whose far node has a span to a free seed
// node: both go onto the chain, the far node first.
bool tomaVizinhoDeSemente(const GrafoSegmentos& g, const Semente (&s)[4], Cadeia& c, const Cadeia& outra,
                          bool& cheia) {
  const Cadeia& a = c;
  int longe = 0, semente = 0;
  paraCadaVizinho(g, c.ultimo(), a, outra, [&](int f) {
    paraCadaVizinho(g, f, a, outra, [&](int o) {
      if (o == f || !ehSementeLivre(s, o, a, outra)) return false;
      semente = o;
      return true;
    });
    if (semente) longe = f;
    return semente != 0;
  });
  if (!longe) return false;
  cheia = !c.poe(longe) || !c.poe(semente);
  return true;
}

// The breadth-first search from both chain ends. A branch is a list of
// steps back to its chain end; where a branch from A's end and one from
// B's end reach the same node, both are appended to their chains, which
// then meet there. Each node is reached at most once from each side, so
// the search ends with the graph.
struct Busca {
  struct Passo {
    int longe, pai;
  };
  Passo passo[2 * 711 + 2];
  int nPassos = 0;
  int fila[kCodigosNo];
  int ladoFila[kCodigosNo];
  int nFila = 0;
  int alcance[kCodigosNo][2];  // the step that reached a node from each side
};

bool anexaRamo(const Busca& bu, int p, Cadeia& c) {
  int ramo[kMaxNosLaje + 2];
  int n = 0;
  for (; p != kRaiz; p = bu.passo[p].pai) {
    if (n == kMaxNosLaje + 1) return false;
    ramo[n++] = bu.passo[p].longe;
  }
  for (int i = n - 1; i >= 0; --i)
    if (!c.poe(ramo[i])) return false;
  return true;
}

Fecho buscaEmLargura(const GrafoSegmentos& g, Cadeia& a, Cadeia& b) {
  static thread_local Busca bu;
  for (auto& al : bu.alcance) al[0] = al[1] = kNenhum;
  bu.nPassos = bu.nFila = 0;
  Cadeia* cadeias[2] = {&a, &b};
  // The frontier starts with B's end, then A's.
  const int raizes[2] = {b.ultimo(), a.ultimo()};
  const int lados[2] = {1, 0};
  for (int i = 0; i < 2; ++i) {
    bu.alcance[raizes[i]][lados[i]] = kRaiz;
    bu.fila[bu.nFila] = raizes[i];
    bu.ladoFila[bu.nFila++] = lados[i];
  }
  for (int prox = 0; prox < bu.nFila; ++prox) {
    const int no = bu.fila[prox], lado = bu.ladoFila[prox];
    int encontro[2] = {kNenhum, kNenhum};  // the last meeting found: the steps of side 0 and side 1
    paraCadaVizinho(g, no, a, b, [&](int f) {
      if (bu.alcance[f][lado] != kNenhum || bu.nPassos == int(std::size(bu.passo))) return false;
      const int p = bu.nPassos++;
      bu.passo[p] = {f, bu.alcance[no][lado]};
      bu.alcance[f][lado] = p;
      const int outro = bu.alcance[f][1 - lado];
      if (outro != kNenhum) {
        encontro[lado] = p;
        encontro[1 - lado] = outro;
      } else if (bu.nFila < kCodigosNo) {
        bu.fila[bu.nFila] = f;
        bu.ladoFila[bu.nFila++] = lado;
      }
      return false;
    });
    if (encontro[0] == kNenhum) continue;
    for (int l = 0; l < 2; ++l)
      if (encontro[l] != kRaiz && !anexaRamo(bu, encontro[l], *cadeias[l])) return Fecho::nosDemais;
    return cadeiasFechadas(a, b) ? Fecho::fechado : Fecho::naoFechou;
  }
  return Fecho::naoFechou;
}

bool excede(const Cadeia& a, const Cadeia& b) { return a.n + b.n - (cadeiasFechadas(a, b) ? 1 : 0) > kMaxNosLaje; }

}  // namespace

void montaGrafo(const Piso& piso, GrafoSegmentos& g) {
  g.piso = &piso;
  std::fill(std::begin(g.inicio), std::end(g.inicio), 0);
  const int n = contagem(piso.triplos);
  auto valido = [](int no) { return no > 0 && no < kCodigosNo && no != kNoLivre; };
  // Counts at inicio[c + 1], then running sums, then the triples placed.
  for (int i = 1; i <= n; ++i) {
    const TriploJuncao& t = piso.triplos[i];
    if (valido(t.noInicio)) ++g.inicio[t.noInicio + 1];
    if (valido(t.noFim) && t.noFim != t.noInicio) ++g.inicio[t.noFim + 1];
  }
  for (int c = 1; c <= kCodigosNo; ++c) g.inicio[c] += g.inicio[c - 1];
  int livre[kCodigosNo];
  std::copy(g.inicio, g.inicio + kCodigosNo, livre);
  for (int i = 1; i <= n; ++i) {
    const TriploJuncao& t = piso.triplos[i];
    if (valido(t.noInicio)) g.triplo[livre[t.noInicio]++] = i;
    if (valido(t.noFim) && t.noFim != t.noInicio) g.triplo[livre[t.noFim]++] = i;
  }
}

bool Cadeia::contem(int c) const { return std::find(no, no + n, c) != no + n; }

bool Cadeia::poe(int c) {
  if (n == int(std::size(no))) return false;
  no[n++] = c;
  return true;
}

bool cadeiasFechadas(const Cadeia& a, const Cadeia& b) {
  return a.n > 0 && b.n > 0 && a.ultimo() == b.ultimo() && a.n + b.n - 1 >= 3;
}

void cadeiasIniciais(Semente (&s)[4], Cadeia& a, Cadeia& b) {
  a.n = b.n = 0;
  a.poe(s[kEsquerda].noInicio);
  b.poe(s[kEsquerda].noFim);
  s[kEsquerda].usada = true;
  auto junta = [&s](Cadeia& c, const Cadeia& outra) {
    for (bool juntou = true; juntou && !cadeiasFechadas(c, outra);) {
      juntou = false;
      for (bool peloInicio : {true, false})
        for (int i : {kDireita, kAcima, kAbaixo}) {
          Semente& e = s[i];
          const int perto = peloInicio ? e.noInicio : e.noFim;
          const int longe = peloInicio ? e.noFim : e.noInicio;
          if (e.usada || perto <= 0 || c.ultimo() != perto) continue;
          // A node already in a chain would cross the contour, save the
          // other chain's last node, which closes it.
          if (longe > 0 && (c.contem(longe) || (outra.contem(longe) && outra.ultimo() != longe))) continue;
          if (longe > 0) c.poe(longe);
          e.usada = juntou = true;
        }
    }
  };
  junta(a, b);
  if (!cadeiasFechadas(a, b)) junta(b, a);
  for (Cadeia* c : {&a, &b}) c->n = int(std::remove(c->no, c->no + c->n, 0) - c->no);
}

Fecho fechaContorno(const GrafoSegmentos& g, const Semente (&s)[4], Cadeia& a, Cadeia& b) {
  for (int passo = 0; passo < kMaxPassos; ++passo) {
    if (cadeiasFechadas(a, b)) return excede(a, b) ? Fecho::nosDemais : Fecho::fechado;
    if (excede(a, b)) return Fecho::nosDemais;
    const int l = b.ultimo(), k = a.ultimo();
    if (g.grau(l) == 0 || g.grau(k) == 0) return Fecho::semTrecho;
    const Vizinhos vb = vizinhos(g, s, l, a, b);
    const Vizinhos va = vizinhos(g, s, k, a, b);
    bool mudou = false;
    // A free seed node next to an end is taken at once.
    if (vb.semente) mudou = b.poe(vb.semente);
    if (va.semente) mudou = a.poe(va.semente) || mudou;
    if (cadeiasFechadas(a, b)) continue;
    // A span between the two ends closes the contour, before any single way
    // on: going on would wrap the neighbouring rooms into this one.
    if (a.n + b.n >= 3 && ligados(g, a.ultimo(), b.ultimo())) {
      if (!b.poe(a.ultimo())) return Fecho::nosDemais;
      continue;
    }
    // A single way on is taken.
    if (!vb.semente && vb.n == 1) mudou = b.poe(vb.unico) || mudou;
    if (!va.semente && va.n == 1) mudou = a.poe(va.unico) || mudou;
    if (cadeiasFechadas(a, b)) continue;
    if (mudou) continue;
    // Both ends branch: a branch that leads to a free seed node, else the search.
    if (va.n < 2 || vb.n < 2) return Fecho::naoFechou;
    bool cheia = false;
    if (tomaVizinhoDeSemente(g, s, b, a, cheia) || tomaVizinhoDeSemente(g, s, a, b, cheia)) {
      if (cheia) return Fecho::nosDemais;
      continue;
    }
    const Fecho f = buscaEmLargura(g, a, b);
    if (f == Fecho::fechado && excede(a, b)) return Fecho::nosDemais;
    return f;
  }
  if (cadeiasFechadas(a, b)) return excede(a, b) ? Fecho::nosDemais : Fecho::fechado;
  return Fecho::naoFechou;
}

int nosDoContorno(const Cadeia& a, const Cadeia& b, int* nos) {
  int n = 0;
  for (int i = a.n - 1; i >= 0; --i) nos[n++] = a.no[i];
  for (int i = 0; i + 1 < b.n; ++i) nos[n++] = b.no[i];
  return n;
}
