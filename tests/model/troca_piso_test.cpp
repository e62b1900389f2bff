// Moving the active floor with "+" and "-".
#include "editor/model/troca_piso.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/test_support.h"

TEST(TrocaPiso, StaysWithinTheProjectsFloors) {
  struct Caso {
    int nPisos, ativo, delta, esperado;
  };
  const Caso casos[] = {
      {5, 1, +1, 2}, {5, 5, +1, 5}, {5, 1, -1, 1}, {5, 3, -1, 2},
      {0, 1, +1, 1},  // a project never read: floor 1
      {30, 24, +1, 24},  // a count past the table is held to it
  };
  for (const Caso& c : casos) {
    ObraAtiva obra;
    obra.nPisos = c.nPisos;
    obra.pisoAtivo = c.ativo;
    // The destination starts at 7, which matches no expected floor, so the second check shows that
    // passaPiso overwrites it with the new active floor.
    obra.pisoDestino = 7;
    // passaPiso moves the active floor by the step and keeps it between 1 and the floor count. For
    // example, 5 floors at floor 5 stepping +1 stays 5, and 5 floors at floor 1 stepping -1 stays
    // 1. A count of zero still gives floor 1, and 30 floors at floor 24 stay at 24.
    passaPiso(obra, c.delta);
    EXPECT_EQ(obra.pisoAtivo, c.esperado) << c.nPisos << " " << c.ativo << " " << c.delta;
    EXPECT_EQ(obra.pisoDestino, c.esperado);
  }
}

TEST(TrocaPiso, TheToolbarRefusesAnUnsavedFloor) {
  PortaGravadora porta;
  ObraAtiva obra;
  obra.nPisos = 3;
  obra.pisoNaoSalvo = 1;
  obra.lerArquitetura = 1;
  // While pisoNaoSalvo is set, passaPisoBarra returns false. It leaves the floor and
  // lerArquitetura unchanged and writes exactly one platform message through the port.
  EXPECT_FALSE(passaPisoBarra(porta, obra, +1));
  EXPECT_EQ(obra.pisoAtivo, 1);
  EXPECT_EQ(obra.lerArquitetura, 1);
  ASSERT_EQ(porta.registro.size(), 1u);
  EXPECT_EQ(porta.registro[0], "platform \"Salve os Dados Antes de Mudar de Piso\"");

  obra.pisoNaoSalvo = 0;
  EXPECT_TRUE(passaPisoBarra(porta, obra, +1));
  EXPECT_EQ(obra.pisoAtivo, 2);
  // Once the floor counts as saved, the same step succeeds and clears lerArquitetura.
  EXPECT_EQ(obra.lerArquitetura, 0);
}

TEST(TrocaPiso, FloorNamesInUtf8) {
  ObraAtiva obra;
  std::strcpy(obra.pisos[2].nomePiso, "T\xC9RREO");  // code page 1252
  // The stored bytes are converted to UTF-8 on the way out. Floors 0 and 25 lie outside the table
  // and give an empty name.
  EXPECT_EQ(nomePiso(obra, 2), "TÉRREO");
  EXPECT_EQ(nomePiso(obra, 0), "");
  EXPECT_EQ(nomePiso(obra, 25), "");
}

TEST(TrocaPiso, TheDestinationMovesAloneWithinTheProject) {
  ObraAtiva obra;
  obra.nPisos = 3;
  obra.pisoAtivo = obra.pisoDestino = 2;
  passaDestino(obra, +1);
  passaDestino(obra, +1);
  EXPECT_EQ(obra.pisoDestino, 3);
  EXPECT_EQ(obra.pisoAtivo, 2);
  // Four steps down from floor 3 stop at 1. The active floor stays where it was throughout.
  for (int i = 0; i < 4; ++i) passaDestino(obra, -1);
  EXPECT_EQ(obra.pisoDestino, 1);
}
