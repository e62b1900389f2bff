// Pillar entry: picking the point (and the direction point), the
// confirmation panel and the creation of the pillar.
#include <cmath>

#include "editor/architecture/linhas_aux.h"
#include "editor/beams/divisao_viga.h"
#include "editor/model/comando_salvar.h"
#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/vista.h"
#include "platform/numbers.h"

using namespace pilares;

namespace {

static_assert(decltype(Piso::pilares)::capacidade == 201, "kTextoTabelaPilaresCheia names the limit");

// Panel7: 45 px right of and 15 px below the click, or 205 px left of /
// 130 px above it where it would pass the surface's edge.
Lugar lugarConfirmacao(const Clique& c, const Vista& vista) {
  const int x = platform::toIntOr(std::round(c.px), 0);
  const int y = platform::toIntOr(std::round(c.py), 0);
  Lugar l{x + 45, y + 15};
  if (l.x + 158 > vista.larguraTela) l.x = x - 205;
  if (l.y + 113 > vista.alturaTela) l.y = y - 130;
  return l;
}

const Ponto* pontoEscolhido(const ContextoPilares& ctx) {
  const int i = ctx.comandos.escolhas.pontoAux2;
  if (i < 1 || i > contagem(ctx.piso.pontos)) return nullptr;
  return &ctx.piso.pontos[i];
}

// The auxiliary segment from the picked point to the click moved onto the
// point's horizontal (the click at least as far off in x as in y) or its
// vertical. The generation forgets the picks; the new crossing points are
// pickable at once.
void segmentoAteOClique(ContextoPilares& ctx, const Clique& c, XY p) {
  EscolhasPendentes& e = ctx.comandos.escolhas;
  const bool horizontal = std::fabs(c.x - p.x) >= std::fabs(c.y - p.y);
  e.mouseAux1 = horizontal ? XY{c.x, p.y} : XY{p.x, c.y};
  e.mouseAux2 = p;
  ContextoLinhasAux linhas{ctx.piso, ctx.obra,  ctx.comandos, ctx.nav,   ctx.linhasAux,
                           ctx.desenho, ctx.tela, ctx.vista,   ctx.cores, ctx.porta};
  RespostaLinhasAux rl;
  if (!GeraLinhasAuxiliares(linhas, OpcoesGeracao{}, rl)) {
    e.mouseAux1 = e.mouseAux2 = {0, 0};
    e.pontoAux1 = e.pontoAux2 = 0;
    return;
  }
  // Redrawn now, so the marks drawn next stay on the surface.
  if (rl.redesenhar) ctx.porta.redesenha();
}

void esqueceEscolhas(EscolhasPendentes& e) {
  e.pontoAux2 = 0;
  e.pontoDirecao = 0;
  e.posicaoDirecao = {0, 0};
}

}  // namespace

bool cliqueIncluiPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r) {
  EscolhasPendentes& e = ctx.comandos.escolhas;
  if (const Ponto* anterior = pontoEscolhido(ctx))
    segmentoAteOClique(ctx, clique, {anterior->x, anterior->y});

  garantePontosOrdenados(ctx.piso, ctx.linhasAux);
  const EscolhaJanela achado = pontoMaisProximoJanela(ctx.piso.pontos, clique.x, clique.y);
  if (!achado.achou) {
    // No point is left picked: the confirmation would place the pillar on
    // a point the engineer did not choose.
    e.pontoAux2 = 0;
    r.confirmacao = false;
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  e.pontoAux2 = achado.indice;
  const Ponto& p = ctx.piso.pontos[achado.indice];
  marca(ctx, p.x, p.y);
  if (e.pontoDirecao > 0) {
    marca(ctx, e.posicaoDirecao.x, e.posicaoDirecao.y);
    r.botaoDirecao = false;
  } else {
    r.botaoDirecao = true;
    ctx.pilares.lugarConfirmacao = lugarConfirmacao(clique, ctx.vista);
  }
  r.lugarConfirmacao = ctx.pilares.lugarConfirmacao;
  r.confirmacao = true;
  r.painel = true;
  r.botoesPainel = false;
  return true;
}

RespostaPilar informaDirecao(ContextoPilares& ctx) {
  RespostaPilar r;
  EscolhasPendentes& e = ctx.comandos.escolhas;
  const Ponto* p = pontoEscolhido(ctx);
  if (!p) return r;
  e.pontoDirecao = e.pontoAux2;
  e.posicaoDirecao = {p->x, p->y};
  e.pontoAux2 = 0;
  r.confirmacao = false;
  r.painel = false;
  r.prompt = std::string(kPromptDirecaoPilar);
  return r;
}

RespostaPilar cancelaInclusao(ContextoPilares& ctx) {
  RespostaPilar r;
  esqueceEscolhas(ctx.comandos.escolhas);
  r.confirmacao = false;
  r.painel = false;
  if (ctx.comandos.modoIncluiPilar != 0) r.prompt = std::string(kPromptIncluiPilar);
  return r;
}

RespostaPilar incluiPilarNestePonto(ContextoPilares& ctx, const CamposPilar& campos) {
  RespostaPilar r;
  if (!modoAtivo(ctx.comandos, &EstadoComandos::modoIncluiPilar, ComandoSuspenso::incluiPilar))
    return r;
  EscolhasPendentes& e = ctx.comandos.escolhas;
  const Ponto* escolhido = pontoEscolhido(ctx);
  if (!escolhido) {
    r.confirmacao = false;
    return r;
  }
  DadosInclusao d;
  if (!leDimensoes(ctx, campos, d)) return r;
  Piso& piso = ctx.piso;
  if (piso.pilares.cheia()) {
    aviso(ctx.porta, kTituloCriticaInclusaoPilares, kTextoTabelaPilaresCheia);
    return r;
  }
  const XY ponto{escolhido->x, escolhido->y};

  comandoSalvar(piso, ctx.obra, ctx.porta);
  r.desfazerPilar = true;
  ctx.porta.processaEventos();

  d.pontoFixacao = std::clamp(ctx.pilares.pontoFixacao, 0, valoresFixacao(d.forma) - 1);
  d.concretoAparente = campos.concretoAparente;
  if (e.pontoDirecao > 0) {
    d.fixacao = e.posicaoDirecao;
    d.temDirecao = true;
    d.direcao = ponto;
  } else {
    d.fixacao = ponto;
  }
  Pilar novo;
  if (!montaPilar(d, novo)) {
    aviso(ctx.porta, kTituloInclusaoPilares, kTextoOrtogonal);
    return r;
  }
  *piso.pilares.adiciona() = novo;  // room checked above
  const int numero = piso.pilares.n;
  r.pilarCriado = numero;
  r.confirmacao = false;
  r.painel = false;
  esqueceEscolhas(e);
  naoSalvo(ctx, r);
  if (existeViga(piso)) incluiPilarEmViga(piso, numero, ctx.porta);
  r.redesenhar = true;
  r.prompt = std::string(kPromptIncluiPilar);
  return r;
}
