// A beam met by the new one: its end moved onto the new beam, or the node
// beside it moved onto the new beam's axis, or its bar split there, with a
// short free piece beyond the new beam dropped.
#include <algorithm>

#include "editor/beams/criacao_interno.h"

namespace vigas {

namespace {

constexpr double kFolga = 0.05;         // m added to the new beam's width
constexpr double kPecaLivre = 9.0;      // m: a free piece up to this long is dropped

// The met bar's section on one of the new beam's lines: its face points
// where its face lines cross that line, the axis between them.
bool secaoNaLinha(const BarraViga& met, Segmento linha, Secao& s) {
  const Cruzamento a = cruzaRetas(linhaBarra(met, 0), linha);
  const Cruzamento b = cruzaRetas(linhaBarra(met, 2), linha);
  if (a.status != 0 || b.status != 0) return false;
  s.f[0] = {a.ix, a.iy};
  s.f[2] = {b.ix, b.iy};
  s.f[1] = medio(s.f[0], s.f[2]);
  return true;
}

// The node on the new beam's axis: each face point halfway between the
// two crossings of the new faces with that face's line.
bool noNoEixo(const BarraViga& met, const BarraViga& nova, Secao& s) {
  Secao em1, em2;
  if (!secaoNaLinha(met, linhaBarra(nova, 0), em1) || !secaoNaLinha(met, linhaBarra(nova, 2), em2))
    return false;
  s.f[0] = medio(em1.f[0], em2.f[0]);
  s.f[2] = medio(em1.f[2], em2.f[2]);
  s.f[1] = medio(s.f[0], s.f[2]);
  return true;
}

double comprimento(const BarraViga& b) { return distancia(b.face1Ini, b.face1Fim); }

// The met beam ends (or starts) inside the new one: its bar's section on
// the new face it reaches first, the beam's own end values on the other.
void pontaDentro(Criacao& c, int met, int k, const BarraViga& nova, bool inicio) {
  Viga& V = c.v(met);
  BarraViga& mb = c.barraDe(met, k);
  Secao s1, s2;
  if (!secaoNaLinha(mb, linhaBarra(nova, 0), s1) || !secaoNaLinha(mb, linhaBarra(nova, 2), s2)) return;
  // The met bar runs from its other end toward the new beam.
  const XY de = inicio ? mb.face1Fim : mb.face1Ini;
  const bool primeiro1 = distancia(de, s1.f[0]) <= distancia(de, s2.f[0]);
  const Secao& barra = primeiro1 ? s1 : s2;
  const Secao& extremo = primeiro1 ? s2 : s1;
  if (inicio) {
    poeInicio(mb, barra);
    mb.tipoInicio = 1;
    c.acrescenta(mb.nVigasInicio, mb.vigasInicio, c.viga);
    c.acrescenta(V.nVigasInicio, V.vigasInicio, c.viga);
    V.inicioLivre = 0;
  } else {
    poeFim(mb, barra);
    mb.tipoFim = 1;
    c.acrescenta(mb.nVigasFim, mb.vigasFim, c.viga);
    c.acrescenta(V.nVigasFim, V.vigasFim, c.viga);
    V.fimLivre = 0;
  }
  poeExtremos(V, inicio, extremo);
}

// The node between bars k and k + 1 of the met beam moved onto the new axis.
void noParaEixo(Criacao& c, int met, int k, const BarraViga& nova) {
  BarraViga& antes = c.barraDe(met, k);
  BarraViga& depois = c.barraDe(met, k + 1);
  Secao no;
  if (!noNoEixo(antes, nova, no)) return;
  poeFim(antes, no);
  poeInicio(depois, no);
  antes.tipoFim = 1;
  c.acrescenta(antes.nVigasFim, antes.vigasFim, c.viga);
  c.acrescenta(depois.nVigasInicio, depois.vigasInicio, c.viga);
}

void divide(Criacao& c, int met, int k, const BarraViga& nova) {
  Secao no;
  if (!noNoEixo(c.barraDe(met, k), nova, no)) return;
  const int k2 = c.insereApos(met, k);
  if (k2 == 0) return;
  BarraViga& antes = c.barraDe(met, k);
  BarraViga& depois = c.barraDe(met, k2);
  poeFim(antes, no);
  antes.tipoFim = 1;
  antes.pilarFim = antes.cruzaFace1Fim = antes.cruzaFace2Fim = 0;
  antes.nVigasFim = 0;
  c.acrescenta(antes.nVigasFim, antes.vigasFim, c.viga);
  poeInicio(depois, no);
  depois.tipoInicio = 1;
  depois.pilarInicio = depois.cruzaFace1Ini = depois.cruzaFace2Ini = 0;
  depois.nVigasInicio = 0;
  c.acrescenta(depois.nVigasInicio, depois.vigasInicio, c.viga);
  if (c.falhou()) return;

  // A short free piece beyond the new beam is dropped; the beam then rests
  // on the new one. Never the beam's last bar.
  Viga& V = c.v(met);
  if (k == 1 && V.inicioLivre == 1 && V.nBarras > 1 && comprimento(antes) <= kPecaLivre) {
    const BarraViga& seg = c.barraDe(met, 2);
    c.retiraEntre(met, 0, 2);
    V.pilarInicio = 0;
    V.inicioLivre = 0;
    V.nVigasInicio = seg.nVigasInicio;
    std::copy(seg.vigasInicio, seg.vigasInicio + kMaxVigasNo + 1, V.vigasInicio);
    poeExtremos(V, true, secaoInicio(seg));
    return;
  }
  if (k2 == V.nBarras && V.fimLivre == 1 && V.nBarras > 1 && comprimento(depois) <= kPecaLivre) {
    const BarraViga& ant = c.barraDe(met, k2 - 1);
    c.retiraEntre(met, k2 - 1, k2 + 1);
    V.pilarFim = 0;
    V.fimLivre = 0;
    V.nVigasFim = ant.nVigasFim;
    std::copy(ant.vigasFim, ant.vigasFim + kMaxVigasNo + 1, V.vigasFim);
    poeExtremos(V, false, secaoFim(ant));
  }
}

}  // namespace

void ajustaVigaCortada(Criacao& c, int met, int k, const BarraViga& nova, const Secao& perto,
                       const Secao& longe) {
  if (c.falhou() || met == c.ctx.vigas.ultimaAjustada) return;
  c.ctx.vigas.ultimaAjustada = met;
  Viga& V = c.v(met);
  if (k < 1 || k > V.nBarras) return;
  const BarraViga& mb = c.barraDe(met, k);
  const double w = distancia(longe.f[0], longe.f[2]) + kFolga;
  if (distancia(mb.face1Fim, perto.f[0]) <= w) {
    if (k == V.nBarras) pontaDentro(c, met, k, nova, false);
    else noParaEixo(c, met, k, nova);
  } else if (distancia(mb.face1Ini, longe.f[2]) <= w) {
    if (k == 1) pontaDentro(c, met, k, nova, true);
    else noParaEixo(c, met, k - 1, nova);
  } else {
    divide(c, met, k, nova);
  }
}

}  // namespace vigas
