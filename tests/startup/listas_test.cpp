/*
 * Checks the project lists read at start: files of fixed-size records, each beginning with a
 * NUL-terminated name. maiorRegistro turns a file length and record size into the highest record
 * number, nomeNoRegistro takes the name from one record's bytes, and abreListas opens a project's
 * four list files, logging each absent one once. nomeRegistro then reads names by record number
 * from the open files until fechaListas closes them.
 */
#include <gtest/gtest.h>

#include "editor/startup/listas_projeto.h"
#include "support/test_support.h"

namespace {

// n records of the given size, each starting with its name and a NUL.
std::string registros(const std::vector<std::string>& nomes, int tamanho) {
  std::string s;
  for (const auto& n : nomes) {
    std::string r = n + '\0';
    // Padding with 0x7f bytes shows that a name ends at its NUL, not at the end of the padding.
    r.resize(static_cast<std::size_t>(tamanho), '\x7f');
    s += r;
  }
  return s;
}

}  // namespace

TEST(ListaProjeto, HighestRecordNumberFromTheLength) {
  struct Caso {
    long long comprimento;
    int tamanho, maior;
  };
  // The highest record is length / size - 1, never below 0. Example: 3 * 104 + 50 = 362 bytes hold
  // 3 whole records, highest 2; 312 bytes at size 116 hold 2, highest 1; 2^40 bytes at 104 give
  // more than an int holds, and 2147483647 is expected.
  const Caso casos[] = {{0, 104, 0},
                        {100, 104, 0},
                        {104, 104, 0},
                        {3 * 104, 104, 2},
                        {3 * 104 + 50, 104, 2},
                        {3 * 116, 116, 2},
                        {3 * 104, 116, 1},
                        {1LL << 40, 104, 2147483647}};
  for (const auto& c : casos)
    EXPECT_EQ(maiorRegistro(c.comprimento, c.tamanho), c.maior) << c.comprimento;
}

TEST(ListaProjeto, NamesAreTheNulTerminatedStartOfARecord) {
  EXPECT_EQ(nomeNoRegistro(std::string("REBOCO\0lixo", 11)), "REBOCO");
  // Without a NUL the whole record is the name.
  EXPECT_EQ(nomeNoRegistro(std::string(104, 'A')), std::string(104, 'A'));  // no NUL: the record
  EXPECT_EQ(nomeNoRegistro(std::string("\0ABC", 4)), "");
  EXPECT_EQ(nomeNoRegistro(""), "");
}

TEST(ListaProjeto, ReadsRecordNamesFromTheOpenFile) {
  RaizTemporaria raiz;
  // The file name with a capital V is still found, giving highest record 2.
  raiz.escreve("obras/cur01/Vort_Parede.dbN", registros({"", "Tijolo 9", "Bloco 14"}, 116));
  // An empty file is opened but has no records.
  raiz.escreve("obras/cur01/vort_aplica.dbN", "");
  ListasProjeto listas;
  PortaGravadora porta;
  abreListas(porta, "CUR01", listas);
  // Two of the four are missing: each named once.
  ASSERT_EQ(porta.registro.size(), 2u);
  EXPECT_EQ(porta.registro[0],
            "message \" Crítica  de dados \" \"Arquivo não encontrado: " + raiz.caminho() +
                "/obras/cur01/vort_reveste.dbN. A lista fica vazia.\"");
  EXPECT_NE(porta.registro[1].find("vort_usolaje.dbN"), std::string::npos);

  EXPECT_EQ(listas.parede.maiorRegistro, 2);
  EXPECT_EQ(nomeRegistro(listas.parede, 1), "Tijolo 9");
  EXPECT_EQ(nomeRegistro(listas.parede, 2), "Bloco 14");
  // Record numbers outside 1..maiorRegistro give an empty name, as does any number once the lists
  // are closed.
  EXPECT_EQ(nomeRegistro(listas.parede, 0), "");
  EXPECT_EQ(nomeRegistro(listas.parede, 3), "");
  EXPECT_EQ(nomeRegistro(listas.parede, -1), "");
  EXPECT_EQ(listas.aplica.maiorRegistro, 0);  // empty file, open
  EXPECT_NE(listas.aplica.arquivo, nullptr);
  EXPECT_EQ(nomeRegistro(listas.aplica, 0), "");
  EXPECT_EQ(listas.reveste.arquivo, nullptr);
  EXPECT_EQ(nomeRegistro(listas.reveste, 1), "");
  fechaListas(listas);
  EXPECT_EQ(listas.parede.arquivo, nullptr);
  EXPECT_EQ(nomeRegistro(listas.parede, 1), "");
  // Never written.
  EXPECT_EQ(raiz.le("obras/cur01/Vort_Parede.dbN"), registros({"", "Tijolo 9", "Bloco 14"}, 116));
}
