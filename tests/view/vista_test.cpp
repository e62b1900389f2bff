/*
 * Checks the view's mapping between pixels and world metres and every operation that moves or
 * resizes the window. Each test builds a Vista by setting the surface size with DefineTela and the
 * window with DefineJanela, calls one operation, then reads the result back through the
 * conversions or through esperaJanela. The window corners, the width and height derived from them,
 * and the metres-per-pixel scales all live in the same Vista, so every operation must keep them
 * consistent. Refused input is expected to leave the previous window unchanged.
 */
#include "editor/view/vista.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editor/model/piso.h"

namespace {

// 1000 x 500 pixels showing 20 x 10 m: 0.02 m per pixel.
Vista vista1000x500() {
  // Both scales come out equal: 20 m / 1000 px and 10 m / 500 px are each 0.02 m a pixel.
  Vista v;
  DefineTela(v, 1000, 500);
  DefineJanela(v, 0, 0, 20, 10);
  return v;
}

// Checks the derived width, height and scales as well as the corners, so an operation that moves
// the corners without recomputing the rest fails here.
void esperaJanela(const Vista& v, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(v.xMinJanela, x1, 1e-9);
  EXPECT_NEAR(v.yMinJanela, y1, 1e-9);
  EXPECT_NEAR(v.xMaxJanela, x2, 1e-9);
  EXPECT_NEAR(v.yMaxJanela, y2, 1e-9);
  EXPECT_NEAR(v.larguraJanela, x2 - x1, 1e-9);
  EXPECT_NEAR(v.alturaJanela, y2 - y1, 1e-9);
  EXPECT_NEAR(v.escalaX, (x2 - x1) / v.larguraTela, 1e-12);
  EXPECT_NEAR(v.escalaY, (y2 - y1) / v.alturaTela, 1e-12);
}

TEST(Conversoes, PixelParaMundoEVolta) {
  const Vista v = vista1000x500();
  EXPECT_DOUBLE_EQ(TelaParaMundoX(v, 0), 0);
  EXPECT_DOUBLE_EQ(TelaParaMundoX(v, 1000), 20);
  // 250.5 px x 0.02 m = 5.01 m. Y runs the other way: row 400 is 10 - 400 x 0.02 = 2 m.
  EXPECT_DOUBLE_EQ(TelaParaMundoX(v, 250.5), 5.01);
  EXPECT_DOUBLE_EQ(TelaParaMundoY(v, 0), 10);  // the top row is the window's top
  EXPECT_DOUBLE_EQ(TelaParaMundoY(v, 500), 0);
  EXPECT_DOUBLE_EQ(TelaParaMundoY(v, 400), 2);

  struct Caso {
    double mundo;
    int x, y;  // MundoParaTelaX(mundo), MundoParaTelaY(mundo)
  } casos[] = {
      {0, 0, 500},        {10, 500, 0},     {5, 250, 250},
      {0.019, 0, 499},    // floor, not rounding
      {-0.001, -1, 500},  // floor below zero, not truncation
      {10.001, 500, -1},  // above the window: a negative row
  };
  // World to pixel floors rather than rounds. 0.019 / 0.02 = 0.95 gives column 0, and (10 - 0.019)
  // / 0.02 = 499.05 gives row 499. -0.001 gives -0.05, which floors to -1 where truncation would
  // give 0.
  for (const Caso& c : casos) {
    EXPECT_EQ(MundoParaTelaX(v, c.mundo), c.x) << c.mundo;
    EXPECT_EQ(MundoParaTelaY(v, c.mundo), c.y) << c.mundo;
  }
}

TEST(Conversoes, IdaEVoltaDifereMenosDeUmPixel) {
  Vista v;
  DefineTela(v, 977, 613);
  DefineJanela(v, -3.7, 12.1, 41.3, 40.9);
  // Because of the floor, the world X read back never exceeds x and falls short by less than one
  // pixel's width.
  for (double x = -5; x < 45; x += 0.37) {
    const double volta = TelaParaMundoX(v, MundoParaTelaX(v, x));
    EXPECT_LE(volta, x + 1e-9);
    EXPECT_LT(x - volta, v.escalaX);
  }
  // Rows grow downward, so the floor pushes the Y read back up instead: at least y, and above it
  // by less than one pixel's height.
  for (double y = 10; y < 42; y += 0.29) {
    const double volta = TelaParaMundoY(v, MundoParaTelaY(v, y));
    EXPECT_GE(volta, y - 1e-9);
    EXPECT_LT(volta - y, v.escalaY);
  }
}

TEST(Conversoes, PontoMuitoForaDaTelaCabeNumInteiro) {
  Vista v = vista1000x500();
  DefineJanela(v, 0, 0, 0.0001, 0.00005);  // a very deep zoom
  // At this zoom 1e12 m is far beyond int range. The result is held at plus or minus 2^30, and NaN
  // lands on the negative bound.
  EXPECT_EQ(MundoParaTelaX(v, 1e12), 1 << 30);
  EXPECT_EQ(MundoParaTelaX(v, -1e12), -(1 << 30));
  EXPECT_EQ(MundoParaTelaY(v, -1e12), 1 << 30);
  EXPECT_EQ(MundoParaTelaX(v, std::nan("")), -(1 << 30));
}

TEST(DefineJanela, RecusaJanelaInvertidaDegeneradaOuNaoNumerica) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nome;
    double x1, y1, x2, y2;
  } recusadas[] = {
      {"x invertido", 5, 0, 1, 3},
      {"y invertido", 0, 5, 3, 1},
      {"largura quase zero", 1, 1, 1.000009, 3},
      {"altura quase zero", 1, 1, 3, 1.000009},
      {"mesmo ponto", 2, 2, 2, 2},
      {"infinito", 0, 0, inf, 3},
      {"nao numero", 0, std::nan(""), 3, 3},
  };
  // Each refused window must leave the 0..20 by 0..10 window from vista1000x500 exactly as it was.
  for (const Caso& c : recusadas) {
    Vista v = vista1000x500();
    DefineJanela(v, c.x1, c.y1, c.x2, c.y2);
    SCOPED_TRACE(c.nome);
    esperaJanela(v, 0, 0, 20, 10);
  }
  // A width of 0.00002 m is accepted where 0.000009 m was refused.
  Vista v = vista1000x500();
  DefineJanela(v, 1, 1, 1.00002, 3);
  esperaJanela(v, 1, 1, 1.00002, 3);
}

TEST(DefineTela, EscalasSeguemATelaETamanhoNuloEIgnorado) {
  Vista v = vista1000x500();
  // The window stays 20 x 10 m and only the scales follow the surface: 20/500 = 0.04 and 10/1000 =
  // 0.01.
  DefineTela(v, 500, 1000);
  EXPECT_DOUBLE_EQ(v.escalaX, 0.04);
  EXPECT_DOUBLE_EQ(v.escalaY, 0.01);
  // A zero width or a negative height is ignored, so the previous surface size stands.
  DefineTela(v, 0, 300);
  DefineTela(v, 300, -1);
  EXPECT_EQ(v.larguraTela, 500);
  EXPECT_EQ(v.alturaTela, 1000);
}

TEST(VistaInicial, AjustaOsExtremosPelaRazaoDaTela) {
  struct Caso {
    double xMax, yMax, razao, largura, altura;
  } casos[] = {
      {30, 10, 1.5, 30, 20},  // wide drawing: the width fits
      {10, 20, 1.5, 30, 20},  // tall drawing: the height fits
      {15, 10, 1.5, 15, 10},  // exactly the ratio
  };
  // The drawing extents are widened to the screen ratio, written back into the header and shown
  // from the origin. For example, 10 x 20 at ratio 1.5 keeps the height 20 and widens to 30.
  for (const Caso& c : casos) {
    Vista v = vista1000x500();
    CabecalhoPiso cab{};
    cab.xMax = c.xMax;
    cab.yMax = c.yMax;
    VistaInicial(v, cab, c.razao);
    EXPECT_DOUBLE_EQ(cab.larguraVista, c.largura);
    EXPECT_DOUBLE_EQ(cab.alturaVista, c.altura);
    esperaJanela(v, 0, 0, c.largura, c.altura);
  }
}

TEST(VistaInicial, SemDesenhoNadaMuda) {
  Vista v = vista1000x500();
  auto piso = std::make_unique<Piso>();
  // limpaPiso leaves the extents at their start values, which count as no drawing, so the stored
  // view size and the window stay as they were.
  limpaPiso(*piso);  // extents at their start values
  piso->cabecalho.larguraVista = 7;
  piso->cabecalho.alturaVista = 3;
  VistaInicial(v, piso->cabecalho, 1.5);
  EXPECT_EQ(piso->cabecalho.larguraVista, 7);
  EXPECT_EQ(piso->cabecalho.alturaVista, 3);
  esperaJanela(v, 0, 0, 20, 10);
  CabecalhoPiso cab{};
  cab.xMax = 10;
  cab.yMax = 10;
  // A zero ratio is refused the same way.
  VistaInicial(v, cab, 0);  // a zero ratio from a bad resotela.par
  esperaJanela(v, 0, 0, 20, 10);
}

TEST(VistaInicial, PartidaTemDezMilMetrosDeAltura) {
  Vista v = vista1000x500();
  CabecalhoPiso cab{};
  // The starting view is 10000 m high and 10000 x 1.25 = 12500 m wide.
  vistaPartida(v, cab, 1.25);
  EXPECT_EQ(cab.larguraVista, 12500);
  EXPECT_EQ(cab.alturaVista, 10000);
  esperaJanela(v, 0, 0, 12500, 10000);
}

TEST(Zoom, MaisEMenosPeloDivisor) {
  Vista v = vista1000x500();
  // With divisor 8, each side moves by a sixth of... by one eighth of the span: 20/8 = 2.5 across
  // and 10/8 = 1.25 up and down. zoomMenos moves the sides out by the same amounts.
  zoomMais(v, 8);  // each side moves in by 1/8: 3/4 as large
  esperaJanela(v, 2.5, 1.25, 17.5, 8.75);
  v = vista1000x500();
  zoomMenos(v, 8);
  esperaJanela(v, -2.5, -1.25, 22.5, 11.25);
  v = vista1000x500();
  zoomMais(v, 2);  // would close the window to nothing: kept
  esperaJanela(v, 0, 0, 20, 10);
}

TEST(Zoom, NoPontoPeloPasso) {
  struct Caso {
    double passo;
    int sinal;
    double px, py, fator;
  } casos[] = {
      {10, +1, 500, 250, 0.8},  // centre of the surface
      {10, -1, 500, 250, 1.2},
      {4, +1, 100, 400, 0.5},   // the smallest step halves the window
      {50, -1, 900, 50, 1.04},
  };
  // The window is centred on the world point under the pixel. Its half-size scales by 1 - sign x
  // 2/passo: a step of 10 gives 0.8 or 1.2, 4 gives 0.5 and 50 gives 1.04.
  for (const Caso& c : casos) {
    Vista v = vista1000x500();
    const double cx = TelaParaMundoX(v, c.px), cy = TelaParaMundoY(v, c.py);
    zoomNoPonto(v, c.passo, c.sinal, c.px, c.py);
    const double hx = 10 * c.fator, hy = 5 * c.fator;
    esperaJanela(v, cx - hx, cy - hy, cx + hx, cy + hy);
  }
}

TEST(Zoom, JanelaDeQualquerParDeCantos) {
  Vista a = vista1000x500(), b = vista1000x500(), c = vista1000x500(), d = vista1000x500();
  // Pixel (100,400) is world (2,2) and pixel (300,300) is world (6,4). Any corner order gives the
  // same window.
  zoomJanela(a, 100, 400, 300, 300);  // lower-left, then upper-right
  zoomJanela(b, 300, 300, 100, 400);  // upper-right, then lower-left
  zoomJanela(c, 100, 300, 300, 400);  // upper-left, then lower-right
  zoomJanela(d, 300, 400, 100, 300);
  for (const Vista* v : {&a, &b, &c, &d}) esperaJanela(*v, 2, 2, 6, 4);
}

TEST(Zoom, JanelaDeOutroFormatoEsticaODesenho) {
  Vista v;
  DefineTela(v, 1000, 1000);
  DefineJanela(v, 0, 0, 10, 10);
  // The 200 x 100 px box is 2 x 1 m and now fills 1000 x 1000 px, so the scales differ: 0.002
  // across and 0.001 up.
  zoomJanela(v, 0, 0, 200, 100);
  EXPECT_DOUBLE_EQ(v.escalaX, 0.002);
  EXPECT_DOUBLE_EQ(v.escalaY, 0.001);
  Vista w = vista1000x500();
  // Corners on the same row give a zero height, and the window is kept.
  zoomJanela(w, 100, 200, 400, 200);  // the same row: kept
  esperaJanela(w, 0, 0, 20, 10);
}

TEST(Setas, PassoDaJanela) {
  struct Caso {
    void (*seta)(Vista&, double);
    double dx, dy;
  } casos[] = {
      {janelaAcima, 0, 1}, {janelaAbaixo, 0, -1}, {janelaDireita, 2, 0}, {janelaEsquerda, -2, 0},
  };
  for (const Caso& c : casos) {
    Vista v = vista1000x500();
    // A step of 10 moves the window a tenth of its size: 2 m sideways or 1 m up or down.
    c.seta(v, 10);
    esperaJanela(v, c.dx, c.dy, 20 + c.dx, 10 + c.dy);
  }
}

TEST(Roda, ZoomEmTornoDoPonteiro) {
  Vista v = vista1000x500();
  const double wx = TelaParaMundoX(v, 200), wy = TelaParaMundoY(v, 100);
  // One notch inward with divisor 8 gives the same size as one zoomMais (20 to 15). The world
  // point under the pointer stays put.
  zoomRoda(v, 8, 1, 200, 100);
  EXPECT_NEAR(v.larguraJanela, 15, 1e-9);  // as one "+"
  EXPECT_NEAR(v.alturaJanela, 7.5, 1e-9);
  EXPECT_NEAR(TelaParaMundoX(v, 200), wx, 1e-9);
  EXPECT_NEAR(TelaParaMundoY(v, 100), wy, 1e-9);
  // Two notches outward each multiply the size by 1.25.
  zoomRoda(v, 8, -2, 200, 100);
  EXPECT_NEAR(v.larguraJanela, 15 * 1.25 * 1.25, 1e-9);
  EXPECT_NEAR(TelaParaMundoX(v, 200), wx, 1e-9);
  EXPECT_NEAR(TelaParaMundoY(v, 100), wy, 1e-9);
  // Divisors of 2, 1.5 and 0 are all refused, and the window stays the same.
  for (double divisor : {2.0, 1.5, 0.0}) {  // a bad resotela.par
    Vista w = vista1000x500();
    zoomRoda(w, divisor, 2, 200, 100);
    esperaJanela(w, 0, 0, 20, 10);
  }
}

TEST(Arrasto, DesenhoSegueOPonteiro) {
  Vista v = vista1000x500();
  const double wx = TelaParaMundoX(v, 300), wy = TelaParaMundoY(v, 200);
  // Dragging by (40, -25) px brings the point that was under (300,200) to (340,175) without
  // changing the scale.
  arrastaVista(v, 40, -25);
  EXPECT_NEAR(TelaParaMundoX(v, 340), wx, 1e-9);
  EXPECT_NEAR(TelaParaMundoY(v, 175), wy, 1e-9);
  EXPECT_NEAR(v.larguraJanela, 20, 1e-9);
}

TEST(Passo, LimitesEPrompt) {
  // The step moves by 2 at a time, from 4 up to 50. At either end it clamps: 49 goes to 50 and 5
  // goes down only to 4.
  EXPECT_EQ(aumentaPasso(16), 18);
  EXPECT_EQ(aumentaPasso(50), 50);
  EXPECT_EQ(aumentaPasso(49), 50);
  EXPECT_EQ(aumentaPasso(5), 7);
  EXPECT_EQ(diminuiPasso(5), 4);
  EXPECT_EQ(diminuiPasso(4), 4);
  EXPECT_EQ(diminuiPasso(16), 14);
  EXPECT_EQ(textoPasso(16), " Passo = Vão/16");
  EXPECT_EQ(textoPasso(7.5), " Passo = Vão/7,5");
}

TEST(Leitura, MundoComQuatroCasasPixelComUma) {
  const Vista v = vista1000x500();
  // 250.5 px reads as 5.01 m and row 100 as 10 - 100 x 0.02 = 8 m.
  const LeituraPonteiro l = leituraPonteiro(v, 250.5, 100);
  EXPECT_EQ(l.xMundo, "5.0100");
  EXPECT_EQ(l.yMundo, "8.0000");
  EXPECT_EQ(l.xTela, "250.5");
  EXPECT_EQ(l.yTela, "100.0");
}

}  // namespace
