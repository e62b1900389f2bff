// The pillar panel: its selectors and its command buttons.
#include "editor/model/comando_salvar.h"
#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/teclado.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"

using namespace pilares;

std::string_view figuraFixacao(FormaPilar forma, int ponto) {
  static constexpr std::string_view kEmPe[] = {"Image9", "ImagemPilarEmPe1", "ImagemPilarEmPe2",
                                               "ImagemPilarEmPe3"};
  static constexpr std::string_view kDeitado[] = {"Image13", "ImagemPilarDeitado1",
                                                  "ImagemPilarDeitado2", "ImagemPilarDeitado3"};
  static constexpr std::string_view kCircular[] = {
      "Image37", "ImagemPilarCircular1", "ImagemPilarCircular2", "ImagemPilarCircular3",
      "ImagemPilarCircular4"};
  // Out-of-range values fall back to the nearest valid one: 9 on a standing pillar shows
  // "ImagemPilarEmPe3", and -1 shows the first picture.
  ponto = std::clamp(ponto, 0, valoresFixacao(forma) - 1);
  switch (forma) {
    case FormaPilar::deitado: return kDeitado[ponto];
    case FormaPilar::circular: return kCircular[ponto];
    default: return kEmPe[ponto];
  }
}

RespostaPilar escolheForma(EstadoPilares& estado, FormaPilar forma) {
  estado.forma = forma;
  // Reset so that a value of 4, left by a circle, never reaches a rectangle, whose selector stops
  // at 3.
  estado.pontoFixacao = 0;
  RespostaPilar r;
  r.figura = std::string(figuraFixacao(forma, 0));
  return r;
}

RespostaPilar avancaFixacao(EstadoPilares& estado) {
  // Wraps by the shape's count: a rectangle cycles 0, 1, 2, 3, 0, and a circle 0 to 4, then 0.
  estado.pontoFixacao = (estado.pontoFixacao + 1) % valoresFixacao(estado.forma);
  RespostaPilar r;
  r.figura = std::string(figuraFixacao(estado.forma, estado.pontoFixacao));
  return r;
}

RespostaPilar abrePainelPilares(ContextoPilares& ctx) {
  RespostaPilar r;
  // An empty response leaves every control as it is.
  if (!ctx.obra.desenhoCarregado) return r;
  if (!arquiteturaPosicionada(ctx.piso, ctx.porta)) return r;
  // The panels hidden by the clearing go back in ocultos, which the window hides before applying
  // the other fields.
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.pilares.pontoFixacao = 0;
  r.figura = std::string(figuraFixacao(ctx.pilares.forma, 0));
  ctx.desenho.mostraPontos = false;
  r.caixaPontos = false;
  r.confirmacao = r.retirada = r.alteracao = false;
  r.painel = true;
  r.botoesPainel = true;
  r.desfazerPilar = true;
  return r;
}

RespostaPilar botaoIncluir(ContextoPilares& ctx, const CamposPilar& campos) {
  RespostaPilar r;
  // A copy, so a blank size can be checked as "0" without touching the caller's fields; r.bw and
  // r.h write that "0" back into the edits, even when the check fails.
  CamposPilar lidos = campos;
  if (lidos.bw.empty()) r.bw = lidos.bw = "0";
  if (lidos.h.empty()) r.h = lidos.h = "0";
  DadosInclusao dados;
  if (!leDimensoes(ctx, lidos, dados)) return r;

  soUmModo(ctx.comandos, &EstadoComandos::modoIncluiPilar);
  // All pending picks are cleared, so the first click draws no auxiliary segment and no direction
  // point is carried over.
  ctx.comandos.escolhas = {};
  terminaNavegacao(ctx.nav);
  naoSalvo(ctx, r);
  ctx.desenho.mostraPontos = true;
  r.caixaPontos = true;
  fechaTeclado(ctx.comandos);
  r.teclado = false;
  r.prompt = std::string(kPromptIncluiPilar);
  r.painel = false;
  r.confirmacao = r.retirada = r.alteracao = false;
  return r;
}

RespostaPilar botaoRetirar(ContextoPilares& ctx) {
  RespostaPilar r;
  // Unlike Incluir and Alterar, the panel and the points layer are left as they are.
  soUmModo(ctx.comandos, &EstadoComandos::modoRetiraPilar);
  ctx.comandos.escolhas = {};
  terminaNavegacao(ctx.nav);
  naoSalvo(ctx, r);
  r.prompt = std::string(kPromptRetiraPilar);
  r.confirmacao = r.retirada = r.alteracao = false;
  return r;
}

RespostaPilar botaoAlterar(ContextoPilares& ctx) {
  RespostaPilar r;
  soUmModo(ctx.comandos, &EstadoComandos::modoAlteraPilar);
  ctx.comandos.escolhas = {};
  ctx.desenho.mostraPontos = false;
  r.caixaPontos = false;
  r.prompt = std::string(kPromptAlteraPilar);
  naoSalvo(ctx, r);
  r.painel = false;
  r.confirmacao = r.retirada = r.alteracao = false;
  return r;
}

RespostaPilar fimPilares(ContextoPilares& ctx) {
  RespostaPilar r;
  EstadoComandos& c = ctx.comandos;
  // All three modes go off, but a suspended command is cleared only when it is a pillar command,
  // so another command's suspension survives.
  c.modoIncluiPilar = c.modoRetiraPilar = c.modoAlteraPilar = 0;
  if (c.suspenso == ComandoSuspenso::incluiPilar || c.suspenso == ComandoSuspenso::retiraPilar ||
      c.suspenso == ComandoSuspenso::alteraPilar)
    c.suspenso = ComandoSuspenso::nenhum;
  c.escolhas = {};
  r.painel = r.confirmacao = r.retirada = r.alteracao = false;
  fechaTeclado(c);
  r.teclado = false;
  r.prompt = std::string(kPromptCancelado);
  return r;
}

Lugar encostaPainelPilares(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                           int larguraTela, int alturaTela) {
  // Delegated to the auxiliary-line panel's mover, so both panels dock at the same places.
  return movePainelLinhasAux(seta, atual, larguraPainel, alturaPainel, larguraTela, alturaTela);
}
