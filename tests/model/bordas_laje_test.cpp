#include "editor/model/bordas_laje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

struct No {
  int codigo;
  double x, y;
};

// A present slab with automatic edges whose contour runs through the nodes
// and closes on the first.
Laje& adicionaLaje(Piso& piso, const std::vector<No>& nos, int orientacao, float lado1,
                   float lado2) {
  Laje& l = *piso.lajes.adiciona();
  l.xRotulo = l.yRotulo = 1;
  l.contornoAutomatico = 1;
  l.orientacao = orientacao;
  l.lado1 = lado1;
  l.lado2 = lado2;
  l.nContorno = static_cast<int>(nos.size()) + 1;
  for (int k = 0; k <= static_cast<int>(nos.size()); ++k) {
    const No& n = nos[k % nos.size()];
    l.no[k + 1] = n.codigo;
    l.xContornoLaje[k + 1] = n.x;
    l.yContornoLaje[k + 1] = n.y;
  }
  return l;
}

float* parcelas(Laje& l, int borda) {
  float* arrays[] = {l.dirXPos, l.dirYPos, l.dirXNeg, l.dirYNeg};
  return arrays[borda - 1];
}

std::unique_ptr<Piso> novoPiso() { return std::make_unique<Piso>(); }

using Condicoes = std::array<int, 4>;
Condicoes condicoes(const Laje& l) {
  return {l.condicaoBorda[0], l.condicaoBorda[1], l.condicaoBorda[2], l.condicaoBorda[3]};
}

// Slab A, 5 x 4 m, pillars 1..4; slab B, 4 x 4 m to its right, shares A's
// side 2 (pillars 2 -> 3) in the opposite direction as its side 4.
struct DuasLajes {
  std::unique_ptr<Piso> piso = novoPiso();
  Laje* a;
  Laje* b;
  DuasLajes() {
    a = &adicionaLaje(*piso, {{1, 0, 0}, {2, 5, 0}, {3, 5, 4}, {4, 0, 4}}, 0, 5, 4);
    b = &adicionaLaje(*piso, {{2, 5, 0}, {5, 9, 0}, {6, 9, 4}, {3, 5, 4}}, 1, 4, 4);
  }
};

}  // namespace

TEST(BordasLaje, LadoCompartilhadoEngastaABorda) {
  DuasLajes f;
  f.a->dirXPos[2] = 1.0f;  // A's shared side lies wholly along its edge 1
  f.b->dirXNeg[4] = 1.0f;  // and along B's edge 3
  f.a->dirYPos[2] = 0.5f;  // half of it along A's edge 2: 2 m < 0.6 x 4
  calculaBordasLajes(*f.piso);
  EXPECT_FLOAT_EQ(f.a->comprimentoBorda[0][2], 4);
  EXPECT_FLOAT_EQ(f.a->comprimentoBorda[1][2], 2);
  EXPECT_FLOAT_EQ(f.b->comprimentoBorda[2][4], 4);
  EXPECT_EQ(condicoes(*f.a), (Condicoes{1, 0, 0, 0}));
  // B has orientacao 1: its edge 3 sets condicaoBorda[1], against lado2.
  EXPECT_EQ(condicoes(*f.b), (Condicoes{0, 1, 0, 0}));
  EXPECT_FLOAT_EQ(f.a->area, 20);
  EXPECT_FLOAT_EQ(f.a->vaoMaior, 5);
  EXPECT_FLOAT_EQ(f.a->vaoMenor, 4);
  EXPECT_FLOAT_EQ(f.b->area, 16);
  EXPECT_FLOAT_EQ(f.b->vaoMaior, 4);
  EXPECT_FLOAT_EQ(f.b->vaoMenor, 4);
}

// Each edge sets its own condition, measured against lado1 or lado2 as the
// orientacao says. The shared side (length L) lies wholly along one edge;
// lado1 = 10 and lado2 = 6, so L = 4 reaches 0.6 x lado2 only and L = 7 both.
TEST(BordasLaje, PareamentoDasBordasPelaOrientacao) {
  struct Caso {
    int orientacao, borda;
    double l;
    Condicoes esperado;
  } casos[] = {
      {0, 1, 4, {0, 0, 0, 0}}, {0, 1, 7, {1, 0, 0, 0}}, {0, 2, 4, {0, 1, 0, 0}},
      {0, 3, 4, {0, 0, 0, 0}}, {0, 3, 7, {0, 0, 1, 0}}, {0, 4, 4, {0, 0, 0, 1}},
      {1, 1, 4, {0, 0, 0, 1}}, {1, 2, 4, {0, 0, 0, 0}}, {1, 2, 7, {1, 0, 0, 0}},
      {1, 3, 4, {0, 1, 0, 0}}, {1, 4, 4, {0, 0, 0, 0}}, {1, 4, 7, {0, 0, 1, 0}},
  };
  for (const auto& c : casos) {
    auto piso = novoPiso();
    Laje& a = adicionaLaje(*piso, {{1, 0, 0}, {2, c.l, 0}, {3, c.l, 3}, {4, 0, 3}},
                           c.orientacao, 10, 6);
    adicionaLaje(*piso, {{2, c.l, 0}, {1, 0, 0}, {5, 0, -3}, {6, c.l, -3}}, 0, 10, 6);
    parcelas(a, c.borda)[1] = 1.0f;
    calculaBordasLajes(*piso);
    EXPECT_EQ(condicoes(a), c.esperado)
        << "orientacao " << c.orientacao << " borda " << c.borda << " L " << c.l;
  }
}

TEST(BordasLaje, LimiarDeSeisDecimosInclusive) {
  for (auto [parcela, esperado] : {std::pair{0.75f, 1}, std::pair{0.74f, 0}}) {
    DuasLajes f;
    f.a->dirXPos[2] = parcela;  // 0.75 x 4 = 3 = 0.6 x lado1
    calculaBordasLajes(*f.piso);
    EXPECT_EQ(f.a->condicaoBorda[0], esperado) << parcela;
  }
}

namespace {

// Slab 4 x 3 m: pillars 1, 2, then the junctions of beams 3 and 4 and of
// beams 4 and 5. Its top side (junction 3004 -> 4005) runs along beam 4,
// which the graph knows as the span 302 -> 301 (pairs stored reversed).
struct LajeNaBorda {
  std::unique_ptr<Piso> piso = novoPiso();
  Laje* l;
  LajeNaBorda() {
    l = &adicionaLaje(*piso, {{1, 0, 0}, {2, 4, 0}, {3004, 4, 3}, {4005, 0, 3}}, 0, 4, 3);
    l->dirYPos[3] = 1.0f;
    piso->pares.adiciona()[0] = {4, 3};
    piso->pares.adiciona()[0] = {5, 4};
    piso->vigas.n = 5;
    for (int v = 1; v <= 5; ++v) piso->vigas[v].nBarras = 1;
    piso->vigas[4].tipoViga = 99;
    *piso->triplos.adiciona() = {1, 1, 2};
    *piso->triplos.adiciona() = {4, 302, 301};
  }
};

}  // namespace

TEST(BordasLaje, LadoSobreVigaDeBordaLivre) {
  LajeNaBorda f;
  calculaBordasLajes(*f.piso);
  EXPECT_FLOAT_EQ(f.l->comprimentoBorda[1][3], -4);
  EXPECT_EQ(condicoes(*f.l), (Condicoes{0, 2, 0, 0}));
}

TEST(BordasLaje, SoOPrimeiroVaoComOsMesmosNosDecide) {
  struct Caso {
    const char* nome;
    void (*prepara)(Piso&);
    float esperado;
  } casos[] = {
      {"tipoViga 100 is a free edge", [](Piso& p) { p.vigas[4].tipoViga = 100; }, -4},
      {"tipoViga 98 is not", [](Piso& p) { p.vigas[4].tipoViga = 98; }, 0},
      {"an ordinary beam's span comes first",
       [](Piso& p) {
         p.triplos[2] = {2, 301, 302};
         *p.triplos.adiciona() = {4, 302, 301};
       },
       0},
      {"the pair is not in the graph", [](Piso& p) { p.pares[1] = {7, 8}; }, 0},
      {"the span names a beam past the table", [](Piso& p) { p.triplos[2].viga = 6; }, 0},
      {"the span names beam 0", [](Piso& p) { p.triplos[2].viga = 0; }, 0},
      {"the span names a negative beam", [](Piso& p) { p.triplos[2].viga = -40000; }, 0},
      {"counts past their tables",
       [](Piso& p) {
         p.pares.n = 100000;
         p.triplos.n = 100000;
         p.vigas.n = 100000;
       },
       -4},
  };
  for (const auto& c : casos) {
    LajeNaBorda f;
    c.prepara(*f.piso);
    calculaBordasLajes(*f.piso);
    EXPECT_FLOAT_EQ(f.l->comprimentoBorda[1][3], c.esperado) << c.nome;
  }
}

TEST(BordasLaje, LivreVenceQuandoAsDuasValem) {
  LajeNaBorda f;
  // A second slab above shares the bottom side 1 -> 2 of the first; both that
  // side and the free top side lie along edge 2.
  adicionaLaje(*f.piso, {{2, 4, 0}, {1, 0, 0}, {7, 0, -2}, {8, 4, -2}}, 0, 4, 2);
  f.l->dirYPos[1] = 1.0f;
  calculaBordasLajes(*f.piso);
  EXPECT_FLOAT_EQ(f.l->comprimentoBorda[1][1], 4);
  EXPECT_FLOAT_EQ(f.l->comprimentoBorda[1][3], -4);
  EXPECT_EQ(f.l->condicaoBorda[1], 2);
}

TEST(BordasLaje, AreaDeContornoEmL) {
  std::vector<No> l = {{1, 0, 0}, {2, 6, 0}, {3, 6, 2}, {4, 2, 2}, {5, 2, 5}, {6, 0, 5}};
  for (bool inverso : {false, true}) {
    auto piso = novoPiso();
    std::vector<No> nos(l);
    if (inverso) std::reverse(nos.begin(), nos.end());
    Laje& laje = adicionaLaje(*piso, nos, 0, 6, 5);
    calculaBordasLajes(*piso);
    EXPECT_FLOAT_EQ(laje.area, 18) << inverso;
    // 18 / 5 = 3.6 < 5: the larger span is lado2.
    EXPECT_FLOAT_EQ(laje.vaoMaior, 5);
    EXPECT_FLOAT_EQ(laje.vaoMenor, 3.6f);
  }
}

TEST(BordasLaje, LajeSemContornoAutomatico) {
  DuasLajes f;
  f.a->dirXPos[2] = 1.0f;
  f.b->dirXNeg[4] = 1.0f;
  f.b->contornoAutomatico = 0;
  for (int e = 0; e < 4; ++e) {
    f.b->condicaoBorda[e] = e % 2 ? 2 : 1;  // set by hand
    f.b->comprimentoBorda[e][4] = 9;
  }
  calculaBordasLajes(*f.piso);
  // Neither side counts as shared: B is not automatic, and B keeps the
  // conditions the engineer gave it.
  EXPECT_EQ(condicoes(*f.a), (Condicoes{0, 0, 0, 0}));
  EXPECT_EQ(condicoes(*f.b), (Condicoes{1, 2, 1, 2}));
  EXPECT_FLOAT_EQ(f.a->comprimentoBorda[0][2], 0);
  EXPECT_FLOAT_EQ(f.b->comprimentoBorda[2][4], 0);
  EXPECT_FLOAT_EQ(f.b->area, 16);
}

TEST(BordasLaje, LajeRemovidaFicaDeFora) {
  DuasLajes f;
  f.a->dirXPos[2] = 1.0f;
  f.b->dirXNeg[4] = 1.0f;
  f.b->xRotulo = f.b->yRotulo = 0;
  f.b->area = 77;
  f.b->condicaoBorda[0] = 1;
  f.b->comprimentoBorda[2][4] = 9;
  calculaBordasLajes(*f.piso);
  EXPECT_EQ(f.a->condicaoBorda[0], 0);
  EXPECT_FLOAT_EQ(f.b->area, 77);
  // Its edge values are still cleared, as for every slot.
  EXPECT_EQ(condicoes(*f.b), (Condicoes{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(f.b->comprimentoBorda[2][4], 0);
}

TEST(BordasLaje, LadoMenorZeroDaVaosZeroESemBordas) {
  DuasLajes f;
  f.a->lado2 = 0;
  f.a->dirYPos[2] = 1.0f;  // edge 2 goes with lado2
  calculaBordasLajes(*f.piso);
  EXPECT_FLOAT_EQ(f.a->area, 20);
  EXPECT_FLOAT_EQ(f.a->vaoMaior, 0);
  EXPECT_FLOAT_EQ(f.a->vaoMenor, 0);
  EXPECT_EQ(condicoes(*f.a), (Condicoes{0, 0, 0, 0}));
}

TEST(BordasLaje, ContagemDeContornoCorrompida) {
  for (int n : {0, 1, 20, 25, -3, 1000000}) {
    DuasLajes f;
    f.a->dirXPos[2] = 1.0f;
    f.b->dirXNeg[4] = 1.0f;
    f.b->nContorno = n;
    f.b->condicaoBorda[1] = 2;
    calculaBordasLajes(*f.piso);
    // B has no usable sides: nothing shared, nothing along its edges.
    EXPECT_EQ(f.a->condicaoBorda[0], 0) << n;
    EXPECT_EQ(condicoes(*f.b), (Condicoes{0, 0, 0, 0})) << n;
    EXPECT_FLOAT_EQ(f.b->area, 0) << n;
  }
  DuasLajes f;
  f.piso->lajes.n = 100000;  // a count past the table reads no further than it
  calculaBordasLajes(*f.piso);
  EXPECT_FLOAT_EQ(f.a->area, 20);
}
