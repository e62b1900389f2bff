// Model points: the 10 mm rule, points known only from the registry, and
// pillars that start on the floor.
#include <gtest/gtest.h>

#include <memory>

#include "editor/export/modelo_calculo.h"
#include "platform/binary_file.h"

namespace {

// Metres that land on exactly `mm` millimetres once cut.
double metros(int mm) { return (mm + 0.5) / 1000.0; }

// Owns a heap Piso and ModeloCalculo, cleared by limpaPiso and iniciaModelo before any point is
// asked for.
struct Fixture {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  std::unique_ptr<ModeloCalculo> m = std::make_unique<ModeloCalculo>();
  Fixture() {
    limpaPiso(*piso);
    iniciaModelo(*m);
  }
  // Takes millimetres, converts them with metros so the cut lands exactly on them, and passes
  // fixed values 200, 0.5 and 0. Returns the point number, or 0 once the table is full.
  int ponto(int xMm, int yMm, int tipo = 2, int pilar = 0) {
    return EncontraOuCriaPonto(*m, *piso, metros(xMm), metros(yMm), tipo, pilar, 200.0f, 0.5f, 0.0f);
  }
  // Reads the int32 at byte pos of point k's PI record.
  std::int32_t pi(int k, int pos) const { return platform::decodeInt32(m->registroPI[k] + pos); }
};

TEST(EncontraOuCriaPonto, DezMilimetrosDeTolerancia) {
  struct Caso {
    int dx, dy;
    bool mesmo;
  };
  // A shift of up to 10 mm on each axis reuses point 1; 11 mm or more on either axis makes point
  // 2. So (10,10) joins and (11,0) does not.
  const Caso casos[] = {{8, 0, true},  {0, 8, true},   {10, 10, true}, {-10, -10, true},
                        {11, 0, false}, {12, 0, false}, {0, -12, false}, {-12, 3, false}};
  for (const Caso& c : casos) {
    Fixture f;
    ASSERT_EQ(f.ponto(2000, 3000), 1);
    const int k = f.ponto(2000 + c.dx, 3000 + c.dy);
    EXPECT_EQ(k, c.mesmo ? 1 : 2) << c.dx << "," << c.dy;
    EXPECT_EQ(f.m->nPontos, c.mesmo ? 1 : 2);
    EXPECT_EQ(f.m->nRegistro, f.m->nPontos);
    // A joined point keeps the first call's coordinates, not the new ones.
    EXPECT_EQ(f.m->pontos[k].xMm, 2000 + (c.mesmo ? 0 : c.dx));
  }
}

TEST(EncontraOuCriaPonto, PontoDoRegistroPassaAoPiso) {
  Fixture f;
  const std::int32_t x[] = {0, 7000, 2000}, y[] = {0, 1000, 3000};
  // Index 0 of both arrays is unused and 2 is the count. A point known only from the registry is
  // held with a negative x, -2000, until this floor meets it.
  ASSERT_TRUE(carregaRegistro(*f.m, x, y, 2));
  EXPECT_EQ(f.m->pontos[2].xMm, -2000);
  EXPECT_EQ(f.pi(2, 40), 2);  // a registry point's record names itself
  EXPECT_EQ(f.pi(2, 144), 1);
  EXPECT_EQ(f.pi(2, 148), 0);

  f.piso->pilares.n = 9;
  f.piso->pilares[9].bw = 20;
  f.piso->pilares[9].forma = 5;
  f.piso->pilares[9].pilarContinuo = 1;
  // (2006, 2995) lies within 10 mm of registry point 2, so that point is reused. It takes pillar
  // 9's data and its x turns positive, while the registry gains nothing.
  EXPECT_EQ(f.ponto(2006, 2995, 1, 9), 2);
  const PontoModelo& p = f.m->pontos[2];
  EXPECT_EQ(p.xMm, 2000);
  EXPECT_EQ(p.pilar, 9);
  EXPECT_EQ(p.tipoNo, 1);
  EXPECT_EQ(p.formaNo, 5);
  EXPECT_FLOAT_EQ(p.valorNo, 0.5f);
  EXPECT_EQ(f.pi(2, 0), 1);
  EXPECT_EQ(f.pi(2, 32), 1);
  EXPECT_EQ(f.pi(2, 36), 2);
  EXPECT_EQ(f.pi(2, 40), 9);
  EXPECT_EQ(f.pi(2, 148), 5);
  EXPECT_EQ(f.m->nPontos, 2);
  EXPECT_EQ(f.m->nRegistro, 2);  // nothing new in the registry
  EXPECT_EQ(f.m->registroX[2], 2000);
}

TEST(EncontraOuCriaPonto, PilarQueComecaNoPisoEPilarMantidoPorCanto) {
  Fixture f;
  f.piso->pilares.n = 4;
  f.piso->pilares[4].bw = 20;
  f.piso->pilares[4].forma = 1;
  f.piso->pilares[4].pilarContinuo = 0;
  // Pillar 4 does not continue (pilarContinuo 0), so the requested tipo 1 becomes 0: a pillar that
  // starts on this floor.
  const int k = f.ponto(1000, 1000, 1, 4);
  EXPECT_EQ(f.m->pontos[k].tipoNo, 0);
  EXPECT_EQ(f.pi(k, 0), 1);
  // A slab corner on the same node leaves the pillar there.
  EXPECT_EQ(f.ponto(1004, 1000, 2, 0), k);
  EXPECT_EQ(f.m->pontos[k].pilar, 4);
  EXPECT_EQ(f.m->pontos[k].tipoNo, 0);
  EXPECT_EQ(f.pi(k, 40), 4);
}

TEST(EncontraOuCriaPonto, TabelaCheiaNaoPassaDoLimite) {
  Fixture f;
  for (int i = 1; i <= kMaxPontosModelo; ++i) ASSERT_EQ(f.ponto(100 * i, 0), i);
  // One point past the limit returns 0 and sets estourou without raising nPontos.
  EXPECT_EQ(f.ponto(100 * kMaxPontosModelo + 50, 0), 0);
  EXPECT_TRUE(f.m->estourou);
  EXPECT_EQ(f.m->nPontos, kMaxPontosModelo);
  EXPECT_EQ(f.ponto(100, 0), 1);  // existing points are still found
}

}  // namespace
