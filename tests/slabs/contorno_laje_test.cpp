// The contour's normalisation and the closing of the chains over a segment
// graph written straight into the tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "editor/slabs/contorno_laje.h"
#include "editor/slabs/fechamento_laje.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<int> nos(const Laje& l) { return std::vector<int>(l.no + 1, l.no + 1 + l.nContorno); }

}  // namespace

// The start node has the smallest x; one within 5 mm of it and lower takes
// its place. The list then runs backwards from the first corner.
TEST(NormalizaContorno, NoInicial) {
  struct Caso {
    double xD;  // x of node 4, the lower left one; node 1 (upper left) at x 1
    std::vector<int> esperado;
  } casos[] = {
      {1.004, {4, 3, 2, 1, 4}},
      {0.996, {4, 3, 2, 1, 4}},
      {1.006, {1, 4, 3, 2, 1}},
  };
  for (const Caso& k : casos) {
    // Assembled clockwise.
    const NoContorno c[] = {{1, 1, 5}, {2, 5, 5}, {3, 5, 1}, {4, k.xD, 1}};
    Laje l{};
    ASSERT_EQ(normalizaContorno(c, 4, l), Normalizacao::ok);
    EXPECT_THAT(nos(l), ElementsAreArray(k.esperado)) << k.xD;
    EXPECT_EQ(l.nVertices, 4);
  }
}

TEST(NormalizaContorno, NoNoMeioDeUmLadoNaoECanto) {
  const NoContorno c[] = {{1, 0, 0}, {2, 2, 0}, {3, 4, 0}, {4, 4, 3}, {5, 0, 3}};
  Laje l{};
  ASSERT_EQ(normalizaContorno(c, 5, l), Normalizacao::ok);
  EXPECT_THAT(nos(l), ElementsAre(1, 5, 4, 3, 2, 1));
  EXPECT_EQ(l.nVertices, 4);
  EXPECT_THAT(std::vector<int>(l.vertice + 1, l.vertice + 5), ElementsAre(1, 5, 4, 3));
  EXPECT_DOUBLE_EQ(l.xContornoLaje[6], 0);
  EXPECT_DOUBLE_EQ(l.yContornoLaje[3], 3);
  EXPECT_EQ(l.orientacao, 0);
}

TEST(NormalizaContorno, DirecoesDeUmLadoInclinado) {
  const NoContorno c[] = {{1, 0, 0}, {2, 4, 0}, {3, 4, 3}};
  Laje l{};
  ASSERT_EQ(normalizaContorno(c, 3, l), Normalizacao::ok);
  EXPECT_THAT(nos(l), ElementsAre(1, 3, 2, 1));
  EXPECT_FLOAT_EQ(l.dirXPos[1], 0.8f);
  EXPECT_FLOAT_EQ(l.dirYPos[1], 0.6f);
  EXPECT_FLOAT_EQ(l.dirXNeg[1] + l.dirYNeg[1], 0);
  EXPECT_FLOAT_EQ(l.dirYNeg[2], 1);
  EXPECT_FLOAT_EQ(l.dirXNeg[3], 1);
  EXPECT_FLOAT_EQ(l.lado1, 4);
  EXPECT_FLOAT_EQ(l.lado2, 3);
}

// A staircase of s steps has 2s + 2 corners; vertice[] holds 13.
TEST(NormalizaContorno, CantosDemais) {
  for (int degraus : {5, 6}) {
    std::vector<NoContorno> c = {{1, 0, 0}};
    for (int j = 0; j < degraus; ++j) {
      c.push_back({int(c.size()) + 1, double(degraus - j), double(j)});
      c.push_back({int(c.size()) + 1, double(degraus - j), double(j + 1)});
    }
    c.push_back({int(c.size()) + 1, 0, double(degraus)});
    Laje l{};
    const Normalizacao r = normalizaContorno(c.data(), int(c.size()), l);
    if (degraus == 5) {
      EXPECT_EQ(r, Normalizacao::ok);
      EXPECT_EQ(l.nVertices, 12);
      EXPECT_EQ(l.nContorno, 13);
    } else {
      EXPECT_EQ(r, Normalizacao::cantosDemais);
      EXPECT_EQ(l.nContorno, 0);  // nothing written
    }
  }
}

namespace {

// A segment graph of pillars 1..9 written into the tables, closed from
// chain A = [1] and chain B = [2] (the left seed's span 1-2).
struct Grafo {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  GrafoSegmentos g;
  Semente s[4];
  Cadeia a, b;

  Grafo(std::initializer_list<std::pair<int, int>> vaos, std::vector<int> cadeiaA = {1}, std::vector<int> cadeiaB = {2}) {
    piso->pilares.n = 9;
    for (auto [p, q] : vaos) *piso->triplos.adiciona() = TriploJuncao{1, p, q};
    montaGrafo(*piso, g);
    for (int n : cadeiaA) a.poe(n);
    for (int n : cadeiaB) b.poe(n);
  }
  Fecho fecha() { return fechaContorno(g, s, a, b); }
  std::vector<int> contorno() const {
    int n[2 * (kMaxNosLaje + 2)];
    return std::vector<int>(n, n + nosDoContorno(a, b, n));
  }
};

}  // namespace

// Both ends branch twice: the breadth-first search finds the nearest
// meeting, unless a branch leads to a seed node not yet used.
TEST(FechaContorno, BuscaEmLarguraEVizinhoDeSemente) {
  const std::initializer_list<std::pair<int, int>> vaos = {{1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6},
                                                          {3, 7}, {5, 7}, {4, 8}, {6, 8}};
  {
    Grafo t(vaos);
    ASSERT_EQ(t.fecha(), Fecho::fechado);
    EXPECT_THAT(t.contorno(), ElementsAre(7, 3, 1, 2, 5));
  }
  {
    Grafo t(vaos);
    t.s[kDireita].noInicio = 8;
    ASSERT_EQ(t.fecha(), Fecho::fechado);
    EXPECT_THAT(t.contorno(), ElementsAre(1, 2, 6, 8, 4));
  }
}

// One end has no way on while the other has two: the passes would repeat
// without end; they give up instead.
TEST(FechaContorno, PassesQueNaoAvancamDesistem) {
  struct Caso {
    std::initializer_list<std::pair<int, int>> vaos;
    std::vector<int> a, b;
    Fecho esperado;
  } casos[] = {
      {{{3, 1}, {2, 4}, {2, 5}, {4, 6}, {5, 6}}, {3, 1}, {2}, Fecho::naoFechou},
      {{{3, 1}, {2, 4}}, {3, 1}, {2}, Fecho::naoFechou},    // the single way leads to a dead end
      {{{1, 2}}, {9}, {2}, Fecho::semTrecho},              // A's end touches no span
      {{{1, 2}, {1, 3}}, {}, {2}, Fecho::semTrecho},         // A empty
  };
  for (const Caso& k : casos) {
    Grafo t(k.vaos, k.a, k.b);
    EXPECT_EQ(t.fecha(), k.esperado) << k.a.size();
  }
}

// A ring of 20 pillars' worth of nodes cannot make a contour.
TEST(FechaContorno, AnelLongoDemais) {
  auto piso = std::make_unique<Piso>();
  piso->pilares.n = 30;
  for (int p = 1; p <= 20; ++p) *piso->triplos.adiciona() = TriploJuncao{1, p, p % 20 + 1};
  GrafoSegmentos g;
  montaGrafo(*piso, g);
  Semente s[4];
  Cadeia a, b;
  a.poe(1);
  b.poe(2);
  EXPECT_EQ(fechaContorno(g, s, a, b), Fecho::nosDemais);
}

namespace {

// Beams written into the tables, one bar per entry: axis ends, the pillar
// and the joined beam at each end.
struct BarraTeste {
  int viga;
  XY ini, fim;
  int pilarIni = 0, pilarFim = 0, vigaIni = 0, vigaFim = 0;
};

void barrasNasTabelas(Piso& piso, std::initializer_list<BarraTeste> barras) {
  for (const BarraTeste& t : barras) {
    BarraViga& b = *piso.barras.adiciona();
    b.eixoIni = t.ini;
    b.eixoFim = t.fim;
    b.pilarInicio = t.pilarIni;
    b.pilarFim = t.pilarFim;
    if (t.vigaIni) b.nVigasInicio = 1, b.vigasInicio[1] = t.vigaIni;
    if (t.vigaFim) b.nVigasFim = 1, b.vigasFim[1] = t.vigaFim;
    if (piso.vigas.n < t.viga) piso.vigas.n = t.viga;
    Viga& v = piso.vigas[t.viga];
    v.barra[++v.nBarras] = piso.barras.n;
  }
}

}  // namespace

// A node lies where the axes of its beams cross; beams in line, or one beam
// through a pillar, give the mean of their axis ends there; the result is
// rounded down to the centimetre without losing one to binary fractions.
TEST(PosicaoDoNo, EixosQueSeEncontram) {
  auto piso = std::make_unique<Piso>();
  piso->pilares.n = 2;
  // Pillar 2, reached by no bar, at (7, 7)-(7.2, 7.2).
  for (int k = 1; k <= 4; ++k) {
    piso->pilares[2].xCanto[k] = k == 2 || k == 3 ? 7.2 : 7;
    piso->pilares[2].yCanto[k] = k <= 2 ? 7.2 : 7;
  }
  barrasNasTabelas(*piso, {
                              // Beam 1 through pillar 1 (faces at x 4.0 and 4.2), on to beam 2 in line.
                              {1, {1, 1.16}, {4, 1.16}, 0, 1},
                              {1, {4.2, 1.16}, {6, 1.16}, 1, 0, 0, 2},
                              {2, {6.1, 1.16}, {9, 1.16}, 0, 0, 1, 0},
                              // Beam 3 up from beam 2's axis at x 8.3.
                              {3, {8.3, 1.22}, {8.3, 5}, 0, 0, 2, 0},
                              {2, {9, 1.16}, {12, 1.16}, 0, 0, 3, 0},
                          });
  piso->barras[3].nVigasFim = 1;  // beam 2 is split where beam 3 starts
  piso->barras[3].vigasFim[1] = 3;
  piso->barras[3].eixoFim = {8.3, 1.16};
  piso->barras[5].eixoIni = {8.3, 1.16};
  piso->pares.n = 2;
  piso->pares[1] = {1, 2};
  piso->pares[2] = {3, 2};
  struct Caso {
    int no;
    double x, y;
  } casos[] = {
      {1, 4.1, 1.16},    // one beam through the pillar: the mean of its two faces
      {301, 6.05, 1.16},  // beams 1 and 2 in line
      {302, 8.3, 1.16},   // beam 3 meets beam 2: their axes cross
      {2, 7.1, 7.1},      // no bar at the pillar: its middle
  };
  for (const Caso& k : casos) {
    double x = 0, y = 0;
    ASSERT_TRUE(posicaoDoNo(*piso, k.no, x, y)) << k.no;
    EXPECT_NEAR(x, k.x, 1e-9) << k.no;
    EXPECT_NEAR(y, k.y, 1e-9) << k.no;
  }
  double x, y;
  EXPECT_FALSE(posicaoDoNo(*piso, 3, x, y));    // no such pillar
  EXPECT_FALSE(posicaoDoNo(*piso, 303, x, y));  // no such pair
  EXPECT_FALSE(posicaoDoNo(*piso, 999, x, y));
}
