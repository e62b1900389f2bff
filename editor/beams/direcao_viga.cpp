// The two construction commands of beam entry: "Direção da Viga" (a line
// through two pillar points that the beam's middle keeps to) and "Linha
// Auxiliar" (a line through two wall points).
#include "editor/beams/vigas_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"

using namespace vigas;

namespace {

// A pick of the pair: the first is kept, the second makes the line. True
// when the pick was taken.
bool pick(ContextoVigas& ctx, XY ponto, bool direcao, RespostaViga& r) {
  EntradaViga& e = ctx.vigas.entrada;
  marcaPontoViga(ctx, ponto.x, ponto.y);
  if (e.picksAux == 0) {
    e.picksAux = 1;
    e.pickAux = ponto;
    return true;
  }
  e.picksAux = 0;
  ctx.linhasAux.auxAntes = contagem(ctx.piso.linhasAux);
  if (!linhaAuxEntrePontos(ctx, e.pickAux, ponto)) return true;
  if (direcao) e.linhaDirecao = ctx.linhasAux.auxAntes + 1;
  else ++e.nAuxEntrada;
  pontosDasNovasLinhas(ctx, r);
  if (e.linhaDirecao > contagem(ctx.piso.linhasAux)) e.linhaDirecao = 0;
  ctx.comandos.modoAuxViga = 0;
  r.redesenhar = true;
  return true;
}

}  // namespace

RespostaViga botaoDirecaoViga(ContextoVigas& ctx) {
  RespostaViga r;
  EntradaViga& e = ctx.vigas.entrada;
  if (e.nPontosViga > 0 || e.nReferencias > 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoVigaSendoIncluida);
    return r;
  }
  e.picksAux = 0;
  ctx.comandos.modoAuxViga = 2;
  r.prompt = std::string(kPromptDirecaoViga);
  return r;
}

RespostaViga botaoLinhaAuxiliarViga(ContextoVigas& ctx) {
  RespostaViga r;
  EntradaViga& e = ctx.vigas.entrada;
  if (e.nPontosViga == 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoSemVigaInformada);
    return r;
  }
  e.picksAux = 0;
  ctx.comandos.modoAuxViga = 1;
  r.prompt = std::string(kPromptLinhaAuxViga);
  return r;
}

bool cliqueDirecaoViga(ContextoVigas& ctx, const Clique& c, RespostaViga& r) {
  const AcertoPilar a = pilarMaisProximo(ctx.piso.pilares, c.x, c.y);
  if (a.pilar == 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  const Pilar& p = ctx.piso.pilares[a.pilar];
  return pick(ctx, {p.xContorno[a.ponto], p.yContorno[a.ponto]}, true, r);
}

bool cliqueLinhaAuxiliarViga(ContextoVigas& ctx, const Clique& c, RespostaViga& r) {
  garantePontosOrdenados(ctx.piso, ctx.linhasAux);
  const EscolhaJanela e = pontoMaisProximoJanela(ctx.piso.pontos, c.x, c.y, kTiposParede);
  if (!e.achou) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  const Ponto& p = ctx.piso.pontos[e.indice];
  return pick(ctx, {p.x, p.y}, false, r);
}
