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

// Beams on their axis, the line clicked.
struct Criacao : VigasTeste {
  // Through pillar points only.
  int reta(std::vector<XY> pontos) {
    std::vector<Clicado> cliques;
    for (XY p : pontos) cliques.push_back({p.x, p.y, kFontePilar});
    return vigaNoEixo(cliques);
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

namespace {

// Two horizontal beams between pillars: y 1.10 (P1 at (1, 1), P2 at (6, 1))
// and y 4.10 (P3 at (1, 4), P4 at (6, 4)); faces at +-6 cm.
struct DuasVigas : Criacao {
  DuasVigas() {
    pilar(1, 1);
    pilar(6, 1);
    pilar(1, 4);
    pilar(6, 4);
    reta({direita(1, 1), esquerda(6, 1)});
    reta({direita(1, 4), esquerda(6, 4)});
  }
  // A vertical beam at x 3.50 from the wall point (3.5, y0) up to the bottom
  // middle of a pillar at (3.4, 6).
  int vertical(double y0) {
    pilar(3.4, 6);
    ponto(3.5, y0);
    return vigaNoEixo({{3.5, y0}, {3.5, 6.0, kFontePilar}});
  }
};

}  // namespace

TEST(CriacaoViga, InicioAOitoCentimetrosDeOutraVigaApoiaNelaADozeFicaLivre) {
  struct Caso {
    double y0;
    bool apoiada;
  } casos[] = {{1.18, true}, {1.22, false}};
  for (const auto& k : casos) {
    DuasVigas t;
    // Only the lower beam matters: the new one starts between the two.
    const int v = t.vertical(k.y0);
    ASSERT_EQ(v, 3) << k.y0 << ::testing::PrintToString(t.mensagens());
    const Viga& nova = t.piso->vigas[v];
    const Viga& baixo = t.piso->vigas[1];
    if (!k.apoiada) {
      EXPECT_EQ(nova.inicioLivre, 1);
      EXPECT_EQ(nova.nVigasInicio, 0);
      EXPECT_EQ(baixo.nBarras, 1);
      continue;
    }
    EXPECT_EQ(nova.inicioLivre, 0);
    ASSERT_EQ(nova.nVigasInicio, 1);
    EXPECT_EQ(nova.vigasInicio[1], 1);
    // Cut at the lower beam's upper face (y 1.16).
    esperaXY(t.barra(v, 1).eixoIni, 3.5, 1.16);
    // The lower beam is split on the new axis: its node at x 3.50.
    ASSERT_EQ(baixo.nBarras, 2);
    esperaXY(t.barra(1, 1).eixoFim, 3.5, 1.1);
    esperaXY(t.barra(1, 2).eixoIni, 3.5, 1.1);
    esperaXY(t.barra(1, 1).face1Fim, 3.5, 1.16);
    EXPECT_EQ(t.barra(1, 1).nVigasFim, 1);
    EXPECT_EQ(t.barra(1, 1).vigasFim[1], v);
    EXPECT_EQ(t.barra(1, 2).vigasInicio[1], v);
  }
}

TEST(CriacaoViga, CruzandoDuasVigasDivideCadaUmaUmaVez) {
  DuasVigas t;
  // From below the lower beam (free start at y 0.5) up to the pillar at (3.4, 6).
  const int v = t.vertical(0.5);
  ASSERT_EQ(v, 3) << ::testing::PrintToString(t.mensagens());
  const Viga& nova = t.piso->vigas[v];
  ASSERT_EQ(nova.nBarras, 3);
  EXPECT_EQ(nova.inicioLivre, 1);
  EXPECT_EQ(nova.pilarFim, 5);
  // Split at each beam's faces: 1.04 / 1.16 and 4.04 / 4.16.
  EXPECT_NEAR(t.barra(v, 1).eixoFim.y, 1.04, 1e-9);
  EXPECT_NEAR(t.barra(v, 2).eixoIni.y, 1.16, 1e-9);
  EXPECT_NEAR(t.barra(v, 2).eixoFim.y, 4.04, 1e-9);
  EXPECT_NEAR(t.barra(v, 3).eixoIni.y, 4.16, 1e-9);
  EXPECT_EQ(t.barra(v, 1).vigasFim[1], 1);
  EXPECT_EQ(t.barra(v, 2).vigasFim[1], 2);
  for (int b : {1, 2}) {
    ASSERT_EQ(t.piso->vigas[b].nBarras, 2) << b;
    EXPECT_NEAR(t.barra(b, 1).eixoFim.x, 3.5, 1e-9) << b;
  }
}

TEST(CriacaoViga, BalancoLivreCruzadoPerdeAPontaCurta) {
  struct Caso {
    double ponta;  // x of the free end
    int barras;    // bars of the cantilever afterwards
  } casos[] = {{5.0, 1}, {14.0, 2}};  // a piece of 1 m is dropped, one of 10 m stays
  for (const auto& k : casos) {
    Criacao t;
    t.pilar(1, 1);
    t.ponto(k.ponta, 1.1);
    ASSERT_EQ(t.vigaNoEixo({{1.2, 1.1, kFontePilar}, {k.ponta, 1.1}}), 1);
    ASSERT_EQ(t.piso->vigas[1].fimLivre, 1);
    // A vertical beam across it at x 4.00, between two pillars.
    t.pilar(3.9, 3);
    t.pilar(3.9, -1);
    const int v = t.reta({{4.0, 3.0}, {4.0, -0.8}});
    ASSERT_EQ(v, 2) << ::testing::PrintToString(t.mensagens());
    const Viga& balanco = t.piso->vigas[1];
    ASSERT_EQ(balanco.nBarras, k.barras) << k.ponta;
    EXPECT_NEAR(t.barra(1, 1).eixoFim.x, 4.0, 1e-9);
    if (k.barras == 1) {
      EXPECT_EQ(balanco.fimLivre, 0);
      ASSERT_EQ(balanco.nVigasFim, 1);
      EXPECT_EQ(balanco.vigasFim[1], v);
      EXPECT_NEAR(balanco.xExtremos[4], 4.0, 1e-9);
    } else {
      EXPECT_EQ(balanco.fimLivre, 1);
      EXPECT_NEAR(t.barra(1, 2).eixoFim.x, 14.0, 1e-9);
    }
  }
}

TEST(CriacaoViga, ContinuacaoDeOutraVigaNaoACorta) {
  Criacao t;
  t.pilar(1, 1);
  t.pilar(8, 1);
  t.ponto(4.5, 1.1);
  ASSERT_EQ(t.vigaNoEixo({{1.2, 1.1, kFontePilar}, {4.5, 1.1}}), 1);
  // The second beam starts where the first ended and goes on to P2.
  ASSERT_EQ(t.vigaNoEixo({{4.5, 1.1}, {8.0, 1.1, kFontePilar}}), 2)
      << ::testing::PrintToString(t.mensagens());
  const Viga& segunda = t.piso->vigas[2];
  ASSERT_EQ(segunda.nVigasInicio, 1);
  EXPECT_EQ(segunda.vigasInicio[1], 1);
  esperaXY(t.barra(2, 1).eixoIni, 4.5, 1.1);  // not cut
  EXPECT_EQ(t.piso->vigas[1].nBarras, 1);
  EXPECT_NEAR(t.barra(1, 1).eixoFim.x, 4.5, 1e-9);
}

TEST(CriacaoViga, VigaEmArcoViraOitoCordasPorTrecho) {
  Criacao t;
  // The upper half of a circle of 2 m about (10, 5), its nine marks, and a
  // wall point at each end.
  *t.piso->arcos.adiciona() = Arco{10, 5, 2, 0, 180, 1};
  for (int j = 1; j <= 9; ++j) {
    const double a = (j - 1) * 180.0 / 8 * 6.2832 / 360;
    t.ponto(10 + 2 * std::cos(a), 5 + 2 * std::sin(a), 10, 1, j);
  }
  t.ponto(12, 5);
  t.ponto(8, 5);
  t.pilar(0, 0);
  t.abre();
  t.vigas.entrada.ladoFixacao = 3;
  ASSERT_TRUE(t.clica(12, 5, kFonteParede));
  ASSERT_TRUE(t.clica(10, 7, kFonteArco));
  EXPECT_EQ(t.desenho.fontePonto, kFonteParede);  // back to walls after an arc point
  ASSERT_TRUE(t.clica(8, 5, kFonteParede));
  const int v = t.cria();
  ASSERT_EQ(v, 1) << ::testing::PrintToString(t.mensagens());
  const Viga& viga = t.piso->vigas[v];
  ASSERT_EQ(viga.nBarras, 16);
  for (int k = 1; k <= 16; ++k) {
    const BarraViga& b = t.barra(v, k);
    // Every chord on the circle of the axis (radius 2), in order along it.
    EXPECT_NEAR(std::hypot(b.eixoIni.x - 10, b.eixoIni.y - 5), 2, 1e-6) << k;
    EXPECT_NEAR(std::hypot(b.eixoFim.x - 10, b.eixoFim.y - 5), 2, 1e-6) << k;
    EXPECT_EQ(b.tipoInicio, k == 1 ? 1 : 4) << k;
    EXPECT_EQ(b.tipoFim, k == 16 ? 1 : 4) << k;
    if (k > 1) esperaXY(b.eixoIni, t.barra(v, k - 1).eixoFim.x, t.barra(v, k - 1).eixoFim.y);
  }
  // The arc's ends, as the drawing's arc points place them (2 pi taken as 6.2832).
  EXPECT_NEAR(t.barra(v, 1).eixoIni.x, 12, 1e-4);
  EXPECT_NEAR(t.barra(v, 16).eixoFim.x, 8, 1e-4);
  EXPECT_NEAR(t.barra(v, 16).eixoFim.y, 5, 1e-4);
}

TEST(CriacaoViga, SemEspacoNaTabelaDeBarrasRecusaEPisoFicaComoEstava) {
  Criacao t;
  t.pilar(1, 1);
  t.pilar(4, 1);
  t.pilar(7, 1);
  // Room for the two bars of the path but not for the split at P2.
  t.piso->barras.n = 1199 - 1;
  EXPECT_EQ(t.reta({{1.2, 1.1}, {7.0, 1.1}}), 0);
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                               " Crítica da entrada de dados ",
                               " A viga não cabe nas tabelas (no máximo 59 barras por viga e 1199 "
                               "barras no piso): a viga não foi criada.")});
  EXPECT_EQ(t.piso->vigas.n, 0);
  EXPECT_EQ(t.piso->barras.n, 1199 - 1);
}

TEST(CriacaoViga, TrechoSemComprimentoERecusado) {
  // A plumb direction line at x 2: both points of the second span are put
  // on it and fall on the same place; the span is not sketched and the
  // beam is refused, nothing written.
  Criacao t;
  t.pilar(18, 13);
  t.ponto(2, 1);
  t.ponto(2, 5);
  t.ponto(3, 5);
  t.abre();
  t.vigas.entrada.ladoFixacao = 3;
  ASSERT_TRUE(t.clica(2, 1));
  ASSERT_TRUE(t.clica(2, 5));
  ASSERT_EQ(t.vigas.entrada.linhaDirecao, 1);
  ASSERT_TRUE(t.clica(3, 5));
  EXPECT_FALSE(t.vigas.entrada.pontos[3].esbocado);
  EXPECT_EQ(t.cria(), 0);
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                               " Crítica da entrada de dados ",
                               " A viga tem um trecho sem comprimento ou sem esboço: a viga não foi criada.")});
  EXPECT_EQ(t.piso->vigas.n, 0);
  EXPECT_EQ(t.piso->barras.n, 0);
}

TEST(CriacaoViga, PelaJuncaoDeDuasVigasUmNoComAsDuas) {
  Criacao t;
  t.pilar(1, 1);
  t.pilar(4.9, 4);
  t.ponto(5.0, 1.1);
  // A: from P1 to a free end at (5, 1.1); B: from A's end up to P2.
  ASSERT_EQ(t.vigaNoEixo({{1.2, 1.1, kFontePilar}, {5.0, 1.1}}), 1);
  ASSERT_EQ(t.vigaNoEixo({{5.0, 1.1}, {5.0, 4.0, kFontePilar}}), 2) << ::testing::PrintToString(t.mensagens());
  ASSERT_EQ(t.piso->vigas[2].nVigasInicio, 1);  // B starts on A
  // C: a diagonal through the corner where they meet.
  t.ponto(3.5, -0.4);
  t.ponto(6.5, 2.6);
  const int c = t.vigaNoEixo({{3.5, -0.4}, {6.5, 2.6}});
  ASSERT_EQ(c, 3) << ::testing::PrintToString(t.mensagens());
  const Viga& nova = t.piso->vigas[c];
  ASSERT_EQ(nova.nBarras, 2);
  const BarraViga& antes = t.barra(c, 1);
  ASSERT_EQ(antes.nVigasFim, 2);
  EXPECT_EQ(std::min(antes.vigasFim[1], antes.vigasFim[2]), 1);
  EXPECT_EQ(std::max(antes.vigasFim[1], antes.vigasFim[2]), 2);
  EXPECT_EQ(t.barra(c, 2).nVigasInicio, 2);
}
