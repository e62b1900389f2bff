// The pillar placed at a point: corners and outline points for each shape
// and fixing point, the plaster offset, and the turn by a direction point.
#include "editor/pillars/geometria_pilar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every expected coordinate is an exact sum of metres, so a tight tolerance is enough.
constexpr double kTol = 1e-9;

void esperaPonto(double x, double y, XY esperado, const char* oque) {
  EXPECT_NEAR(x, esperado.x, kTol) << oque;
  EXPECT_NEAR(y, esperado.y, kTol) << oque;
}

XY meio(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Every field a rectangle created at a point holds.
void esperaRetangulo(const Pilar& p, const XY c[4], int bw, int h, int fixacao) {
  // A rectangle placed by hand gets nickname 0, unlike captured ones, and zero reserves and load.
  EXPECT_EQ(p.pilarContinuo, 1);
  EXPECT_EQ(p.forma, 1);
  EXPECT_EQ(p.nCantos, 4);
  EXPECT_EQ(p.pontoFixacao, fixacao);
  EXPECT_EQ(p.apelido, 0);
  EXPECT_EQ(p.marca, 88);
  EXPECT_EQ(p.bw, bw);
  EXPECT_EQ(p.h, h);
  EXPECT_EQ(p.bwReserva, 0);
  EXPECT_EQ(p.hReserva, 0);
  EXPECT_EQ(p.cargaPonto, 0);
  for (int k = 1; k <= 4; ++k) {
    esperaPonto(p.xVertice[k], p.yVertice[k], c[k - 1], "vertice");
    // The corners are the vertices rounded to single precision.
    EXPECT_EQ(p.xCanto[k], double(float(p.xVertice[k])));
    EXPECT_EQ(p.yCanto[k], double(float(p.yVertice[k])));
    // Odd outline slots repeat the corners and even slots hold the side midpoints. k % 4 closes
    // side 4 back to corner 1, giving 8 outline points.
    esperaPonto(p.xContorno[2 * k - 1], p.yContorno[2 * k - 1], c[k - 1], "contorno canto");
    esperaPonto(p.xContorno[2 * k], p.yContorno[2 * k], meio(c[k - 1], c[k % 4]), "contorno meio");
  }
}

}  // namespace

TEST(GeometriaPilar, RectanglesAtEachFixingPointWithPlaster) {
  struct Caso {
    FormaPilar forma;
    int fixacao;
    XY cantos[4];
  };
  // A 20 x 40 pillar at (5, 5): the fixing point moves 1.5 cm inward.
  const Caso casos[] = {
      {FormaPilar::emPe, 0, {{5.015, 4.985}, {5.215, 4.985}, {5.215, 4.585}, {5.015, 4.585}}},
      {FormaPilar::emPe, 1, {{4.785, 4.985}, {4.985, 4.985}, {4.985, 4.585}, {4.785, 4.585}}},
      {FormaPilar::emPe, 2, {{4.785, 5.415}, {4.985, 5.415}, {4.985, 5.015}, {4.785, 5.015}}},
      {FormaPilar::emPe, 3, {{5.015, 5.415}, {5.215, 5.415}, {5.215, 5.015}, {5.015, 5.015}}},
      {FormaPilar::deitado, 0, {{5.015, 4.985}, {5.415, 4.985}, {5.415, 4.785}, {5.015, 4.785}}},
      {FormaPilar::deitado, 1, {{4.585, 4.985}, {4.985, 4.985}, {4.985, 4.785}, {4.585, 4.785}}},
      {FormaPilar::deitado, 2, {{4.585, 5.215}, {4.985, 5.215}, {4.985, 5.015}, {4.585, 5.015}}},
      {FormaPilar::deitado, 3, {{5.015, 5.215}, {5.415, 5.215}, {5.415, 5.015}, {5.015, 5.015}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "deitado " << (c.forma == FormaPilar::deitado)
                                    << " fixacao " << c.fixacao);
    DadosInclusao d;
    d.forma = c.forma;
    d.pontoFixacao = c.fixacao;
    d.bw = 20;
    d.h = 40;
    d.fixacao = {5, 5};
    Pilar p{};
    ASSERT_TRUE(montaPilar(d, p));
    esperaRetangulo(p, c.cantos, 20, 40, c.fixacao);
  }
}

TEST(GeometriaPilar, ExposedConcreteFixesTheCornerExactlyAtThePoint) {
  for (int fixacao = 0; fixacao < 4; ++fixacao) {
    DadosInclusao d;
    d.pontoFixacao = fixacao;
    d.bw = 20;
    d.h = 40;
    d.concretoAparente = true;
    d.fixacao = {5, 5};
    Pilar p{};
    ASSERT_TRUE(montaPilar(d, p));
    // With exposed concrete there is no inward shift, so vertex fixacao+1 lands exactly on (5, 5).
    EXPECT_EQ(p.xVertice[fixacao + 1], 5) << fixacao;
    EXPECT_EQ(p.yVertice[fixacao + 1], 5) << fixacao;
  }
}

TEST(GeometriaPilar, CirclesAtEachFixingPoint) {
  struct Caso {
    int fixacao;
    bool aparente;
    XY centro;
  };
  // Diameter 30 at (2, 2); with plaster the point moves by the same table
  // as a rectangle's, except the north point.
  const Caso casos[] = {
      {0, true, {2, 2}},         {1, true, {1.85, 2}},      {2, true, {2, 2.15}},
      {3, true, {2.15, 2}},      {4, true, {2, 1.85}},      {0, false, {2.015, 1.985}},
      {1, false, {1.835, 1.985}}, {2, false, {1.985, 2.165}}, {3, false, {2.165, 2.015}},
      {4, false, {2, 1.85}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "fixacao " << c.fixacao << " aparente " << c.aparente);
    DadosInclusao d;
    d.forma = FormaPilar::circular;
    d.pontoFixacao = c.fixacao;
    d.diametro = 30;
    d.concretoAparente = c.aparente;
    d.fixacao = {2, 2};
    Pilar p{};
    ASSERT_TRUE(montaPilar(d, p));
    EXPECT_EQ(p.forma, 5);
    EXPECT_EQ(p.nCantos, 0);
    EXPECT_EQ(p.bw, 30);
    EXPECT_EQ(p.h, 0);
    EXPECT_EQ(p.marca, 88);
    EXPECT_EQ(p.pilarContinuo, 1);
    esperaPonto(p.xVertice[1], p.yVertice[1], c.centro, "centro");
    // The radius stays 0.15 and bw stays 30 in both cases; placing at a point never shrinks the
    // circle, unlike capture.
    const double r = 0.15, dd = r / std::sqrt(2.0), cx = c.centro.x, cy = c.centro.y;
    // The outline runs counter-clockwise from the south point.
    const XY contorno[8] = {{cx, cy - r}, {cx + dd, cy - dd}, {cx + r, cy}, {cx + dd, cy + dd},
                            {cx, cy + r}, {cx - dd, cy + dd}, {cx - r, cy}, {cx - dd, cy - dd}};
    for (int k = 1; k <= 8; ++k)
      esperaPonto(p.xContorno[k], p.yContorno[k], contorno[k - 1], "contorno");
    // Corners 1 to 4 are the south-east, north-east, north-west and south-west diagonal points,
    // stored at single precision.
    const XY cantos[4] = {{cx + dd, cy - dd}, {cx + dd, cy + dd}, {cx - dd, cy + dd},
                          {cx - dd, cy - dd}};
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(p.xCanto[k], double(float(cantos[k - 1].x))) << k;
      EXPECT_EQ(p.yCanto[k], double(float(cantos[k - 1].y))) << k;
    }
  }
}

TEST(GeometriaPilar, DirectionPointTurnsTheVerticalSidesOntoTheLine) {
  // A second point down-right at 45 degrees turns a standing pillar 45
  // degrees counter-clockwise: P1-P4 runs from F towards G.
  DadosInclusao d;
  d.bw = 20;
  d.h = 40;
  d.concretoAparente = true;
  d.fixacao = {5, 5};
  d.temDirecao = true;
  d.direcao = {6, 4};
  Pilar p{};
  ASSERT_TRUE(montaPilar(d, p));
  // s is cos 45 = sin 45. P4 lies 0.4 along F to G, at (5 + 0.4s, 5 - 0.4s). P2 lies 0.2 along the
  // perpendicular, at (5 + 0.2s, 5 + 0.2s).
  const double s = std::sqrt(0.5);
  esperaPonto(p.xVertice[1], p.yVertice[1], {5, 5}, "P1");
  esperaPonto(p.xVertice[4], p.yVertice[4], {5 + 0.4 * s, 5 - 0.4 * s}, "P4");
  esperaPonto(p.xVertice[2], p.yVertice[2], {5 + 0.2 * s, 5 + 0.2 * s}, "P2");

  // For any second point off the axes, whatever the fixing point: the
  // fixing corner stays on F, the sides keep their lengths, and the sides
  // that were vertical are parallel to F-G.
  const XY segundos[] = {{6, 4}, {6, 7}, {3, 8}, {2, 4.5}, {5.1, 1}};
  for (int fixacao = 0; fixacao < 4; ++fixacao) {
    for (const XY g : segundos) {
      SCOPED_TRACE(testing::Message() << "fixacao " << fixacao << " G " << g.x << "," << g.y);
      d.pontoFixacao = fixacao;
      d.direcao = g;
      ASSERT_TRUE(montaPilar(d, p));
      esperaPonto(p.xVertice[fixacao + 1], p.yVertice[fixacao + 1], {5, 5}, "F");
      const double ax = p.xVertice[4] - p.xVertice[1], ay = p.yVertice[4] - p.yVertice[1];
      EXPECT_NEAR(std::hypot(ax, ay), 0.4, kTol);
      EXPECT_NEAR(std::hypot(p.xVertice[2] - p.xVertice[1], p.yVertice[2] - p.yVertice[1]), 0.2,
                  kTol);
      // A zero cross product of P1-P4 with F-G means the formerly vertical sides are parallel to
      // the direction line.
      EXPECT_NEAR(ax * (g.y - 5) - ay * (g.x - 5), 0, kTol);
    }
  }
}

TEST(GeometriaPilar, DirectionOnAnAxisIsRefusedAndLeavesTheRecord) {
  // G lies straight below F, straight to its right, or on F itself.
  const XY segundos[] = {{5, 3}, {8, 5}, {5, 5}};
  for (FormaPilar forma : {FormaPilar::emPe, FormaPilar::circular}) {
    for (const XY g : segundos) {
      DadosInclusao d;
      d.forma = forma;
      d.bw = 20;
      d.h = 40;
      d.diametro = 30;
      d.concretoAparente = true;
      d.fixacao = {5, 5};
      d.temDirecao = true;
      d.direcao = g;
      Pilar p{};
      // The mark starts at 7 rather than 88, so it staying 7 shows a refused placement writes
      // nothing into the record.
      p.marca = 7;
      EXPECT_FALSE(montaPilar(d, p));
      EXPECT_EQ(p.marca, 7);
    }
  }
}

TEST(GeometriaPilar, EmptyingKeepsWhatTheSlotKeeps) {
  DadosInclusao d;
  d.pontoFixacao = 2;
  d.bw = 20;
  d.h = 40;
  d.fixacao = {5, 5};
  Pilar p{};
  ASSERT_TRUE(montaPilar(d, p));
  p.pilarContinuo = 0;
  p.apelido = 12;
  p.cargaPonto = 150;
  // The copy keeps the corners from before emptying, to compare against afterwards.
  const Pilar antes = p;
  esvaziaPilar(p);
  // Emptying clears the shape, corner count, nickname, dimensions, vertices and outline. It keeps
  // pilarContinuo, the fixing point, the load, mark 88 and the corner coordinates.
  EXPECT_FALSE(p.presente());
  EXPECT_EQ(p.forma, 0);
  EXPECT_EQ(p.nCantos, 0);
  EXPECT_EQ(p.apelido, 0);
  EXPECT_EQ(p.h, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(p.xVertice[k], 0);
  for (int k = 1; k <= 28; ++k) EXPECT_EQ(p.yContorno[k], 0);
  EXPECT_EQ(p.pilarContinuo, 0);
  EXPECT_EQ(p.pontoFixacao, 2);
  EXPECT_EQ(p.cargaPonto, 150);
  EXPECT_EQ(p.marca, 88);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(p.xCanto[k], antes.xCanto[k]);
    EXPECT_EQ(p.yCanto[k], antes.yCanto[k]);
  }
}
