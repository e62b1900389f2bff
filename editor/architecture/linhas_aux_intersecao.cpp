// The crossing points of new auxiliary lines, the end step and the panel's
// continuation after a generation.
#include "editor/architecture/linhas_aux_interno.h"
#include "editor/architecture/escala.h"
#include "editor/architecture/limites_edicao.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/beams/geometria_plana.h"
#include "editor/startup/porta.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

using namespace linhas_aux;

namespace {

constexpr double kToleranciaSegmento = 0.2;  // m, a crossing this near a segment's end counts
constexpr int kCorLinhaNova = 10;
constexpr int kLayerAuxiliar = 99;

bool modoDaViga(int modoAuxViga) { return modoAuxViga == 1 || modoAuxViga == 2; }

// Visits every crossing point of the auxiliary lines after auxAntes, in
// the order they are appended: per new line its crossings with the other
// auxiliary lines (beam construction) or with the architecture lines; then
// (outside beam construction) per new line its crossings with every
// polyline side, the last side closing to the first vertex.
template <class Visita>
void percorreIntersecoes(const Piso& piso, int modoAuxViga, int auxAntes, Visita&& visita) {
  const int nAux = contagem(piso.linhasAux);
  const int primeira = std::max(auxAntes, 0) + 1;
  for (int i = primeira; i <= nAux; ++i) {
    const LinhaAux& a = piso.linhasAux[i];
    if (modoDaViga(modoAuxViga)) {
      for (int l = 1; l <= nAux - 1; ++l) {
        if (l == i) continue;
        const LinhaAux& b = piso.linhasAux[l];
        const Cruzamento c = CruzaRetas(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2);
        if (c.status != kCruzamentoParalelo) visita(Ponto{c.ix, c.iy, 11, l, i, kLayerAuxiliar});
      }
      continue;
    }
    for (int k = 1; k <= contagem(piso.linhas); ++k) {
      const Linha& s = piso.linhas[k];
      const Cruzamento c =
          CruzaRetaSegmento(a.x1, a.y1, a.x2, a.y2, s.x1, s.y1, s.x2, s.y2, kToleranciaSegmento);
      if (c.status == 0) visita(Ponto{c.ix, c.iy, 6, k, i, s.layer});
    }
  }
  if (modoDaViga(modoAuxViga)) return;
  for (int i = primeira; i <= nAux; ++i) {
    const LinhaAux& a = piso.linhasAux[i];
    for (int p = 1; p <= contagem(piso.polilinhas); ++p) {
      const Polilinha& pl = piso.polilinhas[p];
      const int n = pl.nVertices, v0 = pl.primeiroVertice;
      if (n < 1 || v0 < 1 || v0 > kLadosPoli - n + 1) continue;
      for (int v = 0; v < n; ++v) {
        const LadoPoli& q1 = piso.ladosPoli[v0 + v];
        const LadoPoli& q2 = piso.ladosPoli[v0 + (v + 1) % n];
        const Cruzamento c = CruzaRetaSegmento(a.x1, a.y1, a.x2, a.y2, q1.x, q1.y, q2.x, q2.y,
                                               kToleranciaSegmento);
        if (c.status == 0) visita(Ponto{c.ix, c.iy, 7, p, v, pl.layer});
      }
    }
  }
}

// After a generation outside beam entry: the picks are forgotten and the
// panel is made ready for the next line (its first point picked by the
// next press).
void continuacao(ContextoLinhasAux& ctx, RespostaLinhasAux& r) {
  EscolhasPendentes& e = ctx.comandos.escolhas;
  e.mouseAux1 = e.mouseAux2 = {0, 0};
  e.pontoAux1 = e.pontoAux2 = e.pontoContorno = 0;
  if (ctx.comandos.modoIncluiPilar != 0) {
    r.redesenhar = true;
    return;
  }
  junta(r.ocultos, LimpaComandos(ctx.comandos, ctx.nav));
  ctx.comandos.modoLinhaAux = 2;
  r.botaoSegundoPonto = false;
  r.x1 = "";
  r.y1 = "";
  r.botaoUmPonto = true;
  r.camposXY = true;
  r.usaMouse = true;
}

}  // namespace

int contaPontosIntersecao(const Piso& piso, int modoAuxViga, int auxAntes) {
  int n = 0;
  percorreIntersecoes(piso, modoAuxViga, auxAntes, [&](const Ponto&) { ++n; });
  return n;
}

bool GeraPontosIntersecao(ContextoLinhasAux& ctx, RespostaLinhasAux& r) {
  Piso& piso = ctx.piso;
  const int modo = ctx.comandos.modoAuxViga;
  const int antes = std::clamp(ctx.aux.auxAntes, 0, contagem(piso.linhasAux));
  const int novos = contaPontosIntersecao(piso, modo, antes);
  if (!cabemPontos(piso, ctx.porta, novos)) return false;

  Canvas& tela = ctx.tela;
  tela.iniciaCena();
  tela.corTraco(corPaleta(kCorLinhaNova));
  tela.espessura(1);
  tela.estiloTraco(EstiloTraco::tracoPontoPonto);
  for (int i = antes + 1; i <= contagem(piso.linhasAux); ++i) {
    const LinhaAux& l = piso.linhasAux[i];
    tela.linha(MundoParaTelaX(ctx.vista, l.x1), MundoParaTelaY(ctx.vista, l.y1),
               MundoParaTelaX(ctx.vista, l.x2), MundoParaTelaY(ctx.vista, l.y2));
  }
  tela.estiloTraco(EstiloTraco::solido);
  percorreIntersecoes(piso, modo, antes, [&](const Ponto& p) {
    *piso.pontos.adiciona() = p;  // room checked above
    if (p.tipo == 11) {
      const double px = MundoParaTelaX(ctx.vista, p.x), py = MundoParaTelaY(ctx.vista, p.y);
      tela.elipse({px - 1, py - 1, px + 1, py + 1});
    }
  });
  tela.terminaCena();
  if (novos > 0) {
    ctx.aux.pontosOrdenados = 0;
    marcaPisoAlterado(ctx.obra);
  }

  if (modoDaViga(modo)) {
    r.prompt = std::string(kPromptContinueViga);
    ctx.comandos.modoAuxViga = 0;
  }
  passoFinalLinhasAux(ctx, r);
  if (!ctx.desenho.entradaViga) continuacao(ctx, r);
  return true;
}

void passoFinalLinhasAux(ContextoLinhasAux& ctx, RespostaLinhasAux& r) {
  garantePontosOrdenados(ctx.piso, ctx.aux);
  if (ctx.comandos.modoIncluiPilar != 0 || ctx.comandos.modoIncluiViga != 0) return;
  r.painel = false;
  r.teclado = false;
  junta(r.ocultos, LimpaComandos(ctx.comandos, ctx.nav));
}

RespostaLinhasAux fimLinhasAux(ContextoLinhasAux& ctx) {
  RespostaLinhasAux r;
  passoFinalLinhasAux(ctx, r);
  return r;
}
