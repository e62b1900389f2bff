/*
 * Checks the fixed-capacity tables, whose records are numbered from 1 and kept in place when
 * removed, and checks that clearing a floor resets the counts and header but not the records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "editor/model/piso.h"

TEST(Tabela, FullTableRefusesAndKeepsItsCount) {
  auto piso = std::make_unique<Piso>();
  auto& pilares = piso->pilares;
  for (int i = 1; i <= pilares.capacidade; ++i) {
    Pilar* p = pilares.adiciona();
    ASSERT_NE(p, nullptr);
    p->bw = 20;
  }
  EXPECT_TRUE(pilares.cheia());
  EXPECT_EQ(pilares.adiciona(), nullptr);
  // The loop adds capacidade records, so a count of 201 also fixes capacidade at 201.
  EXPECT_EQ(pilares.n, 201);
}

TEST(Tabela, RemovedSlotKeepsTheOtherNumbers) {
  auto piso = std::make_unique<Piso>();
  for (int i = 1; i <= 5; ++i) piso->pilares.adiciona()->bw = 10.0f * i;
  // Removal assigns a value-initialised record, which presente() reports as absent while the count
  // stays at 5.
  piso->pilares[3] = Pilar{};  // removal zeroes the record in place
  EXPECT_EQ(piso->pilares.n, 5);
  int presentes = 0;
  for (int i = 1; i <= piso->pilares.n; ++i) presentes += piso->pilares[i].presente();
  EXPECT_EQ(presentes, 4);
  EXPECT_FLOAT_EQ(piso->pilares[4].bw, 40.0f);
}

TEST(Piso, ClearingEmptiesCountsAndResetsTheHeader) {
  auto piso = std::make_unique<Piso>();
  piso->linhas.adiciona()->x1 = 3;
  piso->pares.adiciona();
  piso->cabecalho.arquiteturaEscalonada = 1;
  piso->cabecalho.layerPilar = 4;
  limpaPiso(*piso);
  EXPECT_EQ(piso->linhas.n, 0);
  EXPECT_EQ(piso->pares.n, 0);
  EXPECT_EQ(piso->cabecalho.arquiteturaEscalonada, 0);
  EXPECT_EQ(piso->cabecalho.layerPilar, 0);
  // Clearing resets only the count, so record 1 still holds its old value.
  EXPECT_EQ(piso->linhas.reg[1].x1, 3);  // records are not wiped
  // Polyline 1 starts at vertex 1.
  const Polilinha& zero = piso->polilinhas.reg[0];
  // Record 0 is set so that its first vertex plus its count is 1, which makes polyline 1 start at
  // vertex 1.
  EXPECT_EQ(zero.primeiroVertice + zero.nVertices, 1);
}
