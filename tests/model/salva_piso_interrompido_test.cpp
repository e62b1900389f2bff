// A save killed at each step between its temporary files and the removal of
// its journal (a child process ends itself there), then the floor opened
// through the real opening: it opens, as the old floor or as the new one,
// never a mixture.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "editor/model/abre_piso.h"
#include "editor/model/salva_piso.h"
#include "model/piso_exemplo.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

using Conteudo = std::map<std::string, std::string>;

constexpr int kSaidaMorta = 77;
int gPassoFatal = 0;

void morreNoPasso(int passo) {
  if (passo == gPassoFatal) _exit(kSaidaMorta);
}

// One value changed in every table, so every file of the floor differs.
void mudaTodasAsTabelas(Piso& p) {
  p.cabecalho.passo = 9;
  p.layers[2].visivel ^= 1;
  p.vinculos[1].estado ^= 1;
  p.vigas[1].apelido += 100;
  p.barras[1].numero += 100;
  p.linhasAux[1].marca += 1;
  p.portasJanelas[1].marca += 1;
  p.triplos[1].viga = 2;
  p.pilares[1].apelido = 7;
  p.pontos[1].x += 1;
  p.linhas[1].x1 += 1;
  p.circulos[1].raio += 1;
  p.arcos[1].raio += 1;
  p.polilinhas[2].layer = 2;
  p.ladosPoli[1].x += 1;
  p.textos[1].altura += 1;
  p.lajes[1].numero = 11;
}

struct Obra {
  RaizTemporaria raiz;
  PortaGravadora porta;
  ObraAtiva obra;
  std::string pasta = raiz.caminho() + "/obras/TESTE";

  Obra() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
  }
  // The floor's files; the temporary files a kill before the journal
  // leaves are not part of it.
  Conteudo conteudo() const {
    Conteudo c;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
      if (e.is_regular_file() && e.path().filename().string().find(".tmp") == std::string::npos)
        c[fs::relative(e.path(), pasta).string()] = leBytes(e.path().string());
    return c;
  }
  void restaura(const Conteudo& c) const {
    for (const auto& e : fs::recursive_directory_iterator(pasta))
      if (!e.is_directory()) fs::remove(e.path());
    for (const auto& [nome, bytes] : c) raiz.escreve("obras/TESTE/" + nome, bytes);
  }
};

// Saves piso in a child process that ends itself at the given step; the
// child's exit status.
int salvaEMorre(Piso& piso, const ObraAtiva& obra, int passo) {
  pid_t filho = fork();
  if (filho == 0) {
    gPassoFatal = passo;
    platform::FileGroupWriter::setStepHook(morreNoPasso);
    PortaGravadora porta;
    salvaArquivosPiso(piso, obra, porta);
    _exit(0);
  }
  int estado = -1;
  waitpid(filho, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

TEST(SalvaPisoInterrompido, FloorOpensWholeOldOrWholeNewAfterAKillAtEveryStep) {
  struct Modo {
    int modoInicio;
    int arquivos;  // in the group: the architecture goes to dxfs\ too in architecture mode
  };
  for (const Modo m : {Modo{0, 17}, Modo{kModoArquitetura, 27}}) {
    Obra t;
    auto velho = std::make_unique<Piso>();
    montaPisoExemplo(*velho, t.obra);
    t.obra.modoInicio = m.modoInicio;
    auto novo = std::make_unique<Piso>(*velho);
    mudaTodasAsTabelas(*novo);
    ASSERT_TRUE(salvaArquivosPiso(*std::make_unique<Piso>(*novo), t.obra, t.porta));
    const Conteudo depois = t.conteudo();
    t.restaura({});
    ASSERT_TRUE(salvaArquivosPiso(*std::make_unique<Piso>(*velho), t.obra, t.porta));
    const Conteudo antes = t.conteudo();
    ASSERT_EQ(antes.size(), static_cast<std::size_t>(m.arquivos));
    for (const auto& [nome, bytes] : antes) EXPECT_NE(depois.at(nome), bytes) << nome;

    // -1: every temporary file written, no journal yet; k: before rename k;
    // arquivos: every rename done, the journal not yet removed.
    for (int passo = -1; passo <= m.arquivos; ++passo) {
      t.restaura(antes);
      ASSERT_EQ(salvaEMorre(*novo, t.obra, passo), kSaidaMorta) << passo;
      auto aberto = std::make_unique<Piso>();
      ObraAtiva obra = t.obra;
      obra.pisoAtivo = obra.pisoDestino;
      PortaGravadora porta;
      ASSERT_TRUE(abrePiso(*aberto, obra, porta)) << "modo " << m.modoInicio << " passo " << passo;
      const bool novoEsperado = passo >= 0;  // the journal was complete
      EXPECT_EQ(t.conteudo() == depois, novoEsperado) << "modo " << m.modoInicio << " passo " << passo;
      EXPECT_EQ(t.conteudo() == antes, !novoEsperado) << "modo " << m.modoInicio << " passo " << passo;
      EXPECT_EQ(aberto->pilares[1].apelido, (novoEsperado ? *novo : *velho).pilares[1].apelido);
      EXPECT_EQ(porta.linhas("message").size(), novoEsperado ? 1u : 0u) << passo;
      // The floor saves again (once: each save flushes every file to disk).
      if (passo == m.arquivos / 2) {
        EXPECT_TRUE(salvaArquivosPiso(*aberto, obra, porta));
      }
    }
  }
}
