// The sketch of the beam being entered: each span's faces and axis, set
// back from the architecture line on the fixing side, kept straight by the
// direction line; arc spans on three concentric arcs. The values go into
// the path points and the bars filled ahead; drawing them is a separate
// step over the full redraw.
#include <algorithm>
#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/beams/vigas_interno.h"
#include "editor/startup/selecao.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/vista.h"

using namespace vigas;

namespace {

constexpr double kEndireita = 0.003;     // m: a first span this close to level is made level
constexpr double kAlinhado = 0.006;      // m: a direction this close to level or plumb is so

struct Linha3 {
  XY face1, eixo, face2;
};

BarraViga* barraDe(ContextoVigas& ctx, int k) {
  const int b = barraDoTrecho(ctx.piso, k);
  return b > 0 ? &ctx.piso.barras.reg[b] : nullptr;
}

const LinhaAux* linhaDirecao(const ContextoVigas& ctx) {
  const int d = ctx.vigas.entrada.linhaDirecao;
  return d >= 1 && d <= contagem(ctx.piso.linhasAux) ? &ctx.piso.linhasAux[d] : nullptr;
}

// y of the direction line at x (a line neither plumb nor level).
double yNaLinha(const LinhaAux& l, double x) {
  return -((l.y2 - l.y1) * x + (l.x2 * l.y1 - l.x1 * l.y2)) / (l.x1 - l.x2);
}

// The point moved onto the direction line: plumb → its x, level → its y,
// sloping → its y at the point's x.
void poeNaLinha(const LinhaAux& l, XY& p) {
  if (l.x1 == l.x2) p.x = l.x1;
  else if (l.y1 == l.y2) p.y = l.y1;
  else p.y = yNaLinha(l, p.x);
}

// The one point that moves toward the other (a plain point against a
// pillar reference): onto the direction line as the reference's x or y,
// or to its own stored place of the fixing side.
void moveParaReferencia(const ContextoVigas& ctx, const PontoEntrada& proprio, XY& p, XY outro) {
  const EntradaViga& e = ctx.vigas.entrada;
  const LinhaAux* d = linhaDirecao(ctx);
  if (d && e.centroReto == 1) {
    if (d->x1 == d->x2) p.x = outro.x;
    else if (d->y1 == d->y2) p.y = outro.y;
    else p.y = yNaLinha(*d, p.x);
    return;
  }
  if (!proprio.calculado) return;
  p = e.ladoFixacao == 1 ? proprio.face1 : e.ladoFixacao == 2 ? proprio.face2 : proprio.eixo;
}

XY soma(XY a, XY b, double k) { return {a.x + k * b.x, a.y + k * b.y}; }

void AuxiLinhaViga(ContextoVigas& ctx);

// The sketch of the span from point r to point p. False when the span
// has no length (nothing is stored).
bool croquiviga(ContextoVigas& ctx, const CamposViga& campos, int r, int p) {
  EntradaViga& e = ctx.vigas.entrada;
  BarraViga* barra = barraDe(ctx, p);
  if (!barra) return false;
  e.segmentoR = r;
  e.segmentoP = p;
  PontoEntrada& pr = e.pontos[r];
  PontoEntrada& pp = e.pontos[p];
  const double bw = barra->bw * 0.01;
  double sR = (pr.tipo == 2 || pr.origem == 2) ? 0 : kAfastamentoParede;
  double sP = (pp.tipo == 2 || pp.origem == 2) ? 0 : kAfastamentoParede;
  if (campos.naoDesloca) sR = sP = 0;
  XY R{pr.x, pr.y}, P{pp.x, pp.y};
  const LinhaAux* d = linhaDirecao(ctx);
  if (pr.tipo == pp.tipo && (pr.tipo == 1 || pr.tipo == 2)) {
    if (!d && e.centroReto == 1 && r == 1) {
      if (std::fabs(R.x - P.x) < kEndireita) R.x = P.x;
      if (std::fabs(R.y - P.y) < kEndireita) R.y = P.y;
    }
    if (d && e.centroReto == 1) {
      sR = sP = 0;
      poeNaLinha(*d, R);
      poeNaLinha(*d, P);
    }
  } else if (pr.tipo == 1 && pp.tipo == 2) {
    moveParaReferencia(ctx, pr, R, P);
  } else if (pr.tipo == 2 && pp.tipo == 1) {
    moveParaReferencia(ctx, pp, P, R);
  }
  R = {arredondaMilimetro(R.x), arredondaMilimetro(R.y)};
  P = {arredondaMilimetro(P.x), arredondaMilimetro(P.y)};
  const double dx = P.x - R.x, dy = P.y - R.y, L = std::hypot(dx, dy);
  if (!(L > 0)) return false;

  // N: the unit normal toward -y, or toward +x for a plumb span.
  XY N{0, -1};
  if (R.x == P.x) N = {1, 0};
  else if (R.y != P.y) {
    N = {-dy / L, dx / L};
    if (N.y > 0) N = {-N.x, -N.y};
  }
  const int lado = e.ladoFixacao;
  const XY n = lado == 2 ? XY{-N.x, -N.y} : N;
  XY perto1 = lado == 3 ? R : soma(R, n, sR);
  XY perto2 = lado == 3 ? P : soma(P, n, sP);
  if (d) {
    // The near line (the axis on side 3) lies on the direction line.
    if (R.x == P.x && d->x1 == d->x2) perto1.x = perto2.x = d->x1;
    else if (R.y == P.y && d->y1 == d->y2) perto1.y = perto2.y = d->y1;
  }
  const double paraEixo = lado == 1 ? bw / 2 : lado == 2 ? -bw / 2 : 0;
  const XY eixo1 = soma(perto1, N, paraEixo), eixo2 = soma(perto2, N, paraEixo);
  Linha3 ini{soma(eixo1, N, -bw / 2), eixo1, soma(eixo1, N, bw / 2)};
  const Linha3 fim{soma(eixo2, N, -bw / 2), eixo2, soma(eixo2, N, bw / 2)};

  // A joint: the span goes on from where the previous one ended.
  const bool junta = r > 1 && e.pontos[r - 1].tipo != 3 && pr.calculado;
  if (junta) ini = {pr.face1, pr.eixo, pr.face2};
  else {
    pr.face1 = ini.face1;
    pr.eixo = ini.eixo;
    pr.face2 = ini.face2;
    pr.calculado = true;
  }
  pp.face1 = fim.face1;
  pp.eixo = fim.eixo;
  pp.face2 = fim.face2;
  pp.calculado = true;
  pp.esbocado = true;
  barra->face1Ini = ini.face1;
  barra->eixoIni = ini.eixo;
  barra->face2Ini = ini.face2;
  barra->face1Fim = fim.face1;
  barra->eixoFim = fim.eixo;
  barra->face2Fim = fim.face2;
  barra->carga = 0;
  barra->reacao[1] = barra->reacao[2] = 0;
  if (e.linhaDirecao == 0) AuxiLinhaViga(ctx);
  return true;
}

// The three concentric arcs of an arc span ending at point k, set into its
// bar. The bar runs along the path, from the kept angle nearer to the
// span's first point; the faces keep their side of the axis whichever way
// round the arc the beam runs.
void DesenhaArco(ContextoVigas& ctx, const CamposViga& campos, int k, const Arco& a) {
  EntradaViga& e = ctx.vigas.entrada;
  BarraViga* barra = barraDe(ctx, k);
  if (!barra) return;
  const double bw = barra->bw * 0.01;
  const double s = campos.naoDesloca ? 0 : kAfastamentoParede;
  const PontoEntrada& anterior = e.pontos[k - 1];
  PontoEntrada& atual = e.pontos[k];
  const XY pIni = pontoNoArco(a.xc, a.yc, a.raio, barra->anguloIni);
  const XY pFim = pontoNoArco(a.xc, a.yc, a.raio, barra->anguloFim);
  const bool direto = std::hypot(pIni.x - anterior.x, pIni.y - anterior.y) <=
                      std::hypot(pFim.x - anterior.x, pFim.y - anterior.y);
  const double aIni = direto ? barra->anguloIni : barra->anguloFim;
  const double aFim = direto ? barra->anguloFim : barra->anguloIni;
  const double sigma = aFim >= aIni ? 1 : -1;
  const int lado = e.ladoFixacao;
  double rF1, rEixo, rF2;
  if (lado == 1) {
    rF1 = a.raio + sigma * s;
    rEixo = rF1 + sigma * bw / 2;
    rF2 = rEixo + sigma * bw / 2;
  } else if (lado == 2) {
    rF2 = a.raio - sigma * s;
    rEixo = rF2 - sigma * bw / 2;
    rF1 = rEixo - sigma * bw / 2;
  } else {
    rEixo = a.raio;
    rF1 = a.raio + sigma * bw / 2;
    rF2 = a.raio - sigma * bw / 2;
  }
  if (!(rF1 > 0) || !(rF2 > 0)) return;
  barra->face1Ini = pontoNoArco(a.xc, a.yc, rF1, aIni);
  barra->eixoIni = pontoNoArco(a.xc, a.yc, rEixo, aIni);
  barra->face2Ini = pontoNoArco(a.xc, a.yc, rF2, aIni);
  barra->face1Fim = pontoNoArco(a.xc, a.yc, rF1, aFim);
  barra->eixoFim = pontoNoArco(a.xc, a.yc, rEixo, aFim);
  barra->face2Fim = pontoNoArco(a.xc, a.yc, rF2, aFim);
  atual.esbocado = true;
}

// The arc span ending at point k, when it is one. True when the path
// changed (an arc point became plain) and the sketch must run again.
bool trechoArco(ContextoVigas& ctx, const CamposViga& campos, int k, bool& repete) {
  EntradaViga& e = ctx.vigas.entrada;
  auto ehArco = [&](int i) { return e.pontos[i].tipo == 3; };
  int j = 0, outro = 0;  // the arc point and the other point of the span
  if (k == 2) {
    if (ehArco(1)) j = 1, outro = 2;
    else if (ehArco(2)) j = 2, outro = 1;
  } else if (ehArco(k - 1) && ehArco(k - 2)) {
    if (e.pontos[k - 1].arco == e.pontos[k - 2].arco) {
      e.pontos[k - 1].tipo = 1;
      repete = true;
      return true;
    }
    j = k - 1, outro = k;
  } else if (ehArco(k - 1)) {
    if (ehArco(k) && e.pontos[k].arco == e.pontos[k - 1].arco) {
      e.pontos[k - 1].tipo = 1;
      repete = true;
      return true;
    }
    if (ehArco(k)) j = k, outro = k - 1;
    else j = k - 1, outro = k;
  } else if (ehArco(k)) {
    j = k, outro = k - 1;
  }
  if (j == 0) return false;
  const PontoEntrada& pj = e.pontos[j];
  if (pj.arco < 1 || pj.arco > contagem(ctx.piso.arcos)) return false;
  const Arco& a = ctx.piso.arcos[pj.arco];
  const double b = a.anguloInicial + (pj.subArco - 1) * (a.anguloFinal - a.anguloInicial) / 8;
  const XY inicio = pontoNoArco(a.xc, a.yc, a.raio, a.anguloInicial);
  const XY fim = pontoNoArco(a.xc, a.yc, a.raio, a.anguloFinal);
  const PontoEntrada& po = e.pontos[outro];
  const double dIni = std::hypot(po.x - inicio.x, po.y - inicio.y);
  const double dFim = std::hypot(po.x - fim.x, po.y - fim.y);
  const PontoEntrada& pk = e.pontos[k];
  BarraViga* barra = barraDe(ctx, k);
  if (!barra) return false;
  if (dIni < dFim) {
    barra->anguloIni = a.anguloInicial;
    barra->anguloFim = b;
  } else {
    barra->anguloIni = b;
    barra->anguloFim = a.anguloFinal;
  }
  barra->arcoInicio = pj.arco;
  barra->tipoInicio = e.pontos[k - 1].tipo;
  barra->tipoFim = pk.tipo;
  if (ehArco(k)) barra->arcoFim = pk.arco;
  DesenhaArco(ctx, campos, k, a);
  return true;
}

// One pass over the path. True when it must run again.
bool passoEsboco(ContextoVigas& ctx, const CamposViga& campos) {
  EntradaViga& e = ctx.vigas.entrada;
  const int n = e.nPontosViga;
  for (int k = 2; k <= n; ++k) e.pontos[k].esbocado = false;
  for (int k = 2; k <= n; ++k)
    if (e.pontos[k - 1].tipo == 1 && e.pontos[k].tipo == 1) croquiviga(ctx, campos, k - 1, k);
  if (e.nReferencias > 0)
    for (int k = 2; k <= n; ++k)
      if (e.pontos[k - 1].tipo == 2 || e.pontos[k].tipo == 2) croquiviga(ctx, campos, k - 1, k);
  for (int k = 2; k <= n; ++k) {
    bool repete = false;
    trechoArco(ctx, campos, k, repete);
    if (repete) return true;
  }
  return false;
}

// The direction line from the current span's line of the fixing side.
void AuxiLinhaViga(ContextoVigas& ctx) {
  EntradaViga& e = ctx.vigas.entrada;
  if (e.linhaDirecao > 0 || e.nPontosViga < 2) return;
  const int r = e.segmentoR, p = e.segmentoP;
  if (r < 1 || p < 1 || p > e.nPontosViga) return;
  const PontoEntrada& pr = e.pontos[r];
  const PontoEntrada& pp = e.pontos[p];
  if (!pr.calculado || !pp.calculado) return;
  auto doLado = [&](const PontoEntrada& q) {
    return e.ladoFixacao == 1 ? q.face1 : e.ladoFixacao == 2 ? q.face2 : q.eixo;
  };
  ctx.linhasAux.auxAntes = contagem(ctx.piso.linhasAux);
  if (!linhaAuxEntrePontos(ctx, doLado(pr), doLado(pp))) return;
  e.linhaDirecao = ctx.linhasAux.auxAntes + 1;
  RespostaViga descarte;
  pontosDasNovasLinhas(ctx, descarte);
  if (e.linhaDirecao > contagem(ctx.piso.linhasAux)) e.linhaDirecao = 0;
}

}  // namespace

void DesenhaViga(ContextoVigas& ctx, const CamposViga& campos) {
  EntradaViga& e = ctx.vigas.entrada;
  if (e.nPontosViga < 2) return;
  if (e.linhaDirecao == 0) AuxiLinhaViga(ctx);
  // Each repeat turns one arc point plain: the path bounds the repeats.
  for (int vez = 0; vez <= kMaxPontosViga && passoEsboco(ctx, campos); ++vez) {
  }
}

void desenhaEsbocoViga(Canvas& tela, const Piso& piso, const EntradaViga& e, const Vista& vista,
                       const CoresPapeis& cores) {
  if (e.nPontosViga < 1) return;
  const Cor corViga = corPaleta(cores.corViga);
  tela.iniciaCena();
  tela.espessura(1);
  auto linha = [&](XY a, XY b) {
    tela.linha(MundoParaTelaX(vista, a.x), MundoParaTelaY(vista, a.y), MundoParaTelaX(vista, b.x),
               MundoParaTelaY(vista, b.y));
  };
  for (int k = 2; k <= e.nPontosViga; ++k) {
    if (!e.pontos[k].esbocado) continue;
    const int ib = barraDoTrecho(piso, k);
    if (ib == 0) continue;
    const BarraViga& b = piso.barras.reg[ib];
    const bool arco = (b.tipoInicio == 3 || b.tipoFim == 3) && b.arcoInicio >= 1 &&
                      b.arcoInicio <= contagem(piso.arcos);
    auto traco = [&](XY p, XY q) {
      if (!arco) return linha(p, q);
      // On the arc: its centre, the radius of that line, the kept angles.
      const Arco& a = piso.arcos[b.arcoInicio];
      const double raio = std::hypot(p.x - a.xc, p.y - a.yc);
      const double a1 = std::min(b.anguloIni, b.anguloFim), a2 = std::max(b.anguloIni, b.anguloFim);
      tela.arco(MundoParaTelaX(vista, a.xc), MundoParaTelaY(vista, a.yc), raio / vista.escalaX,
                raio / vista.escalaY, -a2, a2 - a1);
    };
    tela.estiloTraco(EstiloTraco::solido);
    tela.corTraco(corViga);
    traco(b.face1Ini, b.face1Fim);
    traco(b.face2Ini, b.face2Fim);
    tela.estiloTraco(EstiloTraco::tracoPontoPonto);
    tela.corTraco(corPaleta(cores.corParede));
    traco(b.eixoIni, b.eixoFim);
  }
  tela.estiloTraco(EstiloTraco::solido);
  tela.terminaCena();
  for (int k = 1; k <= e.nPontosViga; ++k) marcaPonto(tela, vista, e.pontos[k].x, e.pontos[k].y, corViga);
}
