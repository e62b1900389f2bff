#include "editor/slabs/segmentos_laje.h"

#include <cstdio>

#include "editor/slabs/nos_laje.h"

namespace {

// The triples of one span before they go into the table: the starts found
// at its first bar, each then given the end codes.
struct Trecho {
  int inicios[kMaxVigasNoLaje] = {};
  int nInicios = 0;
};

// Code of the pair (v, w), appended when new; 0 when the pair table is full.
int parOuNovo(Piso& piso, int v, int w) {
  if (const int c = codigoPar(piso, v, w)) return c;
  ParJuncao* p = piso.pares.adiciona();
  if (!p) return 0;
  *p = ParJuncao{v, w};
  return kBaseJuncao + piso.pares.n;
}

bool igual(const TriploJuncao& a, const TriploJuncao& b) {
  return a.viga == b.viga && a.noInicio == b.noInicio && a.noFim == b.noFim;
}

// The last triple of the table, or an empty one.
TriploJuncao ultimo(const Piso& piso) { return piso.triplos.n > 0 ? piso.triplos[piso.triplos.n] : TriploJuncao{}; }

bool poe(Piso& piso, TriploJuncao t) {
  TriploJuncao* novo = piso.triplos.adiciona();
  if (!novo) return false;
  *novo = t;
  return true;
}

// Starts of a span at the start node of its first bar: the pillar, else one
// code per joined beam, else the free start.
bool iniciaTrecho(Piso& piso, int v, const NoBarra& no, Trecho& t) {
  if (no.pilar) {
    t.inicios[t.nInicios++] = no.pilar;
  } else if (no.nVigas > 0) {
    for (int j = 0; j < no.nVigas; ++j) {
      const int c = parOuNovo(piso, v, no.vigas[j]);
      if (c == 0) return false;
      t.inicios[t.nInicios++] = c;
    }
  } else {
    t.inicios[t.nInicios++] = kNoLivre;
  }
  return true;
}

// The span's triples into the table, ended at the end node of its last bar.
bool fechaTrecho(Piso& piso, int v, const Trecho& t, const NoBarra& fim) {
  if (fim.pilar) {
    for (int i = 0; i < t.nInicios; ++i)
      if (!poe(piso, {v, t.inicios[i], fim.pilar})) return false;
    return true;
  }
  if (fim.nVigas == 0) {
    // A free end: a span free at both ends is no span.
    for (int i = 0; i < t.nInicios; ++i)
      if (t.inicios[i] != kNoLivre && !poe(piso, {v, t.inicios[i], kFimLivre})) return false;
    return true;
  }
  int codigos[kMaxVigasNoLaje];
  for (int j = 0; j < fim.nVigas; ++j)
    if ((codigos[j] = parOuNovo(piso, v, fim.vigas[j])) == 0) return false;
  // Each start with the first joined beam, dropped when it repeats the
  // triple before it; then each start with every further joined beam.
  for (int i = 0; i < t.nInicios; ++i) {
    const TriploJuncao novo{v, t.inicios[i], codigos[0]};
    if (!igual(novo, ultimo(piso)) && !poe(piso, novo)) return false;
  }
  for (int i = 0; i < t.nInicios; ++i)
    for (int j = 1; j < fim.nVigas; ++j) {
      const TriploJuncao novo{v, t.inicios[i], codigos[j]};
      const TriploJuncao antes = ultimo(piso);
      if (antes.noInicio == novo.noInicio && antes.noFim == novo.noFim) continue;
      if (!poe(piso, novo)) return false;
    }
  return true;
}

bool segmentosDaViga(Piso& piso, int v) {
  const int nb = nBarrasDaViga(piso, v);
  for (int k = 1; k <= nb; ++k) {
    const BarraViga* b = barraDaViga(piso, v, k);
    if (!b) continue;
    Trecho t;
    if (!iniciaTrecho(piso, v, noDaBarra(piso, *b, true), t)) return false;
    // Along the bars while their end node holds neither pillar nor beam.
    while (k < nb && noDaBarra(piso, *b, false).vazio()) {
      const BarraViga* proxima = barraDaViga(piso, v, k + 1);
      if (!proxima) break;
      b = proxima;
      ++k;
    }
    if (!fechaTrecho(piso, v, t, noDaBarra(piso, *b, false))) return false;
  }
  return true;
}

}  // namespace

bool montaSegmentos(Piso& piso) {
  piso.pares.n = 0;
  piso.triplos.n = 0;
  const int nv = contagem(piso.vigas);
  for (int v = 1; v <= nv; ++v) {
    if (!segmentosDaViga(piso, v)) {
      piso.pares.n = 0;
      piso.triplos.n = 0;
      return false;
    }
  }
  return true;
}

namespace {

// The line so far with a node appended as a span start or end.
void acrescentaNo(const Piso& piso, std::string& linha, int no, bool inicio) {
  char buf[64];
  if (no == kFimLivre) return;
  if (no == kNoLivre) {
    if (inicio) linha += "  [V ? / ? ]  ";
    return;
  }
  if (ehJuncaoNo(piso, no)) {
    const ParJuncao& p = piso.pares[no - kBaseJuncao];
    std::snprintf(buf, sizeof buf, inicio ? "  [V%3d/%3d]   " : "     V%3d/%3d ", p.vigaA, p.vigaB);
  } else {
    std::snprintf(buf, sizeof buf, inicio ? "    [P%4d]      " : "      P%4d   ", no);
  }
  linha += buf;
}

}  // namespace

std::vector<std::string> linhasVerificaVigas(const Piso& piso, std::string_view codigoObra,
                                             std::string_view proprietario) {
  std::vector<std::string> linhas = {
      "Vortana V10 - Cálculo Estrutural ",
      "",
      "Lançamento da Obra",
      "",
      "OBRA         : " + std::string(codigoObra),
      "",
      "PROPRIETARIO : " + std::string(proprietario),
      "",
      "  Viga    do ponto     até o ponto       ",
  };
  const int n = contagem(piso.triplos);
  for (int i = 1; i <= n; ++i) {
    const TriploJuncao& t = piso.triplos[i];
    char buf[32];
    std::snprintf(buf, sizeof buf, "(V%4d) ", t.viga);
    std::string linha = buf;
    acrescentaNo(piso, linha, t.noInicio, true);
    acrescentaNo(piso, linha, t.noFim, false);
    linhas.push_back(std::move(linha));
  }
  return linhas;
}
