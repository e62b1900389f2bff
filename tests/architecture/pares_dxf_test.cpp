/*
 * Drives LeitorPares the way a DXF loader would: proximo is called until it returns false, and
 * only then do estado and linhasLidas tell whether the end was clean and how many lines were
 * consumed. The numeric helpers lerReal and lerInteiro are checked on their own against accepted
 * and refused texts.
 */
#include "editor/architecture/pares_dxf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the pairs in file order and hands back the state the reader stopped in, so a case can
// tell a clean end from a failure.
std::vector<std::pair<int, std::string>> pares(const std::string& s, EstadoPares& fim) {
  LeitorPares l(s);
  ParDxf p;
  std::vector<std::pair<int, std::string>> r;
  while (l.proximo(p)) r.emplace_back(p.codigo, std::string(p.valor));
  fim = l.estado();
  return r;
}

}  // namespace

TEST(ParesDxf, CodigoEmQualquerAlinhamentoEFimDeLinha) {
  const std::vector<std::pair<int, std::string>> esperado = {{0, "LINE"}, {10, "1.5"}, {8, " A B "}};
  // Values keep their blanks (" A B ") while codes tolerate alignment, tabs, a plus sign, trailing
  // blanks, CR LF and a missing last line end.
  const char* casos[] = {
      "  0\nLINE\n 10\n1.5\n  8\n A B \n",        // right-aligned, LF
      "0\r\nLINE\r\n10\r\n1.5\r\n8\r\n A B \r\n",  // left-aligned, CR LF
      "\t0\nLINE\n\t10\n1.5\n\t8\n A B \n",       // TAB-prefixed
      " 0\r\nLINE\r\n 10\r\n1.5\r\n 8\r\n A B ",  // one blank, no final line end
      "0  \nLINE\n+10\t\n1.5\n8\n A B \n",        // blanks after, a sign
  };
  for (const char* c : casos) {
    EstadoPares fim;
    EXPECT_EQ(pares(c, fim), esperado) << c;
    EXPECT_EQ(fim, EstadoPares::fimDados) << c;
  }
}

// An empty line after the EOF value ends at fimDados with 3 lines read, yet the same empty line
// after LINE is codigoInvalido; a code with no value line after it is truncado.
TEST(ParesDxf, ParQuebradoParaALeitura) {
  struct Caso {
    const char* bytes;
    EstadoPares fim;
    std::size_t paresLidos;
    int linhas;
  } casos[] = {
      {"  0\nLINE\n 10\n", EstadoPares::truncado, 1, 3},
      {"  0\nLINE\nX10\n1\n", EstadoPares::codigoInvalido, 1, 3},
      {"  0\nLINE\n\n1\n", EstadoPares::codigoInvalido, 1, 3},
      {"", EstadoPares::fimDados, 0, 0},
      {"  0\nEOF\n\n", EstadoPares::fimDados, 1, 3},
  };
  for (const auto& c : casos) {
    LeitorPares l(c.bytes);
    ParDxf p;
    std::size_t n = 0;
    while (l.proximo(p)) ++n;
    EXPECT_EQ(l.estado(), c.fim) << c.bytes;
    EXPECT_EQ(n, c.paresLidos) << c.bytes;
    EXPECT_EQ(l.linhasLidas(), c.linhas) << c.bytes;
  }
}

// 1e200 is refused although a double can hold it; below, lerInteiro takes "2.0" as 2 but refuses
// 1e30.
TEST(ParesDxf, NumerosComPontoDecimalENadaMais) {
  struct Caso {
    const char* texto;
    bool ok;
    double valor;
  } casos[] = {
      {"1.5", true, 1.5},       {"  -2.25 ", true, -2.25}, {"+3", true, 3},
      {"1e3", true, 1000},      {"7\r", true, 7},          {"", false, 0},
      {"abc", false, 0},        {"1,5", false, 0},         {"nan", false, 0},
      {"inf", false, 0},        {"1e200", false, 0},       {"2.5x", false, 0},
  };
  for (const auto& c : casos) {
    double v = -99;
    EXPECT_EQ(lerReal(c.texto, v), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
  }
  int i = 0;
  EXPECT_TRUE(lerInteiro("     1", i));
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(lerInteiro("2.0", i));
  EXPECT_EQ(i, 2);
  EXPECT_FALSE(lerInteiro("1e30", i));
  EXPECT_FALSE(lerInteiro("x", i));
}
