// Slab capture on floors built through the real beam creation. The contours
// were worked out by hand: pillar centres lie 10 cm right of and above the
// pillar's lower-left corner, beam axes run through them, and a contour
// starts at its lower-left node and runs counter-clockwise.
#include "editor/slabs/captura_laje.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "editor/slabs/segmentos_laje.h"
#include "slabs/lajes_teste.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::string naoCapturada(const std::string& texto) {
  return mensagem(kTituloCapturaLajes, "Laje (" + texto + ") , não foi capturada no modo Automático.");
}

void esperaCanto(const Laje& l, int j, double x, double y) {
  EXPECT_NEAR(l.xContornoLaje[j], x, 1e-9) << "entrada " << j;
  EXPECT_NEAR(l.yContornoLaje[j], y, 1e-9) << "entrada " << j;
}

}  // namespace

TEST(CapturaLaje, RetanguloDeQuatroPilares) {
  struct Caso {
    double x2, y2;  // corner of the fourth pillar; the first at (1, 1)
    int orientacao;
    float lado1, lado2;
  } casos[] = {
      {6, 4, 0, 5, 3},  // wide
      {4, 6, 1, 5, 3},  // tall
      {5, 5, 1, 4, 4},  // square
  };
  for (const Caso& k : casos) {
    LajesTeste t;
    t.retangulo(1, 1, k.x2, k.y2);
    ASSERT_EQ(t.piso->vigas.n, 4) << ::testing::PrintToString(t.mensagens());
    ASSERT_TRUE(montaSegmentos(*t.piso));
    t.rotulo((1 + k.x2) / 2, (1 + k.y2) / 2, "SALA");
    const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
    ASSERT_EQ(r.criadas, 1) << k.x2 << ::testing::PrintToString(t.porta.registro);
    EXPECT_TRUE(r.falhas.empty());
    const Laje& l = t.piso->lajes[1];
    // Pillars 1 (lower left), 2 (lower right), 3 (upper left), 4 (upper right).
    EXPECT_THAT(nosDaLaje(l), ElementsAre(1, 2, 4, 3, 1)) << k.x2;
    EXPECT_EQ(l.nContorno, 5);
    EXPECT_EQ(l.nVertices, 4);
    EXPECT_THAT(std::vector<int>(l.vertice + 1, l.vertice + 5), ElementsAre(1, 2, 4, 3));
    const double xa = 1.1, ya = 1.1, xb = k.x2 + 0.1, yb = k.y2 + 0.1;
    esperaCanto(l, 1, xa, ya);
    esperaCanto(l, 2, xb, ya);
    esperaCanto(l, 3, xb, yb);
    esperaCanto(l, 4, xa, yb);
    esperaCanto(l, 5, xa, ya);
    EXPECT_EQ(l.orientacao, k.orientacao) << k.x2;
    EXPECT_NEAR(l.lado1, k.lado1, 1e-5);
    EXPECT_NEAR(l.lado2, k.lado2, 1e-5);
    // Edges right, up, left, down.
    EXPECT_FLOAT_EQ(l.dirXPos[1], 1);
    EXPECT_FLOAT_EQ(l.dirYPos[2], 1);
    EXPECT_FLOAT_EQ(l.dirXNeg[3], 1);
    EXPECT_FLOAT_EQ(l.dirYNeg[4], 1);
    EXPECT_FLOAT_EQ(l.dirYPos[1] + l.dirXNeg[1] + l.dirYNeg[1], 0);
    EXPECT_EQ(l.numero, 1);
    EXPECT_DOUBLE_EQ(l.xRotulo, (1 + k.x2) / 2);
    EXPECT_EQ(t.porta.registro.back(), "redraw");
  }
}

TEST(CapturaLaje, NovaLajeCopiaOPainelEUsaORotulo) {
  struct Caso {
    int tipo;
    std::string rotulo;
    int uso, revestimento, duasDirecoes;
    float nervura0, carga;
  } casos[] = {
      {2, "COZINHA", 2, 4, 0, 0, 7},
      {3, "QUARTO", 1, 4, 2, 30, 7},     // mixed: the ribbed values come along
      {4, "COBERTURA", 24, 1, 2, 0, 150},  // roof: its own lists and load
  };
  for (const Caso& k : casos) {
    LajesTeste t;
    t.retangulo(1, 1, 6, 4);
    montaSegmentos(*t.piso);
    t.rotulo(3.5, 2.5, k.rotulo);
    t.modelo.tipoLaje = k.tipo;
    t.modelo.duasDirecoes = 2;
    t.modelo.cargaAdicional = 7;
    t.modelo.nervura[0] = 30;
    t.modelo.paredeMista = 6;
    t.modelo.rebaixo = 2;
    ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 1);
    const Laje& l = t.piso->lajes[1];
    EXPECT_EQ(l.uso, k.uso) << k.rotulo;
    EXPECT_EQ(l.revestimento, k.revestimento) << k.rotulo;
    EXPECT_EQ(l.duasDirecoes, k.duasDirecoes) << k.rotulo;
    EXPECT_EQ(l.nervura[0], k.nervura0) << k.rotulo;
    EXPECT_EQ(l.cargaAdicional, k.carga) << k.rotulo;
    EXPECT_EQ(l.tipoLaje, k.tipo);
    EXPECT_EQ(l.rebaixo, 2);
    EXPECT_EQ(l.altura, 12);
    EXPECT_EQ(l.hContrapiso, 3);
    EXPECT_EQ(l.contornoAutomatico, 1);
  }
}

namespace {

// Two rooms by two rooms: pillars at x 1, 5, 9 and y 1, 4, 7 (numbered row
// by row from the bottom), three horizontal and three vertical beams, each
// through the middle pillar of its line.
struct QuatroSalas : LajesTeste {
  QuatroSalas() {
    for (double y : {1, 4, 7})
      for (double x : {1, 5, 9}) pilar(x, y);
    for (double y : {1, 4, 7}) vigaH(1, 9, y);
    for (double x : {1, 5, 9}) vigaV(x, 1, 7);
    montaSegmentos(*piso);
  }
};

}  // namespace

TEST(CapturaLaje, QuatroSalasAutomaticas) {
  QuatroSalas t;
  ASSERT_EQ(t.piso->vigas.n, 6) << ::testing::PrintToString(t.mensagens());
  t.rotulo(3.1, 2.6, "SALA");
  t.rotulo(7.1, 2.6, "COZINHA");
  t.rotulo(15, 12, "JARDIM");  // nothing around it
  t.rotulo(3.1, 5.6, "QUARTO");
  t.rotulo(7.1, 5.6, "BWC", kCamadaLajes + 1);  // another layer: no label
  t.rotulo(7.1, 5.6, "BANHEIRO");
  t.porta.registro.clear();
  const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
  ASSERT_EQ(r.criadas, 4) << ::testing::PrintToString(t.porta.registro);
  ASSERT_EQ(r.falhas.size(), 1u);
  EXPECT_EQ(r.falhas[0].rotulo, "JARDIM");
  EXPECT_EQ(r.falhas[0].motivo, kMotivoSemVigas);
  EXPECT_THAT(linhasRecusados(r), ElementsAre("Laje (JARDIM) : nenhuma viga em volta do rótulo"));
  EXPECT_THAT(t.porta.registro, ElementsAre(naoCapturada("JARDIM"), "redraw"));
  ASSERT_EQ(t.piso->lajes.n, 4);
  const std::vector<int> esperados[4] = {{1, 2, 5, 4, 1}, {2, 3, 6, 5, 2}, {4, 5, 8, 7, 4}, {5, 6, 9, 8, 5}};
  const int usos[4] = {1, 2, 1, 2};
  for (int i = 0; i < 4; ++i) {
    const Laje& l = t.piso->lajes[i + 1];
    EXPECT_THAT(nosDaLaje(l), ElementsAreArray(esperados[i])) << "laje " << i + 1;
    EXPECT_EQ(l.numero, i + 1);
    EXPECT_EQ(l.uso, usos[i]);
    EXPECT_EQ(l.nVertices, 4);
    // The first corner is the room's lower-left pillar; the centre pillar
    // (5) lies where the middle beams' axes cross.
    esperaCanto(l, 1, i % 2 ? 5.1 : 1.1, i < 2 ? 1.1 : 4.1);
    esperaCanto(l, 3, i % 2 ? 9.1 : 5.1, i < 2 ? 4.1 : 7.1);
    EXPECT_NEAR(l.lado1, 4, 1e-5);
    EXPECT_NEAR(l.lado2, 3, 1e-5);
    EXPECT_EQ(l.orientacao, 0);
  }
}

TEST(CapturaLaje, AutomaticaRecusadaComLajesPresentes) {
  QuatroSalas t;
  t.rotulo(3.1, 2.6, "SALA");
  ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 1);
  t.porta.registro.clear();
  const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
  EXPECT_TRUE(r.recusada);
  EXPECT_EQ(t.piso->lajes.n, 1);
  EXPECT_THAT(t.porta.registro,
              ElementsAre(mensagem(" Crítica da entrada de Lajes ", " Já existe Lajes criadas, Apague-as")));
  // Only removed slabs left: the capture runs and the slots are reused.
  t.piso->lajes[1].xRotulo = t.piso->lajes[1].yRotulo = 0;
  EXPECT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 1);
  EXPECT_EQ(t.piso->lajes.n, 1);
  EXPECT_TRUE(t.piso->lajes[1].presente());
}

TEST(InclusaoLaje, NumaSalaLivreENumaJaOcupada) {
  QuatroSalas t;
  t.rotulo(3.1, 2.6, "SALA");
  ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 1);
  const int textos = t.piso->textos.n;
  t.porta.registro.clear();
  // A free room: slot 2, the temporary label's usage (keyword 9), no text left behind.
  EXPECT_EQ(incluiLajeNoPonto(*t.piso, 7.0, 3.0, t.modelo, t.porta), 2);
  EXPECT_THAT(nosDaLaje(t.piso->lajes[2]), ElementsAre(2, 3, 6, 5, 2));
  EXPECT_EQ(t.piso->lajes[2].uso, 3);
  EXPECT_EQ(t.piso->textos.n, textos);
  EXPECT_THAT(t.porta.registro, ElementsAre("redraw"));
  // Inside the slab captured first: withdrawn.
  t.porta.registro.clear();
  EXPECT_EQ(incluiLajeNoPonto(*t.piso, 2.0, 2.0, t.modelo, t.porta), 0);
  EXPECT_EQ(t.piso->lajes.n, 2);
  EXPECT_FALSE(t.piso->lajes[3].presente());
  EXPECT_EQ(t.piso->textos.n, textos);
  EXPECT_THAT(t.porta.registro,
              ElementsAre(mensagem(" Crítica da inclusão de lajes ", " Já hexiste uma laje neste local."), "redraw"));
}

TEST(InclusaoLaje, ComATabelaDeTextosCheiaNadaSePerde) {
  QuatroSalas t;
  while (!t.piso->textos.cheia()) t.rotulo(0.5, 0.5, "X", 1);
  const Texto ultimo = t.piso->textos[t.piso->textos.n];
  EXPECT_EQ(incluiLajeNoPonto(*t.piso, 3.0, 3.0, t.modelo, t.porta), 1);
  EXPECT_EQ(t.piso->textos.n, t.piso->textos.capacidade);
  EXPECT_STREQ(t.piso->textos[t.piso->textos.n].texto, ultimo.texto);
  EXPECT_EQ(t.piso->lajes[1].uso, 3);
}

namespace {

// A rectangle 8 x 4 m (pillars 1 .. 4 at (1, 1), (9, 1), (1, 5), (9, 5))
// cut by beam 5 at x 5.1, from a free start below the rectangle to a free
// end above it: it crosses the bottom beam (1) and the top beam (2).
struct Juncoes : LajesTeste {
  Juncoes() {
    retangulo(1, 1, 9, 5);
    ponto(5.1, 0.5);
    ponto(5.1, 5.6);
    vigaNoEixo({{5.1, 0.5}, {5.1, 5.6}});
    montaSegmentos(*piso);
  }
};

}  // namespace

TEST(CapturaLaje, ContornosComJuncoes) {
  Juncoes t;
  ASSERT_EQ(t.piso->vigas.n, 5) << ::testing::PrintToString(t.mensagens());
  t.rotulo(3.1, 3.1, "SALA");
  t.rotulo(7.1, 3.1, "QUARTO");
  ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 2) << ::testing::PrintToString(t.porta.registro);
  // Junctions of beams 1 and 2 with beam 5, written vigaA * 1000 + vigaB.
  const Laje& esquerda = t.piso->lajes[1];
  EXPECT_THAT(nosDaLaje(esquerda), ElementsAre(1, 1005, 2005, 3, 1));
  esperaCanto(esquerda, 2, 5.1, 1.1);
  esperaCanto(esquerda, 3, 5.1, 5.1);
  const Laje& direita = t.piso->lajes[2];
  EXPECT_THAT(nosDaLaje(direita), ElementsAre(1005, 2, 4, 2005, 1005));
  esperaCanto(direita, 1, 5.1, 1.1);
  EXPECT_EQ(direita.orientacao, 1);  // 4 x 4 m
  EXPECT_NEAR(direita.lado1, 4, 1e-5);
}

namespace {

// Three sides of a rectangle: no beam between the two upper pillars.
struct SalaAberta : LajesTeste {
  SalaAberta() {
    pilar(1, 1);
    pilar(6, 1);
    pilar(1, 4);
    pilar(6, 4);
    vigaH(1, 6, 1);
    vigaV(1, 1, 4);
    vigaV(6, 1, 4);
    retangulo(10, 1, 14, 4);  // a closed room beside it
    montaSegmentos(*piso);
  }
};

}  // namespace

// Both chain ends run out of spans without meeting: the passes that would go
// on forever give up for that label.
TEST(CapturaLaje, ContornoQueNaoFechaDesiste) {
  SalaAberta t;
  t.rotulo(3.5, 2.5, "SALA");
  t.rotulo(12, 2.5, "QUARTO");
  t.porta.registro.clear();
  const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
  EXPECT_EQ(r.criadas, 1);
  ASSERT_EQ(r.falhas.size(), 1u);
  EXPECT_EQ(r.falhas[0].motivo, kMotivoNaoFechou);
  EXPECT_THAT(t.porta.registro, ElementsAre("redraw"));
  EXPECT_EQ(t.piso->lajes[1].xRotulo, 12);

  t.porta.registro.clear();
  EXPECT_EQ(incluiLajeNoPonto(*t.piso, 3.5, 2.5, t.modelo, t.porta), 0);
  EXPECT_EQ(t.piso->lajes.n, 1);
  EXPECT_THAT(t.porta.registro,
              ElementsAre(mensagem(" Crítica da Inclusão de Lajes ", " Selecione novamente a Laje"), "redraw"));
}

// A room whose lower side rests on n pillars: with the two upper corners,
// 18 nodes make a slab, 21 do not; the room beside it is captured anyway.
TEST(CapturaLaje, ContornoNoLimiteDeNos) {
  for (int n : {16, 19}) {
    LajesTeste t;
    for (int x = 1; x <= n; ++x) t.pilar(x, 1);
    t.pilar(1, 4);
    t.pilar(n, 4);
    t.vigaH(1, n, 1);
    t.vigaH(1, n, 4);
    t.vigaV(1, 1, 4);
    t.vigaV(n, 1, 4);
    t.retangulo(1, 8, 5, 12);
    montaSegmentos(*t.piso);
    ASSERT_EQ(t.piso->vigas.n, 8) << ::testing::PrintToString(t.mensagens());
    t.rotulo(n / 2 + 0.5, 2.5, "GARAGEM");
    t.rotulo(3, 10, "SALA");
    t.porta.registro.clear();
    const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
    if (n == 16) {
      EXPECT_EQ(r.criadas, 2) << ::testing::PrintToString(t.porta.registro);
      const Laje& l = t.piso->lajes[1];
      EXPECT_EQ(l.nContorno, 19);
      EXPECT_EQ(l.nVertices, 4);
      EXPECT_EQ(l.no[1], 1);
      EXPECT_EQ(l.no[19], 1);
      EXPECT_NEAR(l.lado1, 15, 1e-5);
      continue;
    }
    EXPECT_EQ(r.criadas, 1);
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_EQ(r.falhas[0].motivo, kMotivoNosDemais);
    EXPECT_THAT(t.porta.registro,
                ElementsAre(mensagem(kTituloCapturaLajes, "Laje (GARAGEM) , não foi capturada: contorno com mais de 18 nós."),
                            "redraw"));
    EXPECT_EQ(t.piso->lajes[1].xRotulo, 3);
  }
}

TEST(CapturaLaje, TabelaDeLajesCheia) {
  QuatroSalas t;
  // The automatic capture makes no check for repeats: 203 labels in four rooms.
  for (int i = 0; i < 203; ++i) t.rotulo(3.1 + 4 * (i % 2), 2.6 + 3 * (i / 2 % 2), "L" + std::to_string(i + 1));
  t.porta.registro.clear();
  const ResultadoCaptura r = capturaAutomatica(*t.piso, t.modelo, t.porta);
  EXPECT_EQ(r.criadas, 201);
  EXPECT_EQ(t.piso->lajes.n, 201);
  ASSERT_EQ(r.falhas.size(), 2u);
  EXPECT_EQ(r.falhas[0].rotulo, "L202");
  EXPECT_EQ(r.falhas[1].motivo, kMotivoTabelaCheia);
  // One message for the whole capture.
  EXPECT_THAT(t.porta.registro,
              ElementsAre(mensagem(kTituloCapturaLajes, "Laje (L202) , não foi capturada: tabela de lajes cheia (201 lajes)."),
                          "redraw"));
  // Inclusion with the table full: the message, nothing added.
  t.porta.registro.clear();
  EXPECT_EQ(incluiLajeNoPonto(*t.piso, 3, 3, t.modelo, t.porta), 0);
  EXPECT_EQ(t.piso->lajes.n, 201);
  EXPECT_EQ(t.porta.registro.size(), 2u);
}

namespace {

// Two rooms below, two above; the upper ones are split by a beam that rests
// on the middle beam and on the upper one (a junction at each end), away
// from the pillar that splits the lower ones. Pillars 1-3 on the lower
// row, 4-6 on the middle one, 7-8 at the upper corners; beams: 1 lower,
// 2 middle, 3 upper, 4 left, 5 right, 6 between the lower rooms, 7 the
// one between the upper rooms.
struct SalasDesencontradas : LajesTeste {
  SalasDesencontradas() {
    for (double y : {1.0, 4.0})
      for (double x : {1.0, 5.0, 9.0}) pilar(x, y);
    pilar(1, 7);
    pilar(9, 7);
    vigaH(1, 9, 1);
    vigaH(1, 9, 4);
    vigaH(1, 9, 7);
    vigaV(1, 1, 7);
    vigaV(9, 1, 7);
    vigaV(5, 1, 4);
    ponto(3.1, 4.1);
    ponto(3.1, 7.1);
    vigaNoEixo({{3.1, 4.1}, {3.1, 7.1}});
    montaSegmentos(*piso);
  }
};

}  // namespace

// The label right of the splitting beam: its seeds leave the chain ends at
// the junction on the middle beam (2007) and at pillar 5, one span apart.
// That span closes the room; going on along single ways first would wrap
// the lower-left room into it as well.
TEST(CapturaLaje, PontasVizinhasFechamAntesDeSeguir) {
  SalasDesencontradas t;
  ASSERT_EQ(t.piso->vigas.n, 7) << ::testing::PrintToString(t.mensagens());
  t.rotulo(6, 5.5, "QUARTO 2");
  t.rotulo(2, 5.5, "QUARTO 1");
  t.rotulo(3, 2.5, "SALA");
  t.rotulo(7, 2.5, "COZINHA");
  t.porta.registro.clear();
  ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 4) << ::testing::PrintToString(t.porta.registro);
  const std::vector<int> esperados[4] = {{2007, 5, 6, 8, 3007, 2007}, {4, 2007, 3007, 7, 4}, {1, 2, 5, 2007, 4, 1},
                                         {2, 3, 6, 5, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_THAT(nosDaLaje(t.piso->lajes[i + 1]), ElementsAreArray(esperados[i])) << "laje " << i + 1;
  const Laje& quarto2 = t.piso->lajes[1];
  EXPECT_EQ(quarto2.nVertices, 4);
  esperaCanto(quarto2, 1, 3.1, 4.1);
  EXPECT_NEAR(quarto2.lado1, 6, 1e-5);
  EXPECT_NEAR(quarto2.lado2, 3, 1e-5);
}

// A label near the left side of a wide room: the two nearest crossings of
// its horizontal line both lie on its left (the room's left beam and the
// next room's left beam). The seeds are the nearest crossing on each side,
// so the slab is the room around the label, not the room beside it.
TEST(CapturaLaje, SementesUmaDeCadaLadoDoRotulo) {
  LajesTeste t;
  for (double y : {1.0, 4.0})
    for (double x : {1.0, 5.0, 12.0}) t.pilar(x, y);
  t.vigaH(1, 12, 1);
  t.vigaH(1, 12, 4);
  t.vigaV(1, 1, 4);
  t.vigaV(5, 1, 4);
  t.vigaV(12, 1, 4);
  montaSegmentos(*t.piso);
  ASSERT_EQ(t.piso->vigas.n, 5) << ::testing::PrintToString(t.mensagens());
  t.rotulo(6, 2.6, "GARAGEM");
  t.rotulo(3, 2.6, "SALA");
  ASSERT_EQ(capturaAutomatica(*t.piso, t.modelo, t.porta).criadas, 2) << ::testing::PrintToString(t.porta.registro);
  EXPECT_THAT(nosDaLaje(t.piso->lajes[1]), ElementsAre(2, 3, 6, 5, 2));
  EXPECT_THAT(nosDaLaje(t.piso->lajes[2]), ElementsAre(1, 2, 5, 4, 1));
}
