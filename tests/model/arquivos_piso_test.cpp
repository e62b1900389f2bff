// The floor file set: the exact bytes of every file, and reading them back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "editor/model/abre_piso.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/salva_piso.h"
#include "model/piso_exemplo.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Temporary installation with the projeto and dxfs folders of project TESTE.
struct Instalacao {
  RaizTemporaria raiz;
  PortaGravadora porta;
  Instalacao() {
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
  }
  std::string caminho(const std::string& nome, const std::string& pasta = "projeto") const {
    return raiz.caminho() + "/" + relativoObra(nome, pasta);
  }
};

std::unique_ptr<Piso> novoPiso() { return std::make_unique<Piso>(); }

// Compares every file of floor 2 with its expected copy. primeiraDiferenca returns "" when the
// bytes match.
void confereComEsperados(const Instalacao& inst) {
  for (const std::string& nome : nomesArquivos(2)) {
    const std::string esperado = leBytes(dadosTeste("arquivos_piso/" + nome));
    // An empty expected file would make the comparison meaningless, so it stops here.
    ASSERT_FALSE(esperado.empty()) << nome;
    EXPECT_EQ(primeiraDiferenca(esperado, inst.raiz.le(relativoObra(nome))), "") << nome;
  }
}

}  // namespace

TEST(ArquivosPiso, SaveWritesEveryFileByteForByte) {
  Instalacao inst;
  auto piso = novoPiso();
  ObraAtiva obra;
  montaPisoExemplo(*piso, obra);
  ASSERT_TRUE(salvaArquivosPiso(*piso, obra, inst.porta));
  confereComEsperados(inst);
  // Outside architecture mode nothing goes to dxfs\.
  EXPECT_TRUE(fs::is_empty(inst.raiz.caminho() + "/obras/TESTE/dxfs"));
}

TEST(ArquivosPiso, SaveOpenSaveGivesTheSameBytes) {
  auto piso = novoPiso();
  ObraAtiva obra;
  {
    Instalacao inst;
    montaPisoExemplo(*piso, obra);
    ASSERT_TRUE(salvaArquivosPiso(*piso, obra, inst.porta));
    // Open into a floor that holds something else.
    piso = novoPiso();
    limpaPiso(*piso);
    piso->vinculos.n = 5;
    obra.vinculosAlterados = 2;
    obra.desenhoCarregado = 0;
    obra.nVigasSalvar = 77;
    ASSERT_TRUE(abrePiso(*piso, obra, inst.porta));
    EXPECT_TRUE(inst.porta.linhas("message").empty());
  }
  EXPECT_EQ(obra.desenhoCarregado, 1);
  EXPECT_EQ(obra.vinculosAlterados, 0);
  EXPECT_EQ(obra.lerArquitetura, 0);
  EXPECT_EQ(obra.nVigasSalvar, 77);  // the save counts are not touched

  const Piso& p = *piso;
  EXPECT_EQ(p.layers.n, 3);
  EXPECT_STREQ(p.layers[3].nome, "  Pilares T\xE9rreo");
  EXPECT_EQ(p.textos.n, 3);
  EXPECT_STREQ(p.textos[1].texto, "  SALA DE ESTAR");
  EXPECT_STREQ(p.textos[2].texto, "Cozinha e \xC1rea de servi\xE7o");
  EXPECT_STREQ(p.textos[3].texto, "");
  EXPECT_EQ(p.textos[3].layer, 1);
  EXPECT_EQ(p.cabecalho.xPontoBase, 3.5);
  EXPECT_EQ(p.cabecalho.yPontoBase, 7.25);
  EXPECT_EQ(p.cabecalho.pontoBaseInformado, 1);
  EXPECT_EQ(p.pilares.n, 4);
  EXPECT_EQ(p.pilares[1].bw, 12.0f);  // "%3.0f" keeps whole centimetres
  EXPECT_FALSE(p.pilares[3].presente());
  EXPECT_EQ(p.pilares[3].forma, 0);
  EXPECT_EQ(p.vinculos.n, 2);
  EXPECT_EQ(p.pares.n, 2);
  EXPECT_EQ(p.triplos.n, 4);
  EXPECT_EQ(p.triplos[4].noInicio, kNoLivre);
  EXPECT_EQ(p.lajes.n, 4);
  EXPECT_EQ(p.lajes[1].no[3], 2004);
  EXPECT_FLOAT_EQ(p.lajes[1].comprimentoBorda[3][3], -4.88f);
  EXPECT_EQ(p.portasJanelas.n, 2);
  EXPECT_EQ(p.ladosPoli[5].y, 6.125);

  Instalacao outra;
  // The save count has to match the beams read back before saving into a second installation,
  // which must again match byte for byte.
  obra.nVigasSalvar = p.vigas.n;
  ASSERT_TRUE(salvaArquivosPiso(*piso, obra, outra.porta));
  confereComEsperados(outra);
}

// Each format of a value reads back from the bytes it was written as.
TEST(ArquivosPiso, ValuesReadBackFromTheirFormats) {
  auto piso = novoPiso();
  limpaPiso(*piso);
  Laje& l = *piso->lajes.adiciona();
  l.xRotulo = -1234.5678;   // "%10.3lf"
  l.altura = 12.5f;         // "%10.0f": half to even
  l.cargaAdicional = 13.5f;
  l.hContrapiso = 1.005f;   // "%10.2f"
  l.vaoMenor = 0.0004f;     // "%10.3f"
  l.no[2] = 199198;         // "%ld"
  // The first line is the record count 1; the next is xRotulo in "%10.3lf", rounded to -1234.568.
  const std::string bytes = escreveArquivo(ArquivoPiso::lajes, *piso, contagensDasTabelas(*piso));
  EXPECT_EQ(bytes.substr(0, 15), "1\r\n -1234.568\r\n");

  auto lido = novoPiso();
  ErroArquivoPiso erro;
  ASSERT_TRUE(leArquivo(ArquivoPiso::lajes, bytes, *lido, erro)) << erro.motivo;
  const Laje& r = lido->lajes[1];
  // Each value comes back as its printed text: 12.5 and 13.5 round to even (12 and 14), and 0.0004
  // prints as 0.000.
  EXPECT_EQ(r.xRotulo, -1234.568);
  EXPECT_EQ(r.altura, 12.0f);
  EXPECT_EQ(r.cargaAdicional, 14.0f);
  EXPECT_EQ(r.hContrapiso, 1.0f);  // 1.005f is a little below 1.005
  EXPECT_EQ(r.vaoMenor, 0.0f);
  EXPECT_EQ(r.no[2], 199198);
}

TEST(ArquivosPiso, PolylineVerticesAreAlwaysAllWritten) {
  auto piso = novoPiso();
  limpaPiso(*piso);
  // Even an empty floor with no counts gets all 12024 vertices, each 10 characters plus CR LF = 12
  // bytes.
  const std::string bytes = escreveArquivo(ArquivoPiso::ladosPoli, *piso, {});
  EXPECT_EQ(bytes.size(), 12024u * 12u);
  EXPECT_EQ(bytes.substr(0, 12), "     0.000\r\n");
}

TEST(ArquivosPiso, NamesAndFolders) {
  RaizTemporaria raiz;
  struct Caso {
    ArquivoPiso arquivo;
    bool dxfs;
    const char* relativo;
  };
  const Caso casos[] = {
      {ArquivoPiso::piso, false, "/obras/OB1/projeto/piso12.plev10"},
      {ArquivoPiso::piso, true, "/obras/OB1/dxfs/piso12.plev10"},
      {ArquivoPiso::vigas, true, "/obras/OB1/projeto/Vigas12.plev10"},
      {ArquivoPiso::vinculos, true, "/obras/OB1/OB112.vincvg"},
      {ArquivoPiso::ladosPoli, true, "/obras/OB1/dxfs/ladospoli12.plev10"},
      {ArquivoPiso::expandeJuncao, false, "/obras/OB1/projeto/expandejuncao12.plev10"},
      {ArquivoPiso::portasJanelas, false, "/obras/OB1/projeto/portJanela12.plev10"},
  };
  // Architecture files honour the dxfs flag, but the beams stay in projeto. The links file sits in
  // the obra folder, named after the obra plus the floor number.
  for (const Caso& c : casos)
    EXPECT_EQ(caminhoArquivoPiso(c.arquivo, "OB1", 12, c.dxfs), raiz.caminho() + c.relativo);
}

namespace {

// The bytes of an expected file with line `linha` (from 1) replaced.
std::string comLinha(const std::string& nome, int linha, const std::string& novo) {
  // Same line replacement as in the opening tests, applied to an expected file; the line's CR LF
  // is kept.
  const std::string bytes = leBytes(dadosTeste("arquivos_piso/" + nome));
  std::size_t b = 0;
  for (int i = 1; i < linha; ++i) b = bytes.find('\n', b) + 1;
  return bytes.substr(0, b) + novo + bytes.substr(bytes.find("\r\n", b));
}

}  // namespace

// NaN, infinities and absurd magnitudes stop the reading with the message of
// a value that is not a number, wherever they stand: a real (a bar's
// coordinate, the header's base point), a count, the junction counter.
// Ordinary negative values are read.
TEST(ArquivosPiso, HostileNumbersAreRefusedLikeANonNumber) {
  struct Caso {
    ArquivoPiso arquivo;
    const char* nome;
    int linha;
    const char* tipo;
  };
  const Caso casos[] = {
      {ArquivoPiso::barrasViga, "barrasviga2.plev10", 5, "um número"},
      {ArquivoPiso::piso, "piso2.plev10", 17, "um número"},
      {ArquivoPiso::vigas, "Vigas2.plev10", 1, "um número inteiro"},
      {ArquivoPiso::expandeJuncao, "expandejuncao2.plev10", 2, "um número inteiro"},
  };
  for (const Caso& c : casos) {
    // Refused in real fields as well as in counts; ±2147483648 lie at and beyond the edge of a
    // 32-bit int, and both are refused.
    for (const char* v : {"nan", "inf", "-inf", "1e308", "1e10", "-1e10", "2147483648",
                          "-2147483648"}) {
      auto piso = novoPiso();
      limpaPiso(*piso);
      ErroArquivoPiso erro;
      EXPECT_FALSE(leArquivo(c.arquivo, comLinha(c.nome, c.linha, v), *piso, erro)) << c.nome << v;
      EXPECT_EQ(erro.linha, c.linha) << c.nome << " " << v;
      EXPECT_EQ(erro.motivo, std::string("esperado ") + c.tipo + ", encontrado \"" + v + "\"")
          << c.nome;
    }
  }
  // Ordinary negatives read as they stand, both a bar coordinate and a header value of
  // -1000000000.
  auto piso = novoPiso();
  limpaPiso(*piso);
  ErroArquivoPiso erro;
  EXPECT_TRUE(leArquivo(ArquivoPiso::barrasViga, comLinha("barrasviga2.plev10", 5, "-3.250"),
                        *piso, erro))
      << erro.motivo;
  EXPECT_TRUE(leArquivo(ArquivoPiso::piso, comLinha("piso2.plev10", 17, "-1000000000"), *piso,
                        erro))
      << erro.motivo;
}
