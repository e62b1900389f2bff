/*
 * Checks how the architecture is rescaled from two picked points and a typed length: the factor,
 * the rounding to three decimals, the stable reordering of points and lines, the refusals that
 * leave the floor untouched, and the table limits for points and auxiliary lines. The last tests
 * read a DXF that carries its own scale reference and check that text heights become whole
 * centimetres, both in memory and in the saved text file. Each case builds a fresh floor with
 * novoPiso and checks messages through the record kept by PortaGravadora.
 */
#include "editor/architecture/escala.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dxf_teste.h"
#include "editor/architecture/limites_edicao.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/model/arquivos_piso.h"

namespace {

// Appends a point of type 0 on layer 1. entidade serves as a tag to follow each point through the
// reordering.
void ponto(Piso& p, double x, double y, int entidade) {
  *p.pontos.adiciona() = Ponto{x, y, 0, entidade, 0, 1};
}

}  // namespace

// Points 1 and 2 are 500 units apart and are called 5 m, so the factor is 0.01. 123.4567 becomes
// 1.234567 and rounds to 1.235. 100.02 becomes 1.0002 and rounds to 1.000, tying with the two
// points at x 100, so the sort must keep their order: 1, 4, 5, 6, 3, 2.
TEST(Escala, FatorArredondamentoEOrdemEstavel) {
  auto p = novoPiso();
  ponto(*p, 0, 0, 1);
  ponto(*p, 500, 0, 2);
  ponto(*p, 123.4567, 0, 3);
  ponto(*p, 100, 7, 4);
  ponto(*p, 100, 3, 5);   // equal x: keep their order
  ponto(*p, 100.02, 1, 6);  // becomes 1.0002 -> 1.000, equal to the two above
  *p->linhas.adiciona() = Linha{2, 9, 4, 1, 0, 1};
  *p->linhas.adiciona() = Linha{0, 0, 1, 1, 0, 1};
  *p->circulos.adiciona() = Circulo{100, 100, 10, 1};
  p->cabecalho.xMin = p->cabecalho.yMin = 0;
  p->cabecalho.xMax = 500;
  p->cabecalho.yMax = 123.46;
  PortaGravadora porta;
  ASSERT_EQ(escalonaArquitetura(*p, porta, 1, 2, "5,00"), ResultadoEscala::escalonado);
  std::vector<int> ordem;
  for (int i = 1; i <= p->pontos.n; ++i) ordem.push_back(p->pontos[i].entidade);
  EXPECT_EQ(ordem, (std::vector<int>{1, 4, 5, 6, 3, 2}));
  EXPECT_DOUBLE_EQ(p->pontos[5].x, 1.235);
  EXPECT_DOUBLE_EQ(p->pontos[4].x, 1.0);
  // The line from (2, 9) to (4, 1) keeps its lower end first and its index as numero.
  EXPECT_DOUBLE_EQ(p->linhas[1].x1, 0);
  EXPECT_EQ(p->linhas[1].numero, 2);
  // The line from (2, 9) to (4, 1) becomes (0.02, 0.09) to (0.04, 0.01). It is stored with its
  // lower end first: x1 0.04, y1 0.01.
  EXPECT_DOUBLE_EQ(p->linhas[2].x1, 0.04);
  EXPECT_DOUBLE_EQ(p->linhas[2].y1, 0.01);
  EXPECT_DOUBLE_EQ(p->linhas[2].y2, 0.09);
  EXPECT_EQ(p->linhas[2].numero, 1);
  EXPECT_DOUBLE_EQ(p->circulos[1].raio, 0.1);
  EXPECT_DOUBLE_EQ(p->cabecalho.xMax, 5);
  // yMax 123.46 becomes 1.2346 and rounds to 1.235.
  EXPECT_DOUBLE_EQ(p->cabecalho.yMax, 1.235);
  EXPECT_EQ(p->cabecalho.arquiteturaEscalonada, 1);
}

// Point 3 sits exactly on point 1, so picks 1 and 3 coincide. Picks 0 and 9 lie outside the
// three-point table. Each refusal writes one message and leaves the coordinates and the scaled
// flag unchanged.
TEST(Escala, RecusasNaoMudamNada) {
  struct Caso {
    int p1, p2;
    const char* medida;
    ResultadoEscala resultado;
    const char* mensagem;
  } casos[] = {
      {1, 2, "abc", ResultadoEscala::medidaNaoNumerica, " Medida do segmento não é um número."},
      {1, 2, "1,2,3", ResultadoEscala::medidaNaoNumerica, " Medida do segmento não é um número."},
      {1, 2, "", ResultadoEscala::medidaNaoNumerica, " Medida do segmento não é um número."},
      {1, 2, "0,00", ResultadoEscala::medidaNaoPositiva, " Medida do segmento deve ser maior que zero."},
      {1, 2, "-3", ResultadoEscala::medidaNaoPositiva, " Medida do segmento deve ser maior que zero."},
      {1, 3, "5", ResultadoEscala::pontosCoincidentes,
       " Os dois pontos do segmento estão no mesmo lugar: escolha outro segmento."},
      {0, 2, "5", ResultadoEscala::pontosAusentes, " Selecione os dois pontos do segmento."},
      {1, 9, "5", ResultadoEscala::pontosAusentes, " Selecione os dois pontos do segmento."},
  };
  for (const auto& c : casos) {
    auto p = novoPiso();
    ponto(*p, 3, 4, 1);
    ponto(*p, 7, 4, 2);
    ponto(*p, 3, 4, 3);
    p->cabecalho.xMin = p->cabecalho.yMin = 0;
    p->cabecalho.xMax = p->cabecalho.yMax = 10;
    PortaGravadora porta;
    EXPECT_EQ(escalonaArquitetura(*p, porta, c.p1, c.p2, c.medida), c.resultado) << c.medida;
    EXPECT_EQ(porta.registro, std::vector<std::string>{"message \" Crítica da entrada de dados \" \"" +
                                                       std::string(c.mensagem) + "\""});
    EXPECT_DOUBLE_EQ(p->pontos[2].x, 7);
    EXPECT_EQ(p->cabecalho.arquiteturaEscalonada, 0);
  }
  // Spaces around the number are ignored, comma and dot both act as the decimal mark, and trailing
  // text refuses the whole value.
  double v = 0;
  EXPECT_TRUE(converteDecimal(" 12,5 ", v));
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_TRUE(converteDecimal("2.25", v));
  EXPECT_DOUBLE_EQ(v, 2.25);
  EXPECT_FALSE(converteDecimal("5 m", v));
}

// With the table one short of kLimitePontos, two points do not fit but one does. After that, each
// further point is refused with the same message and the count stays at the limit.
TEST(LimitesEdicao, TabelaCheiaRecusaSemMudarOPiso) {
  auto p = novoPiso();
  p->pontos.n = kLimitePontos - 1;
  PortaGravadora porta;
  EXPECT_FALSE(cabemPontos(*p, porta, 2));
  EXPECT_TRUE(adicionaPonto(*p, porta, Ponto{1, 2, 6, 1, 1, 1}));
  EXPECT_EQ(p->pontos.n, kLimitePontos);
  EXPECT_FALSE(adicionaPonto(*p, porta, Ponto{1, 2, 6, 1, 1, 1}));
  EXPECT_EQ(p->pontos.n, kLimitePontos);
  const std::string cheia =
      "message \" Crítica da entrada de dados \" \" Tabela de pontos cheia (99999 pontos): a "
      "operação não foi feita.\"";
  EXPECT_EQ(porta.registro, (std::vector<std::string>{cheia, cheia}));

  PortaGravadora porta2;
  // From 198 auxiliary lines one more fits and the next is refused; a negative count is refused as
  // well. Each of the two refusals writes one message.
  p->linhasAux.n = 198;
  EXPECT_TRUE(adicionaLinhaAux(*p, porta2, LinhaAux{0, 0, 1, 1, 0}));
  EXPECT_FALSE(adicionaLinhaAux(*p, porta2, LinhaAux{0, 0, 1, 1, 0}));
  EXPECT_FALSE(cabemLinhasAux(*p, porta2, -1));
  EXPECT_EQ(p->linhasAux.n, 199);
  EXPECT_EQ(porta2.linhas("message").size(), 2u);
}

namespace {

// A plan drawn in some unit: a 5 m scale line with its "5,00" on the ESCALA
// layer, and a room name 15 cm high; u is the drawing's unit in metres.
std::string plantaEm(double u) {
  // Every length is divided by u, so in metres the scale line is always 5 long and the room name
  // 0.15 high, whatever unit the drawing uses.
  auto num = [](double v) { return std::to_string(v); };
  return dxfDeEntidades(linhaDxf("ESCALA", 0, 0, 5 / u, 0) +
                        "  0\nTEXT\n  8\nESCALA\n 10\n0\n 20\n0\n 40\n" + num(0.1 / u) + "\n  1\n5,00\n" +
                        "  0\nTEXT\n  8\nLAJES\n 10\n" + num(2 / u) + "\n 20\n" + num(1 / u) +
                        "\n 40\n" + num(0.15 / u) + "\n  1\nSALA\n");
}

// Falls back to entry 0 when no text reads SALA.
const Texto& sala(const Piso& p) {
  for (int i = 1; i <= p.textos.n; ++i)
    if (std::strcmp(p.textos[i].texto, "SALA") == 0) return p.textos[i];
  return p.textos[0];
}

// The altura line of the first text of the saved text file.
std::string alturaSalva(const Piso& p, int texto) {
  // The skip treats each text as six lines of the saved file with its altura on the third. For
  // text 1 it skips 2 lines; lines end in CR LF, so the value stops at '\r'.
  const std::string arquivo = escreveArquivo(ArquivoPiso::textos, p, contagensDasTabelas(p));
  std::size_t pos = 0;
  for (int linha = 0; linha < (texto - 1) * 6 + 2; ++linha) pos = arquivo.find('\n', pos) + 1;
  return arquivo.substr(pos, arquivo.find('\r', pos) - pos);
}

}  // namespace

// In millimetres the scale line is 5000 units and the text 150, so the factor is 0.001 and the
// height becomes 0.15 m, stored as 15 whole centimetres and written as "15".
TEST(Escala, AlturaDosTextosViraCentimetrosInteiros) {
  struct Caso {
    const char* unidade;
    double u;
  } casos[] = {{"centímetros", 0.01}, {"milímetros", 0.001}, {"metros", 1}};
  for (const auto& c : casos) {
    auto p = novoPiso();
    PortaGravadora porta;
    ResultadoDxf r = leBytesDxf(plantaEm(c.u), *p, porta, {});
    ASSERT_TRUE(r.escalonado) << c.unidade;
    const Texto& t = sala(*p);
    EXPECT_EQ(t.altura, 15) << c.unidade;
    EXPECT_NEAR(t.alturaReal, 0.15, 1e-9) << c.unidade;
    // Pointer difference from entry 0 gives the table index that alturaSalva expects.
    const int indice = static_cast<int>(&t - &p->textos[0]);
    EXPECT_EQ(alturaSalva(*p, indice), "15") << c.unidade;
  }
}

TEST(Escala, EscalonarDeNovoMultiplicaAAlturaUmaVezSo) {
  auto p = novoPiso();
  PortaGravadora porta;
  ASSERT_TRUE(leBytesDxf(plantaEm(0.001), *p, porta, {}).escalonado);
  // The scale line now measures 5 m; calling it 10 m doubles the plan.
  const ReferenciaEscala ref = buscaReferenciaEscala(*p);
  ASSERT_EQ(escalonaArquitetura(*p, porta, ref.ponto1, ref.ponto2, "10"), ResultadoEscala::escalonado);
  EXPECT_EQ(sala(*p).altura, 30);

  // A floor opened from its files knows only the whole centimetres.
  for (int i = 1; i <= p->textos.n; ++i) p->textos[i].alturaReal = 0;
  // With alturaReal cleared the height comes from altura, 30 cm. Halving the now 10 m line gives
  // 15, and alturaReal is filled again as 0.15.
  const ReferenciaEscala ref2 = buscaReferenciaEscala(*p);
  ASSERT_EQ(escalonaArquitetura(*p, porta, ref2.ponto1, ref2.ponto2, "5"), ResultadoEscala::escalonado);
  EXPECT_EQ(sala(*p).altura, 15);
  EXPECT_NEAR(sala(*p).alturaReal, 0.15, 1e-9);

  // Tiny texts keep the least height, 1 cm.
  for (int i = 1; i <= p->textos.n; ++i) p->textos[i].alturaReal = 0.001;
  // The line already measures 5 m, so the factor is 1. A height of 0.001 m is 0.1 cm, which rises
  // to the least height of 1.
  ASSERT_EQ(escalonaArquitetura(*p, porta, ref2.ponto1, ref2.ponto2, "5"), ResultadoEscala::escalonado);
  EXPECT_EQ(sala(*p).altura, 1);
}
