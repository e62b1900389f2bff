// The calibration panel's and the colour panel's changes to the settings.
#include "editor/view/ajustes_tela.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

TEST(AjustesTela, TypedDecimals) {
  struct Caso {
    const char* texto;
    bool ok;
    double valor;
  };
  const Caso casos[] = {{"0,001", true, 0.001}, {" 1,5 ", true, 1.5}, {"2.25", true, 2.25},
                        {"-0,01", true, -0.01}, {"", false, 0},      {"abc", false, 0},
                        {"1,2,3", false, 0},    {"1e400", false, 0}, {"0,5x", false, 0}};
  for (const Caso& c : casos) {
    double v = -7;
    EXPECT_EQ(leDecimal(c.texto, v), c.ok) << c.texto;
    EXPECT_DOUBLE_EQ(v, c.ok ? c.valor : -7) << c.texto;
  }
  EXPECT_EQ(textoCurto(1.6), "1,6");
  EXPECT_EQ(textoCurto(1), "1");
}

struct Calibracao : ::testing::Test {
  PortaGravadora porta;
  ConfiguracaoTela tela;
  CabecalhoPiso cabecalho{};
  Vista vista;
  Calibracao() {
    tela.razaoTela = 1.5;
    tela.passo = 10;
    tela.divisorZoom = 5;
    cabecalho.passo = 10;
    cabecalho.divisorZoom = 5;
    DefineTela(vista, 1000, 500);
  }
};

TEST_F(Calibracao, RatioUpResetsTheStepsAndTheInitialView) {
  ASSERT_TRUE(ajustaRazaoTela(porta, tela, cabecalho, vista, "0,25", true));
  EXPECT_DOUBLE_EQ(tela.razaoTela, 1.75);
  EXPECT_EQ(tela.passo, 16);
  EXPECT_EQ(tela.divisorZoom, 8);
  EXPECT_EQ(cabecalho.passo, 16);
  EXPECT_DOUBLE_EQ(cabecalho.larguraVista, 17500);
  EXPECT_DOUBLE_EQ(cabecalho.alturaVista, 10000);
  EXPECT_DOUBLE_EQ(vista.xMaxJanela, 17500);
  EXPECT_DOUBLE_EQ(vista.yMaxJanela, 10000);
  EXPECT_TRUE(porta.registro.empty());
}

TEST_F(Calibracao, RatioDownKeepsTheSteps) {
  ASSERT_TRUE(ajustaRazaoTela(porta, tela, cabecalho, vista, "0,5", false));
  EXPECT_DOUBLE_EQ(tela.razaoTela, 1.0);
  EXPECT_EQ(tela.passo, 10);
  EXPECT_EQ(cabecalho.divisorZoom, 5);
  EXPECT_DOUBLE_EQ(vista.xMaxJanela, 10000);
}

TEST_F(Calibracao, AStepThatIsNotANumberOrARatioOfZeroChangesNothing) {
  const Vista antes = vista;
  struct Caso {
    const char* passo;
    bool aumenta;
    const char* mensagem;
  };
  const Caso casos[] = {{"abc", true, "Passo de Ajuste inválido"},
                        {"", false, "Passo de Ajuste inválido"},
                        {"1,5", false, "razão da tela precisa ficar maior que zero"},
                        {"-2", true, "razão da tela precisa ficar maior que zero"}};
  for (const Caso& c : casos) {
    porta.registro.clear();
    EXPECT_FALSE(ajustaRazaoTela(porta, tela, cabecalho, vista, c.passo, c.aumenta)) << c.passo;
    ASSERT_EQ(porta.registro.size(), 1u);
    EXPECT_NE(porta.registro[0].find(c.mensagem), std::string::npos) << porta.registro[0];
    EXPECT_DOUBLE_EQ(tela.razaoTela, 1.5);
    EXPECT_EQ(tela.passo, 10);
    EXPECT_DOUBLE_EQ(vista.xMaxJanela, antes.xMaxJanela);
  }
}

TEST_F(Calibracao, OkWritesTheWindowAndItsSteps) {
  RaizTemporaria raiz;
  raiz.criaPasta("tabelas");
  ASSERT_TRUE(confirmaCalibracao(porta, tela, cabecalho, 900, 1440));
  EXPECT_EQ(tela.passo, 14);
  EXPECT_EQ(tela.divisorZoom, 7);
  EXPECT_EQ(cabecalho.passo, 14);
  EXPECT_EQ(raiz.le("tabelas/resotela.par"), "900\r\n1440\r\n   1.50000\r\n  14.00000\r\n   7.00000\r\n");
}

TEST(AjustesTela, ATooSmallWindowGetsTheDefaultSize) {
  PortaGravadora porta;
  ConfiguracaoTela tela;
  tela.altura = kAlturaMinimaJanela;
  tela.largura = kLarguraMinimaJanela;
  EXPECT_FALSE(corrigeJanelaPequena(porta, tela));
  tela.altura = 200;
  EXPECT_TRUE(corrigeJanelaPequena(porta, tela));
  EXPECT_EQ(tela.altura, ConfiguracaoTela{}.altura);
  EXPECT_EQ(tela.largura, ConfiguracaoTela{}.largura);
  ASSERT_EQ(porta.registro.size(), 1u);
  EXPECT_NE(porta.registro[0].find("(800 x 200) menor que o mínimo"), std::string::npos) << porta.registro[0];
}

TEST(AjustesTela, ColourStepsWrap) {
  EXPECT_EQ(passoCor(15, +1), 0);
  EXPECT_EQ(passoCor(0, -1), 15);
  EXPECT_EQ(passoCor(7, +1), 8);
  EXPECT_EQ(alternaFundo(1), 0);
  EXPECT_EQ(alternaFundo(0), 1);
}
