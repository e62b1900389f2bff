// The floor manipulation panel: copying the active floor to another floor,
// its refusals and its question, and emptying one kind of element.
#include "editor/model/copia_piso.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "editor/model/arquivos_piso.h"
#include "editor/model/comando_salvar.h"
#include "model/piso_exemplo.h"
#include "support/test_support.h"

namespace {

// Project TESTE of three floors, floor 2 active and laid out (scaled, with
// its base point), nothing on disk yet.
struct Copia {
  RaizTemporaria raiz;
  PortaGravadora porta;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};
  // salvamentos counts how often copiaPiso runs the save callback. destinoAoSalvar keeps
  // pisoDestino as it was at that call, so a test can tell which floor the save wrote.
  int salvamentos = 0;
  int destinoAoSalvar = 0;

  Copia() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
    montaPisoExemplo(*piso, obra);
    piso->cabecalho.arquiteturaEscalonada = 1;
    piso->cabecalho.pontoBaseInformado = 1;
    // Floor 1's name is the one the prompt shows after a copy to floor 1.
    std::strcpy(obra.pisos[1].nomePiso, "Terreo");
  }
  // The callback counts the call, records the destination and then runs the real comandoSalvar.
  // Its result tells copiaPiso whether to go on.
  ResultadoCopia copia(TipoCopia tipo, int destino, bool arquitetura = false) {
    obra.pisoDestino = destino;
    return copiaPiso(*piso, obra, porta, tipo, arquitetura, [this] {
      ++salvamentos;
      destinoAoSalvar = obra.pisoDestino;
      return comandoSalvar(*piso, obra, porta);
    });
  }
  // Reads under the project's projeto folder by default. A missing file gives an empty string.
  std::string arquivo(const std::string& nome, const std::string& pasta = "projeto") const {
    return raiz.le(relativoObra(nome, pasta));
  }
  // The count on a file's first line; -1 when the file is missing.
  int contagem(const std::string& nome) const {
    const std::string b = arquivo(nome);
    // stoi reads the leading digits and stops at the line break, so "4\r\n" gives 4.
    return b.empty() ? -1 : std::stoi(b);
  }
};

}  // namespace

TEST(CopiaPiso, EachButtonWritesItsCountsAndTheLastFloorOnlyPillars) {
  struct Caso {
    TipoCopia tipo;
    int destino;
    bool vigas, lajes;  // what the destination's count lines hold
    bool obraIncerta = false;
  };
  // vigas and lajes say whether the destination files hold the active floor's counts or zero.
  // Floor 3 is the last of the project's three floors, so even tudo writes zero beams and slabs
  // there. That holds unless defeitoArquivoObra is set, which leaves the floor count uncertain and
  // keeps everything.
  const Caso casos[] = {
      {TipoCopia::tudo, 1, true, true},
      {TipoCopia::pilaresEVigas, 1, true, false},
      {TipoCopia::somentePilares, 1, false, false},
      {TipoCopia::tudo, 3, false, false},  // the project's last floor
      {TipoCopia::tudo, 3, true, true, true},  // a project file not read whole: not known to be last
  };
  for (const Caso& c : casos) {
    Copia t;
    if (c.obraIncerta) t.obra.defeitoArquivoObra = "Arquivo da obra não pôde ser lido";
    // Counts taken before the copy serve both to check the destination files and to show the floor
    // in memory is unchanged afterwards.
    const ContagensSalvar antes = contagensDasTabelas(*t.piso);
    const int pilares = t.piso->pilares.n;
    ASSERT_EQ(t.copia(c.tipo, c.destino), ResultadoCopia::copiado) << c.destino;
    const std::string n = std::to_string(c.destino);
    // Pillars and the expandejuncao junctions are written for every kind of copy.
    EXPECT_EQ(t.contagem("pilar" + n + ".plev10"), pilares);
    EXPECT_EQ(t.contagem("Vigas" + n + ".plev10"), c.vigas ? antes.vigas : 0);
    EXPECT_EQ(t.contagem("barrasviga" + n + ".plev10"), c.vigas ? antes.barras : 0);
    EXPECT_EQ(t.contagem("portJanela" + n + ".plev10"), c.vigas ? antes.portasJanelas : 0);
    EXPECT_EQ(t.contagem("TESTE" + n + ".vincvg"), c.vigas ? antes.vinculos : 0);
    EXPECT_EQ(t.contagem("lajes" + n + ".plev10"), c.lajes ? antes.lajes : 0);
    EXPECT_EQ(t.contagem("expandejuncao" + n + ".plev10"), t.piso->triplos.n);
    // The active floor stays in memory as it was, and is not written.
    const ContagensSalvar depois = contagensDasTabelas(*t.piso);
    EXPECT_EQ(depois.vigas, antes.vigas);
    EXPECT_EQ(depois.lajes, antes.lajes);
    EXPECT_EQ(depois.barras, antes.barras);
    // The active floor 2 gets no files of its own, and pisoDestino goes back to 2. With the
    // fixture as it stands, the save callback never runs.
    EXPECT_EQ(t.contagem("pilar2.plev10"), -1);
    EXPECT_EQ(t.obra.pisoDestino, 2);  // a later save writes the active floor
    EXPECT_EQ(t.salvamentos, 0);
  }
}

TEST(CopiaPiso, TheArchitectureGoesToProjetoOnlyWhenAskedOrMissing) {
  // Ticked, in architecture mode: projeto\ only, never dxfs\.
  {
    Copia t;
    // In architecture mode with the box ticked, piso1 and ponto1 go under projeto, dxfs stays
    // empty, and the prompt names the destination "Terreo".
    t.obra.modoInicio = kModoArquitetura;
    ASSERT_EQ(t.copia(TipoCopia::tudo, 1, true), ResultadoCopia::copiado);
    EXPECT_FALSE(t.arquivo("piso1.plev10").empty());
    EXPECT_FALSE(t.arquivo("ponto1.plev10").empty());
    EXPECT_TRUE(t.arquivo("piso1.plev10", "dxfs").empty());
    EXPECT_EQ(t.porta.linhas("prompt"), std::vector<std::string>{"prompt \"Piso copiado para Terreo.\""});
  }
  // Not ticked, destination without architecture: written too, and said.
  {
    Copia t;
    // With the box unticked and no architecture at the destination, piso1 and layer1 are written
    // anyway, and the prompt says the floor went with its architecture.
    ASSERT_EQ(t.copia(TipoCopia::somentePilares, 1), ResultadoCopia::copiado);
    EXPECT_FALSE(t.arquivo("piso1.plev10").empty());
    EXPECT_FALSE(t.arquivo("layer1.plev10").empty());
    ASSERT_EQ(t.porta.linhas("prompt").size(), 1u);
    EXPECT_NE(t.porta.linhas("prompt")[0].find("com a arquitetura"), std::string::npos);
  }
  // Not ticked, destination with its architecture: the architecture stays.
  {
    Copia t;
    // Existing piso1 and ponto1 keep their old text even after a full copy, while the pillars
    // still arrive.
    t.raiz.escreve(relativoObra("piso1.plev10"), "antigo\r\n");
    t.raiz.escreve(relativoObra("ponto1.plev10"), "antigo\r\n");
    t.porta.respostas = {kResposta2};  // "Sim": replace
    ASSERT_EQ(t.copia(TipoCopia::tudo, 1), ResultadoCopia::copiado);
    EXPECT_EQ(t.arquivo("piso1.plev10"), "antigo\r\n");
    EXPECT_EQ(t.arquivo("ponto1.plev10"), "antigo\r\n");
    EXPECT_GT(t.contagem("pilar1.plev10"), 0);
  }
}

TEST(CopiaPiso, ADestinationWithALayoutIsReplacedOnlyOnYes) {
  Copia t;
  // A pillar file with a zero count is enough for the destination to count as laid out and to
  // raise the question.
  t.raiz.escreve(relativoObra("pilar3.plev10"), "0\r\n");
  t.porta.respostas = {kResposta3};  // "Não"
  // Answering "Não" returns mantido and leaves the old pillar file unchanged. No Vigas file is
  // written.
  EXPECT_EQ(t.copia(TipoCopia::tudo, 3), ResultadoCopia::mantido);
  EXPECT_EQ(t.porta.linhas("message"),
            std::vector<std::string>{"message \" Crítica da entrada de dados \" \" O Piso de Destino já tem "
                                     "lançamento. Substituir?\""});
  EXPECT_EQ(t.arquivo("pilar3.plev10"), "0\r\n");
  EXPECT_TRUE(t.arquivo("Vigas3.plev10").empty());
  EXPECT_EQ(t.obra.pisoDestino, 3);  // the panel keeps its choice

  t.porta.respostas = {kResposta2};
  // Asked again with "Sim" queued, the same destination is replaced.
  EXPECT_EQ(t.copia(TipoCopia::tudo, 3), ResultadoCopia::copiado);
  EXPECT_EQ(t.contagem("pilar3.plev10"), t.piso->pilares.n);
}

TEST(CopiaPiso, RefusalsWriteNothing) {
  struct Caso {
    int desenho, escalonada, pontoBase, destino;
    const char* texto;  // nullptr: nothing shown
  };
  // desenho 0 returns nada with no message, while the other rows return recusado with their
  // message. Destination 2 is the active floor itself.
  const Caso casos[] = {
      {0, 1, 1, 1, nullptr},
      {1, 0, 1, 1, " Arquitetuna ainda não foi escalonada"},
      {1, 1, 0, 1, " Ponto Base não informado"},
      {1, 1, 1, 2, " Piso de Origem é igual ao Piso de Destino"},
  };
  for (const Caso& c : casos) {
    Copia t;
    t.obra.desenhoCarregado = c.desenho;
    t.piso->cabecalho.arquiteturaEscalonada = c.escalonada;
    t.piso->cabecalho.pontoBaseInformado = c.pontoBase;
    const ResultadoCopia r = t.copia(TipoCopia::tudo, c.destino);
    EXPECT_EQ(r, c.texto ? ResultadoCopia::recusado : ResultadoCopia::nada);
    const auto mensagens = t.porta.linhas("message");
    if (c.texto) {
      ASSERT_EQ(mensagens.size(), 1u);
      EXPECT_EQ(mensagens[0], "message \" Crítica da entrada de dados \" \"" + std::string(c.texto) + "\"");
    } else {
      EXPECT_TRUE(mensagens.empty());
    }
    // nomesArquivos lists the destination's files, and a refusal creates none of them.
    for (const std::string& nome : nomesArquivos(c.destino)) EXPECT_TRUE(t.arquivo(nome).empty()) << nome;
    EXPECT_EQ(t.piso->cabecalho.arquiteturaEscalonada, c.escalonada);
  }
}

// pisoNaoSalvo makes copiaPiso run the save first, with pisoDestino still the active floor 2.
// Vigas2 gets the whole floor, Vigas1 a zero count from somentePilares, and the indicator is
// cleared.
TEST(CopiaPiso, AnUnsavedFloorIsSavedFirstUnderItsOwnNumber) {
  Copia t;
  t.obra.pisoNaoSalvo = 1;
  ASSERT_EQ(t.copia(TipoCopia::somentePilares, 1), ResultadoCopia::copiado);
  EXPECT_EQ(t.salvamentos, 1);
  EXPECT_EQ(t.destinoAoSalvar, 2);
  EXPECT_GT(t.contagem("Vigas2.plev10"), 0);  // the active floor, whole
  EXPECT_EQ(t.contagem("Vigas1.plev10"), 0);  // the copy, pillars only
  EXPECT_EQ(t.obra.pisoNaoSalvo, 0);

  // A save that fails stops the copy.
  Copia f;
  f.obra.pisoNaoSalvo = 1;
  f.obra.pisoDestino = 1;
  // A callback returning false makes copiaPiso return nada before any destination file exists.
  EXPECT_EQ(copiaPiso(*f.piso, f.obra, f.porta, TipoCopia::tudo, false, [] { return false; }),
            ResultadoCopia::nada);
  EXPECT_TRUE(f.arquivo("pilar1.plev10").empty());
}

TEST(ApagaElementos, EachKindWithItsRefusal) {
  struct Caso {
    ElementoApagado elemento;
    bool comVigas, comLajes;
    const char* recusa;  // nullptr: deleted
  };
  // Pillars are refused while beams remain, and beams while slabs remain. Slabs and doors or
  // windows are always emptied.
  const Caso casos[] = {
      {ElementoApagado::pilares, true, false, " Há Vigas neste Piso, primeiro apague as vigas"},
      {ElementoApagado::pilares, false, false, nullptr},
      {ElementoApagado::vigas, true, true, " Há lajes neste Piso, primeiro apague as lajes"},
      {ElementoApagado::vigas, true, false, nullptr},
      {ElementoApagado::lajes, true, true, nullptr},
      {ElementoApagado::portasJanelas, true, true, nullptr},
  };
  for (const Caso& c : casos) {
    std::unique_ptr<Piso> piso = std::make_unique<Piso>();
    ObraAtiva obra;
    montaPisoExemplo(*piso, obra);
    // Zeroing these counts removes the elements that would block the deletion.
    if (!c.comVigas) piso->vigas.n = 0;
    if (!c.comLajes) piso->lajes.n = 0;
    struct {
      int pilares, vigas, vinculos, barras, lajes, portasJanelas;
    } antes{piso->pilares.n, piso->vigas.n, piso->vinculos.n, piso->barras.n, piso->lajes.n,
            piso->portasJanelas.n};
    PortaGravadora porta;
    // True means the kind was emptied. False means a refusal, with one message and no counts
    // changed.
    const bool apagou = apagaElementos(*piso, porta, c.elemento);
    EXPECT_EQ(apagou, c.recusa == nullptr);
    if (c.recusa) {
      EXPECT_EQ(porta.linhas("message"),
                std::vector<std::string>{"message \" Crítica da entrada de dados \" \"" + std::string(c.recusa) + "\""});
      EXPECT_EQ(piso->pilares.n, antes.pilares);
      EXPECT_EQ(piso->vigas.n, antes.vigas);
      continue;
    }
    // A deletion shows nothing on the port.
    EXPECT_TRUE(porta.registro.empty());
    const bool vigas = c.elemento == ElementoApagado::vigas;
    EXPECT_EQ(piso->pilares.n, c.elemento == ElementoApagado::pilares ? 0 : antes.pilares);
    EXPECT_EQ(piso->vigas.n, vigas ? 0 : antes.vigas);
    // Emptying beams also empties the links and the bars.
    EXPECT_EQ(piso->vinculos.n, vigas ? 0 : antes.vinculos);
    EXPECT_EQ(piso->barras.n, vigas ? 0 : antes.barras);  // the bars go with their beams
    EXPECT_EQ(piso->lajes.n, c.elemento == ElementoApagado::lajes ? 0 : antes.lajes);
    EXPECT_EQ(piso->portasJanelas.n, c.elemento == ElementoApagado::portasJanelas ? 0 : antes.portasJanelas);
  }
}
