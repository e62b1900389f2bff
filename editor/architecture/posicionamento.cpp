/*
 * Carries out the placement commands. Both the adjust press and the base point confirmation end in
 * AjustaDesenho, which moves the architecture, rebuilds the points, resets the extents, applies
 * the scale reference again, refits the view and clears the commands. The base point takes three
 * calls in order. botaoPontoBase turns modoPontoBase on. pressaoPontoBase stores the picked point
 * in xPontoEscolhido and yPontoEscolhido. confirmaPontoBase turns the typed coordinates into the
 * translation.
 */
#include "editor/architecture/posicionamento.h"

#include <cstring>

#include "editor/architecture/escala.h"
#include "editor/architecture/linhas_aux.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/model/comando_salvar.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/vista.h"
#include "platform/text_file.h"

namespace {

// Every table at its capacity still derives fewer points than the point
// table takes, so rebuilding the points after a move never has to refuse.
static_assert(2 * decltype(Piso::linhas)::capacidade + decltype(Piso::circulos)::capacidade +
                      10 * decltype(Piso::arcos)::capacidade + kLadosPoli +
                      decltype(Piso::textos)::capacidade <=
                  kLimitePontos,
              "the architecture may derive more points than the point table takes");

}  // namespace

void AjustaDesenho(ContextoPosicionamento& ctx, double dx, double dy, RespostaPosicionamento& r) {
  Piso& piso = ctx.piso;
  CabecalhoPiso& c = piso.cabecalho;
  // The old xMin and yMin are overwritten, not used. For a press at (3, 2) with xMax 20, xMax
  // becomes 17 once the move is done.
  c.xMin = dx;
  c.yMin = dy;
  transladaArquitetura(piso, dx, dy);
  // The result is ignored, because the static_assert shows that the rebuilt table always fits.
  montaPontosArquitetura(piso);
  ctx.linhasAux.pontosOrdenados = 0;  // entity order, until the next sort
  c.xMax -= c.xMin;
  c.yMax -= c.yMin;
  c.xMin = c.yMin = 0;

  const ReferenciaEscala ref = buscaReferenciaEscala(piso);
  // Edit15 gets the text whenever the layer exists, even an empty one, but scaling is tried only
  // with a text that is not empty.
  if (ref.temLayer) r.textoEscala = ref.texto;
  if (!ref.texto.empty() &&
      escalonaArquitetura(piso, ctx.porta, ref.ponto1, ref.ponto2, ref.texto) ==
          ResultadoEscala::escalonado) {
    r.escalonado = true;
    // Scaling sorts the points, so the table is again in sorted order.
    ctx.linhasAux.pontosOrdenados = 1;
  }

  DefineTela(ctx.vista, ctx.larguraTela, ctx.alturaTela);
  VistaInicial(ctx.vista, c, ctx.razaoTela);
  r.redimensionaBitmaps = true;
  ctx.obra.desenhoCarregado = 1;
  marcaPisoAlterado(ctx.obra);  // every coordinate of the architecture moved
  r.mostraNaoSalvo = true;

  r.redesenhar = true;
  r.painelDxf = false;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  // Both modes are turned off so that the next press is no longer taken as a placement press.
  ctx.comandos.modoAjustaDesenho = 0;
  ctx.comandos.modoPontoBase = 0;
}

RespostaPosicionamento botaoAjustaDesenho(EstadoComandos& comandos, const ObraAtiva& obra) {
  RespostaPosicionamento r;
  // Without a drawing there is nothing to move, and the move would mark an
  // empty floor as loaded.
  if (obra.desenhoCarregado == 0) return r;
  comandos.modoAjustaDesenho = 1;
  r.prompt = std::string(kPromptAjustaDesenho);
  return r;
}

bool pressaoAjustaDesenho(ContextoPosicionamento& ctx, const Clique& clique,
                          RespostaPosicionamento& r) {
  AjustaDesenho(ctx, clique.x, clique.y, r);
  return true;
}

RespostaPosicionamento botaoPontoBase(EstadoComandos& comandos, const ObraAtiva& obra,
                                      const Piso& piso, Porta& porta) {
  RespostaPosicionamento r;
  if (obra.desenhoCarregado == 0) return r;
  // The base point needs a scaled architecture, since the typed coordinates are in the drawing's
  // units.
  if (piso.cabecalho.arquiteturaEscalonada == 0) {
    aviso(porta, kTituloCriticaEntrada, kTextoNaoEscalonada);
    return r;
  }
  comandos.modoPontoBase = 1;
  r.prompt = std::string(kPromptPontoBase);
  r.painelDxf = false;
  // The height is set now, while the panel is hidden, so the panel already has the right size when
  // the pick shows it.
  r.alturaPainelDxf = kAlturaPainelDxfPontoBase;
  return r;
}

bool pressaoPontoBase(ContextoPosicionamento& ctx, const Clique& clique,
                      RespostaPosicionamento& r) {
  const int indice = escolhePontoMarcado(ctx.piso.pontos, clique.x, clique.y, ctx.tela, ctx.vista,
                                         corPaleta(ctx.cores.corDxf), ctx.porta);
  // A zero index means no point was picked; nothing in the header changes.
  if (indice == 0) return false;
  const Ponto& p = ctx.piso.pontos[indice];
  CabecalhoPiso& c = ctx.piso.cabecalho;
  c.xPontoEscolhido = p.x;
  c.yPontoEscolhido = p.y;
  r.xEscolhido = textoDecimal(p.x, 3);
  r.yEscolhido = textoDecimal(p.y, 3);
  r.linhasPontoBase = true;
  r.painelDxf = true;
  r.alturaPainelDxf = kAlturaPainelDxfPontoBase;
  return true;
}

bool confirmaPontoBase(ContextoPosicionamento& ctx, std::string_view textoX,
                       std::string_view textoY, RespostaPosicionamento& r) {
  double x = 0, y = 0;
  // Both fields are checked before anything is stored. A bad X is reported without Y being read.
  if (!converteDecimal(textoX, x)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoBaseXInvalido);
    return false;
  }
  if (!converteDecimal(textoY, y)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPontoBaseYInvalido);
    return false;
  }
  CabecalhoPiso& c = ctx.piso.cabecalho;
  c.xPontoBase = x;
  c.yPontoBase = y;
  // AjustaDesenho subtracts dx and dy, so the picked point lands on the typed one. For chosen
  // (12.5, 8) and typed (2, 3), dx is 10.5 and dy is 5, which brings the point to (2, 3).
  const double dx = c.xPontoEscolhido - x, dy = c.yPontoEscolhido - y;
  c.pontoBaseInformado = 1;
  ctx.comandos.modoPontoBase = 0;
  AjustaDesenho(ctx, dx, dy, r);
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  return true;
}
