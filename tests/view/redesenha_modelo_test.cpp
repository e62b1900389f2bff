// The calculation model over the plan: bars, the points they reach with
// their numbers, and each bar's slab reactions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "editor/export/modelo_calculo.h"
#include "editor/export/registro_barra.h"
#include "view/cena_teste.h"

namespace {

// A model of floor 1 of project "TST" (the scene's floor), 1/16 m a pixel:
//   point 1 (2, 2) m and 200 (2, 2.5): a pillar bar, no reaction;
//   point 201 (6, 2): bar 1-201 between two slabs (coded 512.43 and 430.2);
//   point 203 (6, 5): bar 201-203 with one reaction (77.5) on its second line;
//   point 2 (0.1, 0.1): an empty pillar slot, no bar reaches it;
//   point 202 (-8, 3): known only from the registry.
struct ModeloTeste {
  std::unique_ptr<ModeloCalculo> m = std::make_unique<ModeloCalculo>();
  ModeloTeste(ObraAtiva& obra) {
    std::snprintf(obra.codigoObra, sizeof obra.codigoObra, "TST");
    iniciaModelo(*m);
    ponto(1, 2000, 2000);
    ponto(2, 100, 100);
    ponto(200, 2000, 2500);
    ponto(201, 6000, 2000);
    ponto(202, -8000, 3000);
    ponto(203, 6000, 5000);
    m->nPontos = 203;
    barra(1, 200, 0, 0);
    barra(1, 201, 512.43, 430.2);
    barra(201, 203, 0, 77.5);
    marcaModeloExportado(*m, obra);
  }
  void ponto(int k, int x, int y) { m->pontos[k] = PontoModelo{x, y, 0, 2, 0, 1, 0, 0}; }
  void barra(int a, int b, double r1, double r2) {
    RegistroBarra r;
    r.ponto1 = a;
    r.ponto2 = b;
    r.reacao1 = r1;
    r.reacao2 = r2;
    ASSERT_TRUE(GravaBarra(*m, r));
  }
};

TEST(RedesenhaModelo, BarrasPontosNumerosEReacoes) {
  CenaTeste c;
  ModeloTeste t(c.obra);
  c.estado.modelo = t.m.get();
  EXPECT_EQ(c.desenha(),
            // bars
            "linha 32,368 32,360 magenta e2 solido\n"
            "linha 32,368 96,368 magenta e2 solido\n"
            "linha 96,368 96,320 magenta e2 solido\n"
            // points 1, 200, 201, 203 with their numbers
            "elipse 29,365 35,371 magenta e1 solido\n"
            "texto 36,355.64 72.88,364 s3.36 \"1\" magenta\n"
            "elipse 29,357 35,363 magenta e1 solido\n"
            "texto 36,347.64 72.88,356 s3.36 \"200\" magenta\n"
            "elipse 93,365 99,371 magenta e1 solido\n"
            "texto 100,355.64 136.88,364 s3.36 \"201\" magenta\n"
            "elipse 93,317 99,323 magenta e1 solido\n"
            "texto 100,307.64 136.88,316 s3.36 \"203\" magenta\n"
            // reactions at the bars' middles: whole parts, both sides
            "texto 66,357.64 102.88,366 s3.36 \"512 + 430\" preto\n"
            "texto 98,333.64 134.88,342 s3.36 \"77\" preto\n");
}

// Nothing of the model while the toggle is off, nor when the model in
// memory is not the one written for the active floor.
TEST(RedesenhaModelo, SoComOBotaoEOModeloDoPisoAtivo) {
  struct Caso {
    const char* nome;
    bool ligado;
    int piso;
    const char* obra;
    bool desenha;
  };
  const Caso casos[] = {
      {"ligado", true, 1, "TST", true},
      {"desligado", false, 1, "TST", false},
      {"outro piso aberto", true, 2, "TST", false},
      {"outra obra", true, 1, "OUTRA", false},
  };
  for (const Caso& caso : casos) {
    CenaTeste c;
    ModeloTeste t(c.obra);
    c.obra.pisoAtivo = caso.piso;
    std::snprintf(c.obra.codigoObra, sizeof c.obra.codigoObra, "%s", caso.obra);
    if (caso.ligado) c.estado.modelo = t.m.get();
    EXPECT_EQ(c.desenha().find("magenta") != std::string::npos, caso.desenha) << caso.nome;
  }
}

// A bar record naming a point past the model's table (a damaged model) is
// skipped; the rest is drawn.
TEST(RedesenhaModelo, BarraComPontoForaDaTabela) {
  CenaTeste c;
  ModeloTeste t(c.obra);
  t.barra(1, kMaxPontosModelo + 5, 100, 0);
  t.barra(0, 201, 100, 0);
  c.estado.modelo = t.m.get();
  const std::string d = c.desenha();
  EXPECT_NE(d.find("\"512 + 430\""), std::string::npos);
  EXPECT_EQ(d.find("\"100\""), std::string::npos);
}

}  // namespace
