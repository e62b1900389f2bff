/*
 * Tests AlterouDadosCalculo, which zeroes the 4-byte integer at offset 4 of blocks 1 to n, each
 * block 10000 bytes, in a floor's file obras/<code>/<code>VG.<floor>. Files are filled with
 * nonzero bytes so that any cleared field shows, and the expected content applies the same
 * zeroing. A short file is never extended, and a missing file or an invalid code leaves everything
 * unchanged.
 */
#include "editor/beams/vinculos_calculo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

// Bytes that are never zero, so a cleared integer shows.
std::string conteudo(std::size_t tamanho) {
  std::string s(tamanho, '\0');
  // Values cycle through 1 to 251, so none is zero.
  for (std::size_t k = 0; k < tamanho; ++k) s[k] = static_cast<char>(k % 251 + 1);
  return s;
}

// The content with the integer at byte 4 of blocks 1..n zeroed.
std::string marcado(std::string s, int n) {
  // Block i starts at i*10000, so block 3's integer takes bytes 30004 to 30007.
  for (int i = 1; i <= n; ++i) s.replace(static_cast<std::size_t>(i) * 10000 + 4, 4, 4, '\0');
  return s;
}

}  // namespace

TEST(AlterouDadosCalculo, MarcaOBlocoDeCadaViga) {
  RaizTemporaria raiz;
  std::string antes = conteudo(40000 + 123);  // blocks 0..4, the last one short
  raiz.escreve("obras/ABC/ABCVG.1", antes);
  // Both floors get the same content, so marking one can be checked against the untouched other.
  raiz.escreve("obras/ABC/ABCVG.12", antes);
  EXPECT_EQ(AlterouDadosCalculo("ABC", 1, 3), ResultadoDadosCalculo::marcado);
  EXPECT_EQ(raiz.le("obras/ABC/ABCVG.1"), marcado(antes, 3));
  EXPECT_EQ(raiz.le("obras/ABC/ABCVG.12"), antes);  // another floor's file
  EXPECT_EQ(AlterouDadosCalculo("ABC", 12, 4), ResultadoDadosCalculo::marcado);
  EXPECT_EQ(raiz.le("obras/ABC/ABCVG.12"), marcado(antes, 4));
}

TEST(AlterouDadosCalculo, ArquivoCurtoNaoCresce) {
  struct Caso {
    std::size_t tamanho;
    int vigasMarcadas;
  } casos[] = {
      {20006, 1},  // block 2 ends inside its integer
      {20008, 2},  // block 2 holds the whole integer
      {9000, 0},   // not even block 1
      {0, 0},
  };
  // Asking for 5 blocks on a shorter file marks only the integers that fit whole. At 20006 bytes
  // the file ends inside block 2's integer (bytes 20004 to 20007), so only block 1 changes, and
  // the call still reports marcado.
  for (const auto& c : casos) {
    RaizTemporaria raiz;
    std::string antes = conteudo(c.tamanho);
    raiz.escreve("obras/ABC/ABCVG.1", antes);
    EXPECT_EQ(AlterouDadosCalculo("ABC", 1, 5), ResultadoDadosCalculo::marcado) << c.tamanho;
    EXPECT_EQ(raiz.le("obras/ABC/ABCVG.1"), marcado(antes, c.vigasMarcadas)) << c.tamanho;
  }
}

TEST(AlterouDadosCalculo, SemArquivoOuCodigoRuimNadaAcontece) {
  RaizTemporaria raiz;
  raiz.criaPasta("obras/ABC");
  std::string antes = conteudo(30000);
  raiz.escreve("obras/ABC/ABCVG.2", antes);
  EXPECT_EQ(AlterouDadosCalculo("ABC", 1, 2), ResultadoDadosCalculo::semArquivo);
  // Both an empty code and a twelve-character one are refused before any file is touched.
  EXPECT_EQ(AlterouDadosCalculo("", 2, 2), ResultadoDadosCalculo::codigoInvalido);
  EXPECT_EQ(AlterouDadosCalculo("ABCDEFGHIJKL", 2, 2), ResultadoDadosCalculo::codigoInvalido);
  // Zero blocks reports marcado and leaves the file as it was.
  EXPECT_EQ(AlterouDadosCalculo("ABC", 2, 0), ResultadoDadosCalculo::marcado);
  EXPECT_EQ(raiz.le("obras/ABC/ABCVG.2"), antes);
  // The failed call on floor 1 did not create its missing file.
  EXPECT_FALSE(platform::fileExists(raiz.caminho() + "/obras/ABC/ABCVG.1"));
}
