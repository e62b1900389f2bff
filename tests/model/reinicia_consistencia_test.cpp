// "Reinicia a Consistência" and the summary of a floor's saved files.
#include "editor/model/reinicia_consistencia.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/model/resumo_piso.h"
#include "support/test_support.h"

namespace {

// Floors are numbered from 1 in the order given, and the floor count equals the number of values.
ObraAtiva obraComRepeticoes(std::initializer_list<int> repeticoes) {
  ObraAtiva obra;
  std::strcpy(obra.codigoObra, "OB");
  int i = 0;
  for (int r : repeticoes) obra.pisos[++i].repeticoes = r;
  obra.nPisos = i;
  return obra;
}

}  // namespace

// As these cases show, the result is the sum of the repetitions of every floor except the last,
// plus 3: {1, 3, 1, 1} gives 5 + 3 = 8, and a single floor or none gives 3.
TEST(ReiniciaConsistencia, CountsTheRepetitionsOfAllButTheLastFloor) {
  EXPECT_EQ(numeroArquivosCalculo(obraComRepeticoes({1, 3, 1, 1})), 8);
  EXPECT_EQ(numeroArquivosCalculo(obraComRepeticoes({1, 1, 2, 1, 9})), 8);
  EXPECT_EQ(numeroArquivosCalculo(obraComRepeticoes({5})), 3);
  EXPECT_EQ(numeroArquivosCalculo(obraComRepeticoes({})), 3);
}

TEST(ReiniciaConsistencia, DeletesTheNumberedFilesAndTheRegistryOnly) {
  RaizTemporaria raiz;
  const ObraAtiva obra = obraComRepeticoes({1, 3, 1, 1});  // files 0 .. 7
  for (int j = 0; j <= 8; ++j) {
    // With file 4 missing, 7 of files 0 to 7 exist for each of the two kinds.
    if (j == 4) continue;  // a missing one is skipped
    raiz.escreve("obras/OB/OBPI#." + std::to_string(j), "x");
    raiz.escreve("obras/OB/mpiso" + std::to_string(j) + ".v10", "1\r\n");
  }
  // The expected count of 15 is 14 numbered files plus OBPt.999; file 8 and OBPt.1 are outside the
  // deleted set.
  raiz.escreve("obras/OB/OBPt.999", "x");
  raiz.escreve("obras/OB/OBPt.1", "x");  // a floor's own points stay
  raiz.escreve("obras/OB/OB.edi", "x");

  PortaGravadora porta;
  EXPECT_EQ(reiniciaConsistencia(obra, porta), 1 + 7 * 2);
  EXPECT_EQ(porta.registro,
            std::vector<std::string>{"prompt \"Consistência reiniciada: 15 arquivos de cálculo apagados.\""});
  for (int j = 0; j <= 7; ++j) {
    EXPECT_TRUE(raiz.le("obras/OB/OBPI#." + std::to_string(j)).empty()) << j;
    EXPECT_TRUE(raiz.le("obras/OB/mpiso" + std::to_string(j) + ".v10").empty()) << j;
  }
  EXPECT_EQ(raiz.le("obras/OB/OBPI#.8"), "x");
  EXPECT_EQ(raiz.le("obras/OB/mpiso8.v10"), "1\r\n");
  EXPECT_TRUE(raiz.le("obras/OB/OBPt.999").empty());
  EXPECT_EQ(raiz.le("obras/OB/OBPt.1"), "x");
  EXPECT_EQ(raiz.le("obras/OB/OB.edi"), "x");
  // The same call again finds nothing and returns 0.
  EXPECT_EQ(reiniciaConsistencia(obra, porta), 0);  // nothing left to delete
}

TEST(ResumoPiso, ReadsTheCountLinesWithoutOpeningTheFloor) {
  RaizTemporaria raiz;
  ObraAtiva obra = obraComRepeticoes({1, 1, 1});
  raiz.escreve("obras/OB/projeto/piso1.plev10", "1\r\n");
  raiz.escreve("obras/OB/projeto/pilar1.plev10", "4\r\n1\r\n");
  raiz.escreve("obras/OB/projeto/Vigas1.plev10", "1\r\n");
  raiz.escreve("obras/OB/projeto/lajes1.plev10", "0\r\n");
  // A count that cannot be read counts as 0, but the floor still counts as saved; with no piso2
  // file there is no architecture.
  raiz.escreve("obras/OB/projeto/pilar2.plev10", "x\r\n");  // unreadable: 0

  const ResumoPiso um = resumoPiso(obra, 1);
  EXPECT_TRUE(um.salvo);
  EXPECT_TRUE(um.arquitetura);
  EXPECT_EQ(textoResumoPiso(um), "4 pilares, 1 viga, 0 lajes");

  const ResumoPiso dois = resumoPiso(obra, 2);
  EXPECT_TRUE(dois.salvo);
  EXPECT_FALSE(dois.arquitetura);
  EXPECT_EQ(textoResumoPiso(dois), "0 pilares, 0 vigas, 0 lajes");

  EXPECT_EQ(textoResumoPiso(resumoPiso(obra, 3)), "sem lançamento salvo");
  // A floor number beyond the floor count reads as not saved.
  EXPECT_FALSE(resumoPiso(obra, 25).salvo);
}
