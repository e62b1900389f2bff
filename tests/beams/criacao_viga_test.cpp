// Beam creation over pillars and other beams: the values of each case were
// worked out by hand from the pillar faces (pillars 20 x 20 cm placed by
// their lower-left corner) and the beam's width (12 cm), as said beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "beams/vigas_teste.h"

namespace {

void esperaXY(XY p, double x, double y, const char* o = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << o;
  EXPECT_NEAR(p.y, y, 1e-9) << o;
}

// Pillar outline points: right middle and left middle of a pillar at (x, y).
XY direita(double x, double y) { return {x + 0.2, y + 0.1}; }
XY esquerda(double x, double y) { return {x, y + 0.1}; }

struct Criacao : VigasTeste {
  int reta(std::vector<XY> pontos) {
    abre();
    vigas.entrada.ladoFixacao = 3;  // the axis on the clicked line
    for (XY p : pontos)
      if (!clica(p.x, p.y, kFontePilar)) return 0;
    return cria();
  }
};

}  // namespace

TEST(CriacaoViga, EntreDoisPilaresTerminaNasFaces) {
  Criacao t;
  t.pilar(1, 1);
  t.pilar(6, 1);
  const int v = t.reta({direita(1, 1), esquerda(6, 1)});
  ASSERT_EQ(v, 1) << ::testing::PrintToString(t.mensagens());
  const Viga& viga = t.piso->vigas[v];
  ASSERT_EQ(viga.nBarras, 1);
  EXPECT_EQ(viga.pilarInicio, 1);
  EXPECT_EQ(viga.pilarFim, 2);
  const BarraViga& b = t.barra(v, 1);
  // Axis at y 1.10, faces 6 cm each side; from P1's right face (x 1.20) to P2's left (x 6.00).
  esperaXY(b.eixoIni, 1.2, 1.1);
  esperaXY(b.eixoFim, 6.0, 1.1);
  esperaXY(b.face1Ini, 1.2, 1.16);
  esperaXY(b.face2Fim, 6.0, 1.04);
  // The beam's own ends at the far faces.
  EXPECT_NEAR(viga.xExtremos[1], 1.0, 1e-9);
  EXPECT_NEAR(viga.xExtremos[4], 6.2, 1e-9);
  EXPECT_EQ(viga.cruzaFace1Ini, 2);
  EXPECT_EQ(viga.cruzaFace2Fim, 2);
  EXPECT_EQ(b.pilarInicio, 1);
  EXPECT_EQ(b.pilarFim, 2);
}

TEST(CriacaoViga, AtravesDeUmPilarDivideABarraNasFaces) {
  Criacao t;
  t.pilar(1, 1);
  t.pilar(4, 1);
  t.pilar(7, 1);
  const int v = t.reta({direita(1, 1), esquerda(7, 1)});
  ASSERT_EQ(v, 1) << ::testing::PrintToString(t.mensagens());
  const Viga& viga = t.piso->vigas[v];
  ASSERT_EQ(viga.nBarras, 2);
  const BarraViga& a = t.barra(v, 1);
  const BarraViga& b = t.barra(v, 2);
  esperaXY(a.eixoFim, 4.0, 1.1);
  esperaXY(b.eixoIni, 4.2, 1.1);
  EXPECT_EQ(a.tipoFim, 2);
  EXPECT_EQ(a.pilarFim, 2);
  EXPECT_EQ(b.tipoInicio, 2);
  EXPECT_EQ(b.pilarInicio, 2);
  EXPECT_EQ(a.cruzaFace1Fim, 2);
}
