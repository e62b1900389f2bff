// Capturing the pillars of the architecture's pillars layer.
#include "editor/pillars/captura_pilares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "pillars/editor_teste.h"

namespace {

// The layer is number 2 because layers() appends "0" first and "PILAR" second, and the tables
// count from 1.
constexpr int kLayerPilar = 2;

// Layers "0" and "PILAR" (the pillars layer), both shown and free.
void layers(Piso& piso) {
  std::strcpy(piso.layers.adiciona()->nome, "0");
  std::strcpy(piso.layers.adiciona()->nome, "PILAR");
  // Both layers are made visible and unlocked, so each case below needs to spoil only the one
  // state it checks.
  for (int i = 1; i <= 2; ++i) {
    piso.layers[i].visivel = 1;
    piso.layers[i].bloqueado = 0;
  }
  piso.cabecalho.layerPilar = kLayerPilar;
}

void polilinha(Piso& piso, const std::vector<XY>& v, int layer = kLayerPilar) {
  // A polyline's vertices follow straight after the previous polyline's in ladosPoli. For example,
  // a first polyline of 4 vertices takes slots 1 to 4, and the next one starts at 5.
  int primeiro = 1;
  if (piso.polilinhas.n > 0) {
    const Polilinha& ultima = piso.polilinhas[piso.polilinhas.n];
    primeiro = ultima.primeiroVertice + ultima.nVertices;
  }
  *piso.polilinhas.adiciona() = Polilinha{int(v.size()), primeiro, 0, layer};
  // The vertex slot is the first slot plus k, in drawing order, so the capture sees the corners in
  // the order given.
  for (std::size_t k = 0; k < v.size(); ++k) piso.ladosPoli[primeiro + k] = {v[k].x, v[k].y};
}

void circulo(Piso& piso, double x, double y, double r, int layer = kLayerPilar) {
  *piso.circulos.adiciona() = Circulo{x, y, r, layer};
}

// A regular outline of n corners around (x, y).
std::vector<XY> contorno(int n, double x, double y) {
  std::vector<XY> v;
  for (int k = 0; k < n; ++k)
    v.push_back({x + 0.3 * std::cos(2 * M_PI * k / n), y + 0.3 * std::sin(2 * M_PI * k / n)});
  return v;
}

struct Captura : EditorTeste {
  // Every case starts from the two layers and a drawing marked as loaded.
  Captura() {
    layers(*piso);
    obra.desenhoCarregado = 1;
  }
  RespostaPilar captura(bool aparente = false) {
    // The exposed-concrete flag decides whether the capture strips the plaster from the drawn
    // outline.
    campos.concretoAparente = aparente;
    return capturaPilares(ctx, campos);
  }
};

void esperaCantos(const Pilar& p, const std::vector<XY>& cantos, double tol = 1e-9) {
  // Vertices 1 to 4 must match the expected corners. The corner fields must copy the vertices
  // exactly, and odd outline slots hold the corners. The even slot's y is the middle of side k to
  // k+1, and k % 4 closes the fourth side back to corner 1.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(p.xVertice[k], cantos[k - 1].x, tol) << k;
    EXPECT_NEAR(p.yVertice[k], cantos[k - 1].y, tol) << k;
    EXPECT_EQ(p.xCanto[k], p.xVertice[k]) << k;
    EXPECT_EQ(p.yCanto[k], p.yVertice[k]) << k;
    EXPECT_NEAR(p.xContorno[2 * k - 1], cantos[k - 1].x, tol) << k;
    EXPECT_NEAR(p.yContorno[2 * k], (cantos[k - 1].y + cantos[k % 4].y) / 2, tol) << k;
  }
}

}  // namespace

TEST(CapturaPilares, AxisParallelRectangles) {
  struct Caso {
    std::vector<XY> desenho;
    bool aparente;
    float bw, h;
    std::vector<XY> cantos;
  };
  // Without exposed concrete, 1.5 cm comes off every side. A drawn 20 x 50 becomes bw 17 and h 47,
  // and corner (1.0, 1.5) becomes (1.015, 1.485). With exposed concrete the drawn 20 x 50 and its
  // corners are kept. The 30 x 30 square becomes 27 x 27, and its corner 1 lands on the inset of
  // the second drawn point.
  const Caso casos[] = {
      {{{1.0, 1.5}, {1.2, 1.5}, {1.2, 1.0}, {1.0, 1.0}},
       false, 17, 47,
       {{1.015, 1.485}, {1.185, 1.485}, {1.185, 1.015}, {1.015, 1.015}}},
      // Drawn from its long side: renumbered so that side 1-2 is bw.
      {{{1.0, 1.5}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 1.5}},
       false, 17, 47,
       {{1.015, 1.015}, {1.185, 1.015}, {1.185, 1.485}, {1.015, 1.485}}},
      {{{1.0, 1.5}, {1.2, 1.5}, {1.2, 1.0}, {1.0, 1.0}},
       true, 20, 50,
       {{1.0, 1.5}, {1.2, 1.5}, {1.2, 1.0}, {1.0, 1.0}}},
      // Counter-clockwise from the bottom-left; a square keeps bw = h.
      {{{3, 3}, {3.3, 3}, {3.3, 3.3}, {3, 3.3}},
       false, 27, 27,
       {{3.285, 3.015}, {3.285, 3.285}, {3.015, 3.285}, {3.015, 3.015}}},
  };
  for (const Caso& c : casos) {
    Captura t;
    polilinha(*t.piso, c.desenho);
    t.captura(c.aparente);
    ASSERT_EQ(t.piso->pilares.n, 1);
    const Pilar& p = t.piso->pilares[1];
    // A captured rectangle has shape 1, fixing point 1, pilarContinuo 1, mark 88 and no load. Its
    // nickname is its capture order, so the only pillar gets 1.
    EXPECT_EQ(p.forma, 1);
    EXPECT_EQ(p.nCantos, 4);
    EXPECT_EQ(p.pontoFixacao, 1);
    EXPECT_EQ(p.apelido, 1);
    EXPECT_EQ(p.pilarContinuo, 1);
    EXPECT_EQ(p.marca, 88);
    EXPECT_EQ(p.cargaPonto, 0);
    EXPECT_EQ(p.bw, c.bw);
    EXPECT_EQ(p.h, c.h);
    esperaCantos(p, c.cantos);
  }
}

TEST(CapturaPilares, TurnedRectanglesLoseThePlasterAlongTheirOwnAxes) {
  // A 20 x 50 rectangle turned 30 degrees about (5, 5), its first side
  // drawn up-right (short side first) or down-right (long side first).
  const double a = 0.1, b = 0.25;
  // u runs along the turned 20 cm side and v along the 50 cm side. canto scales each by a sign and
  // a half-length, where a and b are the half-sides in metres.
  const XY u{std::cos(M_PI / 6), std::sin(M_PI / 6)}, v{-u.y, u.x};
  auto canto = [&](double su, double sv, double ra, double rb) {
    return XY{5 + su * ra * u.x + sv * rb * v.x, 5 + su * ra * u.y + sv * rb * v.y};
  };
  const std::vector<std::vector<XY>> desenhos = {
      {canto(-1, -1, a, b), canto(1, -1, a, b), canto(1, 1, a, b), canto(-1, 1, a, b)},
      {canto(-1, 1, a, b), canto(-1, -1, a, b), canto(1, -1, a, b), canto(1, 1, a, b)},
  };
  // The inner corners come from half-sides shortened by 0.015 along u and v. The plaster must
  // therefore be removed along the rectangle's own axes rather than along x and y.
  const XY internos[4] = {canto(-1, -1, a - 0.015, b - 0.015), canto(1, -1, a - 0.015, b - 0.015),
                          canto(1, 1, a - 0.015, b - 0.015), canto(-1, 1, a - 0.015, b - 0.015)};
  for (const auto& desenho : desenhos) {
    Captura t;
    polilinha(*t.piso, desenho);
    t.captura();
    const Pilar& p = t.piso->pilares[1];
    EXPECT_NEAR(p.bw, 17, 0.2);
    EXPECT_NEAR(p.h, 47, 0.2);
    // Side 1-2 is the short one.
    EXPECT_NEAR(std::hypot(p.xVertice[2] - p.xVertice[1], p.yVertice[2] - p.yVertice[1]), 0.17,
                0.002);
    // The corner numbering is left open here, so each inner corner only needs some vertex within 2
    // mm of it.
    for (const XY& e : internos) {
      bool achou = false;
      for (int k = 1; k <= 4; ++k)
        achou |= std::hypot(p.xVertice[k] - e.x, p.yVertice[k] - e.y) <= 0.002;
      EXPECT_TRUE(achou) << e.x << "," << e.y;
    }
  }
}

TEST(CapturaPilares, Circles) {
  for (bool aparente : {false, true}) {
    Captura t;
    circulo(*t.piso, 4, 6, 0.15);
    t.captura(aparente);
    ASSERT_EQ(t.piso->pilares.n, 1);
    const Pilar& p = t.piso->pilares[1];
    // The circle of radius 0.15 loses 1.5 cm of plaster unless the concrete is exposed, leaving
    // 0.135 (bw 27) instead of 0.15 (bw 30). d is the offset of the diagonal outline points.
    const double r = aparente ? 0.15 : 0.135, d = r / std::sqrt(2.0);
    EXPECT_EQ(p.forma, 5);
    EXPECT_EQ(p.nCantos, 0);
    EXPECT_EQ(p.bw, aparente ? 30 : 27);
    EXPECT_EQ(p.h, 0);
    EXPECT_EQ(p.apelido, 1);
    EXPECT_EQ(p.pontoFixacao, 0);
    // The centre is stored as vertex 1. Outline point 1 is south of it, point 2 south-east and
    // point 7 west, and corner 3 is the north-west diagonal point.
    EXPECT_EQ(p.xVertice[1], 4);
    EXPECT_EQ(p.yVertice[1], 6);
    EXPECT_NEAR(p.yContorno[1], 6 - r, 1e-12);
    EXPECT_NEAR(p.xContorno[2], 4 + d, 1e-12);
    EXPECT_NEAR(p.xContorno[7], 4 - r, 1e-12);
    EXPECT_NEAR(p.xCanto[3], 4 - d, 1e-12);
    EXPECT_NEAR(p.yCanto[3], 6 + d, 1e-12);
  }
}

TEST(CapturaPilares, ShapesAndOtherCornerCountsTakeNumbersInOrder) {
  struct Caso {
    int cantos;
    int forma;
    int nCantos;  // stored corner count
  };
  // Outlines of 6, 8 or 12 corners get shapes 2, 3 and 4 and keep their corner count. Counts of 3,
  // 5 and 7 get shape 0 and still keep their count. A 13-corner outline gets shape 0 with a count
  // of 0.
  const Caso casos[] = {
      {6, 2, 6}, {8, 3, 8}, {12, 4, 12}, {3, 0, 3}, {5, 0, 5}, {7, 0, 7}, {13, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cantos);
    Captura t;
    // The circle is added before the polylines but is still numbered last (pillar 3).
    circulo(*t.piso, 9, 9, 0.2);  // circles come after every polyline
    const std::vector<XY> v = contorno(c.cantos, 2, 2);
    polilinha(*t.piso, v);
    polilinha(*t.piso, {{5, 5}, {5.2, 5}, {5.2, 4.8}, {5, 4.8}});
    // This square sits on layer 1, not the pillars layer, so it is skipped and only 3 pillars
    // result.
    polilinha(*t.piso, {{7, 7}, {7.2, 7}, {7.2, 6.8}, {7, 6.8}}, 1);  // another layer
    const RespostaPilar r = t.captura();
    ASSERT_EQ(t.piso->pilares.n, 3);
    const Pilar& p = t.piso->pilares[1];
    EXPECT_EQ(p.forma, c.forma);
    EXPECT_EQ(p.nCantos, c.nCantos);
    EXPECT_EQ(p.bw, 0);
    EXPECT_EQ(p.apelido, 1);
    EXPECT_EQ(p.marca, 88);
    // Pillar 1 has bw 0 and presente() false in every case, whether its shape is recognised or
    // not.
    EXPECT_FALSE(p.presente());
    for (int k = 1; k <= c.nCantos; ++k) {
      EXPECT_EQ(p.xVertice[k], v[k - 1].x);
      EXPECT_EQ(p.yVertice[k], v[k - 1].y);
    }
    // Vertex slots beyond the stored count stay zero. In the 13-corner case every slot from 1 to
    // 12 is zero.
    for (int k = c.nCantos + 1; k <= 12; ++k) EXPECT_EQ(p.xVertice[k], 0);
    EXPECT_EQ(p.xContorno[1], 0);  // shaped pillars have no outline points
    EXPECT_EQ(t.piso->pilares[2].forma, 1);
    EXPECT_EQ(t.piso->pilares[2].apelido, 2);
    EXPECT_EQ(t.piso->pilares[3].forma, 5);
    EXPECT_EQ(t.piso->pilares[3].apelido, 3);
    // A recognised shape counts among the 3 captured and among the pillars without dimensions. An
    // unrecognised outline is left out of the count and reported as having taken an empty number.
    if (c.forma != 0) {
      EXPECT_EQ(r.prompt, "Pilares capturados: 3, dos quais 1 com forma de 6, 8 ou 12 cantos, "
                          "sem dimensões.");
    } else {
      EXPECT_EQ(r.prompt, "Pilares capturados: 2, dos quais 0 com forma de 6, 8 ou 12 cantos, "
                          "sem dimensões. 1 contorno de outra forma ocupou um número vazio.");
    }
    // A capture asks for a redraw, shows the unsaved mark and sets the floor's unsaved flag.
    EXPECT_TRUE(r.redesenhar);
    EXPECT_TRUE(r.mostraNaoSalvo);
    EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
  }
}

TEST(CapturaPilares, OnlyAVisibleFreePillarsLayerIsRead) {
  struct Caso {
    int layerPilar, visivel, bloqueado;
    const char* prompt;
  };
  // Layer 0, or a number beyond the two layers, means no pillars layer was found. A hidden or
  // locked layer gets its own prompt. In every case nothing is captured and no message box
  // appears.
  const Caso casos[] = {
      {0, 1, 0, "Pilares capturados: 0. Nenhum layer de pilares foi reconhecido no desenho."},
      {7, 1, 0, "Pilares capturados: 0. Nenhum layer de pilares foi reconhecido no desenho."},
      {kLayerPilar, 0, 0, "Pilares capturados: 0. O layer dos pilares está oculto."},
      {kLayerPilar, 1, 1, "Pilares capturados: 0. O layer dos pilares está bloqueado."},
  };
  for (const Caso& c : casos) {
    Captura t;
    polilinha(*t.piso, {{1, 1}, {1.2, 1}, {1.2, 0.8}, {1, 0.8}});
    circulo(*t.piso, 3, 3, 0.1);
    t.piso->cabecalho.layerPilar = c.layerPilar;
    t.piso->layers[kLayerPilar].visivel = c.visivel;
    t.piso->layers[kLayerPilar].bloqueado = c.bloqueado;
    EXPECT_EQ(t.captura().prompt, c.prompt);
    EXPECT_EQ(t.piso->pilares.n, 0);
    EXPECT_TRUE(t.mensagens().empty());
  }
}

TEST(CapturaPilares, RefusedWhilePillarsExistOrWhenTheyWouldNotFit) {
  {
    Captura t;
    polilinha(*t.piso, {{1, 1}, {1.2, 1}, {1.2, 0.8}, {1, 0.8}});
    // Only the count is set, with no pillar in the slot. That count alone is enough for the
    // capture to refuse with a message and no prompt. It leaves the include mode on and the floor
    // unmarked.
    t.piso->pilares.n = 1;  // an empty slot still counts
    t.comandos.modoIncluiPilar = 1;
    const RespostaPilar r = t.captura();
    EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                                 " Crítica da entrada de Pilares ",
                                 "Já há Pilares no Projeto, apague-os.")});
    EXPECT_FALSE(r.prompt.has_value());
    EXPECT_EQ(t.piso->pilares.n, 1);
    EXPECT_EQ(t.comandos.modoIncluiPilar, 1);
    EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
  }
  {
    Captura t;
    // 202 circles exceed the 201-pillar table, so the whole capture is refused and not even the
    // first 201 are kept.
    for (int i = 0; i < 202; ++i) circulo(*t.piso, 1 + i * 0.5, 1, 0.1);
    t.captura();
    EXPECT_EQ(t.mensagens(),
              std::vector<std::string>{mensagem(" Crítica da entrada de Pilares ",
                                                " O layer dos pilares tem 202 contornos e a "
                                                "tabela comporta 201 pilares: nada foi "
                                                "capturado.")});
    EXPECT_EQ(t.piso->pilares.n, 0);
  }
  {
    Captura t;
    // Exactly 201 circles fit. A successful capture also turns off both the include and remove
    // modes.
    for (int i = 0; i < 201; ++i) circulo(*t.piso, 1 + i * 0.5, 1, 0.1);
    t.comandos.modoIncluiPilar = t.comandos.modoRetiraPilar = 1;
    t.captura();
    EXPECT_EQ(t.piso->pilares.n, 201);
    EXPECT_EQ(t.comandos.modoIncluiPilar, 0);
    EXPECT_EQ(t.comandos.modoRetiraPilar, 0);
  }
}

TEST(CapturaPilares, ShapedPillarsAreDrawnAsTheirOutline) {
  Captura t;
  const std::vector<XY> v = contorno(8, 5, 5);
  polilinha(*t.piso, v);
  t.captura();
  // With the polylines dropped, every stroke left must come from the captured pillar.
  t.piso->polilinhas.n = 0;  // only the pillar is left to draw the outline
  t.tela.registro.clear();
  ASSERT_TRUE(Redesenha(t.tela, *t.piso, t.obra, t.vista, t.cores, t.desenho));
  // Each of the 8 sides, including the closing one from corner 8 back to corner 1, must be drawn
  // exactly once. The expected text is built with the same world-to-pixel conversions the redraw
  // uses.
  for (int k = 0; k < 8; ++k) {
    const XY a = v[k], b = v[(k + 1) % 8];
    char s[128];
    std::snprintf(s, sizeof s, "linha %d,%d %d,%d", MundoParaTelaX(t.vista, a.x),
                  MundoParaTelaY(t.vista, a.y), MundoParaTelaX(t.vista, b.x),
                  MundoParaTelaY(t.vista, b.y));
    EXPECT_EQ(t.tela.conta(s), 1) << s;
  }
}
