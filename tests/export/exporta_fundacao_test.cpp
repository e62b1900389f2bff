// The foundation floor: pillar points and pillar bars only, with its Br,
// mpiso, Pt, PI, registry and VG files.
#include <gtest/gtest.h>

#include "editor/export/exporta_piso.h"
#include "export/piso_calculo_teste.h"

namespace {

// One expected slot of the point file; k is only the slot number and pontoPt never writes it.
struct PontoEsperado {
  int k, x, y, pilar, tipo, forma;
};

// Eight CRLF-ended lines: x, y, pillar, tipo, a zero, forma, then the fixed texts 200.000000 and
// 20.000000.
std::string pontoPt(const PontoEsperado& p) {
  return linhas({std::to_string(p.x), std::to_string(p.y), std::to_string(p.pilar), std::to_string(p.tipo), "0",
                 std::to_string(p.forma), "200.000000", "20.000000"});
}

TEST(ExportaFundacao, EscrevePontosEBarrasDosPilares) {
  PisoCalculo t;
  t.pisoFundacao();
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::fundacaoPronta);

  // Pillar 1 starts here (tipo 0), slot 2 is empty, pillar 3 is round and
  // continues; every other slot's two points lie at (100, 100) mm.
  std::string pt = "200\r\n";
  // Slots 200 and 198 are the far ends of pillar 1's and pillar 3's bars. They sit on each
  // pillar's lower face at y = 1.0 m, straight below the centre, and carry the pillar's forma.
  for (int k = 1; k <= 200; ++k) {
    PontoEsperado p{k, 100, 100, 0, 2, 1};
    if (k == 1) p = {k, 1125, 1250, 1, 0, 1};
    if (k == 3) p = {k, 5125, 1125, 3, 1, 5};
    if (k == 198) p = {k, 5125, 1000, 0, 2, 5};
    if (k == 200) p = {k, 1125, 1000, 0, 2, 1};
    pt += pontoPt(p);
  }
  EXPECT_EQ(t.arquivo("TSTPt.3"), pt);

  // Each bar length runs from the pillar centre to its far point. For pillar 1 that is 1250 - 1000
  // = 250 mm, written "0.250000". For pillar 3 it is 1125 - 1000 = 125 mm, written "0.125000".
  const std::string br = "2\r\n" + registroEsperado({.p1 = 1, .p2 = 200, .comprimento = "0.250000"}) +
                         registroEsperado({.p1 = 3, .p2 = 198, .comprimento = "0.125000"});
  EXPECT_EQ(t.arquivo("TSTBr.3"), br);
  // The registry copy of the bars is the floor file minus its count line; substr(3) drops "2\r\n".
  EXPECT_EQ(t.arquivo("TSTBr.999"), br.substr(3));
  EXPECT_EQ(t.arquivo("mpiso3.v10"), "3\r\n");
  EXPECT_EQ(t.arquivo("TSTVG.3"), std::string(10000, '\0'));

  const std::string reg = t.arquivo("TSTPt.999");
  // 201 registry records of 8 bytes, counting the leading record 0. Each holds x then y as int32,
  // so record k starts at k * 8.
  ASSERT_EQ(reg.size(), 201u * 8);
  EXPECT_EQ(inteiroEm(reg, 0), 0);
  EXPECT_EQ(inteiroEm(reg, 8), 1125);
  EXPECT_EQ(inteiroEm(reg, 12), 1250);
  EXPECT_EQ(inteiroEm(reg, 200 * 8), 1125);
  EXPECT_EQ(inteiroEm(reg, 200 * 8 + 4), 1000);
  EXPECT_EQ(inteiroEm(reg, 2 * 8), 100);

  const std::string pi = t.arquivo("TSTPI.3");
  // 201 PI records of 436 bytes each; record 0 is all zeros.
  ASSERT_EQ(pi.size(), 201u * 436);
  EXPECT_EQ(pi.substr(0, 436), std::string(436, '\0'));
  struct CampoPI {
    int registro, pos;
    bool real;
    double valor;
  };
  // The values line up with the fixture. Offset 40 is the pillar number (0 for empty slots),
  // offset 44 the pillar's cargaPonto (1000 × 1 and 2000.5), and offset 144 its forma. Offsets 156
  // and 160 are 25 and 50 cm, the reshaped pillar 1's width and height.
  const CampoPI campos[] = {
      {1, 0, false, 1},      {1, 32, false, 1},     {1, 36, false, 1},    {1, 40, false, 1},
      {1, 44, true, 1000},   {1, 104, true, 1},     {1, 120, true, 1},    {1, 144, false, 1},
      {1, 148, false, 1},    {1, 156, true, 25},    {1, 160, true, 50},   {3, 0, false, 1},
      {3, 40, false, 3},     {3, 44, true, 2000.5}, {3, 144, false, 5},   {3, 156, true, 25},
      {2, 0, false, 0},      {2, 40, false, 0},     {2, 144, false, 1},   {2, 104, true, 1},
      {198, 0, false, 0},    {198, 32, false, 0},   {198, 40, false, 0},  {198, 44, true, 0},
      {198, 144, false, 5},  {198, 156, true, 0},   {200, 148, false, 1},
  };
  for (const CampoPI& c : campos) {
    // Record 3 at offset 44, for example, is byte 3 * 436 + 44 = 1352.
    const std::size_t pos = static_cast<std::size_t>(c.registro) * 436 + c.pos;
    if (c.real) EXPECT_FLOAT_EQ(realEm(pi, pos), c.valor) << "PI " << c.registro << " @" << c.pos;
    else EXPECT_EQ(inteiroEm(pi, pos), c.valor) << "PI " << c.registro << " @" << c.pos;
  }

  // A foundation export ends with this one prompt: no question, no slab calculation started, and
  // no slab file. It marks the floor unsaved.
  EXPECT_EQ(t.porta.linhas("prompt"), std::vector<std::string>{"prompt \"Piso Fundação Pronto Para o Cálculo\""});
  EXPECT_TRUE(t.porta.linhas("message").empty());
  EXPECT_TRUE(t.porta.linhas("start").empty());
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
  EXPECT_FALSE(t.existe("TSTLA.3"));
}

// The checks run in order, each with its message, and nothing is written.
TEST(ExportaFundacao, VerificacoesRecusamSemGravar) {
  struct Caso {
    const char* nome;
    void (*prepara)(PisoCalculo&);
    const char* texto;
  };
  // The first case breaks two checks at once but expects only the scale message. This shows the
  // scale check comes before the pillar check.
  const Caso casos[] = {
      {"sem pilares nem escala",
       [](PisoCalculo& t) {
         // Setting n to 0 hides both pillars even though their data stays in the table.
         t.piso->pilares.n = 0;
         t.piso->cabecalho.arquiteturaEscalonada = 0;
       },
       " Arquitetuna ainda não foi escalonada"},
      {"sem ponto base", [](PisoCalculo& t) { t.piso->cabecalho.pontoBaseInformado = 0; },
       " Ponto Base não informado"},
      {"sem pilares", [](PisoCalculo& t) { t.piso->pilares.n = 0; }, " Primeiro lance os Pilares"},
      {"só pilares apagados", [](PisoCalculo& t) { t.piso->pilares[1].bw = t.piso->pilares[3].bw = 0; },
       " Primeiro lance os Pilares"},
      {"pilar 101", [](PisoCalculo& t) { t.pilar(101, 3, 3); },
       " O pilar 101 passa do limite de 100 pilares do modelo de cálculo. Renumere os pilares; nenhum arquivo "
       "foi gravado."},
  };
  // Every case starts from a fresh fixture, so no preparation carries into the next one.
  for (const Caso& c : casos) {
    PisoCalculo t;
    t.pisoFundacao();
    c.prepara(t);
    EXPECT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::recusada) << c.nome;
    // The only porta output is a single message line with the data-check title, and no prompt.
    EXPECT_EQ(t.porta.registro,
              std::vector<std::string>{"message \" Crítica da entrada de dados \" \"" + std::string(c.texto) + "\""})
        << c.nome;
    EXPECT_FALSE(t.existe("TSTPt.999")) << c.nome;
    EXPECT_FALSE(t.existe("TSTPt.3")) << c.nome;
    EXPECT_FALSE(t.existe("TSTBr.3")) << c.nome;
  }
}

}  // namespace
