// The auxiliary-line panel's buttons, the routes of "Gera A Linha", the
// line generator and the architecture lines.
#include "editor/architecture/linhas_aux.h"

#include <utility>

#include "editor/architecture/linhas_aux_interno.h"
#include "editor/architecture/escala.h"
#include "editor/architecture/limites_edicao.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"

using namespace linhas_aux;

namespace {

// The build fails if the line table's capacity changes while kTextoLinhasCheias still names 15001.
static_assert(decltype(Piso::linhas)::capacidade == 15001, "kTextoLinhasCheias names the limit");

bool recusa(ContextoLinhasAux& ctx, std::string_view texto) {
  aviso(ctx.porta, kTituloLinhasAux, texto);
  return false;
}

bool naoEncontrado(ContextoLinhasAux& ctx) {
  aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
  return false;
}

}  // namespace

namespace linhas_aux {

// An empty field, or one of only spaces and tabs, reads as 0 and succeeds. Anything else is left
// to converteDecimal, so "" gives 0 and true.
bool leCampo(std::string_view texto, double& valor) {
  if (texto.find_first_not_of(" \t") == std::string_view::npos) {
    valor = 0;
    return true;
  }
  return converteDecimal(texto, valor);
}

bool acrescentaLinhaArquitetura(ContextoLinhasAux& ctx, double x1, double y1, double x2,
                                double y2) {
  Piso& piso = ctx.piso;
  // A null record means nothing was added and the floor is unchanged, so the refusal names the
  // 15001-line limit.
  Linha* nova = piso.linhas.n >= 0 ? piso.linhas.adiciona() : nullptr;
  if (!nova) {
    aviso(ctx.porta, kTituloLinhasAux, kTextoLinhasCheias);
    return false;
  }
  *nova = {x1, y1, x2, y2, 0, 1};
  // Every line is renumbered 1..n and turned so that y1 <= y2, so (0,5)-(2,1) becomes (2,1)-(0,5).
  // The numbers are set before the sort by x, so they follow the positions the lines had before
  // it.
  for (int k = 1; k <= piso.linhas.n; ++k) {
    Linha& l = piso.linhas[k];
    l.numero = k;
    if (l.y1 > l.y2) {
      std::swap(l.x1, l.x2);
      std::swap(l.y1, l.y2);
    }
  }
  marcaPisoAlterado(ctx.obra);
  ctx.porta.processaEventos();
  ordenaLinhasPorX(piso);
  return true;
}

}  // namespace linhas_aux

// The earlier pressed positions are zeroed at the end, so a stale press is not taken as a pick.
// The keypad opens 201 px to the right of the panel, at (241, 494).
RespostaLinhasAux abreLinhasAux(ContextoLinhasAux& ctx) {
  RespostaLinhasAux r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.geraNoDxf = false;
  ctx.desenho.linhaAuxViga = 0;
  r.cursorPadrao = true;
  ctx.comandos.modoLinhaAux = 1;
  r.prompt = std::string(kPromptCriaLinhas);
  r.lugarPainel = Lugar{kEsquerdaPainelLinhasAux, kTopoPainelLinhasAux};
  r.painel = true;
  r.lugarTeclado =
      Lugar{kEsquerdaPainelLinhasAux + kDistanciaTecladoLinhasAux, kTopoPainelLinhasAux};
  r.botaoUmPonto = true;
  r.camposXY = true;
  r.botaoSegundoPonto = false;
  ctx.comandos.escolhas.mouseAux1 = ctx.comandos.escolhas.mouseAux2 = {0, 0};
  return r;
}

// modoLinhaAux 2 makes the next press on the drawing a pick; the panel is hidden and only the
// second-point button is offered.
RespostaLinhasAux selecionaUmPonto(ContextoLinhasAux& ctx) {
  RespostaLinhasAux r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoLinhaAux = 2;
  r.prompt = std::string(kPromptUmPonto);
  r.painel = false;
  r.teclado = false;
  r.botaoUmPonto = false;
  r.camposXY = false;
  r.botaoSegundoPonto = true;
  return r;
}

RespostaLinhasAux selecionaSegundoPonto(ContextoLinhasAux& ctx) {
  RespostaLinhasAux r;
  ctx.comandos.modoLinhaAux = 2;
  r.painel = false;
  r.teclado = false;
  r.botaoUmPonto = false;
  r.botaoSegundoPonto = false;
  // The latest pick, in pontoAux2, becomes the first point, so the next pick fills pontoAux2
  // again. The DXF option is shown unticked.
  ctx.comandos.escolhas.pontoAux1 = ctx.comandos.escolhas.pontoAux2;
  r.prompt = std::string(kPromptSegundoPonto);
  r.geraNoDxf = true;
  r.geraNoDxfMarcado = false;
  return r;
}

void clicaOpcaoMouse(EstadoComandos& comandos) {
  comandos.escolhas.mouseAux1 = comandos.escolhas.mouseAux2 = {0, 0};
}

// The floor is marked unsaved only when there were lines; setting n to 0 empties the table without
// clearing its records.
RespostaLinhasAux limpaLinhasAux(ContextoLinhasAux& ctx) {
  if (ctx.piso.linhasAux.n != 0) marcaPisoAlterado(ctx.obra);
  ctx.piso.linhasAux.n = 0;
  RespostaLinhasAux r;
  r.redesenhar = true;
  return r;
}

// Only one coordinate moves. For abaixo, a screen 800 high with the 241-high panel gives y = 559;
// for acima the top is 1.
Lugar movePainelLinhasAux(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                          int larguraTela, int alturaTela) {
  switch (seta) {
    case SetaPainel::acima:
      atual.y = 1;
      break;
    case SetaPainel::esquerda:
      atual.x = kEsquerdaPainelLinhasAux;
      break;
    case SetaPainel::direita:
      atual.x = larguraTela - larguraPainel;
      break;
    case SetaPainel::abaixo:
      atual.y = alturaTela - alturaPainel;
      break;
  }
  return atual;
}

bool GeraLinhasAuxiliares(ContextoLinhasAux& ctx, const OpcoesGeracao& opcoes,
                          RespostaLinhasAux& r) {
  Piso& piso = ctx.piso;
  const CabecalhoPiso& c = piso.cabecalho;
  // Worked on a copy, so that a refusal leaves the picks as they were.
  EscolhasPendentes e = ctx.comandos.escolhas;
  const int antes = contagem(piso.linhasAux);
  LinhaAux novas[2] = {};
  int nNovas = 0;

  // A second pressed position forces the two-pick route with the pressed positions instead of
  // table points.
  if (e.mouseAux2.x > 0) e.pontoAux1 = kPosicoesMouse;
  if (e.pontoAux1 == kPosicoesMouse || (e.pontoAux1 > 0 && !escolhasDePilar(e))) {
    XY a = e.mouseAux1, b = e.mouseAux2;
    if (e.pontoAux1 != kPosicoesMouse) {
      const Ponto* pa = pontoDaEscolha(piso, e.pontoAux1);
      const Ponto* pb = pontoDaEscolha(piso, e.pontoAux2);
      if (!pa || !pb) return naoEncontrado(ctx);
      a = {pa->x, pa->y};
      b = {pb->x, pb->y};
    }
    // During pillar entry the exact segment a-b is kept. Otherwise the line runs from y = 0 to
    // yMax: with a = (1,0), b = (3,2) and yMax = 10, xEm(0) = 1 and xEm(10) = 11, giving
    // (1,0)-(11,10).
    if (ctx.comandos.modoIncluiPilar != 0) {
      novas[nNovas++] = {a.x, a.y, b.x, b.y, 0};
    } else {
      // Through two points of equal y no line crosses the drawing's height:
      // its ends would be infinite or undefined.
      if (a.y == b.y) return recusa(ctx, a.x == b.x ? kTextoPontosIguais : kTextoMesmoY);
      auto xEm = [&](double y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); };
      novas[nNovas++] = {xEm(0), 0, xEm(c.yMax), c.yMax, 0};
    }
  } else {
    // In the one-pick route a first pressed position forces the mouse position. p starts as the
    // typed point and is replaced by a pressed or picked one.
    if (e.mouseAux1.x > 0) e.pontoAux2 = kPosicoesMouse;
    XY p{opcoes.x, opcoes.y};
    if (e.pontoAux2 == kPosicoesMouse || (e.pontoAux2 > 0 && escolhasDePilar(e))) {
      p = e.mouseAux1;
    } else if (e.pontoAux2 > 0) {
      const Ponto* pt = pontoDaEscolha(piso, e.pontoAux2);
      if (!pt) return naoEncontrado(ctx);
      p = {pt->x, pt->y};
    }
    // Both directions can be on, which is why novas holds two lines.
    if (opcoes.vertical) novas[nNovas++] = {p.x, 0, p.x, c.yMax, 0};
    if (opcoes.horizontal) novas[nNovas++] = {0, p.y, c.xMax, p.y, 0};
  }

  // Room for the lines and for every crossing point they make, before
  // anything is kept.
  if (!cabemLinhasAux(piso, ctx.porta, nNovas)) return false;
  // The records just past n are overwritten by the new lines, so they are saved in order to be
  // restored exactly if the crossing points do not fit.
  LinhaAux guardadas[2];
  for (int k = 0; k < nNovas; ++k) {
    guardadas[k] = piso.linhasAux[antes + 1 + k];
    piso.linhasAux[antes + 1 + k] = novas[k];
  }
  // n is raised before counting because contaPontosIntersecao counts crossings for the lines after
  // antes.
  piso.linhasAux.n = antes + nNovas;
  const int novosPontos = contaPontosIntersecao(piso, ctx.comandos.modoAuxViga, antes);
  if (!cabemPontos(piso, ctx.porta, novosPontos)) {
    for (int k = 0; k < nNovas; ++k) piso.linhasAux[antes + 1 + k] = guardadas[k];
    piso.linhasAux.n = antes;
    return false;
  }

  // The changed picks are kept only after both capacity checks pass. auxAntes tells
  // GeraPontosIntersecao which lines are new.
  ctx.comandos.escolhas = e;
  ctx.aux.auxAntes = antes;
  marcaPisoAlterado(ctx.obra);
  return GeraPontosIntersecao(ctx, r);
}

// The route is chosen by which picks exist: two points, one point, or else the typed X and Y.
bool geraALinha(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, RespostaLinhasAux& r) {
  const Piso& piso = ctx.piso;
  const EscolhasPendentes& e = ctx.comandos.escolhas;
  const bool pilar = escolhasDePilar(e);
  const OpcoesGeracao direcoes{campos.horizontal, campos.vertical, 0, 0};

  // Two points.
  if (pilar ? e.mouseAux2.x > 0 : (e.pontoAux1 > 0 || e.mouseAux2.x > 0)) {
    // With usaMouse on, these checks are skipped and the generator decides from the pressed
    // positions.
    if (!campos.usaMouse) {
      XY a = e.mouseAux1, b = e.mouseAux2;
      if (!pilar) {
        if (e.pontoAux1 == e.pontoAux2) return recusa(ctx, kTextoPontosIguais);
        const Ponto* pa = pontoDaEscolha(piso, e.pontoAux1);
        const Ponto* pb = pontoDaEscolha(piso, e.pontoAux2);
        if (!pa || !pb) return naoEncontrado(ctx);
        a = {pa->x, pa->y};
        b = {pb->x, pb->y};
      } else if (a.x == b.x && a.y == b.y) {
        return recusa(ctx, kTextoPontosIguais);
      }
      // Without the DXF option, two points sharing x or y are refused before the auxiliary lines
      // are made. With it, one architecture line from b to a is added instead, and no auxiliary
      // line is made.
      if (!campos.geraNoDxf) {
        if (a.x == b.x) return recusa(ctx, kTextoMesmoX);
        if (a.y == b.y) return recusa(ctx, kTextoMesmoY);
      } else {
        if (!acrescentaLinhaArquitetura(ctx, b.x, b.y, a.x, a.y)) return false;
        r.prompt = std::string(kPromptLinhaGerada);
        r.botaoUmPonto = true;
        r.geraNoDxf = false;
        return true;
      }
    }
    if (!GeraLinhasAuxiliares(ctx, direcoes, r)) return false;
    r.botaoUmPonto = true;
    r.geraNoDxf = false;
    return true;
  }

  // One point.
  if (e.pontoAux2 > 0 || e.mouseAux1.x > 0) {
    if (!campos.usaMouse) {
      XY p = e.mouseAux1;
      if (!pilar && e.pontoAux2 > 0) {
        const Ponto* pt = pontoDaEscolha(piso, e.pontoAux2);
        if (!pt) return naoEncontrado(ctx);
        p = {pt->x, pt->y};
      }
      // A point with x or y equal to 0 is refused, as is a typed one.
      if (p.x == 0 || p.y == 0) return recusa(ctx, kTextoValorZero);
    }
    return GeraLinhasAuxiliares(ctx, direcoes, r);
  }

  // Typed point.
  OpcoesGeracao digitado = direcoes;
  // Empty fields read as 0 and are then refused by the zero check below.
  if (!leCampo(campos.x1, digitado.x)) return recusa(ctx, kTextoX1Invalido);
  if (!leCampo(campos.y1, digitado.y)) return recusa(ctx, kTextoY1Invalido);
  if (digitado.x == 0 || digitado.y == 0) return recusa(ctx, kTextoValorZero);
  return GeraLinhasAuxiliares(ctx, digitado, r);
}

// All four fields are read before anything changes. When all four are 0, false is returned with no
// message. After the line is added, the four fields are reset to "0".
bool geraLinhaDxf(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, RespostaLinhasAux& r) {
  struct Campo {
    const std::string& texto;
    std::string_view recusa;
    double valor = 0;
  };
  Campo v[] = {{campos.x1, kTextoX1Invalido}, {campos.y1, kTextoY1Invalido},
               {campos.x2, kTextoX2Invalido}, {campos.y2, kTextoY2Invalido}};
  for (Campo& f : v)
    if (!leCampo(f.texto, f.valor)) return recusa(ctx, f.recusa);
  if (v[0].valor == 0 && v[1].valor == 0 && v[2].valor == 0 && v[3].valor == 0) return false;
  if (!acrescentaLinhaArquitetura(ctx, v[0].valor, v[1].valor, v[2].valor, v[3].valor))
    return false;
  r.prompt = std::string(kPromptLinhaGerada);
  const std::string zero = "0";
  r.x1 = zero;
  r.y1 = zero;
  r.x2 = zero;
  r.y2 = zero;
  r.redesenhar = true;
  return true;
}

// The table is sorted only while the flag is 0, and this is the only place the flag is set to 1.
void garantePontosOrdenados(Piso& piso, EstadoLinhasAux& aux) {
  if (aux.pontosOrdenados != 0) return;
  ordenaPontosPorX(piso);
  aux.pontosOrdenados = 1;
}
