// The beam panel and the entry of a beam's path.
#include <algorithm>
#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/architecture/limites_edicao.h"
#include "editor/beams/vigas_interno.h"
#include "editor/model/comando_salvar.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/startup/teclado.h"
#include "editor/startup/configuracao.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

using namespace vigas;

namespace {

// Reboco moves in half-centimetre steps between 0 and 7 cm; see passoMeioCentimetro.
constexpr double kPassoReboco = 0.5, kMaiorReboco = 7;  // cm

// Where the panel sits when it follows the last point: 50 px right of and
// below it, kept 200 px inside the drawing's right and bottom edges.
constexpr int kAfastamentoPainel = 50, kMargemPainel = 200;
// The left edge used when the panel is fixed on the left (posicaoPainel 3).
constexpr int kEsquerdaPainelFixo = 65;

// The rectangular section only zeroes the flange fields and keeps bw and h as typed. Any other
// section gets 12, 30, 50 and 10.
void valoresSecao(SecaoViga secao, RespostaViga& r) {
  if (secao == SecaoViga::retangular) {
    r.bwAba = r.hAba = "0";
    return;
  }
  r.bw = "12";
  r.h = "30";
  r.bwAba = "50";
  r.hAba = "10";
}

// Room for one more point, checked before anything changes.
bool cabePonto(ContextoVigas& ctx) {
  const EntradaViga& e = ctx.vigas.entrada;
  const int k = e.nPontosViga + 1;
  if (k > kMaxPontosViga) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoMaisPontos);
    return false;
  }
  if (k - 1 > kMaxBarrasViga) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoMaisBarrasViga);
    return false;
  }
  if (k >= 2 && barraDoTrecho(ctx.piso, k) == 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoBarrasCheias);
    return false;
  }
  return true;
}

// The point the click takes from the source chosen; false after a message.
bool pontoDaFonte(ContextoVigas& ctx, const Clique& c, PontoEntrada& p, ReferenciaPilar& ref) {
  if (ctx.desenho.fontePonto == kFontePilar) {
    const AcertoPilar a = pilarMaisProximo(ctx.piso.pilares, c.x, c.y);
    if (a.pilar == 0) {
      aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
      return false;
    }
    const Pilar& pil = ctx.piso.pilares[a.pilar];
    p.x = pil.xContorno[a.ponto];
    p.y = pil.yContorno[a.ponto];
    p.origem = 2;
    p.tipo = ctx.vigas.entrada.pilarDireto == 1 ? 1 : 2;
    if (p.tipo == 2) ref = {a.pilar, a.ponto};
    return true;
  }
  const bool arco = ctx.desenho.fontePonto == kFonteArco;
  garantePontosOrdenados(ctx.piso, ctx.linhasAux);
  const EscolhaJanela e =
      arco ? pontoMaisProximoJanela(ctx.piso.pontos, c.x, c.y, kTiposArco)
           : pontoMaisProximoJanela(ctx.piso.pontos, c.x, c.y, kTiposParede);
  if (!e.achou) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return false;
  }
  const Ponto& pt = ctx.piso.pontos[e.indice];
  p.x = pt.x;
  p.y = pt.y;
  // Arc points have type and origin 3 and carry their entity and order in the arc.
  p.tipo = arco ? 3 : 1;
  p.origem = arco ? 3 : 1;
  if (arco) {
    p.arco = pt.entidade;
    p.subArco = pt.ordem;
  }
  return true;
}

// The bar of the new span, filled ahead with the panel's values.
void preencheBarra(ContextoVigas& ctx, int k, const ValoresViga& v) {
  const EntradaViga& e = ctx.vigas.entrada;
  // The bar for span k joins points k-1 and k. Its slot is reset before filling, so nothing left
  // from an earlier use survives.
  BarraViga& b = ctx.piso.barras.reg[barraDoTrecho(ctx.piso, k)];
  b = BarraViga{};
  b.bw = float(v.bw);
  b.h = float(v.h);
  b.bwAba = float(v.bwAba);
  b.hAba = float(v.hAba);
  b.tipoInicio = e.pontos[k - 1].tipo;
  b.tipoFim = e.pontos[k].tipo;
  b.alturaParede = float(v.alturaParede);
  b.reboco = float(v.reboco);
  b.rebaixo = float(v.rebaixo);
  b.tipoParede = e.tipoParede;
  b.tipoAplica = e.tipoAplica;
}

// Screen width 1000, height 800, point at (900,700): px 950 becomes 800, and py 750 becomes 600.
void seguePonto(const ContextoVigas& ctx, double x, double y, RespostaViga& r) {
  const int px = MundoParaTelaX(ctx.vista, x) + kAfastamentoPainel;
  const int py = MundoParaTelaY(ctx.vista, y) + kAfastamentoPainel;
  r.xPainel = std::min(px, int(ctx.vista.larguraTela) - kMargemPainel);
  r.yPainel = std::min(py, int(ctx.vista.alturaTela) - kMargemPainel);
}

}  // namespace

// The bars of the path being entered use slots just past the counted bars, without adding to the
// count. With 40 bars counted, span 2 uses slot 41 and span 3 uses slot 42. The result is 0 for k
// < 2 or past capacity.
int barraDoTrecho(const Piso& piso, int k) {
  const int b = contagem(piso.barras) + k - 1;
  return k >= 2 && b <= decltype(Piso::barras)::capacidade ? b : 0;
}

bool estruturaLancavel(const Piso& piso, const ObraAtiva& obra, Porta& porta, std::string_view textoFundacao,
                       bool exigeVigas) {
  // With no drawing loaded the answer is false without a message; every other refusal shows one.
  if (!obra.desenhoCarregado) return false;
  if (noPisoFundacao(obra)) {
    aviso(porta, kTituloCriticaEntrada, textoFundacao);
    return false;
  }
  if (!arquiteturaPosicionada(piso, porta)) return false;
  if (!haPresente(piso.pilares)) {
    aviso(porta, kTituloCriticaEntrada, kTextoPrimeiroPilares);
    return false;
  }
  if (exigeVigas && !haPresente(piso.vigas)) {
    aviso(porta, kTituloCriticaEntrada, kTextoPrimeiroVigas);
    return false;
  }
  return true;
}

RespostaViga abrePainelVigas(ContextoVigas& ctx, int paredePadrao, int aplicaPadrao) {
  RespostaViga r;
  if (!estruturaLancavel(ctx.piso, ctx.obra, ctx.porta, kTextoFundacaoSemVigas, false)) return r;
  EntradaViga& e = ctx.vigas.entrada;
  valoresSecao(ctx.vigas.secao, r);
  e.tipoParede = paredePadrao;
  e.tipoAplica = aplicaPadrao;
  mostraListas(ctx, r);
  ctx.comandos.modoAuxViga = 0;
  e.posicaoPainel = 0;
  ctx.comandos.ocupado = 0;
  // Centre-straight and direct pillar both start switched on.
  e.centroReto = e.pilarDireto = 1;
  e.ladoFixacao = 1;
  r.ladoFixacao = 1;
  ctx.desenho.mostraPontos = true;
  r.caixaPontos = true;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.ocultos.vigas = false;
  esqueceSelecao(ctx, r);
  ctx.desenho.entradaViga = true;
  r.prompt = std::string(kPromptVigas);
  // The active floor index is clamped to 0..kMaxPisos before the floor table is read.
  r.alturaParede =
      std::to_string(alturaParedeCm(ctx.obra.pisos[std::clamp(ctx.obra.pisoAtivo, 0, kMaxPisos)].peDireito));
  ctx.desenho.vigaSelecionada = 0;
  // The point sources show from the start: the first point may be a pillar's.
  r.camposInclusao = true;
  r.painel = true;
  r.redesenhar = true;
  return r;
}

RespostaViga escolheSecao(ContextoVigas& ctx, SecaoViga secao) {
  RespostaViga r;
  ctx.vigas.secao = secao;
  r.secao = secao;
  valoresSecao(secao, r);
  return r;
}

RespostaViga avancaLado(ContextoVigas& ctx) {
  RespostaViga r;
  EntradaViga& e = ctx.vigas.entrada;
  // The fixing side cycles 1 → 2 → 3 → 1.
  e.ladoFixacao = e.ladoFixacao % 3 + 1;
  r.ladoFixacao = e.ladoFixacao;
  // The faces stored belong to the other side: the next sketch computes anew.
  for (PontoEntrada& p : e.pontos) p.calculado = p.esbocado = false;
  if (e.linhaDirecao > 0) {
    apagaLinhasEntrada(ctx);
    r.redesenhar = true;
  }
  return r;
}

RespostaViga escolheFonte(ContextoVigas& ctx, int fonte) {
  RespostaViga r;
  ctx.desenho.fontePonto = fonte;
  ctx.desenho.mostraPontos = true;
  r.caixaPontos = true;
  fechaTeclado(ctx.comandos);
  r.teclado = false;
  // While a beam is being included, choosing a source hides the panel.
  if (ctx.comandos.modoIncluiViga) r.painel = false;
  r.redesenhar = true;
  return r;
}

RespostaViga mudaPilarDireto(ContextoVigas& ctx, int valor) {
  EntradaViga& e = ctx.vigas.entrada;
  e.pilarDireto = valor;
  // Switching direct pillar on also switches centre-straight on; switching it off leaves
  // centre-straight alone.
  if (valor == 1 && e.centroReto == 0) e.centroReto = 1;
  RespostaViga r;
  return r;
}

RespostaViga mudaCentroReto(ContextoVigas& ctx, int valor) {
  ctx.vigas.entrada.centroReto = valor;
  RespostaViga r;
  return r;
}

RespostaViga incluirViga(ContextoVigas& ctx) {
  RespostaViga r;
  r.camposInclusao = true;
  EstadoComandos& c = ctx.comandos;
  c.modoRetiraViga = c.modoAlteraViga = 0;
  c.modoIncluiViga = 1;
  c.modoAuxViga = 0;
  c.ocupado = 0;
  c.escolhas = {};
  EntradaViga& e = ctx.vigas.entrada;
  // -1 disarms undo until the first point is taken.
  e.desfazArmado = -1;
  e.nAuxEntrada = 0;
  limpaCaminho(e);
  esqueceSelecao(ctx, r);
  ctx.desenho.entradaViga = true;
  r.direcao = true;
  fechaTeclado(c);
  r.teclado = false;
  r.prompt = std::string(kPromptInicioViga);
  r.painel = false;
  r.redesenhar = true;
  return r;
}

// Every check (room, values, the point, repetition, room for a reference) runs before any state
// changes, so a refused click leaves the path as it was.
bool cliqueIncluiViga(ContextoVigas& ctx, const CamposViga& campos, const Clique& clique,
                      RespostaViga& r) {
  EntradaViga& e = ctx.vigas.entrada;
  if (!cabePonto(ctx)) return false;
  ValoresViga v;
  if (!leValores(campos, ctx.porta, v, r)) return false;
  PontoEntrada p;
  ReferenciaPilar ref;
  if (!pontoDaFonte(ctx, clique, p, ref)) return false;
  const int k = e.nPontosViga + 1;
  // A point within 1e-6 of the last one in both coordinates would make a span of zero length.
  if (k >= 2 && std::fabs(p.x - e.pontos[k - 1].x) < 1e-6 && std::fabs(p.y - e.pontos[k - 1].y) < 1e-6) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoRepetido);
    return false;
  }
  if (ref.pilar > 0 && e.nReferencias >= kMaxReferenciasViga) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoMaisReferencias);
    return false;
  }
  // A direct pillar point also becomes an ordinary point in the floor's table. If it cannot be
  // added, the click fails before the path changes.
  if (p.origem == 2 && p.tipo == 1) {
    // The pillar point joins the point table; a point left of the last one
    // makes the next windowed pick sort the table first.
    const int n = contagem(ctx.piso.pontos);
    if (!adicionaPonto(ctx.piso, ctx.porta, Ponto{p.x, p.y, 1, 1, 1, 999})) return false;
    naoSalvo(ctx, r);
    if (n > 0 && p.x < ctx.piso.pontos[n].x) ctx.linhasAux.pontosOrdenados = 0;
  }
  if (ref.pilar > 0) e.referencias[++e.nReferencias] = ref;
  if (p.tipo == 3) {
    ++e.nPontosArco;
    // After an arc point the source goes back to wall, so each arc point needs its own choice of
    // the arc source.
    ctx.desenho.fontePonto = kFonteParede;
    r.fontePonto = kFonteParede;
  }
  e.pontos[k] = p;
  e.nPontosViga = k;
  // 0 arms undo for this point. desfazPonto sets -1, so undo works only once in a row.
  e.desfazArmado = 0;
  // The first point has no span, so a bar is filled from the second point on.
  if (k >= 2) preencheBarra(ctx, k, v);

  r.camposInclusao = true;
  r.painel = true;
  // The panel follows the last point only while no fixed position has been chosen with
  // posicionaPainel.
  if (e.posicaoPainel == 0) seguePonto(ctx, p.x, p.y, r);
  r.prompt = std::string(kPromptRestoViga);
  DesenhaViga(ctx, campos);
  r.redesenhar = true;
  return true;
}

// Removes only the last point, together with its pillar reference (type 2) or its arc count (type
// 3). The bar slot filled for that point is left as it is; it is reset when a later point fills
// it.
RespostaViga desfazPonto(ContextoVigas& ctx) {
  RespostaViga r;
  EntradaViga& e = ctx.vigas.entrada;
  if (e.desfazArmado < 0 || e.nPontosViga < 1) {
    aviso(ctx.porta, kTituloCriticaVigas, kTextoDesfazUmSo);
    return r;
  }
  e.desfazArmado = -1;
  PontoEntrada& p = e.pontos[e.nPontosViga];
  if (p.tipo == 2 && e.nReferencias > 0) e.referencias[e.nReferencias--] = {};
  if (p.tipo == 3 && e.nPontosArco > 0) --e.nPontosArco;
  p = {};
  --e.nPontosViga;
  r.redesenhar = true;
  return r;
}

RespostaViga fimVigas(ContextoVigas& ctx) {
  RespostaViga r;
  EntradaViga& e = ctx.vigas.entrada;
  e.desfazArmado = -1;
  r.painel = false;
  ctx.desenho.mostraPontos = false;
  r.caixaPontos = false;
  r.direcao = true;
  r.prompt = std::string();
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoAuxViga = 0;
  ctx.desenho.entradaViga = false;
  esqueceSelecao(ctx, r);
  limpaCaminho(e);
  // Entry ends with the section back to rectangular and the flange fields at "0".
  ctx.vigas.secao = SecaoViga::retangular;
  r.secao = SecaoViga::retangular;
  r.bwAba = r.hAba = "0";
  r.redesenhar = true;
  return r;
}

RespostaViga passoParede(ContextoVigas& ctx, int delta) {
  RespostaViga r;
  int& t = ctx.vigas.entrada.tipoParede;
  // The type is kept within 1..maiorRegistro. If the list has no records the bound is 1, so the
  // type stays 1.
  t = std::clamp(t + delta, 1, std::max(1, ctx.listas.parede.maiorRegistro));
  mostraListas(ctx, r);
  return r;
}

RespostaViga passoAplica(ContextoVigas& ctx, int delta) {
  RespostaViga r;
  int& t = ctx.vigas.entrada.tipoAplica;
  t = std::clamp(t + delta, 1, std::max(1, ctx.listas.aplica.maiorRegistro));
  mostraListas(ctx, r);
  return r;
}

std::string passoMeioCentimetro(std::string_view texto, int sentido) {
  double v = 0;
  // Text that does not parse counts as 0. Examples: "6.8" stepped up gives 7.3, clamped to 7;
  // "abc" stepped down gives -0.5, clamped to 0.
  if (!converteDecimal(texto, v)) v = 0;
  return textoMedida(std::clamp(v + sentido * kPassoReboco, 0.0, kMaiorReboco));
}

RespostaViga passoReboco(const CamposViga& campos, int sentido) {
  RespostaViga r;
  r.reboco = passoMeioCentimetro(campos.reboco, sentido);
  return r;
}

// Only one coordinate is set: 1 top, 2 bottom, 3 left, anything else right. Any nonzero position
// stops the panel from following the points.
RespostaViga posicionaPainel(ContextoVigas& ctx, int posicao, int larguraTela, int alturaTela) {
  RespostaViga r;
  ctx.vigas.entrada.posicaoPainel = posicao;
  r.painel = true;
  switch (posicao) {
    case 1: r.yPainel = 1; break;
    case 2: r.yPainel = alturaTela - kMargemPainel; break;
    case 3: r.xPainel = kEsquerdaPainelFixo; break;
    default: r.xPainel = larguraTela - kMargemPainel; break;
  }
  r.redesenhar = true;
  return r;
}
