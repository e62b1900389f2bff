/*
 * Splits a beam bar where a pillar stands across it. incluiPilarEmViga walks the beams' bars in
 * order and takes the first bar whose axis passes through two different sides of the pillar. That
 * bar ends at the near side, and a copy starting at the far side is inserted right after it in the
 * beam. Openings after it shift one position, and slabs using the beam are removed with a message.
 * It returns false when the pillar is absent, no bar crosses it, or the tables are full.
 */
#include "editor/beams/divisao_viga.h"

#include <cstdio>
#include <string>

#include "editor/beams/criacao_interno.h"
#include "editor/beams/edicao_viga.h"
#include "editor/slabs/tabela_lajes.h"
#include "editor/startup/porta.h"

namespace {

using namespace vigas;

// The bar's crossings with the pillar's sides: the one nearest to the
// bar's start and the one farthest from it.
struct Travessia {
  int lado1 = 0, lado2 = 0;
};

Travessia atravessa(const BarraViga& b, const Pilar& p) {
  const Segmento eixo = linhaBarra(b, 1);
  Travessia t;
  double perto = 0, longe = 0;
  int n = 0;
  for (int j = 1; j <= 4; ++j) {
    const Cruzamento c = cruzaSegmentos(eixo, ladoPilar(p, j));
    if (c.status != 0) continue;
    const double d = distancia(eixo.a, {c.ix, c.iy});
    if (n == 0 || d < perto) perto = d, t.lado1 = j;
    if (n == 0 || d > longe) longe = d, t.lado2 = j;
    ++n;
  }
  if (n < 2 || t.lado1 == t.lado2) return {};
  return t;
}

// The bar's three lines crossed with a side of the pillar.
bool secaoNoLado(const BarraViga& b, Segmento lado, Secao& s) {
  // Each of the three lines, 0 to 2, must meet the side. One miss rejects the whole section.
  for (int i = 0; i < 3; ++i) {
    const Cruzamento c = cruzaRetas(linhaBarra(b, i), lado);
    if (c.status != 0) return false;
    s.f[i] = {c.ix, c.iy};
  }
  return true;
}

void removeLajesDaViga(Piso& piso, int viga, Porta& porta) {
  bool removeu = false;
  for (int j = 1; j <= contagem(piso.lajes); ++j) {
    Laje& l = piso.lajes[j];
    // A slab whose label is at 0,0 counts as already removed and is skipped.
    if ((l.xRotulo == 0 && l.yRotulo == 0) || !lajeUsaViga(piso, l, viga)) continue;
    char texto[96];
    std::snprintf(texto, sizeof texto, "Laje %d , que englobava o pilar incluido foi Retirada", j);
    aviso(porta, kTituloRetiradaVigas, texto);
    l.xRotulo = l.yRotulo = 0;
    // Only the last slab shrinks the count here; gaps elsewhere are closed by compactaLajes.
    if (j == piso.lajes.n) --piso.lajes.n;
    removeu = true;
  }
  if (removeu) compactaLajes(piso);
}

}  // namespace

bool incluiPilarEmViga(Piso& piso, int pilar, Porta& porta) {
  if (pilar < 1 || pilar > contagem(piso.pilares) || !piso.pilares[pilar].presente()) return false;
  const Pilar& p = piso.pilares[pilar];
  for (int i = 1; i <= contagem(piso.vigas); ++i) {
    Viga& v = piso.vigas[i];
    if (v.nBarras < 1 || v.nBarras > kMaxBarrasViga) continue;
    for (int k = 1; k <= v.nBarras; ++k) {
      if (v.barra[k] < 1 || v.barra[k] > contagem(piso.barras)) break;
      const BarraViga original = piso.barras[v.barra[k]];
      const Travessia t = atravessa(original, p);
      if (t.lado1 == 0) continue;
      Secao perto, longe;
      if (!secaoNoLado(original, ladoPilar(p, t.lado1), perto) ||
          !secaoNoLado(original, ladoPilar(p, t.lado2), longe))
        continue;
      // The limits are checked before anything changes, so a refusal leaves the floor as it was.
      if (v.nBarras >= kMaxBarrasViga || piso.barras.n >= piso.barras.capacidade) {
        char texto[200];
        std::snprintf(texto, sizeof texto,
                      " A viga %d passa pelo pilar %d mas não foi dividida: não cabe mais uma barra "
                      "(no máximo 59 por viga e 1199 no piso).",
                      i, pilar);
        aviso(porta, kTituloCriticaEntrada, texto);
        return false;
      }
      BarraViga* nova = piso.barras.adiciona();
      *nova = original;
      nova->numero = piso.barras.n;
      // Opens slot k+1. With nBarras 3 and k=1, barra[4]=barra[3] and barra[3]=barra[2], then
      // barra[2] takes the new bar.
      for (int j = v.nBarras; j > k; --j) v.barra[j + 1] = v.barra[j];
      v.barra[k + 1] = piso.barras.n;
      ++v.nBarras;

      BarraViga& antes = piso.barras[v.barra[k]];
      // The first half ends on the near face, resting on the pillar (type 2) with no beams there.
      poeFim(antes, perto);
      antes.tipoFim = 2;
      antes.pilarFim = pilar;
      antes.nVigasFim = 0;
      for (int& b : antes.vigasFim) b = 0;
      antes.cruzaFace1Fim = antes.cruzaFace2Fim = 2;

      BarraViga& depois = piso.barras[v.barra[k + 1]];
      // The copy starts on the far face, resting on the same pillar.
      poeInicio(depois, longe);
      depois.tipoInicio = 2;
      depois.pilarInicio = pilar;
      depois.nVigasInicio = 0;
      for (int& b : depois.vigasInicio) b = 0;
      depois.cruzaFace1Ini = depois.cruzaFace2Ini = 2;

      // Openings name their bar by its place in the beam.
      for (int j = 1; j <= contagem(piso.portasJanelas); ++j) {
        PortaJanela& a = piso.portasJanelas[j];
        if (a.viga == i && a.posicaoBarra > k) ++a.posicaoBarra;
      }
      removeLajesDaViga(piso, i, porta);
      // Only one crossing is split per call.
      return true;
    }
  }
  return false;
}
