// The calibration panel's and the colour panel's changes to the settings.
#include "editor/view/ajustes_tela.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

// leDecimal takes a comma or a point, surrounding spaces and a sign. Empty text, letters, a second
// comma, a value past double's range and trailing characters fail and leave v untouched at -7.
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
  // textoCurto writes a decimal comma and drops a zero fraction.
  EXPECT_EQ(textoCurto(1.6), "1,6");
  EXPECT_EQ(textoCurto(1), "1");
}

// Each test starts from ratio 1.5, with step 10 and zoom divisor 5 in both the settings and the
// floor header.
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
  // 1.5 + 0.25 gives 1.75. Step and divisor rise to 16 and 8 and reach the header too, the view
  // extent becomes 17500 x 10000 in both header and Vista, and nothing is logged.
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
  // Going down, 1.5 − 0.5 leaves 1.0, while step and divisor stay as they were.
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
  // Going down by 1,5 gives 0 and going up by -2 gives -0.5, neither above zero. Each failure logs
  // one message and, since the fixture is shared across cases, leaves ratio, step and view as the
  // next case expects them.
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
  // Needs a tabelas folder under raiz. The file gets the two sizes as integers, then ratio, step
  // and divisor with five decimals, each line ending in \r\n.
  ASSERT_TRUE(confirmaCalibracao(porta, tela, cabecalho, 900, 1440));
  EXPECT_EQ(tela.passo, 14);
  EXPECT_EQ(tela.divisorZoom, 7);
  EXPECT_EQ(cabecalho.passo, 14);
  EXPECT_EQ(raiz.le("tabelas/resotela.par"), "900\r\n1440\r\n   1.50000\r\n  14.00000\r\n   7.00000\r\n");
}

// A window size from resotela.par below the minimum, or past the screen's
// available size, becomes the default size kept within the screen, with a
// message naming the file's size and the limit.
TEST(AjustesTela, AWindowOutsideTheScreenOrTooSmallGetsTheDefaultSize) {
  struct Caso {
    int largura, altura;            // resotela.par
    int larguraTela, alturaTela;    // available on the screen; 0: unknown
    bool corrigida;
    int larguraUsada, alturaUsada;
    const char* texto;
  };
  const Caso casos[] = {
      {800, 640, 1920, 1040, false, 800, 640, nullptr},
      {1920, 1040, 1920, 1040, false, 1920, 1040, nullptr},
      {30000, 30000, 0, 0, false, 30000, 30000, nullptr},  // no screen known: nothing to bound
      {800, 200, 1920, 1040, true, 1440, 900, "(800 x 200) menor que o mínimo de 800 x 640. Usado 1440 x 900;"},
      {800, 200, 0, 0, true, 1440, 900, "(800 x 200) menor que o mínimo"},
      {30000, 30000, 1920, 1040, true, 1440, 900,
       "(30000 x 30000) maior que a tela disponível de 1920 x 1040. Usado 1440 x 900;"},
      {1921, 800, 1920, 1040, true, 1440, 900, "(1921 x 800) maior que a tela disponível"},
      {1280, 1041, 1920, 1040, true, 1440, 900, "(1280 x 1041) maior que a tela disponível"},
      // A screen smaller than the default: the default within it, not below the minimum.
      {1280, 800, 1024, 700, true, 1024, 700, "maior que a tela disponível de 1024 x 700. Usado 1024 x 700;"},
      {1280, 800, 800, 600, true, 800, 640, "Usado 800 x 640;"},
      {800, 640, 800, 600, false, 800, 640, nullptr},  // the minimum is already the best fit
      {2147483647, 2147483647, 1920, 1040, true, 1440, 900, "(2147483647 x 2147483647) maior"},
  };
  // Each case gets fresh settings and a fresh log. A screen of 0 x 0 only checks the 800 x 640
  // minimum. On an 800 x 600 screen the result is 800 x 640 because the minimum wins over the
  // screen height. The largest int is still reported as too big.
  for (const Caso& c : casos) {
    PortaGravadora porta;
    ConfiguracaoTela tela;
    tela.largura = c.largura;
    tela.altura = c.altura;
    EXPECT_EQ(corrigeTamanhoJanela(porta, tela, c.larguraTela, c.alturaTela), c.corrigida)
        << c.largura << " x " << c.altura;
    EXPECT_EQ(tela.largura, c.larguraUsada) << c.largura << " x " << c.altura;
    EXPECT_EQ(tela.altura, c.alturaUsada) << c.largura << " x " << c.altura;
    ASSERT_EQ(porta.registro.size(), c.texto ? 1u : 0u) << c.largura << " x " << c.altura;
    if (c.texto) {
      EXPECT_NE(porta.registro[0].find(c.texto), std::string::npos) << porta.registro[0];
      EXPECT_NE(porta.registro[0].find("calibre a tela e clique Ok."), std::string::npos);
    }
  }
}

// passoCor steps through 0 to 15 and wraps at both ends, and alternaFundo swaps 0 and 1.
TEST(AjustesTela, ColourStepsWrap) {
  EXPECT_EQ(passoCor(15, +1), 0);
  EXPECT_EQ(passoCor(0, -1), 15);
  EXPECT_EQ(passoCor(7, +1), 8);
  EXPECT_EQ(alternaFundo(1), 0);
  EXPECT_EQ(alternaFundo(0), 1);
}
