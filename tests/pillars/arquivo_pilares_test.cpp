// Pillars made by the commands go through the floor's file set: saved,
// reopened with every field, and saved again to the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/model/abre_piso.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/comando_salvar.h"
#include "editor/pillars/captura_pilares.h"
#include "pillars/editor_teste.h"

namespace {

// The lines of CR LF text.
std::vector<std::string> linhas(const std::string& bytes) {
  std::vector<std::string> r;
  std::size_t b = 0;
  while (b < bytes.size()) {
    const std::size_t e = bytes.find("\r\n", b);
    if (e == std::string::npos) break;
    r.push_back(bytes.substr(b, e - b));
    b = e + 2;
  }
  return r;
}

// Every field, with the coordinates as the file holds them (millimetres).
void esperaIgual(const Pilar& a, const Pilar& b, int i) {
  SCOPED_TRACE(i);
  EXPECT_EQ(a.pilarContinuo, b.pilarContinuo);
  EXPECT_EQ(a.forma, b.forma);
  EXPECT_EQ(a.nCantos, b.nCantos);
  EXPECT_EQ(a.pontoFixacao, b.pontoFixacao);
  EXPECT_EQ(a.apelido, b.apelido);
  EXPECT_EQ(a.reservado, b.reservado);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(a.xCanto[k], b.xCanto[k], 0.0005);
    EXPECT_NEAR(a.yCanto[k], b.yCanto[k], 0.0005);
  }
  for (int k = 0; k < 13; ++k) {
    EXPECT_NEAR(a.xVertice[k], b.xVertice[k], 0.0005);
    EXPECT_NEAR(a.yVertice[k], b.yVertice[k], 0.0005);
  }
  EXPECT_EQ(a.bw, b.bw);
  EXPECT_EQ(a.bwReserva, b.bwReserva);
  EXPECT_EQ(a.h, b.h);
  EXPECT_EQ(a.hReserva, b.hReserva);
  for (int k = 0; k < 30; ++k) {
    EXPECT_NEAR(a.xContorno[k], b.xContorno[k], 0.0005);
    EXPECT_NEAR(a.yContorno[k], b.yContorno[k], 0.0005);
  }
  EXPECT_NEAR(a.cargaPonto, b.cargaPonto, 0.0005);
  EXPECT_EQ(a.marca, b.marca);
}

}  // namespace

TEST(ArquivoPilares, PillarsSaveAndReopenWithEveryField) {
  RaizTemporaria raiz;
  raiz.criaPasta("obras/TESTE/projeto");
  raiz.criaPasta("obras/TESTE/dxfs");
  EditorTeste e;
  std::snprintf(e.obra.codigoObra, sizeof e.obra.codigoObra, "TESTE");
  e.obra.desenhoCarregado = 1;
  std::strcpy(e.piso->layers.adiciona()->nome, "PILAR");
  e.piso->layers[1].visivel = 1;
  e.piso->cabecalho.layerPilar = 1;

  // Captured first (the capture needs an empty table): a rectangle, an
  // 8-cornered shape, a triangle (an empty slot) and a circle.
  const XY retangulo[4] = {{1, 1.5}, {1.2, 1.5}, {1.2, 1}, {1, 1}};
  const XY forma[8] = {{3, 3}, {3.2, 3}, {3.2, 3.1}, {3.1, 3.1},
                       {3.1, 3.4}, {3, 3.4}, {3, 3.2}, {2.9, 3.2}};
  const XY triangulo[3] = {{6, 6}, {6.3, 6}, {6, 6.3}};
  int v = 1;
  auto poli = [&](const XY* p, int n) {
    *e.piso->polilinhas.adiciona() = Polilinha{n, v, 0, 1};
    for (int k = 0; k < n; ++k) e.piso->ladosPoli[v++] = {p[k].x, p[k].y};
  };
  poli(retangulo, 4);
  poli(forma, 8);
  poli(triangulo, 3);
  *e.piso->circulos.adiciona() = Circulo{8, 2, 0.2, 1};
  capturaPilares(e.ctx, e.campos);
  ASSERT_EQ(e.piso->pilares.n, 4);

  // Then placed by hand: standing, lying (turned), circular; one removed
  // in the middle, one altered.
  e.ponto(10, 5);
  e.ponto(12, 5);
  e.ponto(13, 4);
  e.ponto(14, 8);
  ASSERT_EQ(e.inclui(10, 5), 5);
  e.pilares.forma = FormaPilar::deitado;
  e.pilares.pontoFixacao = 2;
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(12, 5), r));
  informaDirecao(e.ctx);
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(13, 4), r));
  ASSERT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 6);
  e.pilares.forma = FormaPilar::circular;
  e.pilares.pontoFixacao = 4;
  ASSERT_EQ(e.inclui(14, 8), 7);
  e.piso->pilares[7].apelido = 21;
  e.piso->pilares[7].pilarContinuo = 0;
  e.piso->pilares[7].cargaPonto = 480.25;
  botaoRetirar(e.ctx);
  ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(10, 5), r));
  confirmaRetirada(e.ctx);

  ASSERT_TRUE(comandoSalvar(*e.piso, e.obra, e.porta));
  const std::string arquivo =
      "obras/TESTE/projeto/" + nomeArquivoPiso(ArquivoPiso::pilares, "TESTE", 1);
  EXPECT_EQ(nomeArquivoPiso(ArquivoPiso::pilares, "TESTE", 1), "pilar1.plev10");
  const std::string bytes = raiz.le(arquivo);
  const auto l = linhas(bytes);
  // The count, then 7 records of 108 lines each.
  ASSERT_EQ(l.size(), 1u + 7 * 108);
  EXPECT_EQ(l[0], "7");
  // Pillar 1, the captured rectangle: flag, shape, corners, fixing point,
  // nickname, reserved value, then corner 0 and corner 1.
  EXPECT_EQ(l[1], "1");
  EXPECT_EQ(l[2], "1");
  EXPECT_EQ(l[3], "4");
  EXPECT_EQ(l[4], "1");
  EXPECT_EQ(l[5], "1");
  EXPECT_EQ(l[6], "     0.000");
  EXPECT_EQ(l[9], "     1.015");
  EXPECT_EQ(l[10], "     1.485");
  // bw and h after the 13 vertex pairs: "%3.0f".
  EXPECT_EQ(l[7 + 10 + 26], " 17");
  EXPECT_EQ(l[7 + 10 + 26 + 2], " 47");
  // The last two lines of pillar 7: its load and mark.
  EXPECT_EQ(l[7 * 108 - 1], "   480.250");
  EXPECT_EQ(l[7 * 108], "88");

  auto aberto = std::make_unique<Piso>();
  ObraAtiva obra = e.obra;
  ASSERT_TRUE(abrePiso(*aberto, obra, e.porta)) << testing::PrintToString(e.porta.registro);
  ASSERT_EQ(aberto->pilares.n, 7);
  for (int i = 1; i <= 7; ++i) esperaIgual(aberto->pilares[i], e.piso->pilares[i], i);
  EXPECT_FALSE(aberto->pilares[3].presente());
  EXPECT_FALSE(aberto->pilares[5].presente());
  EXPECT_EQ(aberto->pilares[2].forma, 3);

  // Saved again, the same bytes.
  ASSERT_TRUE(comandoSalvar(*aberto, obra, e.porta));
  EXPECT_EQ(raiz.le(arquivo), bytes);
}
