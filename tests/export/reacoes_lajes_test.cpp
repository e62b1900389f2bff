// Slab reactions: the RLLA file read and coded per side, handed to the beam
// bars, the bar file rebuilt with them and the beam table written.
#include <gtest/gtest.h>

#include "editor/export/exporta_piso.h"
#include "editor/export/reacoes_lajes.h"
#include "export/piso_calculo_teste.h"

namespace {

// Fixture for the reaction tests: it builds the upper floor and runs the export, which has to stop
// at aguardandoReacoes. The floor, obra, porta and model it leaves behind are the input to
// reacoesDasLajes.
struct Exportado : PisoCalculo {
  Exportado() {
    pisoSuperior();
    EXPECT_EQ(exportaPiso(*piso, obra, porta, *modelo, *cantos), ResultadoExporta::aguardandoReacoes);
    // Drops what the export recorded, so the registry checks in later tests see only what the
    // reaction step sends.
    porta.registro.clear();
  }
  // Passes the same floor, obra, porta and model that the export used, so the reaction step works
  // on what the export left in them.
  ResultadoReacoes reacoes() { return reacoesDasLajes(*piso, obra, porta, *modelo); }
};

// The table fixes the per-side coding: 500.4 with 250 gives 500 + 250/500 = 500.5, and 1.0 with
// 0.25 gives 1.25. Any r below 1 gives 0 whatever p is, the fraction of r is dropped (100.7 gives
// 100), and a negative r goes down (-3.2 gives -4).
TEST(ReacoesLajes, CodificacaoDoLado) {
  struct Caso {
    double r, p;
    float esperado;
  };
  const Caso casos[] = {{500.4, 250, 500.5f}, {300, 150, 300.5f}, {0.5, 0, 0.0f}, {0.99, 5, 0.0f},
                        {1.0, 0.25, 1.25f},   {100.7, 0, 100.0f}, {-3.2, 1, -4.0f}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(codificaReacao(c.r, c.p), c.esperado) << c.r << " " << c.p;
}

// The four components of side 3 map to codes 1 (x+), 2 (y+), 3 (x-) and 4 (y-). The largest one
// wins, a tie goes to the lower code (0.7071/0.7071 gives 1, 0.5/0.5 gives 2), and all zero gives
// 1.
TEST(ReacoesLajes, DirecaoDoLado) {
  struct Caso {
    float xp, yp, xn, yn;
    int codigo;
  };
  const Caso casos[] = {{1, 0, 0, 0, 1},         {0.7071f, 0.7071f, 0, 0, 1}, {0, 0.5f, 0.5f, 0, 2},
                        {0, 0, 0.2f, 0.9f, 4},   {0, 0, 1, 0, 3},             {0, 0, 0, 0, 1}};
  for (const Caso& c : casos) {
    // Value-initialised so every other side and field is zero and only side 3 bears on the result.
    Laje l{};
    l.dirXPos[3] = c.xp;
    l.dirYPos[3] = c.yp;
    l.dirXNeg[3] = c.xn;
    l.dirYNeg[3] = c.yn;
    EXPECT_EQ(direcaoLado(l, 3), c.codigo);
  }
}

TEST(ReacoesLajes, DistribuiReconstroiBarrasETabelaDeVigas) {
  Exportado t;
  // Stale values on bar 7: after the distribution, reacao[1] must be 400.25 and lajeReacao[2] must
  // be 0.
  t.piso->barras[7].reacao[1] = 999;  // cleared before the distribution
  t.piso->barras[7].lajeReacao[2] = 5;
  // The RLLA file for floor 2 of project TST, holding the values listed with kRllaPortico.
  t.planta("TSTRLLA.2", kRllaPortico);
  ASSERT_EQ(t.reacoes(), ResultadoReacoes::lidas);

  // Slab 1 side 1 is R 500.4 with P 250, giving 500.5. Slab 2 side 1 has R 0.5, below 1, so it
  // codes to 0.
  EXPECT_FLOAT_EQ(t.piso->lajes[1].reacaoLado[1], 500.5f);
  EXPECT_FLOAT_EQ(t.piso->lajes[2].reacaoLado[1], 0.0f);
  // Reading the reactions marks the floor as not saved.
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);

  // Bar: reactions, slabs, directions. Bar 5 lies between the two slabs.
  struct Esperado {
    int barra;
    float r1, r2;
    int l1, l2, d1, d2, numero;
  };
  // Each value is the coded reaction of the slab side the bar lies on. Bar 3 gets slab 1 side 3,
  // 200 + 80/200 = 200.4. Bar 7 gets slab 2 side 2, 400 + 100/400 = 400.25. Bar 5 carries both
  // slabs. numero is the bar's place in the Br file, after the four pillar records.
  const Esperado barras[] = {{1, 500.5f, 0, 1, 0, 1, 0, 5},     {2, 0, 0, 2, 0, 1, 0, 6},
                             {3, 200.4f, 0, 1, 0, 3, 0, 7},     {4, 600.5f, 0, 2, 0, 3, 0, 8},
                             {5, 300.5f, 700.5f, 1, 2, 2, 4, 9}, {6, 100, 0, 1, 0, 4, 0, 10},
                             {7, 400.25f, 0, 2, 0, 2, 0, 11}};
  for (const Esperado& e : barras) {
    const BarraViga& b = t.piso->barras[e.barra];
    EXPECT_FLOAT_EQ(b.reacao[1], e.r1) << e.barra;
    EXPECT_FLOAT_EQ(b.reacao[2], e.r2) << e.barra;
    EXPECT_EQ(b.lajeReacao[1], e.l1) << e.barra;
    EXPECT_EQ(b.lajeReacao[2], e.l2) << e.barra;
    EXPECT_EQ(b.direcaoReacao[1], e.d1) << e.barra;
    EXPECT_EQ(b.direcaoReacao[2], e.d2) << e.barra;
    EXPECT_EQ(b.numero, e.numero) << e.barra;
  }

  // The rebuilt Br contents: four 0.125 m records from pillars 1..4 to points 200..197, then bars
  // 1..7 in order. Reals are printed with six decimals, so the float 200.4f shows as 200.399994.
  const std::string barrasComReacoes =
      registroEsperado({.p1 = 1, .p2 = 200, .comprimento = "0.125000"}) +
      registroEsperado({.p1 = 2, .p2 = 199, .comprimento = "0.125000"}) +
      registroEsperado({.p1 = 3, .p2 = 198, .comprimento = "0.125000"}) +
      registroEsperado({.p1 = 4, .p2 = 197, .comprimento = "0.125000"}) +
      registroEsperado({.p1 = 1, .p2 = 201, .tipoParede = 2, .tipoAplica = 3, .espessura = "12.500000",
                        .altura = "280.000000", .reboco = "1.500000", .reduzida = "279.999999", .viga = 1,
                        .apelido = 101, .rebaixo = 5, .posicao = 1, .laje1 = 1, .dir1 = 1, .comprimento = "4.000000",
                        .reacao1 = "500.500000"}) +
      registroEsperado({.p1 = 201, .p2 = 2, .viga = 1, .apelido = 101, .rebaixo = 2, .posicao = 2, .laje1 = 2,
                        .dir1 = 1, .comprimento = "4.000000"}) +
      registroEsperado({.p1 = 4, .p2 = 202, .viga = 2, .posicao = 1, .laje1 = 1, .dir1 = 3,
                        .comprimento = "4.000000", .carga = "150.250000", .reacao1 = "200.399994"}) +
      registroEsperado({.p1 = 202, .p2 = 3, .viga = 2, .rebaixo = 3, .posicao = 2, .laje1 = 2, .dir1 = 3,
                        .comprimento = "4.000000", .reacao1 = "600.500000"}) +
      registroEsperado({.p1 = 201, .p2 = 202, .viga = 3, .posicao = 1, .laje1 = 1, .laje2 = 2, .dir1 = 2,
                        .dir2 = 4, .comprimento = "3.000000", .reacao1 = "300.500000", .reacao2 = "700.500000"}) +
      registroEsperado({.p1 = 1, .p2 = 4, .tipoParede = 1, .tipoAplica = 1, .espessura = "20.000000",
                        .altura = "250.000000", .reboco = "2.000000", .reduzida = "250.000000", .viga = 4,
                        .posicao = 1, .laje1 = 1, .dir1 = 4, .comprimento = "3.000000", .reacao1 = "100.000000"}) +
      registroEsperado({.p1 = 2, .p2 = 3, .viga = 5, .posicao = 1, .laje1 = 2, .dir1 = 2, .comprimento = "3.000000",
                        .reacao1 = "400.250000"});
  // The .999 copy holds the records alone; the floor file puts the record count 11 and CR LF in
  // front of them.
  EXPECT_EQ(t.arquivo("TSTBr.999"), barrasComReacoes);
  EXPECT_EQ(t.arquivo("TSTBr.2"), "11\r\n" + barrasComReacoes);

  // VG is one 10000-byte block per beam, with block 0 all zero ahead of beams 1..5, giving 6
  // blocks.
  const std::string vg = t.arquivo("TSTVG.2");
  ASSERT_EQ(vg.size(), 6u * 10000);
  EXPECT_EQ(vg.substr(0, 10000), std::string(10000, '\0'));
  struct Campo {
    int viga, pos;
    bool real;
    double valor;
  };
  // Each entry is an offset inside the beam's block and the int32 or float expected there.
  const Campo campos[] = {
      // V1: two bars, a beam meets it at node 1 (support code 2).
      {1, 4, false, 0},     {1, 8, false, 1},      {1, 12, false, 1},     {1, 16, false, 2},
      {1, 20, false, 5},    {1, 24, false, 6},     {1, 28, false, 0},     {1, 220, false, 1},
      {1, 224, false, 2},   {1, 228, false, 1},    {1, 416, false, 1},    {1, 420, false, 1},
      {1, 424, false, 1},   {1, 428, false, 201},  {1, 432, false, 2},    {1, 436, false, 0},
      {1, 624, false, 0},   {1, 628, true, 12.5},  {1, 632, true, 12.5},  {1, 636, true, 0},
      {1, 828, true, 40},   {1, 836, true, -1},    {1, 1024, true, -1},   {1, 1224, false, 0},
      {1, 1228, false, 5},  {1, 1232, false, 2},   {1, 2028, true, 0},    {1, 2228, true, 0},
      {1, 2428, false, 0},  {1, 8404, false, 1},
      // V3: starts and ends on beams; offset 1232 carries V2's second bar.
      {3, 8, false, 3},     {3, 16, false, 1},     {3, 20, false, 9},     {3, 220, false, 2},
      {3, 224, false, 2},   {3, 228, false, 1},    {3, 424, false, 201},  {3, 428, false, 202},
      {3, 1228, false, 0},  {3, 1232, false, 3},   {3, 832, true, -1},
      {5, 8, false, 5},     {5, 20, false, 11},    {5, 424, false, 2},    {5, 428, false, 3},
  };
  for (const Campo& c : campos) {
    // Absolute offset = beam x 10000 + field offset, for example V3 at 1232 reads byte 31232.
    const std::size_t pos = static_cast<std::size_t>(c.viga) * 10000 + c.pos;
    if (c.real) EXPECT_FLOAT_EQ(realEm(vg, pos), c.valor) << "VG " << c.viga << " @" << c.pos;
    else EXPECT_EQ(inteiroEm(vg, pos), c.valor) << "VG " << c.viga << " @" << c.pos;
  }
  // A good file produces neither a message nor a platform line.
  EXPECT_TRUE(t.porta.linhas("message").empty());
  EXPECT_TRUE(t.porta.linhas("platform").empty());
}

// A side along a whole beam of two bars gives both bars its reaction.
TEST(ReacoesLajes, LadoSobreDuasBarras) {
  // A single slab spanning the whole frame replaces the two fixture slabs, so its side 1 runs
  // along both bars of V1.
  PisoCalculo t;
  t.pisoSuperior();
  Piso& p = *t.piso;
  // n is incremented first, so the new entry lands one past the last filled slot.
  p.triplos[++p.triplos.n] = {1, 1, 2};
  Laje& l = p.lajes[1];
  const int nos[] = {1, 2, 3, 4, 1};
  const XY xy[] = {{1, 1}, {9, 1}, {9, 4}, {1, 4}, {1, 1}};
  // The contour closes on itself: five points, with node 1 repeated at the end.
  for (int k = 1; k <= 5; ++k) {
    l.no[k] = nos[k - 1];
    l.xContornoLaje[k] = xy[k - 1].x;
    l.yContornoLaje[k] = xy[k - 1].y;
  }
  l.xRotulo = 5;
  // Only slab 1 counts, so the RLLA below needs values for one slab only.
  p.lajes.n = 1;
  ASSERT_EQ(exportaPiso(p, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  // Slab 1 has R 800 and P 400 on side 1, coded 800 + 400/800 = 800.5. The other sides and the
  // four further values are 0.
  t.planta("TSTRLLA.2", linhas({"800", "0", "0", "0", "400", "0", "0", "0", "0", "0", "0", "0"}));
  ASSERT_EQ(reacoesDasLajes(p, t.obra, t.porta, *t.modelo), ResultadoReacoes::lidas);
  for (int b : {1, 2}) {
    EXPECT_FLOAT_EQ(p.barras[b].reacao[1], 800.5f) << b;
    EXPECT_EQ(p.barras[b].lajeReacao[1], 1) << b;
    EXPECT_EQ(p.barras[b].direcaoReacao[1], 1) << b;
  }
  EXPECT_FLOAT_EQ(p.barras[5].reacao[1], 0);  // V3 carries no side of this slab
}

// A node the export did not meet (the floor changed in between) enters the
// registry when the bar file is rebuilt.
TEST(ReacoesLajes, PontoNovoNaReconstrucaoEntraNoRegistro) {
  // Moves bar 7's end to (9, 3.5) and detaches it from pillar 3, so rebuilding the bar file meets
  // a point the export never registered.
  Exportado t;
  BarraViga& b7 = t.piso->barras[7];
  b7.face1Fim.y = b7.eixoFim.y = b7.face2Fim.y = 3.5;
  b7.pilarFim = 0;
  t.planta("TSTRLLA.2", kRllaPortico);
  ASSERT_EQ(t.reacoes(), ResultadoReacoes::lidas);
  const std::string reg = t.arquivo("TSTPt.999");
  // Each registry record is two int32s (8 bytes). The new point is appended as record 203, its
  // coordinates in millimetres: 9 m gives 9000 and 3.5 m gives 3500.
  ASSERT_EQ(reg.size(), 204u * 8);
  EXPECT_EQ(inteiroEm(reg, 203 * 8), 9000);
  EXPECT_EQ(inteiroEm(reg, 203 * 8 + 4), 3500);
  // The TSTPI.2 table grows in step with the registry, one 436-byte record per point.
  EXPECT_EQ(t.arquivo("TSTPI.2").size(), 204u * 436);
}

// A missing, short or damaged RLLA: a message naming the file, and every
// bar's reactions and the Br and VG files as they were.
TEST(ReacoesLajes, ArquivoFaltandoOuIncompletoNaoMudaNada) {
  struct Caso {
    const char* nome;
    bool planta;
    std::string rlla;
    std::string mensagem;
  };
  // The full path the message must name, with backslash separators.
  const std::string nome = "c:\\vortana.v10\\obras\\TST\\TSTRLLA.2";
  const Caso casos[] = {
      {"sem arquivo", false, "",
       " Arquivo de reações das lajes não encontrado: " + nome + ". As reações das vigas ficam como estavam."},
      {"vazio", true, "",
       " Arquivo de reações das lajes incompleto: " + nome +
           " (faltam os valores da laje 1). As reações das vigas ficam como estavam."},
      {"só a primeira laje", true, kRllaPortico.substr(0, kRllaPortico.size() / 2),
       " Arquivo de reações das lajes incompleto: " + nome +
           " (faltam os valores da laje 2). As reações das vigas ficam como estavam."},
      {"cortado no meio de uma laje", true, kRllaPortico.substr(0, kRllaPortico.size() - 12),
       " Arquivo de reações das lajes incompleto: " + nome +
           " (faltam os valores da laje 2). As reações das vigas ficam como estavam."},
  };
  for (const Caso& c : casos) {
    Exportado t;
    // Sentinels in the bar, the slab and the save flag: a failed read must leave each of them
    // untouched.
    t.piso->barras[3].reacao[1] = 77;
    t.piso->barras[3].lajeReacao[1] = 9;
    t.piso->lajes[1].reacaoLado[2] = 5;
    t.obra.pisoNaoSalvo = 0;
    if (c.planta) t.planta("TSTRLLA.2", c.rlla);
    // Snapshot of Br and VG before the call, to prove neither file is rewritten.
    const std::string br = t.arquivo("TSTBr.2"), vg = t.arquivo("TSTVG.2");
    EXPECT_EQ(t.reacoes(), ResultadoReacoes::semArquivo) << c.nome;
    // The whole registry is exactly one message line: no redraw and nothing else.
    EXPECT_EQ(t.porta.registro, std::vector<std::string>{"message \" Crítica de Lajes\" \"" + c.mensagem + "\""})
        << c.nome;
    EXPECT_FLOAT_EQ(t.piso->barras[3].reacao[1], 77) << c.nome;
    EXPECT_EQ(t.piso->barras[3].lajeReacao[1], 9) << c.nome;
    EXPECT_FLOAT_EQ(t.piso->lajes[1].reacaoLado[2], 5) << c.nome;
    EXPECT_EQ(t.obra.pisoNaoSalvo, 0) << c.nome;
    EXPECT_EQ(t.arquivo("TSTBr.2"), br) << c.nome;
    EXPECT_EQ(t.arquivo("TSTVG.2"), vg) << c.nome;
  }
}

TEST(ReacoesLajes, ValorQueNaoENumero) {
  Exportado t;
  std::string rlla = kRllaPortico;
  rlla.replace(rlla.find("300.000000"), 10, "abc");
  t.planta("TSTRLLA.2", rlla);
  EXPECT_EQ(t.reacoes(), ResultadoReacoes::semArquivo);
  ASSERT_EQ(t.porta.registro.size(), 1u);
  EXPECT_NE(t.porta.registro[0].find("com erro: c:\\vortana.v10\\obras\\TST\\TSTRLLA.2 (linha 2"), std::string::npos)
      << t.porta.registro[0];
  // Slab 1 side 1 comes before the bad value, yet bar 1 still gets nothing, so no reaction is
  // applied unless the whole file reads.
  EXPECT_FLOAT_EQ(t.piso->barras[1].reacao[1], 0);
}

// A beam of 50 bars stops the beam table: the message, record 0 and the
// records of the beams before it.
TEST(ReacoesLajes, VigaComMaisDe49Barras) {
  PisoCalculo t;
  t.pisoSuperior();
  Viga& v5 = t.piso->vigas[5];
  // Bar 7 is listed 50 times: only the count matters here.
  for (int k = 1; k <= 50; ++k) v5.barra[k] = 7;  // one real bar, the rest of zero length
  v5.nBarras = 50;
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  t.porta.registro.clear();
  t.planta("TSTRLLA.2", kRllaPortico);
  EXPECT_EQ(reacoesDasLajes(*t.piso, t.obra, t.porta, *t.modelo), ResultadoReacoes::lidas);
  // A redraw and then the platform error, and yet the call still returns lidas.
  EXPECT_EQ(t.porta.registro, (std::vector<std::string>{"redraw", "platform \"Erro Interno Numero de Barras da Viga > 49\""}));
  const std::string vg = t.arquivo("TSTVG.2");
  // Only block 0 and beams 1..4 get written: the table stops at beam 5.
  ASSERT_EQ(vg.size(), 5u * 10000);
  // Offset 8 of beam 4's block holds the beam's number, just as 3 and 5 do in the main test.
  EXPECT_EQ(inteiroEm(vg, 4 * 10000 + 8), 4);
  // The Br file is rebuilt before the beam table fails, and it keeps its 11 records.
  EXPECT_EQ(t.arquivo("TSTBr.2").substr(0, 4), "11\r\n");
}

}  // namespace
