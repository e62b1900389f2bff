// Waiting for the slab calculation's reaction file: read it when it is
// there, look again while the limit allows, then give up with a message.
#include <gtest/gtest.h>

#include "editor/export/espera_reacoes.h"
#include "export/piso_calculo_teste.h"

namespace {

TEST(EsperaReacoes, LeQuandoOArquivoChegaEDesisteNoLimite) {
  PisoCalculo t;
  t.obra.pisoAtivo = 2;
  EsperaReacoes e;
  iniciaEspera(e, t.obra);
  EXPECT_EQ(passoEspera(e, t.obra, kEsperaInicialMs), PassoEspera::espera);
  EXPECT_EQ(passoEspera(e, t.obra, kEsperaPassoMs), PassoEspera::espera);
  t.planta("TSTRLLA.2", "1\r\n");
  EXPECT_EQ(passoEspera(e, t.obra, kEsperaPassoMs), PassoEspera::le);
  EXPECT_FALSE(e.ativa);

  t.obra.pisoAtivo = 1;  // no file for floor 1
  iniciaEspera(e, t.obra);
  PassoEspera p = passoEspera(e, t.obra, kEsperaInicialMs);
  int olhadas = 1;
  while (p == PassoEspera::espera && olhadas < 1000) {
    p = passoEspera(e, t.obra, kEsperaPassoMs);
    ++olhadas;
  }
  EXPECT_EQ(p, PassoEspera::desiste);
  EXPECT_EQ(e.decorridoMs, kEsperaMaximaMs);
  EXPECT_FALSE(e.ativa);
  EXPECT_EQ(textoEsperaEsgotada(t.obra),
            " O cálculo das lajes não gravou o arquivo c:\\vortana.v10\\obras\\TST\\TSTRLLA.1 em 30 segundos "
            "(terminou com erro ou ainda calcula). As reações das vigas ficam como estavam.");
}

// Another floor opened while waiting: its tables are not the exported
// floor's, so the reactions are left alone even when the file comes.
TEST(EsperaReacoes, OutroPisoAbertoAbandonaAEspera) {
  PisoCalculo t;
  t.obra.pisoAtivo = 2;
  EsperaReacoes e;
  iniciaEspera(e, t.obra);
  t.planta("TSTRLLA.2", "1\r\n");
  t.planta("TSTRLLA.3", "1\r\n");
  t.obra.pisoAtivo = 3;
  EXPECT_EQ(passoEspera(e, t.obra, kEsperaInicialMs), PassoEspera::abandona);
  EXPECT_FALSE(e.ativa);
}

}  // namespace
