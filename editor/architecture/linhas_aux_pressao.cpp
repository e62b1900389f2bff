// The press on the drawing surface while an auxiliary-line point is picked.
#include "editor/architecture/escala.h"
#include "editor/architecture/linhas_aux_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"

using namespace linhas_aux;

namespace {

// "Usa a Posição do Mouse": the pressed position itself. Only an x of
// exactly 0 counts as no first position, so a first press refused for a
// negative value still stays as the first position.
bool pressaoPosicao(ContextoLinhasAux& ctx, const Clique& c, Cor cor, RespostaLinhasAux& r) {
  EscolhasPendentes& e = ctx.comandos.escolhas;
  if (e.mouseAux1.x == 0) {
    e.mouseAux1 = {c.x, c.y};
    if (c.x <= 0 || c.y <= 0) {
      aviso(ctx.porta, kTituloLinhasAux, kTextoValorZero);
      return false;
    }
    marcaPonto(ctx.tela, ctx.vista, c.x, c.y, cor);
    r.usaMouse = false;
    r.painel = true;
    return true;
  }
  // A refused second position is not kept: a line through it could have no
  // slope to follow.
  if (c.x <= 0 || c.y <= 0) {
    aviso(ctx.porta, kTituloLinhasAux, kTextoValorZero);
    return false;
  }
  if (c.x == e.mouseAux1.x || c.y == e.mouseAux1.y) {
    aviso(ctx.porta, kTituloLinhasAux, kTextoMesmaOrdenada);
    return false;
  }
  e.mouseAux2 = {c.x, c.y};
  marcaPonto(ctx.tela, ctx.vista, c.x, c.y, cor);
  r.painel = true;
  return true;
}

// Beam entry taking pillar points: an outline point of the pillar hit.
bool pressaoPilar(ContextoLinhasAux& ctx, const Clique& c, Cor cor, RespostaLinhasAux& r) {
  const AcertoPilar a = pilarMaisProximo(ctx.piso.pilares, c.x, c.y);
  if (a.pilar == 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  const Pilar& p = ctx.piso.pilares[a.pilar];
  const XY ponto{p.xContorno[a.ponto], p.yContorno[a.ponto]};
  EscolhasPendentes& e = ctx.comandos.escolhas;
  if (e.mouseAux1.x == 0)
    e.mouseAux1 = ponto;
  else
    e.mouseAux2 = ponto;
  e.pontoAux2 = a.pilar;
  e.pontoContorno = a.ponto;
  r.pilarReferencia = a.pilar;
  r.pontoReferencia = a.ponto;
  marcaPonto(ctx.tela, ctx.vista, ponto.x, ponto.y, cor);
  r.painel = true;
  return true;
}

// The nearest point among those within 0.5 m of the press in x.
bool pressaoPonto(ContextoLinhasAux& ctx, const Clique& c, Cor cor, RespostaLinhasAux& r) {
  // No pick refers to the table yet when it is still unsorted: the move and
  // the opening that leave it so both clear the commands.
  garantePontosOrdenados(ctx.piso, ctx.aux);
  const EscolhaJanela j = pontoMaisProximoJanela(ctx.piso.pontos, c.x, c.y);
  if (!j.achou) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  EscolhasPendentes& e = ctx.comandos.escolhas;
  e.pontoAux2 = j.indice;
  e.pontoContorno = 0;  // the latest pick is a point of the table
  const Ponto& p = ctx.piso.pontos[j.indice];
  marcaPonto(ctx.tela, ctx.vista, p.x, p.y, cor);
  r.painel = true;
  return true;
}

}  // namespace

bool pressaoLinhaAux(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, const Clique& clique,
                     RespostaLinhasAux& r) {
  const Cor cor = corPaleta(ctx.cores.corDxf);
  if (campos.usaMouse) return pressaoPosicao(ctx, clique, cor, r);
  if (ctx.desenho.entradaViga && ctx.desenho.fontePonto == kFontePilar)
    return pressaoPilar(ctx, clique, cor, r);
  return pressaoPonto(ctx, clique, cor, r);
}
