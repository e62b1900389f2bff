/*
 * Tests the view navigation commands: switching zoom at a point, zoom window and move, and how
 * presses and pointer moves change the Vista window. Each test drives a Navegacao through the
 * alterna calls, pressaoNavegacao and movimentoNavegacao, then checks the RespostaNavegacao flags,
 * the window bounds, or the guide lines recorded on the canvas.
 */
#include "editor/view/navegacao.h"

#include <gtest/gtest.h>

#include "editor/view/cores.h"
#include "view/canvas_gravador.h"

namespace {

// 1000 x 500 pixels showing 20 x 10 m; passo 10: steps of 2 m and 1 m.
Vista vistaTeste() {
  // Both axes get 50 pixels a metre (1000 / 20 and 500 / 10), with pixel y measured down from the
  // top.
  Vista v;
  DefineTela(v, 1000, 500);
  DefineJanela(v, 0, 0, 20, 10);
  return v;
}

TEST(Navegacao, BotoesAlternamOEstadoEDizemOPrompt) {
  Navegacao nav;
  // The return value is the prompt, or empty when the command turns off.
  EXPECT_EQ(alternaZoomPonto(nav, +1), "Selecione uma posição do Desenho, Onde quer o Zoom +.");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoZoomPonto);
  EXPECT_EQ(nav.sinalZoom, 1);
  // Either zoom button turns zoom at a point off while it is on.
  EXPECT_EQ(alternaZoomPonto(nav, -1), "");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_EQ(alternaZoomPonto(nav, -1), "Selecione uma posição do Desenho, Onde quer o Zoom -.");
  EXPECT_EQ(nav.sinalZoom, -1);

  // Another view command takes over directly.
  EXPECT_EQ(alternaMove(nav), "Escolha uma posição do Desenho, e Mova o mouse.");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoMove);
  EXPECT_EQ(alternaZoomJanela(nav),
            "Selecione Ponto inferior esquerdo e Ponto Superior direito da Janela de Zoom.");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoZoomJanela);
  EXPECT_EQ(alternaZoomJanela(nav), "");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  alternaMove(nav);
  EXPECT_EQ(alternaMove(nav), "");
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
}

TEST(Navegacao, PressaoGuardaAsDuasUltimasPosicoes) {
  Vista v = vistaTeste();
  Navegacao nav;
  // The third argument is the passo. Each press moves the stored position into the previous pair.
  pressaoNavegacao(v, nav, 10, 10, 20);
  pressaoNavegacao(v, nav, 10, 30, 40);
  EXPECT_EQ(nav.xPressaoAnterior, 10);
  EXPECT_EQ(nav.yPressaoAnterior, 20);
  EXPECT_EQ(nav.xPressao, 30);
  EXPECT_EQ(nav.yPressao, 40);
  EXPECT_EQ(v.xMinJanela, 0);  // no view command: the window stays
}

TEST(Navegacao, ZoomNoPontoUmaPressaoUmZoom) {
  Vista v = vistaTeste();
  Navegacao nav;
  alternaZoomPonto(nav, +1);
  // Pixel (500, 250) is the point (10, 5) m. Zoom + narrows the width from 20 to 16 around it, so
  // x runs 2..18. The command then ends, and a second press changes nothing.
  const RespostaNavegacao r = pressaoNavegacao(v, nav, 10, 500, 250);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.terminou);
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_NEAR(v.larguraJanela, 16, 1e-9);
  EXPECT_NEAR(v.xMinJanela, 2, 1e-9);
  const RespostaNavegacao outra = pressaoNavegacao(v, nav, 10, 500, 250);
  EXPECT_FALSE(outra.redesenhar);
  EXPECT_NEAR(v.larguraJanela, 16, 1e-9);
}

TEST(Navegacao, ZoomJanelaNaSegundaPressao) {
  Vista v = vistaTeste();
  Navegacao nav;
  alternaZoomJanela(nav);
  // The first press only stores a corner. Pixel (300, 300) is (6, 4) m, and the second press at
  // (100, 400) is (2, 2) m, so the window becomes 2..6 by 2..4.
  RespostaNavegacao r = pressaoNavegacao(v, nav, 10, 300, 300);
  EXPECT_FALSE(r.redesenhar);
  EXPECT_EQ(nav.cantosJanela, 1);
  EXPECT_EQ(v.larguraJanela, 20);
  r = pressaoNavegacao(v, nav, 10, 100, 400);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.terminou);
  EXPECT_EQ(nav.cantosJanela, 0);
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_NEAR(v.xMinJanela, 2, 1e-9);
  EXPECT_NEAR(v.yMinJanela, 2, 1e-9);
  EXPECT_NEAR(v.xMaxJanela, 6, 1e-9);
  EXPECT_NEAR(v.yMaxJanela, 4, 1e-9);
}

TEST(Navegacao, MoveUmPassoPorPressao) {
  // Pointer moves after a press at (500, 250); the window's shift in steps
  // (2 m across, 1 m up) and whether the move redraws.
  struct Caso {
    const char* nome;
    int dx, dy;
    double passosX, passosY;
  } casos[] = {
      {"12 a direita", 12, 0, -1, 0},
      {"12 a esquerda", -12, 0, 1, 0},
      {"12 para cima", 0, -12, 0, -1},
      {"12 para baixo", 0, 12, 0, 1},
      {"12 a direita e 12 para baixo", 12, 12, -1, 2},
      {"12 a esquerda e 12 para cima", -12, -12, 1, -2},
      {"12 a direita e 6 para cima", 12, -6, -1, -1},
      {"12 a direita e 5 para baixo", 12, 5, -1, 0},
      {"10 em cada direcao", 10, 10, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Vista v = vistaTeste();
    Navegacao nav;
    alternaMove(nav);
    pressaoNavegacao(v, nav, 10, 500, 250);
    const RespostaNavegacao r = movimentoNavegacao(v, nav, 10, 500 + c.dx, 250 + c.dy);
    // Redraws only when the window moved one or more steps. A move never ends the command, and the
    // width stays 20.
    EXPECT_EQ(r.redesenhar, c.passosX != 0 || c.passosY != 0);
    EXPECT_FALSE(r.terminou);
    EXPECT_NEAR(v.xMinJanela, 2 * c.passosX, 1e-9);
    EXPECT_NEAR(v.yMinJanela, c.passosY, 1e-9);
    EXPECT_NEAR(v.larguraJanela, 20, 1e-9);
  }
}

TEST(Navegacao, MoveSemNovaPressaoNadaFaz) {
  Vista v = vistaTeste();
  Navegacao nav;
  alternaMove(nav);
  EXPECT_FALSE(movimentoNavegacao(v, nav, 10, 900, 400).redesenhar);  // never pressed
  pressaoNavegacao(v, nav, 10, 500, 250);
  EXPECT_FALSE(movimentoNavegacao(v, nav, 10, 505, 255).redesenhar);  // still armed
  // 20 pixels to the right shift the window one 2 m step against the pointer, hence xMin -2 below.
  EXPECT_TRUE(movimentoNavegacao(v, nav, 10, 520, 250).redesenhar);
  EXPECT_FALSE(movimentoNavegacao(v, nav, 10, 560, 250).redesenhar);  // second drag
  EXPECT_NEAR(v.xMinJanela, -2, 1e-9);
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoMove);  // move stays on
}

TEST(Navegacao, GuiasEElasticoSobreACopia) {
  Vista v = vistaTeste();
  Navegacao nav;
  CoresPapeis cores;
  CanvasGravador tela;
  // No guides without a view command, or in zoom window before the first corner. A false return
  // records nothing.
  EXPECT_FALSE(desenhaGuias(tela, v, nav, cores, 10, 10));
  alternaZoomJanela(nav);
  EXPECT_FALSE(desenhaGuias(tela, v, nav, cores, 10, 10));  // no corner yet
  EXPECT_TRUE(tela.linhas.empty());

  alternaZoomPonto(nav, +1);
  // Zoom at a point draws two lines from the pointer, one to the top edge and one to the right
  // edge. They use the contrast colour, which turns white below once fundoBranco is 0.
  EXPECT_TRUE(desenhaGuias(tela, v, nav, cores, 300, 200));
  EXPECT_EQ(tela.dump(),
            "inicia\n"
            "restaura\n"
            "linha 300,200 300,0 preto e1 solido\n"
            "linha 300,200 1000,200 preto e1 solido\n"
            "termina\n");

  tela.linhas.clear();
  cores.fundoBranco = 0;
  alternaZoomJanela(nav);
  pressaoNavegacao(v, nav, 10, 100, 50);
  // After a first corner at (100, 50), zoom window draws a rectangle from that corner to the
  // pointer.
  EXPECT_TRUE(desenhaGuias(tela, v, nav, cores, 40, 80));
  EXPECT_EQ(tela.dump(),
            "inicia\n"
            "restaura\n"
            "retangulo 100,50 40,80 branco e1 solido\n"
            "termina\n");
}

}  // namespace
