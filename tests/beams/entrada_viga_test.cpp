// The beam panel and the entry of a beam's path: the tool's refusals, the
// point sources, the room of the path, the undo, and the sketch.
#include <gtest/gtest.h>

#include <cmath>

#include "beams/vigas_teste.h"

namespace {

// Drives beam entry through the VigasTeste fixture: abrePainelVigas checks the floor before the
// panel opens, incluirViga arms inclusion, and each click adds a point to t.vigas.entrada, whose
// spans are sketched as bars in the floor's bar table and read back through barraEsboco. Every
// test builds a fresh fixture, so messages, points and tables never carry over. Refused clicks
// must leave the point count, references and tables as they were, and the undo and direction
// buttons depend on whether a point already exists.
const std::string kCritica = " Crítica da entrada de dados ";

// Looks up the floor bar that barraDoTrecho maps to span k and reads it straight from the register
// array, so k must name a span already sketched.
const BarraViga& barraEsboco(const VigasTeste& t, int k) {
  return t.piso->barras.reg[barraDoTrecho(*t.piso, k)];
}

}  // namespace

// Each case breaks its own condition and also the one checked after it, so the expected message
// proves the order: foundation floor, then scaling, then base point, then pillars.
TEST(EntradaViga, FerramentaRecusaNaOrdem) {
  struct Caso {
    const char* texto;
    void (*prepara)(VigasTeste&);
  } casos[] = {
      {" No Piso Fundação não tem Vigas",
       [](VigasTeste& t) { t.obra.pisoAtivo = t.obra.nPisos; t.piso->cabecalho.arquiteturaEscalonada = 0; }},
      {" Arquitetuna ainda não foi escalonada",
       [](VigasTeste& t) { t.piso->cabecalho.arquiteturaEscalonada = 0; t.piso->cabecalho.pontoBaseInformado = 0; }},
      {" Ponto Base não informado", [](VigasTeste& t) { t.piso->cabecalho.pontoBaseInformado = 0; }},
      {" Primeiro lance os Pilares", [](VigasTeste&) {}},
  };
  for (const auto& c : casos) {
    VigasTeste t;
    c.prepara(t);
    const RespostaViga r = abrePainelVigas(t.ctx, 1, 1);
    EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kCritica, c.texto)});
    EXPECT_FALSE(r.painel.has_value()) << c.texto;
  }
  // One pillar is enough for every check to pass and the panel to open.
  VigasTeste t;
  t.pilar(1, 1);
  const RespostaViga r = abrePainelVigas(t.ctx, 1, 1);
  EXPECT_TRUE(t.mensagens().empty());
  EXPECT_EQ(r.painel, true);
  EXPECT_EQ(r.prompt, "Incluir , Alterar, Apagar Vigas.");
  EXPECT_EQ(r.alturaParede, "280");  // the floor's 2.80 m
  const RespostaViga inclui = incluirViga(t.ctx);
  EXPECT_EQ(t.comandos.modoIncluiViga, 1);
  EXPECT_EQ(inclui.prompt, "Selecione a parede onde inicia a viga.");
}

TEST(EntradaViga, PontoDePilarDiretoOuComoReferencia) {
  for (int direto : {1, 0}) {
    VigasTeste t;
    t.pilar(1, 1);
    t.abre();
    t.vigas.entrada.pilarDireto = direto;
    const int pontos = t.piso->pontos.n;
    ASSERT_TRUE(t.clica(1.19, 1.12, kFontePilar));  // nearest outline point: right middle (1.20, 1.10)
    const PontoEntrada& p = t.vigas.entrada.pontos[1];
    EXPECT_DOUBLE_EQ(p.x, 1.2);
    EXPECT_DOUBLE_EQ(p.y, 1.1);
    EXPECT_EQ(p.origem, 2);
    // Direct entry stores the point as a new floor point (type 1, layer 999). Otherwise no floor
    // point is added, and the click is kept as a reference to pillar 1's outline point 4.
    if (direto) {
      EXPECT_EQ(p.tipo, 1);
      ASSERT_EQ(t.piso->pontos.n, pontos + 1);
      const Ponto& novo = t.piso->pontos[t.piso->pontos.n];
      EXPECT_EQ(novo.tipo, 1);
      EXPECT_EQ(novo.layer, 999);
      EXPECT_EQ(t.vigas.entrada.nReferencias, 0);
    } else {
      EXPECT_EQ(p.tipo, 2);
      EXPECT_EQ(t.piso->pontos.n, pontos);
      ASSERT_EQ(t.vigas.entrada.nReferencias, 1);
      EXPECT_EQ(t.vigas.entrada.referencias[1].pilar, 1);
      EXPECT_EQ(t.vigas.entrada.referencias[1].ponto, 4);
    }
  }
}

TEST(EntradaViga, RecusasDoPontoNaoMudamNada) {
  VigasTeste t;
  t.pilar(1, 1);
  t.ponto(5, 5);
  t.abre();
  // Nothing within reach of the click.
  EXPECT_FALSE(t.clica(10, 10, kFontePilar));
  EXPECT_FALSE(t.clica(10, 10, kFonteParede));
  EXPECT_EQ(t.mensagens(), (std::vector<std::string>{mensagem(kCritica, " Ponto não encontrado"),
                                                      mensagem(kCritica, " Ponto não encontrado")}));
  // The same point twice.
  ASSERT_TRUE(t.clica(5, 5));
  EXPECT_FALSE(t.clica(5, 5));
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                               kCritica, " Ponto igual ao anterior: o ponto não foi incluído.")});
  EXPECT_EQ(t.vigas.entrada.nPontosViga, 1);
  // A field that is no number.
  t.campos.bw = "1a";
  // The bw field is checked on the click itself, so even a valid pillar point is refused and the
  // count stays at 1.
  EXPECT_FALSE(t.clica(1.2, 1.1, kFontePilar));
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kCritica, " bw da Viga não é um número.")});
  EXPECT_EQ(t.vigas.entrada.nPontosViga, 1);
}

// The pillar at (18, 13) only satisfies the pillar check and lies far from the path. The 61 points
// are 0.25 m apart with y alternating 0 and 0.5, so no two consecutive clicks repeat. 60 points
// make 59 bars, and the 61st click would make a 60th.
TEST(EntradaViga, CaminhoTemLugarPara59Barras) {
  VigasTeste t;
  t.pilar(18, 13);
  for (int i = 0; i < 61; ++i) t.ponto(0.25 * i, (i % 2) * 0.5);
  t.abre();
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(t.clica(0.25 * i, (i % 2) * 0.5)) << i;
  EXPECT_FALSE(t.clica(0.25 * 60, 0));
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                               kCritica, " A viga passaria de 59 barras: o ponto não foi incluído.")});
  EXPECT_EQ(t.vigas.entrada.nPontosViga, 60);

  // The floor's bar table nearly full: the next bar has no room.
  VigasTeste u;
  u.pilar(18, 13);
  u.ponto(1, 1);
  u.ponto(2, 1);
  // The first click makes no bar, so it passes. The second needs a new bar, and the message
  // reports the table's count of 1199.
  u.piso->barras.n = 1199;
  u.abre();
  ASSERT_TRUE(u.clica(1, 1));
  EXPECT_FALSE(u.clica(2, 1));
  EXPECT_EQ(u.mensagens(), std::vector<std::string>{mensagem(
                               kCritica, " Tabela de barras cheia (1199 barras): o ponto não foi incluído.")});
}

// The auxiliary line button is refused before any point, and the direction button is refused after
// one.
TEST(EntradaViga, DesfazUmPontoSoEDirecaoSoAntesDoPrimeiro) {
  VigasTeste t;
  t.pilar(1, 1);
  t.ponto(3, 1.1);
  t.abre();
  EXPECT_FALSE(botaoLinhaAuxiliarViga(t.ctx).prompt.has_value());
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kCritica, " Não há viga sendo informada.")});
  t.vigas.entrada.pilarDireto = 0;
  ASSERT_TRUE(t.clica(1.2, 1.1, kFontePilar));
  EXPECT_FALSE(botaoDirecaoViga(t.ctx).prompt.has_value());
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kCritica, " Há uma Viga sendo incluida.")});
  desfazPonto(t.ctx);
  EXPECT_EQ(t.vigas.entrada.nPontosViga, 0);
  EXPECT_EQ(t.vigas.entrada.nReferencias, 0);
  // One undo removed the only point and its reference; a second undo is refused and points to Undo
  // Vg.
  desfazPonto(t.ctx);
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(" Crítica da entrada de Vigas ",
                                                             " Para desfazer mais de um, selecione Undo Vg")});
}

// Worked values for side 1: face 1 lies at 2 - 0.015 = 1.985, the axis 0.06 below at 1.925, and
// face 2 at 1.865. Side 2 mirrors this above the wall line, side 3 puts the axis on it, and with
// no offset face 1 lies on y 2.
TEST(EntradaViga, EsbocoNoLadoDeFixacao) {
  // A wall line along y = 2 from x = 0: the beam's near face 1.5 cm off it
  // (none with "Não desloca da arquitetura"), 12 cm wide, on the side chosen.
  struct Caso {
    int lado;
    bool naoDesloca;
    double face1, eixo, face2;  // y of each line
  } casos[] = {
      {1, false, 1.985, 1.925, 1.865}, {2, false, 2.135, 2.075, 2.015},
      {3, false, 2.06, 2.0, 1.94},     {1, true, 2.0, 1.94, 1.88},
  };
  for (const auto& c : casos) {
    VigasTeste t;
    t.ponto(0, 2);  // x = 0: an ordinary place
    t.ponto(4, 2);
    t.abre();
    t.vigas.entrada.ladoFixacao = c.lado;
    t.campos.naoDesloca = c.naoDesloca;
    ASSERT_TRUE(t.clica(0, 2));
    ASSERT_TRUE(t.clica(4, 2));
    ASSERT_TRUE(t.vigas.entrada.pontos[2].esbocado) << c.lado;
    const BarraViga& b = barraEsboco(t, 2);
    EXPECT_NEAR(b.face1Ini.y, c.face1, 1e-9) << c.lado;
    EXPECT_NEAR(b.eixoIni.y, c.eixo, 1e-9) << c.lado;
    EXPECT_NEAR(b.face2Fim.y, c.face2, 1e-9) << c.lado;
    EXPECT_NEAR(b.eixoIni.x, 0, 1e-9);
    EXPECT_NEAR(b.eixoFim.x, 4, 1e-9);
    // The direction line through the fixing side's line, across the drawing.
    ASSERT_EQ(t.vigas.entrada.linhaDirecao, 1);
    const LinhaAux& d = t.piso->linhasAux[1];
    EXPECT_NEAR(d.y1, c.lado == 1 ? c.face1 : c.lado == 2 ? c.face2 : c.eixo, 1e-9);
    EXPECT_DOUBLE_EQ(d.x2, 20);
  }
}

// A 2 mm rise on the first span is flattened to y 2, while a 3 mm rise is kept.
TEST(EntradaViga, PrimeiroTrechoQuaseNivelFicaNivelado) {
  for (double desvio : {0.002, 0.003}) {
    VigasTeste t;
    t.ponto(1, 2 + desvio);
    t.ponto(5, 2);
    t.abre();
    t.vigas.entrada.ladoFixacao = 3;
    ASSERT_TRUE(t.clica(1, 2 + desvio));
    ASSERT_TRUE(t.clica(5, 2));
    const BarraViga& b = barraEsboco(t, 2);
    if (desvio < 0.003) EXPECT_DOUBLE_EQ(b.eixoIni.y, 2) << desvio;
    else EXPECT_DOUBLE_EQ(b.eixoIni.y, 2.003) << desvio;
  }
}

TEST(EntradaViga, MudarOLadoApagaALinhaDeDirecao) {
  VigasTeste t;
  t.pilar(18, 13);
  t.ponto(1, 2);
  t.ponto(5, 2);
  t.abre();
  ASSERT_TRUE(t.clica(1, 2));
  ASSERT_TRUE(t.clica(5, 2));
  ASSERT_EQ(t.piso->linhasAux.n, 1);
  // Advancing from the default side 1 to side 2 deletes the direction line and empties the
  // auxiliary table.
  avancaLado(t.ctx);
  EXPECT_EQ(t.vigas.entrada.ladoFixacao, 2);
  EXPECT_EQ(t.vigas.entrada.linhaDirecao, 0);
  EXPECT_EQ(t.piso->linhasAux.n, 0);
  // The next point makes a new one from the current span, on side 2.
  t.ponto(9, 2);
  ASSERT_TRUE(t.clica(9, 2));
  ASSERT_EQ(t.vigas.entrada.linhaDirecao, 1);
  // 2.015 is side 2's face 2 from the sketch cases: 1.5 cm above the wall line.
  EXPECT_NEAR(t.piso->linhasAux[1].y1, 2.015, 1e-9);
}
