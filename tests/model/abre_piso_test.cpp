// Opening a floor: files in order, missing and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "editor/model/abre_piso.h"
#include "editor/model/salva_piso.h"
#include "model/piso_exemplo.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The example floor's files, copied from the expected set into an installation.
struct Abertura {
  // Temporary installation root holding the obras/TESTE folders.
  RaizTemporaria raiz;
  PortaGravadora porta;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;

  // Copies the expected files of floor 2 into projeto, then fills the floor and obra with another
  // state so each test can see what opening overwrites.
  Abertura() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
    for (const std::string& nome : nomesArquivos(2))
      raiz.escreve(relativoObra(nome), leBytes(dadosTeste("arquivos_piso/" + nome)));
    // In memory, another floor that was open before.
    limpaPiso(*piso);
    // Counts that differ from the example's (pilares 4, layers 3, vinculos 2), so a table that was
    // not read can be told apart.
    piso->pilares.n = 9;
    piso->layers.n = 7;
    piso->vinculos.n = 3;
    piso->cabecalho.pontoBaseInformado = 1;
    // The example floor is built only to take its ObraAtiva; the floor itself is thrown away.
    ObraAtiva exemplo;
    auto descarte = std::make_unique<Piso>();
    montaPisoExemplo(*descarte, exemplo);
    obra = exemplo;
    // Set so the tests can check whether opening resets it.
    obra.vinculosAlterados = 1;
  }
  // Absolute path of a floor file, in projeto or in the given folder.
  std::string caminho(const std::string& nome, const std::string& pasta = "projeto") const {
    return raiz.caminho() + "/" + relativoObra(nome, pasta);
  }
  void remove(const std::string& nome) { fs::remove(caminho(nome)); }
  // Reads a file, transforms its bytes through f and writes the result back in place.
  void altera(const std::string& nome, const std::function<std::string(std::string)>& f) {
    raiz.escreve(relativoObra(nome), f(raiz.le(relativoObra(nome))));
  }
  std::vector<std::string> mensagens() const { return porta.linhas("message"); }
};

std::string mensagem(const std::string& texto) {
  // The data-check message line, whose title has two spaces before "de".
  return "message \" Crítica  de dados \" \"" + texto + "\"";
}

// Replaces line `linha` (from 1) of CR LF text.
std::string trocaLinha(const std::string& bytes, int linha, const std::string& novo) {
  // b moves past one '\n' per preceding line to the start of `linha`. e is the CR LF that ends it,
  // so the terminator is kept and only the content is swapped.
  std::size_t b = 0;
  for (int i = 1; i < linha; ++i) b = bytes.find('\n', b) + 1;
  std::size_t e = bytes.find("\r\n", b);
  return bytes.substr(0, b) + novo + bytes.substr(e);
}

// Keeps the first n lines.
std::string primeirasLinhas(const std::string& bytes, int n) {
  std::size_t e = 0;
  // e ends just after the n-th '\n', so the n lines keep their terminators.
  for (int i = 0; i < n; ++i) e = bytes.find('\n', e) + 1;
  return bytes.substr(0, e);
}

}  // namespace

TEST(AbrePiso, MissingRequiredFileStopsWithItsMessage) {
  struct Caso {
    const char* nome;
    const char* texto;
  };
  const Caso casos[] = {
      {"piso2.plev10", " Arquivo Caracteristicas deste Piso não encontrado."},
      {"layer2.plev10", " Arquivo de Layers deste Piso não encontrado."},
      {"Vigas2.plev10", " Arquivo Das Vigas deste Piso não encontrado."},
      {"barrasviga2.plev10", " Arquivo Das Barras das Vigas deste Piso não encontrado."},
      {"laux2.plev10", " Arquivo Das Linhas Auxiliares deste Piso não encontrado."},
      {"pilar2.plev10", " Arquivo Dos Pilares deste Piso não encontrado."},
      {"ponto2.plev10", " Arquivo Dos Pontos deste Piso não encontrado."},
      {"linha2.plev10", " Arquivo Das Linhas deste Piso não encontrado."},
      {"circu2.plev10", " Arquivo Dos Circulos deste Piso não encontrado."},
      {"arco2.plev10", " Arquivo Dos Arcos deste Piso não encontrado."},
      {"polili2.plev10", " Arquivo Das Polilinhas deste Piso não encontrado."},
      {"ladospoli2.plev10", " Arquivo Dos dados das Polilinhas deste Piso não encontrado."},
      {"text2.plev10", " Arquivo Dos Testos deste Piso não encontrado."},
  };
  // A fresh installation per case, so only one file is missing at a time.
  for (const Caso& c : casos) {
    Abertura a;
    a.remove(c.nome);
    EXPECT_FALSE(abrePiso(*a.piso, a.obra, a.porta)) << c.nome;
    EXPECT_EQ(a.mensagens(), std::vector<std::string>{mensagem(c.texto)}) << c.nome;
    // With a required file missing, lerArquitetura stays 0.
    EXPECT_EQ(a.obra.lerArquitetura, 0);
  }
}

TEST(AbrePiso, WhatWasReadBeforeTheStopStays) {
  Abertura a;
  a.remove("pilar2.plev10");
  // Layers, beams and auxiliary lines come before the pillars, so they are replaced; everything
  // read later keeps the previous floor's counts.
  EXPECT_FALSE(abrePiso(*a.piso, a.obra, a.porta));
  EXPECT_EQ(a.piso->layers.n, 3);    // read
  EXPECT_EQ(a.piso->vigas.n, 4);     // read
  EXPECT_EQ(a.piso->linhasAux.n, 2); // read
  EXPECT_EQ(a.piso->pilares.n, 9);   // not read: the previous floor's
  // A mixture of two floors: it must not be saved over the files.
  EXPECT_EQ(a.obra.desenhoCarregado, 0);
}

// A failed header leaves the floor as it was: "Recupera A Arquitetura" of a
// floor never saved in architecture mode.
TEST(AbrePiso, FailedHeaderLeavesTheFloorAsItWas) {
  // Nothing is removed: with lerArquitetura set the header is looked for in dxfs, which the
  // fixture leaves empty.
  Abertura a;
  a.obra.lerArquitetura = 1;
  a.obra.desenhoCarregado = 1;
  EXPECT_FALSE(abrePiso(*a.piso, a.obra, a.porta));
  EXPECT_EQ(a.mensagens(),
            std::vector<std::string>{mensagem(" Arquivo Caracteristicas deste Piso não encontrado.")});
  // The flags and the tables already filled all keep their values from before the call.
  EXPECT_EQ(a.obra.lerArquitetura, 1);
  EXPECT_EQ(a.obra.desenhoCarregado, 1);
  EXPECT_EQ(a.obra.vinculosAlterados, 1);
  EXPECT_EQ(a.piso->vinculos.n, 3);
  EXPECT_EQ(a.piso->cabecalho.pontoBaseInformado, 1);
  EXPECT_EQ(a.piso->layers.n, 7);

  // Nothing open yet: still nothing open.
  Abertura b;
  // The second case deletes the header from projeto; desenhoCarregado must not become 1.
  b.obra.desenhoCarregado = 0;
  b.remove("piso2.plev10");
  EXPECT_FALSE(abrePiso(*b.piso, b.obra, b.porta));
  EXPECT_EQ(b.obra.desenhoCarregado, 0);
}

TEST(AbrePiso, RecoveringTheArchitectureReadsItFromDxfs) {
  Abertura a;
  // The architecture lies only in dxfs\.
  for (const std::string& nome : nomesArquivos(2)) {
    // The links file lives in the obra folder itself, not in projeto, so it is not moved.
    if (nome.find(".vincvg") != std::string::npos) continue;
    const std::string em = a.caminho(nome);
    // The architecture files, matched by prefix, move to dxfs. Beams, bars, pillars, slabs,
    // junctions and openings stay in projeto.
    if (nome.rfind("piso", 0) == 0 || nome.rfind("layer", 0) == 0 || nome.rfind("laux", 0) == 0 ||
        nome.rfind("ponto", 0) == 0 || nome.rfind("linha", 0) == 0 ||
        nome.rfind("circu", 0) == 0 || nome.rfind("arco", 0) == 0 ||
        nome.rfind("polili", 0) == 0 || nome.rfind("ladospoli", 0) == 0 ||
        nome.rfind("text", 0) == 0)
      fs::rename(em, a.caminho(nome, "dxfs"));
  }
  a.obra.lerArquitetura = 1;
  ASSERT_TRUE(abrePiso(*a.piso, a.obra, a.porta));
  // A successful recovery clears the flag, so the next open goes back to projeto.
  EXPECT_EQ(a.obra.lerArquitetura, 0);
  EXPECT_EQ(a.piso->textos.n, 3);
  EXPECT_EQ(a.piso->vigas.n, 4);

  // The working copy lacks them now.
  EXPECT_FALSE(abrePiso(*a.piso, a.obra, a.porta));
}

// The junctions, openings, links and slabs files are optional: a missing
// one leaves its tables empty.
TEST(AbrePiso, MissingOptionalFilesLeaveEmptyTables) {
  Abertura a;
  for (const char* nome :
       {"expandejuncao2.plev10", "portJanela2.plev10", "TESTE2.vincvg", "lajes2.plev10"})
    fs::remove(a.raiz.caminho() + "/" + relativoObra(nome));
  // Nonzero counts, to prove that a missing optional file resets its table to 0.
  a.piso->pares.n = a.piso->triplos.n = a.piso->lajes.n = a.piso->portasJanelas.n = 5;
  ASSERT_TRUE(abrePiso(*a.piso, a.obra, a.porta));
  EXPECT_TRUE(a.mensagens().empty());
  EXPECT_EQ(a.piso->pares.n, 0);
  EXPECT_EQ(a.piso->triplos.n, 0);
  EXPECT_EQ(a.piso->portasJanelas.n, 0);
  EXPECT_EQ(a.piso->vinculos.n, 0);
  EXPECT_EQ(a.piso->lajes.n, 0);
  EXPECT_EQ(a.obra.desenhoCarregado, 1);
}

TEST(AbrePiso, FilesWithBareLineFeedsOpen) {
  Abertura a;
  for (const std::string& nome : nomesArquivos(2))
    a.altera(nome, [](std::string s) {
      std::string r;
      for (char c : s)
        if (c != '\r') r += c;
      return r;
    });
  ASSERT_TRUE(abrePiso(*a.piso, a.obra, a.porta));
  // Leading spaces and an empty text survive LF-only endings.
  EXPECT_STREQ(a.piso->textos[1].texto, "  SALA DE ESTAR");
  EXPECT_STREQ(a.piso->textos[3].texto, "");
  EXPECT_EQ(a.piso->lajes.n, 4);
}

// A damaged file stops the opening with a message that names the file and
// the line; the table being read keeps only whole records.
TEST(AbrePiso, DamagedFileStopsWithFileAndLine) {
  // Each case names the file, how it is damaged, the line and reason the message must give, and
  // optionally a check on the table being read.
  struct Caso {
    const char* nome;
    std::function<std::string(const std::string&)> estraga;
    int linha;
    const char* motivo;
    std::function<bool(const Piso&)> confere;
  };
  const Caso casos[] = {
      {"Vigas2.plev10", [](const std::string& s) { return primeirasLinhas(s, 200); }, 201,
       "esperado um número inteiro, fim do arquivo", [](const Piso& p) { return p.vigas.n == 1; }},
      {"barrasviga2.plev10", [](const std::string& s) { return trocaLinha(s, 5, "abc"); }, 5,
       "esperado um número, encontrado \"abc\"", [](const Piso& p) { return p.barras.n == 0; }},
      {"piso2.plev10", [](const std::string& s) { return trocaLinha(s, 17, "2,5"); }, 17,
       "esperado um número, encontrado \"2,5\"", [](const Piso& p) { return p.layers.n == 7; }},
      {"Vigas2.plev10", [](const std::string& s) { return trocaLinha(s, 1, "200"); }, 1,
       "valor 200 fora do limite de 0 a 199", [](const Piso& p) { return p.vigas.n == 0; }},
      {"piso2.plev10", [](const std::string& s) { return trocaLinha(s, 1, "40"); }, 1,
       "valor 40 fora do limite de 0 a 39", [](const Piso& p) { return p.layers.n == 7; }},
      {"piso2.plev10", [](const std::string& s) { return trocaLinha(s, 8, "100002"); }, 8,
       "valor 100002 fora do limite de 0 a 100001", nullptr},
      {"Vigas2.plev10", [](const std::string& s) { return trocaLinha(s, 5, "60"); }, 5,
       "valor 60 fora do limite de 0 a 59", [](const Piso& p) { return p.vigas.n == 0; }},
      {"Vigas2.plev10", [](const std::string& s) { return trocaLinha(s, 50, "1200"); }, 50,
       "valor 1200 fora do limite de 0 a 1199", nullptr},
      {"barrasviga2.plev10", [](const std::string& s) { return trocaLinha(s, 24 + 79, "6"); },
       24 + 79, "valor 6 fora do limite de 0 a 5", [](const Piso& p) { return p.barras.n == 1; }},
      {"expandejuncao2.plev10", [](const std::string& s) { return trocaLinha(s, 2, "450"); }, 2,
       "valor 450 fora do limite de 300 a 449",
       [](const Piso& p) { return p.pares.n == 0 && p.triplos.n == 0; }},
      {"expandejuncao2.plev10", [](const std::string& s) { return trocaLinha(s, 2, "299"); }, 2,
       "valor 299 fora do limite de 300 a 449", nullptr},
      {"TESTE2.vincvg", [](const std::string& s) { return trocaLinha(s, 1, "100"); }, 1,
       "valor 100 fora do limite de 0 a 99", [](const Piso& p) { return p.vinculos.n == 0; }},
      {"pilar2.plev10", [](const std::string& s) { return trocaLinha(s, 4, "13"); }, 4,
       "valor 13 fora do limite de 0 a 12", [](const Piso& p) { return p.pilares.n == 0; }},
      {"polili2.plev10", [](const std::string& s) { return trocaLinha(s, 6, "6012"); }, 6,
       "valor 6012 fora do limite de 0 a 6011",
       [](const Piso& p) { return p.polilinhas.n == 1; }},
      {"ladospoli2.plev10", [](const std::string& s) { return primeirasLinhas(s, 100); }, 101,
       "esperado um número, fim do arquivo", nullptr},
      {"text2.plev10", [](const std::string& s) { return primeirasLinhas(s, 16); }, 17,
       "esperado um texto, fim do arquivo", [](const Piso& p) { return p.textos.n == 2; }},
      {"lajes2.plev10", [](const std::string& s) { return trocaLinha(s, 61, "20"); }, 61,
       "valor 20 fora do limite de 0 a 19", [](const Piso& p) { return p.lajes.n == 0; }},
      {"lajes2.plev10", [](const std::string& s) { return trocaLinha(s, 30 + 306, "14"); },
       30 + 306, "valor 14 fora do limite de 0 a 13", [](const Piso& p) { return p.lajes.n == 1; }},
      {"lajes2.plev10", [](const std::string& s) { return trocaLinha(s, 2, "1e999"); }, 2,
       "esperado um número, encontrado \"1e999\"", nullptr},
  };
  for (const Caso& c : casos) {
    Abertura a;
    a.altera(c.nome, c.estraga);
    // The header file is read first; a failure in it leaves desenhoCarregado as it was.
    const bool cabecalho = std::string(c.nome) == "piso2.plev10";
    // Set to 1 first, so a reset to 0 by a later file shows.
    a.obra.desenhoCarregado = 1;
    EXPECT_FALSE(abrePiso(*a.piso, a.obra, a.porta)) << c.nome << " " << c.motivo;
    EXPECT_EQ(a.mensagens(),
              std::vector<std::string>{mensagem(" Erro no arquivo " + a.caminho(c.nome) + ", linha " +
                                                std::to_string(c.linha) + ": " + c.motivo +
                                                ". O piso não foi aberto por completo.")})
        << c.nome;
    // A bad header changes nothing; any later file leaves a floor that
    // must not be saved.
    EXPECT_EQ(a.obra.desenhoCarregado, cabecalho ? 1 : 0) << c.nome;
    if (c.confere) {
      EXPECT_TRUE(c.confere(*a.piso)) << c.nome << " " << c.motivo;
    }
  }
}
