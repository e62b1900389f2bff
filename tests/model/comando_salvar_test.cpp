// The save command: its refusals, the links recalculation, the slab edges
// and the unsaved indicator around the save action.
#include "editor/model/comando_salvar.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/piso_exemplo.h"
#include "platform/binary_file.h"
#include "support/test_support.h"

namespace {

struct Comando {
  RaizTemporaria raiz;
  PortaGravadora porta;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};

  Comando() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
    montaPisoExemplo(*piso, obra);
    obra.desenhoCarregado = 1;
    obra.pisoNaoSalvo = 1;
  }
  bool salvo() const { return !raiz.le(relativoObra("piso2.plev10")).empty(); }
};

}  // namespace

TEST(ComandoSalvar, RefusalsShowTheirMessageAndWriteNothing) {
  struct Caso {
    int desenhoCarregado, escalonada, pontoBase;
    const char* mensagem;  // nullptr: nothing shown
  };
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
  for (int i = 1; i <= t.piso->lajes.n; ++i) t.piso->lajes[i].condicaoBorda[0] = 7;
  ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta));
  EXPECT_TRUE(t.salvo());
  EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
  for (int i = 1; i <= t.piso->lajes.n; ++i) EXPECT_NE(t.piso->lajes[i].condicaoBorda[0], 7) << i;
  EXPECT_EQ(t.obra.nVigasSalvar, t.piso->vigas.n);
}

TEST(ComandoSalvar, ChangedLinksMarkEveryBeamOfTheCalculationFile) {
  Comando t;
  const std::string vg = t.raiz.caminho() + "/obras/TESTE/TESTEVG.2";
  {
    platform::BinaryFile f;
    ASSERT_TRUE(f.create(vg));
    for (int i = 0; i <= t.piso->vigas.n; ++i) ASSERT_TRUE(f.writeInt32(i * 10000LL + 4, 77));
    ASSERT_TRUE(f.writeInt32((t.piso->vigas.n + 1) * 10000LL - 4, 0));
  }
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
  t.obra.pisoAtivo = t.obra.pisoDestino = t.obra.nPisos;
  int pilares = t.piso->pilares.n;
  ASSERT_TRUE(comandoSalvar(*t.piso, t.obra, t.porta));
  EXPECT_EQ(t.piso->vigas.n, 0);
  EXPECT_EQ(t.piso->lajes.n, 0);
  EXPECT_EQ(t.piso->pilares.n, pilares);
  std::string n = std::to_string(t.obra.nPisos);
  for (const char* nome : {"Vigas", "barrasviga", "portJanela", "lajes"})
    EXPECT_EQ(t.raiz.le(relativoObra(nome + n + ".plev10")), "0\r\n") << nome;
}
