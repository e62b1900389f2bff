// Entities placed through their planes and through block insertions.
#include <gtest/gtest.h>

#include <cmath>

#include "dxf_teste.h"
#include "editor/architecture/geometria_dxf.h"
#include "platform/files.h"

namespace {

std::string bytesDe(const std::string& nome) {
  std::string b;
  EXPECT_TRUE(platform::readFile(fixture(nome), b));
  return b;
}

void esperaLinha(const Piso& p, int i, double x1, double y1, double x2, double y2, const char* layer) {
  const Linha& l = p.linhas[i];
  EXPECT_NEAR(l.x1, x1, 1e-9) << i;
  EXPECT_NEAR(l.y1, y1, 1e-9) << i;
  EXPECT_NEAR(l.x2, x2, 1e-9) << i;
  EXPECT_NEAR(l.y2, y2, 1e-9) << i;
  EXPECT_STREQ(p.layers[l.layer].nome, layer) << i;
}

void esperaArco(const Piso& p, int i, double xc, double yc, double raio, double a1, double a2) {
  const Arco& a = p.arcos[i];
  EXPECT_NEAR(a.xc, xc, 1e-9) << i;
  EXPECT_NEAR(a.yc, yc, 1e-9) << i;
  EXPECT_NEAR(a.raio, raio, 1e-9) << i;
  EXPECT_NEAR(a.anguloInicial, a1, 1e-9) << i;
  EXPECT_NEAR(a.anguloFinal, a2, 1e-9) << i;
}

}  // namespace

TEST(BlocosDxf, InsercoesComPosicaoEscalaRotacaoEspelhoEAninhadas) {
  auto p = novoPiso();
  ContagemDxf k;
  ASSERT_EQ(desenhaSemMover(bytesDe("blocos.dxf"), *p, k), EstouroDxf::nenhum);
  // Block PORTA, base (10, 0): a LINE (10,0)-(20,0) on layer 0 and an ARC
  // centred on the base, radius 10, 0..90 degrees, on BATENTE.
  ASSERT_EQ(p->linhas.n, 5);
  ASSERT_EQ(p->arcos.n, 4);
  // Plain insertion at (1000, 500); layer 0 takes the INSERT's layer.
  esperaLinha(*p, 1, 1000, 500, 1010, 500, "PORTAS");
  esperaArco(*p, 1, 1000, 500, 10, 0, 90);
  EXPECT_STREQ(p->layers[p->arcos[1].layer].nome, "BATENTE");
  // Scale (-2, 2), rotation 90: mirrored, the arc turns its sense and now
  // runs from 180 to 270 degrees, radius 20.
  esperaLinha(*p, 2, 2000, 500, 2000, 480, "PORTAS");
  esperaArco(*p, 2, 2000, 500, 20, 180, 270);
  // Nested: GRUPO at (3000, 0) holds PORTA (named in other case) at (100, 0)
  // turned 90 degrees, on layer 0: it takes NIVEL from the outer INSERT.
  esperaLinha(*p, 3, 3100, 0, 3100, 10, "NIVEL");
  esperaArco(*p, 3, 3100, 0, 10, 90, 180);
  // LACO inserts itself: drawn once, the inner INSERT not followed.
  esperaLinha(*p, 4, 0, 0, 5, 0, "LACO");
  // On the (0, 0, -1) plane x is mirrored.
  esperaLinha(*p, 5, -500, 100, -510, 100, "PORTAS");
  esperaArco(*p, 4, -500, 100, 10, 90, 180);
  EXPECT_EQ(k.insercoes, 6);
  EXPECT_EQ(k.insercoesRecursivas, 1);
  EXPECT_EQ(k.insercoesSemBloco, 1);
  EXPECT_EQ(k.paperSpace, 0);  // counted by the reader, not here
  // Neither the unreferenced block SOLTO nor the paper-space line made a layer.
  ASSERT_EQ(p->layers.n, 4);
  EXPECT_STREQ(p->layers[3].nome, "NIVEL");
  EXPECT_STREQ(p->layers[4].nome, "LACO");

  PortaGravadora porta;
  ResultadoDxf r = leArquivoDxf(fixture("blocos.dxf"), *p, porta, {});
  EXPECT_EQ(r.contagem.paperSpace, 1);
  EXPECT_EQ(r.contagem.linhas, 5);
}

TEST(BlocosDxf, ProfundidadeERepeticaoTemLimite) {
  // A chain of 12 blocks, each inserting the next: drawing stops 8 deep.
  std::string blocos;
  for (int i = 0; i < 12; ++i) {
    blocos += "  0\nBLOCK\n  2\nB" + std::to_string(i) + "\n 10\n0\n 20\n0\n" + linhaDxf("L", 0, 0, 1, 0);
    if (i < 11) blocos += "  0\nINSERT\n  8\nL\n  2\nB" + std::to_string(i + 1) + "\n 10\n1\n 20\n0\n";
    blocos += "  0\nENDBLK\n";
  }
  std::string dxf = "  0\nSECTION\n  2\nBLOCKS\n" + blocos + "  0\nENDSEC\n" +
                    dxfDeEntidades("  0\nINSERT\n  8\nL\n  2\nB0\n 10\n0\n 20\n0\n");
  auto p = novoPiso();
  ContagemDxf k;
  ASSERT_EQ(desenhaSemMover(dxf, *p, k), EstouroDxf::nenhum);
  EXPECT_EQ(p->linhas.n, kProfundidadeBlocos);
  EXPECT_EQ(k.insercoesProfundas, 1);
  EXPECT_NEAR(p->linhas[8].x1, 7, 1e-12);

  // A block of ten inserts of a block of ten inserts... of an empty block,
  // arrayed 1000 x 1000: the drawing stops and says so instead of hanging.
  std::string rede = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nV\n  0\nENDBLK\n";
  rede += "  0\nBLOCK\n  2\nR\n  0\nINSERT\n  2\nV\n 70\n1000\n 71\n1000\n  0\nENDBLK\n  0\nENDSEC\n";
  std::string ents;
  for (int i = 0; i < 10; ++i) ents += "  0\nINSERT\n  2\nR\n 70\n1000\n 71\n1000\n";
  auto q = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(rede + dxfDeEntidades(ents), *q, porta, {});
  EXPECT_TRUE(r.contagem.insercoesInterrompidas);
  EXPECT_EQ(porta.linhas("message").size(), 1u);
}

TEST(BlocosDxf, PlanoDoObjetoEBojosDasPolilinhas) {
  auto p = novoPiso();
  ContagemDxf k;
  ASSERT_EQ(desenhaSemMover(bytesDe("ocs_e_bojos.dxf"), *p, k), EstouroDxf::nenhum);
  // Circle and arc on the (0, 0, -1) plane: x mirrored, the arc 0..90 becomes 90..180.
  EXPECT_DOUBLE_EQ(p->circulos[1].xc, -10);
  EXPECT_DOUBLE_EQ(p->circulos[1].yc, 5);
  esperaArco(*p, 1, -10, 5, 2, 90, 180);
  // A heavy POLYLINE from (0,0) to (4,0) with bulge -1: a clockwise half
  // circle over the top, in eight chords.
  ASSERT_EQ(p->polilinhas.n, 1);
  ASSERT_EQ(p->polilinhas[1].nVertices, 9);
  EXPECT_NEAR(p->ladosPoli[5].x, 2, 1e-12);
  EXPECT_NEAR(p->ladosPoli[5].y, 2, 1e-12);
  EXPECT_NEAR(p->ladosPoli[9].x, 4, 1e-12);
  for (int v = 1; v <= 9; ++v)
    EXPECT_NEAR(std::hypot(p->ladosPoli[v].x - 2, p->ladosPoli[v].y), 2, 1e-12) << v;
}

TEST(BlocosDxf, PolilinhasLevesFechadasOuNao) {
  auto p = novoPiso();
  ContagemDxf k;
  ASSERT_EQ(desenhaSemMover(bytesDe("lwpolyline.dxf"), *p, k), EstouroDxf::nenhum);
  ASSERT_EQ(p->polilinhas.n, 4);
  EXPECT_EQ(p->polilinhas[1].nVertices, 4);  // closed by its flag
  EXPECT_EQ(p->polilinhas[2].nVertices, 3);  // open
  EXPECT_EQ(p->polilinhas[3].nVertices, 9);  // a half circle counter-clockwise: below the chord
  EXPECT_NEAR(p->ladosPoli[p->polilinhas[3].primeiroVertice + 4].y, -50, 1e-9);
  EXPECT_EQ(p->polilinhas[4].nVertices, 3);  // its last vertex repeats the first within 0.00001
  for (int i = 2; i <= 4; ++i)
    EXPECT_EQ(p->polilinhas[i].primeiroVertice,
              p->polilinhas[i - 1].primeiroVertice + p->polilinhas[i - 1].nVertices);
  EXPECT_STREQ(p->layers[p->polilinhas[1].layer].nome, "PILAR");
  EXPECT_DOUBLE_EQ(p->cabecalho.yMin, -50);
}

TEST(BlocosDxf, Transformacoes) {
  Afim espelho = sistemaObjeto(0, 0, -1, 0);
  EXPECT_DOUBLE_EQ(espelho.aplicaX(3, 4), -3);
  EXPECT_DOUBLE_EQ(espelho.aplicaY(3, 4), 4);
  EXPECT_TRUE(sistemaObjeto(0, 0, 1, 7).identidade());
  // A tilted plane keeps its points' distances from the origin within the plane.
  Afim inclinado = sistemaObjeto(0.021, 0.324, 0.946, 0);
  double x = inclinado.aplicaX(1, 0), y = inclinado.aplicaY(1, 0);
  EXPECT_LE(std::hypot(x, y), 1.0 + 1e-12);
  EXPECT_GT(std::hypot(x, y), 0.9);
  Afim r = compoe(translacao(10, 0), rotacao(90));
  EXPECT_NEAR(r.aplicaX(1, 0), 10, 1e-12);
  EXPECT_NEAR(r.aplicaY(1, 0), 1, 1e-12);
  EXPECT_NEAR(anguloTransformado(escala(-1, 1), 30), 150, 1e-9);
  std::vector<Ponto2> pontos;
  pontosDoBojo({0, 0}, {2, 0}, 0, pontos);
  EXPECT_TRUE(pontos.empty());
  pontosDoBojo({0, 0}, {2, 0}, std::tan(3.14159265358979323846 / 8), pontos);  // a quarter circle
  EXPECT_EQ(pontos.size(), 3u);
}
