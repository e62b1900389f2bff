// The segment table of the beams and its report.
#include "editor/slabs/segmentos_laje.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "slabs/lajes_teste.h"

namespace {

using ::testing::ElementsAre;

struct Triplo {
  int viga, inicio, fim;
  bool operator==(const Triplo&) const = default;
};
void PrintTo(const Triplo& t, std::ostream* os) { *os << "(" << t.viga << ", " << t.inicio << ", " << t.fim << ")"; }

std::vector<Triplo> triplos(const Piso& piso) {
  std::vector<Triplo> v;
  for (int i = 1; i <= piso.triplos.n; ++i) v.push_back({piso.triplos[i].viga, piso.triplos[i].noInicio, piso.triplos[i].noFim});
  return v;
}

// A rectangle of pillars 1 .. 4 at (1, 1), (9, 1), (1, 5), (9, 5) with its
// beams 1 (bottom), 2 (top), 3 (left), 4 (right); beam 5 at x 5.1 from a
// free start below it to a free end above it, crossing beams 1 and 2; beam
// 6 free at both ends, touching nothing.
struct Cruzamentos : LajesTeste {
  Cruzamentos() {
    retangulo(1, 1, 9, 5);
    for (XY p : {XY{5.1, 0.5}, XY{5.1, 5.6}, XY{12, 10}, XY{16, 10}}) ponto(p.x, p.y);
    vigaNoEixo({{5.1, 0.5}, {5.1, 5.6}});
    vigaNoEixo({{12, 10}, {16, 10}});
  }
};

}  // namespace

TEST(MontaSegmentos, VaosEntrePilaresEJuncoes) {
  Cruzamentos t;
  ASSERT_EQ(t.piso->vigas.n, 6) << ::testing::PrintToString(t.mensagens());
  t.piso->pares.n = 7;  // whatever was there goes
  ASSERT_TRUE(montaSegmentos(*t.piso));
  // The crossings of beam 5 with beams 1 and 2 are pairs 301 and 302.
  ASSERT_EQ(t.piso->pares.n, 2);
  EXPECT_EQ(t.piso->pares[1].vigaA, 1);
  EXPECT_EQ(t.piso->pares[1].vigaB, 5);
  EXPECT_EQ(t.piso->pares[2].vigaA, 2);
  EXPECT_EQ(t.piso->pares[2].vigaB, 5);
  EXPECT_THAT(triplos(*t.piso), ElementsAre(Triplo{1, 1, 301}, Triplo{1, 301, 2}, Triplo{2, 3, 302},
                                            Triplo{2, 302, 4}, Triplo{3, 1, 3}, Triplo{4, 2, 4},
                                            Triplo{5, 999, 301}, Triplo{5, 301, 302}, Triplo{5, 302, 0}));
}

TEST(VerificaVigas, CabecalhoEUmaLinhaPorTrecho) {
  Cruzamentos t;
  ASSERT_TRUE(montaSegmentos(*t.piso));
  const std::vector<std::string> linhas = linhasVerificaVigas(*t.piso, "OBRA1", "Fulano de Tal");
  ASSERT_EQ(linhas.size(), 9u + 9u);
  EXPECT_THAT(std::vector<std::string>(linhas.begin(), linhas.begin() + 9),
              ElementsAre("Vortana V10 - Cálculo Estrutural ", "", "Lançamento da Obra", "", "OBRA         : OBRA1", "",
                          "PROPRIETARIO : Fulano de Tal", "", "  Viga    do ponto     até o ponto       "));
  EXPECT_EQ(linhas[9], "(V   1)     [P   1]           V  1/  5 ");
  EXPECT_EQ(linhas[10], "(V   1)   [V  1/  5]         P   2   ");
  EXPECT_EQ(linhas[15], "(V   5)   [V ? / ? ]       V  1/  5 ");
  EXPECT_EQ(linhas[16], "(V   5)   [V  1/  5]        V  2/  5 ");
  EXPECT_EQ(linhas[17], "(V   5)   [V  2/  5]   ");
}

namespace {

// Beams drawn straight into the tables: beam v has one bar per entry of
// `barras`, each from pillar 1 to pillar 2, or, with `juntas`, beam v's
// single bar starts joined to beam v + 1.
void vigasNasTabelas(Piso& piso, int nVigas, int barrasPorViga, bool juntas) {
  limpaPiso(piso);
  piso.pilares.n = 2;
  piso.pilares[1].bw = piso.pilares[2].bw = 20;
  piso.vigas.n = nVigas + (juntas ? 1 : 0);
  for (int v = 1; v <= nVigas; ++v) {
    Viga& viga = piso.vigas[v];
    viga = Viga{};
    viga.nBarras = barrasPorViga;
    for (int k = 1; k <= barrasPorViga; ++k) {
      BarraViga* b = piso.barras.adiciona();
      ASSERT_NE(b, nullptr);
      viga.barra[k] = piso.barras.n;
      b->pilarFim = 2;
      if (juntas) {
        b->nVigasInicio = 1;
        b->vigasInicio[1] = v + 1;
      } else {
        b->pilarInicio = 1;
      }
    }
  }
}

}  // namespace

TEST(MontaSegmentos, TabelasNoLimiteECheias) {
  struct Caso {
    int vigas, barras;
    bool juntas;
    bool cabe;
    int pares, triplos;
  } casos[] = {
      {149, 1, true, true, 149, 149},   // every pair slot used
      {150, 1, true, false, 0, 0},      // one pair too many
      {79, 9, false, true, 0, 711},     // every triple slot used
      {89, 8, false, false, 0, 0},      // 712 spans
  };
  auto piso = std::make_unique<Piso>();
  for (const Caso& k : casos) {
    vigasNasTabelas(*piso, k.vigas, k.barras, k.juntas);
    EXPECT_EQ(montaSegmentos(*piso), k.cabe) << k.vigas;
    EXPECT_EQ(piso->pares.n, k.pares) << k.vigas;
    EXPECT_EQ(piso->triplos.n, k.triplos) << k.vigas;
  }
}

// Indexes read from damaged files never lead outside a table.
TEST(MontaSegmentos, IndicesForaDasTabelas) {
  auto piso = std::make_unique<Piso>();
  vigasNasTabelas(*piso, 3, 2, false);
  piso->vigas[1].nBarras = 900;
  piso->vigas[2].barra[1] = 5000;
  piso->barras[piso->vigas[3].barra[1]].pilarInicio = 4000;
  piso->barras[piso->vigas[3].barra[1]].nVigasInicio = -3;
  piso->barras[piso->vigas[3].barra[2]].nVigasInicio = 70;
  piso->barras[piso->vigas[3].barra[2]].pilarInicio = 0;
  piso->barras[piso->vigas[3].barra[2]].vigasInicio[1] = 100000;
  piso->vigas.n = 100000;
  EXPECT_TRUE(montaSegmentos(*piso));
  for (int i = 1; i <= piso->triplos.n; ++i) EXPECT_LE(piso->triplos[i].noInicio, kNoLivre);
}
