// The redraw as a whole, the architecture, auxiliary lines and points.
#include "editor/view/redesenha.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <sstream>

#include "view/cena_teste.h"

namespace {

void linha(Piso& p, double x1, double y1, double x2, double y2, int layer) {
  Linha* l = p.linhas.adiciona();
  *l = {x1, y1, x2, y2, 0, layer};
}

void ponto(Piso& p, double x, double y, int tipo, int layer) {
  Ponto* pt = p.pontos.adiciona();
  *pt = {x, y, tipo, 0, 0, layer};
}

// The colour word of every ellipse drawn, in order.
std::string coresDasElipses(CenaTeste& c) {
  c.desenha();
  std::string s;
  for (const std::string& l : c.tela.linhas) {
    if (l.rfind("elipse ", 0) != 0) continue;
    std::istringstream in(l);
    std::string palavra;
    for (int i = 0; i < 4; ++i) in >> palavra;
    s += (s.empty() ? "" : " ") + palavra;
  }
  return s;
}

void layers(Piso& p, std::initializer_list<int> visiveis) {
  for (int v : visiveis) p.layers.adiciona()->visivel = v;
}

TEST(Redesenha, SemDesenhoMostraOPadraoDeTeste) {
  CenaTeste c;
  c.obra.desenhoCarregado = 0;
  c.cores.fundoBranco = 0;  // whatever the background
  linha(*c.piso, 1, 1, 2, 2, 0);
  DefineJanela(c.vista, 0, 0, 12800, 6400);  // 16 m a pixel
  EXPECT_FALSE(Redesenha(c.tela, *c.piso, c.obra, c.vista, c.cores, c.estado));
  EXPECT_EQ(c.tela.dump(),
            "inicia\n"
            "limpa\n"
            "retangulo 31,368 312,87 vermelho e1 solido\n"
            "retangulo 31,368 625,-225 vermelho e1 solido\n"
            "termina\n"
            "guarda\n");
}

TEST(Redesenha, FundoBrancoOuPreto) {
  for (int branco : {1, 0}) {
    CenaTeste c;
    c.cores.fundoBranco = branco;
    c.desenha();  // checks the background line
    EXPECT_EQ(c.tela.linhas.size(), 5u);
  }
}

TEST(Redesenha, OrdemDosElementos) {
  CenaTeste c;
  Piso& p = *c.piso;
  c.estado.mostraPontos = true;
  *p.linhasAux.adiciona() = {0, 1, 10, 1, 0};
  Laje* laje = p.lajes.adiciona();
  laje->xRotulo = 20;
  laje->yRotulo = 12;
  laje->tipoLaje = 1;
  laje->xContornoLaje[1] = 18;
  laje->yContornoLaje[1] = 10;
  BarraViga* b = p.barras.adiciona();
  b->face1Ini = {2, 20.25};
  b->eixoIni = {2, 20.125};
  b->face2Ini = {2, 20};
  b->face1Fim = {6, 20.25};
  b->eixoFim = {6, 20.125};
  b->face2Fim = {6, 20};
  b->alturaParede = 280;
  Viga* v = p.vigas.adiciona();
  v->nBarras = 1;
  v->barra[1] = 1;
  ponto(p, 5, 5, 0, 0);
  linha(p, 1, 2, 3, 2, 0);
  *p.circulos.adiciona() = {10, 10, 1, 0};
  *p.arcos.adiciona() = {20, 10, 2, 0, 90, 0};
  p.polilinhas.adiciona()->nVertices = 2;
  p.polilinhas[1].primeiroVertice = 1;
  Texto* t = p.textos.adiciona();
  *t = {30, 10, 1, 0, "Sala", 0};
  Pilar* pilar = p.pilares.adiciona();
  pilar->forma = 1;
  pilar->bw = 20;
  pilar->pilarContinuo = 1;
  PortaJanela* pj = p.portasJanelas.adiciona();
  pj->viga = 1;
  EXPECT_EQ(c.ordem(),
            "linha lima\n"          // auxiliary line
            "texto azul x8\n"       // slab label
            "elipse cinza\n"        // slab circle
            "linha azul x2\n"       // beam faces
            "linha roxo\n"          // beam axis
            "texto azul\n"          // beam label
            "elipse preto\n"        // point
            "linha cinza\n"         // architecture: line
            "elipse cinza\n"        // circle
            "arco cinza\n"          // arc
            "linha cinza x2\n"      // polyline
            "texto cinza\n"         // text
            "texto verde\n"         // pillar label
            "linha verde x4\n"      // pillar outline
            "linha marinho x4\n"    // door
            "texto marinho\n");
}

TEST(Redesenha, LinhasAuxiliares) {
  CenaTeste c;
  *c.piso->linhasAux.adiciona() = {0, 1, 10, 1, 0};
  *c.piso->linhasAux.adiciona() = {2, 0, 2, 5, 0};
  EXPECT_EQ(c.desenha(),
            "linha 0,384 160,384 lima e1 tpp\n"
            "linha 32,400 32,320 lima e1 tpp\n");
  // The beam tools' last line, only while a beam path is being entered.
  c.estado.linhaAuxViga = 2;
  EXPECT_EQ(c.desenha(), "linha 0,384 160,384 lima e1 tpp\nlinha 32,400 32,320 lima e1 tpp\n");
  c.estado.entradaViga = true;
  EXPECT_EQ(c.desenha(), "linha 0,384 160,384 lima e1 tpp\nlinha 32,400 32,320 magenta e1 tpp\n");
  c.estado.mostraLinhasAux = false;
  EXPECT_EQ(c.desenha(), "");
}

TEST(Redesenha, CorDaArquiteturaPorLayerEVisibilidade) {
  // Layers 1 and 3 visible, 2 hidden; one line on each, one on layer 20.
  struct Caso {
    int fundoBranco, corPorLayer;
    const char* esperado;
  } casos[] = {
      {1, 0,
       "linha 16,384 32,384 cinza e1 solido\n"
       "linha 16,368 32,368 branco e1 solido\n"
       "linha 16,352 32,352 cinza e1 solido\n"
       "linha 16,336 32,336 cinza e1 solido\n"},
      {0, 0,
       "linha 16,384 32,384 cinza e1 solido\n"
       "linha 16,368 32,368 preto e1 solido\n"
       "linha 16,352 32,352 cinza e1 solido\n"
       "linha 16,336 32,336 cinza e1 solido\n"},
      // One colour per layer; past 15 the palette wraps (20 -> 4).
      {1, 1,
       "linha 16,384 32,384 marrom e1 solido\n"
       "linha 16,368 32,368 branco e1 solido\n"
       "linha 16,352 32,352 oliva e1 solido\n"
       "linha 16,336 32,336 marinho e1 solido\n"},
  };
  for (const Caso& caso : casos) {
    CenaTeste c;
    layers(*c.piso, {1, 0, 1});
    for (int layer : {1, 2, 3}) linha(*c.piso, 1, layer, 2, layer, layer);
    linha(*c.piso, 1, 4, 2, 4, 20);
    c.cores.fundoBranco = caso.fundoBranco;
    c.estado.modoCorPorLayer = caso.corPorLayer;
    EXPECT_EQ(c.desenha(), caso.esperado);
  }
}

TEST(Redesenha, CirculoArcoPolilinhaETexto) {
  CenaTeste c;
  Piso& p = *c.piso;
  *p.circulos.adiciona() = {10, 10, 1, 0};
  *p.arcos.adiciona() = {20, 10, 2, 350, 10, 0};  // passes through 0 degrees
  p.ladosPoli[1] = {30, 2};
  p.ladosPoli[2] = {32, 2};
  p.ladosPoli[3] = {31, 4};
  *p.polilinhas.adiciona() = {3, 1, 0, 0};
  *p.polilinhas.adiciona() = {5, kLadosPoli - 2, 0, 0};  // runs past the vertex table
  *p.textos.adiciona() = {40, 20, 2, 0, "Sala \xE9", 0};  // code page 1252
  *p.textos.adiciona() = {40, 10, 1, 45, "Hall", 0};
  *p.textos.adiciona() = {40, 5, 1, 90, "Wc", 0};
  EXPECT_EQ(c.desenha(),
            "elipse 144,256 176,224 cinza e1 solido\n"
            "arco 320,240 r32,32 de -370 varre 20 cinza e1 solido\n"
            "linha 480,368 512,368 cinza e1 solido\n"
            "linha 512,368 496,336 cinza e1 solido\n"
            "linha 496,336 480,368 cinza e1 solido\n"
            "texto 640,55 2290,80 s20 \"Sala é\" cinza\n"
            "texto 640,225 1490,240 s10 \"Hall\" cinza giro -0.7854 em 640,240\n"
            "texto 655,320 1505,335 s10 \"Wc\" cinza giro -1.5708 em 655,335\n");
  EXPECT_EQ(p.arcos[1].anguloFinal, 370);  // stored back

  c.estado.mostraCirculos = c.estado.mostraArcos = false;
  c.estado.mostraPolilinhas = c.estado.mostraTextos = false;
  EXPECT_EQ(c.desenha(), "");
}

TEST(Redesenha, PontosSemRepetirComCorPorLayerETipo) {
  CenaTeste c;
  Piso& p = *c.piso;
  layers(p, {1, 0});
  ponto(p, 1, 1, 0, 1);
  ponto(p, 1, 1, 0, 1);   // repeats the one before: not marked
  ponto(p, 2, 1, 0, 2);   // hidden layer
  ponto(p, 3, 1, 11, 99); // crossing of two auxiliary lines
  ponto(p, 4, 1, 5, 1);   // a text's point
  ponto(p, 5, 1, 4, 1);   // a polyline vertex
  EXPECT_EQ(c.desenha(), "");  // points unticked by default
  c.estado.mostraPontos = true;
  EXPECT_EQ(c.desenha(),
            "elipse 15,383 17,385 preto e1 solido\n"
            "elipse 31,383 33,385 branco e1 solido\n"
            "elipse 47,383 49,385 preto e1 solido\n"
            "elipse 63,383 65,385 preto e1 solido\n"
            "elipse 79,383 81,385 preto e1 solido\n");

  // Beam path entry hides the points that its snap option cannot take.
  c.estado.entradaViga = true;
  c.estado.fontePonto = kFonteParede;
  EXPECT_EQ(coresDasElipses(c), "preto branco preto branco preto");
  c.estado.fontePonto = kFonteArco;
  EXPECT_EQ(coresDasElipses(c), "preto branco preto branco branco");
}

TEST(Redesenha, PontosDoContornoDosPilaresNaEntradaDeViga) {
  CenaTeste c;
  Pilar* pilar = c.piso->pilares.adiciona();
  pilar->forma = 1;
  pilar->bw = 20;
  for (int k = 1; k <= 8; ++k) {
    pilar->xContorno[k] = 10 + k;
    pilar->yContorno[k] = 20;
  }
  c.piso->pilares.adiciona();  // an empty slot
  c.estado.mostraPontos = true;
  c.estado.entradaViga = true;
  c.estado.fontePonto = kFontePilar;
  const std::string dump = c.desenha();
  EXPECT_EQ(dump.substr(0, dump.find("texto")),
            "elipse 175,79 177,81 verde e1 solido\n"
            "elipse 191,79 193,81 verde e1 solido\n"
            "elipse 207,79 209,81 verde e1 solido\n"
            "elipse 223,79 225,81 verde e1 solido\n"
            "elipse 239,79 241,81 verde e1 solido\n"
            "elipse 255,79 257,81 verde e1 solido\n"
            "elipse 271,79 273,81 verde e1 solido\n"
            "elipse 287,79 289,81 verde e1 solido\n");
}

TEST(Redesenha, ForaDaTelaNaoChegaAoCanvas) {
  CenaTeste c;
  Piso& p = *c.piso;
  c.estado.mostraPontos = true;
  linha(p, 100, 100, 110, 110, 0);          // far away
  linha(p, 45, 40, 70, 20, 0);              // passes by the window's corner
  linha(p, -1000, 12.5, 1000, 12.5, 0);     // crosses it: cut three windows wide
  *p.circulos.adiciona() = {25, 12.5, 1000, 0};  // the window lies inside it
  *p.circulos.adiciona() = {-30, 12.5, 2, 0};
  *p.arcos.adiciona() = {200, 200, 5, 0, 90, 0};
  ponto(p, -1, -1, 0, 0);
  *p.textos.adiciona() = {-100, 10, 1, 0, "Longe", 0};
  Pilar* pilar = p.pilares.adiciona();
  pilar->forma = 1;
  pilar->bw = 20;
  pilar->cargaPonto = 10;
  for (int k = 1; k <= 4; ++k) pilar->xVertice[k] = 300 + k % 2;
  EXPECT_EQ(c.desenha(), "linha -800,200 1600,200 cinza e1 solido\n");
}

TEST(Redesenha, ZoomProfundoMantemOsPixelsPequenos) {
  CenaTeste c;
  const double e = std::ldexp(1.0, -20);  // metres per pixel
  DefineJanela(c.vista, 0, 0, 800 * e, 400 * e);
  linha(*c.piso, 400 * e, 200 * e, 500, 200 * e, 0);
  double x1, y1, x2, y2;
  ASSERT_EQ(std::sscanf(c.desenha().c_str(), "linha %lf,%lf %lf,%lf", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(x1, 400);
  EXPECT_EQ(y1, 200);
  EXPECT_NEAR(x2, 1600, 1);  // cut three windows wide
  EXPECT_EQ(y2, 200);
}

TEST(Redesenha, ContagensEDadosDanificadosNaoPassamDasTabelas) {
  CenaTeste c;
  Piso& p = *c.piso;
  Texto* t = p.textos.adiciona();
  *t = {1, 1, 1, 0, "", 0};
  std::memset(t->texto, 'A', sizeof t->texto);  // no NUL in the field
  p.textos.n = p.textos.capacidade + 50;        // a count past the storage
  p.linhas.n = -3;
  c.estado.mostraTextos = true;
  c.desenha();
  EXPECT_EQ(c.tela.dump("texto").substr(0, 30), "texto 16,369 866,384 s10 \"AAAA");
  EXPECT_NE(c.tela.dump("texto").find(std::string(80, 'A') + "\""), std::string::npos);
}

}  // namespace

TEST(Redesenha, TextoDaArquiteturaEscalonadaEmTamanhoReal) {
  // 1/16 m a pixel: a text h cm high stands h x 0.16 pixels, its font 1/0.73 of that.
  struct Caso {
    int escalonada, altura;
    const char* tamanho;  // "" when left out
  } casos[] = {
      {1, 100, "s21.9178"},  // 1 m: 16 px
      {1, 19, "s4.16438"},   // 3.04 px: just readable
      {1, 18, ""},           // 2.88 px: a smudge, left out
      {1, 5000, "s400"},     // a title block: held at 400
      {0, 15, "s150"},       // just read: 10 px a unit of the drawing
      {0, 45, "s400"},
  };
  for (const auto& k : casos) {
    CenaTeste c;
    c.piso->cabecalho.arquiteturaEscalonada = k.escalonada;
    *c.piso->textos.adiciona() = {10, 10, k.altura, 0, "SALA", 0};
    c.desenha();
    const std::string d = c.tela.dump("texto");
    if (*k.tamanho == 0) {
      EXPECT_EQ(d, "") << k.altura;
      continue;
    }
    EXPECT_NE(d.find(std::string(" ") + k.tamanho + " \"SALA\""), std::string::npos) << d;
  }
}
