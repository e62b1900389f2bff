// An upper floor: beam nodes and bars, moved beam ends, slab corners, the
// slab file and the start of the slab calculation.
#include <gtest/gtest.h>

#include "editor/export/exporta_piso.h"
#include "editor/model/arquivos_piso.h"
#include "export/piso_calculo_teste.h"
#include "platform/binary_file.h"
#include "platform/files.h"

namespace {

std::string ponto(int x, int y, int pilar, int tipo, const char* valor) {
  return linhas({std::to_string(x), std::to_string(y), std::to_string(pilar), std::to_string(tipo), "0", "1",
                 "200.000000", valor});
}

// The bars of the frame as the export writes them (no reactions yet).
std::string barrasDoPortico() {
  return registroEsperado({.p1 = 1, .p2 = 200, .comprimento = "0.125000"}) +
         registroEsperado({.p1 = 2, .p2 = 199, .comprimento = "0.125000"}) +
         registroEsperado({.p1 = 3, .p2 = 198, .comprimento = "0.125000"}) +
         registroEsperado({.p1 = 4, .p2 = 197, .comprimento = "0.125000"}) +
         // 280 cm wall less the door: 280 - (0.01 x 0.125) x 0.01 x 2 / (4 x 10)
         registroEsperado({.p1 = 1, .p2 = 201, .tipoParede = 2, .tipoAplica = 3, .espessura = "12.500000",
                           .altura = "280.000000", .reboco = "1.500000", .reduzida = "279.999999", .viga = 1,
                           .apelido = 101, .rebaixo = 5, .posicao = 1, .comprimento = "4.000000"}) +
         registroEsperado(
             {.p1 = 201, .p2 = 2, .viga = 1, .apelido = 101, .rebaixo = 2, .posicao = 2, .comprimento = "4.000000"}) +
         registroEsperado(
             {.p1 = 4, .p2 = 202, .viga = 2, .posicao = 1, .comprimento = "4.000000", .carga = "150.250000"}) +
         registroEsperado({.p1 = 202, .p2 = 3, .viga = 2, .rebaixo = 3, .posicao = 2, .comprimento = "4.000000"}) +
         registroEsperado({.p1 = 201, .p2 = 202, .viga = 3, .posicao = 1, .comprimento = "3.000000"}) +
         // A 30 cm wall is written 20 cm thick.
         registroEsperado({.p1 = 1, .p2 = 4, .tipoParede = 1, .tipoAplica = 1, .espessura = "20.000000",
                           .altura = "250.000000", .reboco = "2.000000", .reduzida = "250.000000", .viga = 4,
                           .posicao = 1, .comprimento = "3.000000"}) +
         registroEsperado({.p1 = 2, .p2 = 3, .viga = 5, .posicao = 1, .comprimento = "3.000000"});
}

TEST(ExportaPiso, PorticoComDuasLajesPortaEVinculoLiberado) {
  PisoCalculo t;
  t.pisoSuperior();
  t.piso->lajes[2].tipoLaje = 4;  // trellis in two directions: 0 at offset 292
  t.piso->lajes[2].duasDirecoes = 1;
  t.planta("TSTRLLA.2", "de um cálculo anterior");  // never to be read as this export's
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);

  std::string pt = "202\r\n";
  for (int k = 1; k <= 200; ++k) {
    if (k == 1) pt += ponto(1000, 1000, 1, 1, "20.000000");
    else if (k == 2) pt += ponto(9000, 1000, 2, 1, "20.000000");
    else if (k == 3) pt += ponto(9000, 4000, 3, 1, "20.000000");
    else if (k == 4) pt += ponto(1000, 4000, 4, 0, "20.000000");  // pillar 4 starts on this floor
    else if (k == 197) pt += ponto(1000, 3875, 0, 2, "20.000000");
    else if (k == 198) pt += ponto(9000, 3875, 0, 2, "20.000000");
    else if (k == 199) pt += ponto(9000, 875, 0, 2, "20.000000");
    else if (k == 200) pt += ponto(1000, 875, 0, 2, "20.000000");
    else pt += ponto(100, 100, 0, 2, "20.000000");
  }
  pt += ponto(5000, 1000, 0, 2, "0.125000") + ponto(5000, 4000, 0, 2, "0.125000");
  EXPECT_EQ(t.arquivo("TSTPt.2"), pt);
  EXPECT_EQ(t.arquivo("TSTBr.2"), "11\r\n" + barrasDoPortico());
  EXPECT_EQ(t.arquivo("TSTBr.999"), barrasDoPortico());
  EXPECT_EQ(t.arquivo("TSTVG.2"), std::string(10000, '\0'));
  EXPECT_FALSE(t.existe("mpiso2.v10"));

  // The registry holds the two beam junctions after the pillar points.
  const std::string reg = t.arquivo("TSTPt.999");
  ASSERT_EQ(reg.size(), 203u * 8);
  EXPECT_EQ(inteiroEm(reg, 201 * 8), 5000);
  EXPECT_EQ(inteiroEm(reg, 202 * 8 + 4), 4000);

  // Point 1's PI record was last written by V4's start: 9 bars before it.
  const std::string pi = t.arquivo("TSTPI.2");
  ASSERT_EQ(pi.size(), 203u * 436);
  EXPECT_EQ(inteiroEm(pi, 436 + 0), 1);
  EXPECT_EQ(inteiroEm(pi, 436 + 32), 10);
  EXPECT_EQ(inteiroEm(pi, 436 + 36), 1);
  EXPECT_EQ(inteiroEm(pi, 436 + 40), 1);
  EXPECT_FLOAT_EQ(realEm(pi, 436 + 44), 1000);
  EXPECT_FLOAT_EQ(realEm(pi, 436 + 156), 0);
  EXPECT_EQ(inteiroEm(pi, 201 * 436 + 0), 0);
  EXPECT_EQ(inteiroEm(pi, 201 * 436 + 40), 0);
  EXPECT_FLOAT_EQ(realEm(pi, 201 * 436 + 116), 1);

  // Slab file: a leading record of zeros, then the two slabs.
  const std::string la = t.arquivo("TSTLA.2");
  ASSERT_EQ(la.size(), 3u * 628);
  EXPECT_EQ(la.substr(0, 628), std::string(628, '\0'));
  struct Campo {
    int laje, pos;
    bool real;
    double valor;
  };
  const Campo campos[] = {
      {1, 0, false, 3000}, {1, 4, false, 2500},  {1, 8, false, 0},     {1, 12, false, 1},   {1, 24, false, 202},
      {1, 28, false, 4},   {1, 32, false, 1},    {1, 36, false, 201},  {1, 40, false, 1},   {1, 44, false, 0},
      {1, 52, false, 2},   {1, 204, false, 1},   {1, 216, true, 2.5},  {1, 220, false, 1},  {1, 224, false, 2},
      {1, 236, true, 3},   {1, 240, true, 1.5},  {1, 244, true, 50},   {1, 256, true, 4},   {1, 260, true, 3},
      {1, 264, true, 10},  {1, 268, true, 10},   {1, 272, true, 0},    {1, 284, true, 30},  {1, 280, true, 0},
      {1, 276, true, 50},  {1, 292, true, 1},    {2, 0, false, 7000},  {2, 12, false, 2},   {2, 24, false, 3},
      {2, 28, false, 202}, {2, 32, false, 201},  {2, 36, false, 2},    {2, 220, false, 4},  {2, 292, true, 0},
  };
  for (const Campo& c : campos) {
    const std::size_t pos = static_cast<std::size_t>(c.laje) * 628 + c.pos;
    if (c.real) EXPECT_FLOAT_EQ(realEm(la, pos), c.valor) << "LA " << c.laje << " @" << c.pos;
    else EXPECT_EQ(inteiroEm(la, pos), c.valor) << "LA " << c.laje << " @" << c.pos;
  }

  const std::vector<std::string> esperado = {
      "prompt \"Piso Fundação Pronto Para o Cálculo\"",
      "message \" Crítica de Lajes\" \" A Inicilização do Arquivo de Lajes deste piso, apaga todos os cálculos "
      "anteriores.\n CONTINUA ? Sim ou Não \"",
      "prompt \"Dados das Lajes do Piso 2, prontos para o Cálculo\"",
      "start \"c:\\vortana.v10\\VortanaV10laje.exe 2 cad\""};
  EXPECT_EQ(t.porta.registro, esperado);
  EXPECT_FALSE(t.existe("TSTRLLA.2"));

  // V4's stored start, left at the pillar face, moved to its node, and the
  // floor's bar file written again with it.
  EXPECT_DOUBLE_EQ(t.piso->barras[6].eixoIni.y, 1.0);
  EXPECT_EQ(t.arquivo("projeto/barrasviga2.plev10"),
            escreveArquivo(ArquivoPiso::barrasViga, *t.piso, contagensDasTabelas(*t.piso)));
}

TEST(ExportaPiso, SemExtremoMovidoNaoReescreveBarrasViga) {
  PisoCalculo t;
  t.pisoSuperior();
  t.piso->barras[6].eixoIni = {1, 1.00999};  // within 0.01 m
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  EXPECT_FALSE(t.existe("projeto/barrasviga2.plev10"));
  EXPECT_DOUBLE_EQ(t.piso->barras[6].eixoIni.y, 1.00999);
}

TEST(ExportaPiso, NaoDeixaOArquivoDeLajesENaoIniciaNada) {
  PisoCalculo t;
  t.pisoSuperior();
  t.planta("TSTLA.2", "antigo");
  t.porta.respostas = {kResposta3};
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::lajesRecusadas);
  EXPECT_EQ(t.arquivo("TSTLA.2"), "antigo");
  EXPECT_TRUE(t.porta.linhas("start").empty());
  EXPECT_EQ(t.arquivo("TSTBr.2"), "11\r\n" + barrasDoPortico());
}

// The registry is read back at every export: a node met first on another
// floor keeps its number, and the points this floor does not meet stay
// negative in its point file.
TEST(ExportaPiso, NumerosDoRegistroValemEntrePisos) {
  PisoCalculo t;
  t.pisoSuperior();
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);

  // Floor 1: only V2, whose middle node (5,4) is point 202 of the registry.
  t.obra.pisoAtivo = 1;
  Piso& p = *t.piso;
  p.vigas[1].nBarras = p.vigas[3].nBarras = p.vigas[4].nBarras = p.vigas[5].nBarras = 0;
  p.lajes.n = 0;
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  const std::string pt = t.arquivo("TSTPt.1");
  const std::string p201 = "-5000\r\n1000\r\n0\r\n2\r\n0\r\n1\r\n0.000000\r\n0.000000\r\n";
  // Met first on this floor, the registry's point takes the call's value.
  const std::string p202 = ponto(5000, 4000, 0, 2, "0.125000");
  ASSERT_GE(pt.size(), p201.size() + p202.size());
  EXPECT_EQ(pt.substr(0, 5), "202\r\n");
  EXPECT_EQ(pt.substr(pt.size() - p201.size() - p202.size()), p201 + p202);
  const std::string br = t.arquivo("TSTBr.1");
  EXPECT_NE(br.find(registroEsperado(
                {.p1 = 4, .p2 = 202, .viga = 2, .posicao = 1, .comprimento = "4.000000", .carga = "150.250000"})),
            std::string::npos);
  EXPECT_EQ(t.arquivo("TSTPt.999").size(), 203u * 8);
}

// A new point in the registry deletes every PI# file of the project
// (0 .. 2 + the floors' repetitions); an export that adds none keeps them.
TEST(ExportaPiso, PontoNovoApagaOsArquivosPIJogoDaVelha) {
  PisoCalculo t;
  t.pisoSuperior();
  for (int n = 0; n <= 6; ++n) t.planta("TSTPI#." + std::to_string(n), "x");
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  for (int n = 0; n <= 5; ++n) EXPECT_FALSE(t.existe("TSTPI#." + std::to_string(n))) << n;
  EXPECT_TRUE(t.existe("TSTPI#.6"));

  t.planta("TSTPI#.1", "x");
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  EXPECT_TRUE(t.existe("TSTPI#.1"));
}

// A model that would pass its table writes nothing: the files of the
// previous export stay.
TEST(ExportaPiso, EstouroDoModeloNaoGravaNada) {
  PisoCalculo t;
  t.pisoSuperior();
  std::string reg(8, '\0');
  for (int k = 1; k <= kMaxPontosModelo; ++k) {
    unsigned char r[8];
    platform::encodeInt32(20000 + 20 * k, r);
    platform::encodeInt32(20000, r + 4);
    reg.append(reinterpret_cast<char*>(r), 8);
  }
  t.planta("TSTPt.999", reg);
  t.planta("TSTBr.2", "anterior");
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::recusada);
  EXPECT_EQ(t.porta.registro,
            std::vector<std::string>{"message \" Crítica da entrada de dados \" \" O modelo de cálculo deste piso "
                                     "passa do limite de 1499 pontos ou de 1299 barras. Nenhum arquivo foi gravado; "
                                     "ficam os da exportação anterior.\""});
  EXPECT_EQ(t.arquivo("TSTBr.2"), "anterior");
  EXPECT_EQ(t.arquivo("TSTPt.999"), reg);
  EXPECT_FALSE(t.existe("TSTPt.2"));
  EXPECT_FALSE(t.existe("TSTPI.2"));
  EXPECT_FALSE(t.existe("TSTLA.2"));
  EXPECT_DOUBLE_EQ(t.piso->barras[6].eixoIni.y, 0.875);  // nothing moved either
}

}  // namespace
