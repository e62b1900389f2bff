#include "editor/slabs/uso_laje.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoUso {
  std::string rotulo;  // code page 1252
  int uso;
};

TEST(UsoDoRotulo, PalavrasDaTabela) {
  const CasoUso casos[] = {
      {"QUARTO 2", 1},       {"COZINHA", 2},     {"BWC", 2},        {"LAVANDERIA", 4},
      {"HALL", 8},           {"GARAGEM", 27},    {"TERRA\xC7O", 29}, {"LOJA", 31},
      {"COBERTURA", 24},     {"L12", 1},         {"Sala", 1},       {"Sala de estar", 1},
      {"SALA", 1},           {"Valor da Tabela", 3}, {"\xC1REA DE SERVI\xC7O", 3},
      {"BIBLIOTECA", 18},    {"Cozinha", 2},     {"", 1},
  };
  for (const CasoUso& c : casos) EXPECT_EQ(usoDoRotulo(c.rotulo), c.uso) << c.rotulo;
}

// A letter present in both cases counts twice: "SALA sala" passes the
// count of SALA, so that keyword does not match it.
TEST(UsoDoRotulo, LetraNosDoisCasosContaDuasVezes) {
  EXPECT_EQ(usoDoRotulo("SALA sala"), 1);
  // A small ç counts for the Ç of TERRAÇ.
  EXPECT_EQ(usoDoRotulo("Terra\xE7o"), 29);
  // The accented capital pairs only with its accented small letter.
  EXPECT_EQ(usoDoRotulo("TERRACO"), 1);
}

TEST(AplicaUsoDoRotulo, CoberturaTrocaListasECarga) {
  Laje laje{};
  laje.revestimento = 5;
  laje.aplicacao = 6;
  laje.cargaAdicional = 10;
  aplicaUsoDoRotulo(laje, "COBERTURA");
  EXPECT_EQ(laje.uso, 24);
  EXPECT_EQ(laje.revestimento, 1);
  EXPECT_EQ(laje.aplicacao, 1);
  EXPECT_FLOAT_EQ(laje.cargaAdicional, 150);

  Laje sala{};
  sala.revestimento = 5;
  sala.cargaAdicional = 10;
  aplicaUsoDoRotulo(sala, "SALA");
  EXPECT_EQ(sala.uso, 1);
  EXPECT_EQ(sala.revestimento, 5);
  EXPECT_FLOAT_EQ(sala.cargaAdicional, 10);
}

}  // namespace
