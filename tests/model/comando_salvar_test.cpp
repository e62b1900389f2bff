// The save command: its refusals, the links recalculation, the slab edges
// and the unsaved indicator around the save action.
#include "editor/model/comando_salvar.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/piso_exemplo.h"
#include "editor/startup/configuracao.h"
#include "platform/binary_file.h"
#include "support/test_support.h"

namespace {

// Each case builds a fresh fixture, so files written and messages recorded by one case never reach
// the next. It holds a temporary root with the TESTE project's projeto and dxfs folders, a port
// whose output lines the tests read back through linhas, a floor filled by montaPisoExemplo, and
// the active project state.
struct Comando {
  RaizTemporaria raiz;
  PortaGravadora porta;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};

  // desenhoCarregado and pisoNaoSalvo start at 1, so by default the command has a drawing to save
  // and an unsaved indicator the tests can watch being cleared or kept.
  Comando() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
    montaPisoExemplo(*piso, obra);
    obra.desenhoCarregado = 1;
    obra.pisoNaoSalvo = 1;
  }
  // A missing file reads as empty, so this is true only once the save has written a non-empty
  // piso2.plev10 under the project.
  bool salvo() const { return !raiz.le(relativoObra("piso2.plev10")).empty(); }
};

}  // namespace

// Every refusal makes comandoSalvar return false, writes no piso2.plev10 and leaves pisoNaoSalvo
// at 1.
TEST(ComandoSalvar, RefusalsShowTheirMessageAndWriteNothing) {
  struct Caso {
    int desenhoCarregado, escalonada, pontoBase;
    const char* mensagem;  // nullptr: nothing shown
  };
  // A zero desenhoCarregado refuses silently. The row with both flags at zero expects only the
  // scaling message: that check comes first, and a single message is shown.
  const Caso casos[] = {
      {0, 1, 1, nullptr},
      {1, 0, 1, "message \" Crítica da entrada de dados \" \" Arquitetuna ainda não foi escalonada\""},
      {1, 1, 0, "message \" Crítica da entrada de dados \" \" Ponto Base não informado\""},
      {1, 0, 0, "message \" Crítica da entrada de dados \" \" Arquitetuna ainda não foi escalonada\""},
  };
  for (const auto& c : casos) {
    Comando t;
    t.obra.desenhoCarregado = c.desenhoCarregado;
    t.piso->cabecalho.arquiteturaEscalonada = c.escalonada;
    t.piso->cabecalho.pontoBaseInformado = c.pontoBase;
    EXPECT_FALSE(comandoSalvar(*t.piso, t.obra, t.porta));
    auto mensagens = t.porta.linhas("message");
    if (c.mensagem) {
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_EQ(mensagens[0], c.mensagem);
    } else {
      EXPECT_TRUE(mensagens.empty());
    }
    EXPECT_FALSE(t.salvo());
    EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
  }
}

TEST(ComandoSalvar, SavesRecomputedSlabEdgesAndClearsTheUnsavedIndicator) {
  Comando t;
  // The 7 is a value the edge calculation overwrites, so finding none left after the save shows
  // the save recalculated every slab's edges before writing.
  for (int i = 1; i <= t.piso->lajes.n; ++i) t.piso->lajes[i].condicaoBorda[0] = 7;
  ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta));
  EXPECT_TRUE(t.salvo());
  EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
  for (int i = 1; i <= t.piso->lajes.n; ++i) EXPECT_NE(t.piso->lajes[i].condicaoBorda[0], 7) << i;
  // After a save, nVigasSalvar holds the floor's beam count.
  EXPECT_EQ(t.obra.nVigasSalvar, t.piso->vigas.n);
}

TEST(ComandoSalvar, ChangedLinksMarkEveryBeamOfTheCalculationFile) {
  Comando t;
  const std::string vg = t.raiz.caminho() + "/obras/TESTE/TESTEVG.2";
  {
    platform::BinaryFile f;
    ASSERT_TRUE(f.create(vg));
    // The file is laid out in blocks of 10000 bytes, one per index from 0 to vigas.n, each with a
    // 77 marker at offset 4. With vigas.n = 4 the markers sit at 4, 10004, 20004, 30004 and 40004.
    for (int i = 0; i <= t.piso->vigas.n; ++i) ASSERT_TRUE(f.writeInt32(i * 10000LL + 4, 77));
    // A zero in the last four bytes gives the file its full length of (vigas.n + 1) x 10000 bytes,
    // 50000 for vigas.n = 4.
    ASSERT_TRUE(f.writeInt32((t.piso->vigas.n + 1) * 10000LL - 4, 0));
  }
  // With the links flagged as changed, the save zeroes the marker of every beam's block and then
  // clears the flag.
  t.obra.vinculosAlterados = 1;
  ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta));
  EXPECT_EQ(t.obra.vinculosAlterados, 0);
  platform::BinaryFile f;
  ASSERT_TRUE(f.openForUpdate(vg));
  std::int32_t v = -1;
  ASSERT_TRUE(f.readInt32(4, v));
  EXPECT_EQ(v, 77);  // block 0 belongs to no beam
  for (int i = 1; i <= t.piso->vigas.n; ++i) {
    ASSERT_TRUE(f.readInt32(i * 10000LL + 4, v));
    EXPECT_EQ(v, 0) << "viga " << i;
  }
}

TEST(ComandoSalvar, LastFloorKeepsOnlyPillarsAndArchitecture) {
  Comando t;
  // Making both the active and the destination floor the project's last one triggers the
  // last-floor rule.
  t.obra.pisoAtivo = t.obra.pisoDestino = t.obra.nPisos;
  int pilares = t.piso->pilares.n;
  ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta));
  // Beams and slabs are emptied in memory while the pillars stay. Each of the four files then
  // holds only a zero count line.
  EXPECT_EQ(t.piso->vigas.n, 0);
  EXPECT_EQ(t.piso->lajes.n, 0);
  EXPECT_EQ(t.piso->pilares.n, pilares);
  std::string n = std::to_string(t.obra.nPisos);
  for (const char* nome : {"Vigas", "barrasviga", "portJanela", "lajes"})
    EXPECT_EQ(t.raiz.le(relativoObra(nome + n + ".plev10")), "0\r\n") << nome;
}

// A project file not read whole leaves the floor count a guess: the floor
// taken for the last one keeps its beams, bars, openings, links and slabs,
// and a message names the project file and its fault.
TEST(ComandoSalvar, DamagedProjectFileNeverAppliesTheLastFloorRule) {
  // The project text is four header lines, the floor count line, then kMaxPisos floor blocks of
  // four lines each. Only the count varies between cases.
  auto edi = [](const std::string& nPisos) {
    std::string s = "Obra\r\nMaria\r\n\r\nv10\r\n" + nPisos + "\r\n";
    for (int k = 1; k <= kMaxPisos; ++k) s += "P" + std::to_string(k) + "\r\n2.8\r\n1\r\n0\r\n";
    return s;
  };
  struct Caso {
    const char* descricao;
    const char* bytes;  // nullptr: no project file
    const char* defeito;  // nullptr: read whole, the rule applies
  };
  const std::string inteiro = edi("1"), tres = edi("3"), zero = edi("0"), menosUm = edi("-1");
  // Half of the three-floor text keeps the count line but ends inside the floor blocks, so reading
  // hits the end of the file after the count is known.
  const std::string cortado = tres.substr(0, tres.size() / 2);
  const Caso casos[] = {
      {"inteiro, um piso", inteiro.c_str(), nullptr},
      {"cortado depois do numero de pisos", cortado.c_str(), "fim do arquivo"},
      {"cortado antes do numero de pisos", "Obra\r\nMaria\r\n", "fim do arquivo"},
      {"zero pisos", zero.c_str(), "número de pisos 0 fora da faixa de 1 a 24"},
      {"menos um piso", menosUm.c_str(), "número de pisos -1 fora da faixa de 1 a 24"},
      {"ausente", nullptr, "Arquivo da obra não encontrado"},
  };
  for (const Caso& c : casos) {
    Comando t;
    const std::string caminho = t.raiz.caminho() + "/obras/TESTE/TESTE.edi";
    if (c.bytes) t.raiz.escreve("obras/TESTE/TESTE.edi", c.bytes);
    // The record is cleared after the read, so only the message the save shows is counted.
    leArquivoObra(t.porta, t.obra);
    t.porta.registro.clear();
    // nPisos is whatever leArquivoObra left, whole or guessed, and the floor saved is the one
    // taken for the last.
    t.obra.pisoAtivo = t.obra.pisoDestino = t.obra.nPisos;
    ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta)) << c.descricao;
    const std::string vigas = t.raiz.le(relativoObra("Vigas" + std::to_string(t.obra.nPisos) + ".plev10"));
    const auto mensagens = t.porta.linhas("message");
    if (!c.defeito) {
      EXPECT_EQ(vigas, "0\r\n") << c.descricao;
      EXPECT_TRUE(mensagens.empty()) << c.descricao;
      continue;
    }
    // A faulty read keeps the example floor's four beams and four slabs, and the Vigas file's
    // count line reads 4.
    EXPECT_EQ(t.piso->vigas.n, 4) << c.descricao;
    EXPECT_EQ(t.piso->lajes.n, 4) << c.descricao;
    EXPECT_EQ(vigas.substr(0, 3), "4\r\n") << c.descricao;
    ASSERT_EQ(mensagens.size(), 1u) << c.descricao;
    // The single message must contain all three parts: the project file path, the fault text and
    // kTextoContagemIncerta.
    for (const std::string& parte : {caminho, std::string(c.defeito), std::string(kTextoContagemIncerta)})
      EXPECT_NE(mensagens[0].find(parte), std::string::npos) << c.descricao << ": " << mensagens[0];
  }
}
