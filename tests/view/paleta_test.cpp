/*
 * Checks the sixteen-colour palette lookup and the background and contrast colours chosen by
 * fundoBranco.
 */
#include <gtest/gtest.h>

#include "editor/view/cores.h"

namespace {

TEST(Paleta, DezesseisCoresEQuatroAbaixoDeZero) {
  struct Caso {
    int indice;
    Cor cor;
  } casos[] = {
      {-4, {0, 0, 0, 0}},         {-3, {0, 0, 0, 0}},       {-2, {255, 255, 245}},
      {-1, {255, 255, 245}},      {0, {0, 0, 0}},           {1, {165, 42, 42}},
      {2, {0, 128, 0}},           {3, {128, 128, 0}},       {4, {0, 0, 128}},
      {5, {128, 0, 128}},         {6, {0, 128, 128}},       {7, {128, 128, 128}},
      {8, {192, 192, 192}},       {9, {255, 0, 0}},         {10, {0, 255, 0}},
      {11, {255, 255, 0}},        {12, {0, 0, 255}},        {13, {255, 0, 255}},
      {14, {0, 255, 255}},        {15, {255, 255, 255}},
      // Past the table the sixteen colours repeat.
      {16, {0, 0, 0}},            {20, {0, 0, 128}},        {39, {128, 128, 128}},
      {-5, {255, 255, 0}},      {999, {128, 128, 128}},
  };
  // Indices above 15 wrap modulo 16: 20 gives 4 and 999 gives 7. -1..-4 have their own entries,
  // and -5 gives entry 11.
  for (const Caso& c : casos) EXPECT_EQ(corPaleta(c.indice), c.cor) << c.indice;
}

TEST(Paleta, FundoEContraste) {
  CoresPapeis cores;
  cores.fundoBranco = 1;
  EXPECT_EQ(corFundo(cores), (Cor{255, 255, 255}));
  // The contrast is always the opposite of the background: black on white, white on black.
  EXPECT_EQ(corContraste(cores), (Cor{0, 0, 0}));
  cores.fundoBranco = 0;
  EXPECT_EQ(corFundo(cores), (Cor{0, 0, 0}));
  EXPECT_EQ(corContraste(cores), (Cor{255, 255, 255}));
}

}  // namespace
