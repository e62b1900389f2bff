/*
 * Runs the three view commands as a small state machine in Navegacao. The toggle functions switch
 * a mode on or off and return its prompt. Presses and pointer moves then act on that mode and
 * change the Vista window through zoomNoPonto, zoomJanela or DefineJanela. desenhaGuias paints
 * feedback over the back buffer between redraws. Every mode switch clears the corner count and the
 * move arming, so a half-done command never carries into the next one.
 */
#include "editor/view/navegacao.h"

#include "editor/view/canvas.h"
#include "editor/view/cores.h"

namespace {

void ativa(Navegacao& nav, int estado) {
  nav.estadoNavegacao = estado;
  nav.cantosJanela = 0;
  nav.moveArmado = 0;
}

}  // namespace

std::string_view alternaZoomPonto(Navegacao& nav, int sinalZoom) {
  // Either zoom-at-a-point button turns the mode off when it is on, whatever its sign.
  if (nav.estadoNavegacao == kNavegacaoZoomPonto) {
    ativa(nav, kNavegacaoNenhuma);
    return "";
  }
  ativa(nav, kNavegacaoZoomPonto);
  // Any positive value zooms in; zero or a negative value zooms out.
  nav.sinalZoom = sinalZoom > 0 ? 1 : -1;
  return nav.sinalZoom > 0 ? "Selecione uma posição do Desenho, Onde quer o Zoom +."
                           : "Selecione uma posição do Desenho, Onde quer o Zoom -.";
}

std::string_view alternaMove(Navegacao& nav) {
  if (nav.estadoNavegacao == kNavegacaoMove) {
    ativa(nav, kNavegacaoNenhuma);
    return "";
  }
  ativa(nav, kNavegacaoMove);
  return "Escolha uma posição do Desenho, e Mova o mouse.";
}

std::string_view alternaZoomJanela(Navegacao& nav) {
  if (nav.estadoNavegacao == kNavegacaoZoomJanela) {
    ativa(nav, kNavegacaoNenhuma);
    return "";
  }
  ativa(nav, kNavegacaoZoomJanela);
  return "Selecione Ponto inferior esquerdo e Ponto Superior direito da Janela de Zoom.";
}

void terminaNavegacao(Navegacao& nav) { ativa(nav, kNavegacaoNenhuma); }

RespostaNavegacao pressaoNavegacao(Vista& vista, Navegacao& nav, double passo, int px, int py) {
  // The press is recorded before the switch, so every press updates both pairs in any mode.
  nav.xPressaoAnterior = nav.xPressao;
  nav.yPressaoAnterior = nav.yPressao;
  nav.xPressao = px;
  nav.yPressao = py;
  switch (nav.estadoNavegacao) {
    case kNavegacaoMove:
      nav.moveArmado = 1;
      return {};
    case kNavegacaoZoomPonto:
      zoomNoPonto(vista, passo, nav.sinalZoom, px, py);
      terminaNavegacao(nav);
      // Both flags are set: the window changed, and the command has ended itself.
      return {true, true};
    case kNavegacaoZoomJanela:
      // The first press only stores the corner; the second zooms to the box between the two
      // presses.
      if (nav.cantosJanela == 0) {
        nav.cantosJanela = 1;
        nav.xCanto = px;
        nav.yCanto = py;
        return {};
      }
      zoomJanela(vista, nav.xCanto, nav.yCanto, px, py);
      terminaNavegacao(nav);
      return {true, true};
    default:
      return {};
  }
}

RespostaNavegacao movimentoNavegacao(Vista& vista, Navegacao& nav, double passo, int px, int py) {
  RespostaNavegacao r;
  if (nav.estadoNavegacao != kNavegacaoMove || nav.moveArmado == 0) return r;
  const int dx = px - nav.xPressao, dy = py - nav.yPressao;  // pixels, y downward
  // One step is the window size divided by passo. Example: a window 40 wide with passo 10 moves 4
  // per step.
  const double sx = vista.larguraJanela / passo, sy = vista.alturaJanela / passo;
  // Both tests run in the same move: a diagonal drag may step twice vertically.
  if (dy < -10 || dy > 10) {
    // Disarming means each press yields at most one step in each direction; a new press is needed
    // to move again.
    nav.moveArmado = 0;
    const double d = dy < -10 ? -sy : sy;
    DefineJanela(vista, vista.xMinJanela, vista.yMinJanela + d, vista.xMaxJanela,
                 vista.yMaxJanela + d);
    r.redesenhar = true;
  }
  if (dx > 10 || dx < -10) {
    nav.moveArmado = 0;
    const double d = dx > 10 ? -sx : sx;
    // A diagonal drag adds a second vertical step here. Example: dx 15, dy 12 adds sy twice to y
    // and subtracts sx from x.
    const double e = dy < -5 ? -sy : dy > 5 ? sy : 0;
    DefineJanela(vista, vista.xMinJanela + d, vista.yMinJanela + e, vista.xMaxJanela + d,
                 vista.yMaxJanela + e);
    r.redesenhar = true;
  }
  return r;
}

bool desenhaGuias(Canvas& tela, const Vista& vista, const Navegacao& nav,
                  const CoresPapeis& cores, int px, int py) {
  // Guides appear only for zoom at a point, and the rubber band only once the first corner is set.
  const bool guias = nav.estadoNavegacao == kNavegacaoZoomPonto;
  const bool elastico = nav.estadoNavegacao == kNavegacaoZoomJanela && nav.cantosJanela == 1;
  if (!guias && !elastico) return false;
  tela.iniciaCena();
  // Restoring the back buffer first erases the previous feedback before the new lines are drawn.
  tela.restauraReserva();
  tela.corTraco(corContraste(cores));
  tela.espessura(1);
  tela.estiloTraco(EstiloTraco::solido);
  if (guias) {
    // The guides run from the pointer up to the top edge and right to the surface's right edge.
    tela.linha(px, py, px, 0);
    tela.linha(px, py, vista.larguraTela, py);
  } else {
    tela.retangulo({double(nav.xCanto), double(nav.yCanto), double(px), double(py)}, false);
  }
  tela.terminaCena();
  return true;
}
