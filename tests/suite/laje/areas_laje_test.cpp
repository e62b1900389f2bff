// The area method on rectangles: regions of each edge, checked against
// figures worked out by hand, and the symmetries every answer must keep.
#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "suite/laje/areas_laje.h"

using laje::Retangulo;
using laje::kApoio;
using laje::kEngaste;
using laje::kLivre;

namespace {

// Edges: 1 bottom (+x), 2 right (+y), 3 top (-x), 4 left (-y).
struct Caso {
  const char* nome;
  Retangulo r;
  std::array<double, 4> area;  // m²
  double p;                    // load per m²
  std::array<double, 4> v;     // p · area / length
};

const Caso kCasos[] = {
    {"4x4 apoiada", {4, 4, {kApoio, kApoio, kApoio, kApoio}}, {4, 4, 4, 4}, 5.0, {5, 5, 5, 5}},
    {"4x4 engastada", {4, 4, {kEngaste, kEngaste, kEngaste, kEngaste}}, {4, 4, 4, 4}, 5.0, {5, 5, 5, 5}},
    // Left and bottom fixed, right and top supported: 45° at the fixed
    // corner and between the supported edges, 60° from a fixed edge.
    {"4x5 dois engastes", {4, 5, {kEngaste, kApoio, kApoio, kEngaste}},
     {5.0718, 4.3923, 2.9282, 7.6077}, 5.415, {6.866, 4.757, 3.964, 8.239}},
    // The top edge free: the side regions run up along it.
    {"4x4 topo livre", {4, 4, {kApoio, kApoio, kLivre, kApoio}}, {4, 6, 0, 6}, 5.0, {5, 7.5, 0, 7.5}},
    // Two opposite edges free: it spans one way, half to each support.
    {"4x5 uma direção", {4, 5, {kLivre, kApoio, kLivre, kApoio}}, {0, 10, 0, 10}, 5.0, {0, 10, 0, 10}},
    // Only one edge holds it: a cantilever gives it everything.
    {"balanço", {3, 2, {kEngaste, kLivre, kLivre, kLivre}}, {6, 0, 0, 0}, 5.0, {10, 0, 0, 0}},
};

TEST(AreasLaje, RegioesEReacoesDeCasosCalculadosAMao) {
  for (const Caso& c : kCasos) {
    std::array<double, 4> area{};
    ASSERT_TRUE(laje::areasBordos(c.r, area)) << c.nome;
    for (int e = 0; e < 4; ++e) {
      EXPECT_NEAR(area[e], c.area[e], 5e-5) << c.nome << " bordo " << e + 1;
      EXPECT_NEAR(c.p * area[e] / laje::comprimentoBorda(c.r, e), c.v[e], 5e-4)
          << c.nome << " bordo " << e + 1;
    }
  }
}

// Every combination of conditions on a few sizes: the regions fill the slab,
// a free edge takes nothing, and mirroring or turning the slab carries each
// region with its edge.
TEST(AreasLaje, SomaESimetriasEmTodasAsCombinacoes) {
  const std::pair<double, double> tamanhos[] = {{4, 5}, {3, 3}, {7.5, 2.2}};
  for (auto [lx, ly] : tamanhos) {
    for (int codigo = 0; codigo < 81; ++codigo) {
      Retangulo r{lx, ly, {codigo % 3, codigo / 3 % 3, codigo / 9 % 3, codigo / 27}};
      std::array<double, 4> a{};
      const bool livre = codigo == 80;  // 2,2,2,2
      ASSERT_EQ(laje::areasBordos(r, a), !livre) << codigo;
      if (livre) continue;
      EXPECT_NEAR(std::accumulate(a.begin(), a.end(), 0.0), lx * ly, 1e-9) << codigo;
      for (int e = 0; e < 4; ++e) {
        if (r.condicao[e] == kLivre) EXPECT_EQ(a[e], 0.0) << codigo << " bordo " << e + 1;
        else EXPECT_GT(a[e], 0.0) << codigo << " bordo " << e + 1;
      }
      // Mirrored left to right: edges 2 and 4 trade places.
      Retangulo espelho = r;
      std::swap(espelho.condicao[1], espelho.condicao[3]);
      std::array<double, 4> b{};
      ASSERT_TRUE(laje::areasBordos(espelho, b));
      EXPECT_NEAR(b[0], a[0], 1e-9);
      EXPECT_NEAR(b[1], a[3], 1e-9);
      EXPECT_NEAR(b[2], a[2], 1e-9);
      EXPECT_NEAR(b[3], a[1], 1e-9);
      // Turned a quarter counter-clockwise: the old bottom becomes the right
      // edge, the right the top, and so on; lx and ly trade places.
      Retangulo girado{ly, lx, {r.condicao[3], r.condicao[0], r.condicao[1], r.condicao[2]}};
      ASSERT_TRUE(laje::areasBordos(girado, b));
      for (int e = 0; e < 4; ++e) EXPECT_NEAR(b[(e + 1) % 4], a[e], 1e-9) << codigo << " bordo " << e + 1;
    }
  }
}

TEST(AreasLaje, RecusaLajeSemApoioCondicaoDesconhecidaOuSemTamanho) {
  const Retangulo recusados[] = {
      {4, 5, {kLivre, kLivre, kLivre, kLivre}},
      {4, 5, {kApoio, 3, kApoio, kApoio}},
      {4, 5, {kApoio, kApoio, -1, kApoio}},
      {0, 5, {kApoio, kApoio, kApoio, kApoio}},
      {4, -1, {kApoio, kApoio, kApoio, kApoio}},
  };
  for (const Retangulo& r : recusados) {
    std::array<double, 4> a{};
    EXPECT_FALSE(laje::areasBordos(r, a)) << r.lx << " " << r.ly;
  }
}

}  // namespace
