// The structure in the redraw: slab labels, beams, pillars, doors and windows.
#include <gtest/gtest.h>

#include <sstream>

#include "view/cena_teste.h"

namespace {

// The first n lines of a dump.
std::string linhasIniciais(const std::string& dump, int n) {
  std::size_t fim = 0;
  // fim ends just past the n-th newline, so the result keeps that newline.
  for (int i = 0; i < n && fim != std::string::npos; ++i) fim = dump.find('\n', fim) + 1;
  return dump.substr(0, fim);
}

// ---- Slabs ----

Laje& lajeTeste(Piso& p) {
  // Slot 1 stays unused, so the tested slab is second and its label reads L2 in mode 1, even
  // though numero is 7.
  p.lajes.adiciona();  // slot 1: removed, label at (0, 0)
  Laje& l = *p.lajes.adiciona();
  l.xRotulo = 10;
  l.yRotulo = 12.5;  // pixel (160, 200)
  l.numero = 7;
  l.tipoLaje = 2;
  l.altura = 12;
  l.lado1 = 4.5f;
  l.lado2 = 3.25f;
  l.contornoAutomatico = 1;
  l.condicaoBorda[0] = 0;  // sides 1..4
  l.condicaoBorda[1] = 1;
  l.condicaoBorda[2] = 2;
  l.condicaoBorda[3] = 1;
  l.xContornoLaje[1] = 8;
  l.yContornoLaje[1] = 10;
  return l;
}

TEST(Lajes, RotuloCompleto) {
  CenaTeste c;
  lajeTeste(*c.piso);
  // Rows are 10 pixels apart, and one row is skipped between the size row and AUTO. The size row
  // shows lado2 first. In the edge box, condicaoBorda[2] is on top, [1] and [3] are in the middle,
  // and [0] is at the bottom.
  EXPECT_EQ(c.desenha(),
            "texto 140,151.64 176.88,160 s3.36 \"L2\" azul\n"
            "texto 140,161.64 176.88,170 s3.36 \"Maciça\" azul\n"
            "texto 140,171.64 176.88,180 s3.36 \"h 12 cm\" azul\n"
            "texto 140,181.64 176.88,190 s3.36 \"(3.250 - 4.500 m)\" azul\n"
            "texto 140,201.64 176.88,210 s3.36 \"AUTO\" azul\n"
            "texto 140,211.64 176.88,220 s3.36 \"+_(2)__+\" azul\n"
            "texto 140,221.64 176.88,230 s3.36 \"(1)     (1)\" azul\n"
            "texto 140,231.64 176.88,240 s3.36 \"+_(0)__+\" azul\n"
            "elipse 129,236 131,238 cinza e4 solido\n");
}

TEST(Lajes, GiradaManualSemTipoESelecionadaParaRetirar) {
  CenaTeste c;
  Laje& l = lajeTeste(*c.piso);
  l.orientacao = 1;
  l.contornoAutomatico = 0;
  // The missing type row leaves a gap, and the rows below keep their places. orientacao 1 turns
  // the box: [1] and [3] go top and bottom, [0] and [2] to the sides. lajeRetirada 2 turns the
  // marker lima.
  l.tipoLaje = 9;  // no such type: its row is left out
  c.estado.lajeRetirada = 2;
  EXPECT_EQ(c.desenha(),
            "texto 140,151.64 176.88,160 s3.36 \"L2\" azul\n"
            "texto 140,171.64 176.88,180 s3.36 \"h 12 cm\" azul\n"
            "texto 140,181.64 176.88,190 s3.36 \"(3.250 - 4.500 m)\" azul\n"
            "texto 140,201.64 176.88,210 s3.36 \"Manual\" azul\n"
            "texto 140,211.64 176.88,220 s3.36 \"+_(1)__+\" azul\n"
            "texto 140,221.64 176.88,230 s3.36 \"(0)     (2)\" azul\n"
            "texto 140,231.64 176.88,240 s3.36 \"+_(1)__+\" azul\n"
            "elipse 129,236 131,238 lima e4 solido\n");
}

TEST(Rotulos, ModoNumeroApelidoOuOsDois) {
  struct Caso {
    int modo;
    const char *laje, *viga, *pilar;
  } casos[] = {
      {1, "\"L2\"", "\"V1\"", "\"P1\""},
      {2, "\"L7\"", "\"V8\"", "\"P9\""},
      {3, "\"L2-7\"", "\"V1-8\"", "\"P1/9\""},
  };
  for (const Caso& caso : casos) {
    CenaTeste c;
    // Mode 1 shows the position in the table (L2, V1, P1), and mode 2 shows numero or apelido (L7,
    // V8, P9). Mode 3 shows both, joined by "-" for slab and beam and by "/" for the pillar.
    c.cores.modoRotulo = caso.modo;
    lajeTeste(*c.piso);
    Viga* v = c.piso->vigas.adiciona();
    v->nBarras = 1;
    v->barra[1] = 1;
    v->apelido = 8;
    // Adds the bar that barra[1] = 1 points to.
    c.piso->barras.adiciona();
    Pilar* p = c.piso->pilares.adiciona();
    p->forma = 1;
    p->bw = 20;
    p->apelido = 9;
    c.desenha();
    std::string nomes;
    for (const std::string& l : c.tela.linhas)
      if (l.rfind("texto", 0) == 0 && (l.find("\"L") != std::string::npos ||
                                       l.find("\"V") != std::string::npos ||
                                       l.find("\"P") != std::string::npos))
        nomes += l.substr(l.find('"'), l.rfind('"') - l.find('"') + 1) + " ";
    EXPECT_EQ(nomes, std::string(caso.laje) + " " + caso.viga + " " + caso.pilar + " ");
  }
}

TEST(Rotulos, FonteLimitadaA15Pixels) {
  CenaTeste c;
  DefineJanela(c.vista, 0, 0, 5, 2.5);  // 0.21 m is 33.6 pixels
  Pilar* p = c.piso->pilares.adiciona();
  p->forma = 1;
  p->bw = 20;
  p->xVertice[1] = 1;
  p->yVertice[1] = 1;
  c.desenha();
  // At 160 pixels a metre the text would be 33.6 pixels, and the expected s15 shows the cap
  // applied.
  EXPECT_EQ(c.tela.dump("texto"), "texto 155,215 285,235 s15 \"P1\" verde\n");
}

// ---- Beams ----

// A horizontal beam from x = 2 along y = 20 with bars of the lengths
// given: first face y = 20.25, axis 20.125, second face 20 (pixels 76, 78, 80).
Viga& vigaTeste(Piso& p, std::initializer_list<double> comprimentos, float alturaParede = 280) {
  // Bars are chained: each one starts where the last ended and adds its length to x. Extremes 0..2
  // are the start's face 1, axis and face 2, and 3..5 the same at the end.
  Viga& v = *p.vigas.adiciona();
  double x = 2;
  for (double comp : comprimentos) {
    BarraViga& b = *p.barras.adiciona();
    b.face1Ini = {x, 20.25};
    b.eixoIni = {x, 20.125};
    b.face2Ini = {x, 20};
    x += comp;
    b.face1Fim = {x, 20.25};
    b.eixoFim = {x, 20.125};
    b.face2Fim = {x, 20};
    b.alturaParede = alturaParede;
    // After adiciona, barras.n is the index of the bar just added, stored 1-based through
    // ++nBarras.
    v.barra[++v.nBarras] = p.barras.n;
  }
  const double xs[6] = {2, 2, 2, x, x, x}, ys[6] = {20.25, 20.125, 20, 20.25, 20.125, 20};
  for (int k = 0; k < 6; ++k) {
    v.xExtremos[k] = xs[k];
    v.yExtremos[k] = ys[k];
  }
  return v;
}

TEST(Vigas, PilarNoInicioExtremoLivreEParedes) {
  CenaTeste c;
  Viga& v = vigaTeste(*c.piso, {4, 6});
  v.pilarInicio = 1;
  v.cruzaFace1Ini = 1;  // the first face crosses the pillar: no side A1-S1
  v.fimLivre = 1;
  // The axis colour follows the wall height. 255 gives corParede (roxo), and 250 gives
  // corParedeMenor (petroleo). The default of 280 in vigaTeste is also roxo, as
  // CoresDasVigasMarcadas shows.
  c.piso->barras[1].alturaParede = 255;  // 280 - 25: full wall
  c.piso->barras[2].alturaParede = 250;  // lower wall
  EXPECT_EQ(c.desenha(),
            // start in a pillar: diagonals, start line, side A2-S2
            "linha 32,80 32,76 azul e1 solido\n"
            "linha 32,76 32,80 azul e1 solido\n"
            "linha 32,80 32,76 azul e1 solido\n"
            "linha 32,80 32,80 azul e1 solido\n"
            // bar 1: faces, axis, label
            "linha 32,76 96,76 azul e1 solido\n"
            "linha 32,80 96,80 azul e1 solido\n"
            "linha 32,78 96,78 roxo e1 solido\n"
            "texto 64,69.64 100.88,78 s3.36 \"V1\" azul\n"
            // free end: end line and the bar's end
            "linha 192,80 192,76 azul e1 solido\n"
            "linha 192,80 192,76 azul e1 solido\n"
            "linha 96,76 192,76 azul e1 solido\n"
            "linha 96,80 192,80 azul e1 solido\n"
            "linha 96,78 192,78 petroleo e1 solido\n"
            "texto 144,69.64 180.88,78 s3.36 \"V1\" azul\n");
}

TEST(Vigas, NoComOutrasVigas) {
  CenaTeste c;
  Viga& v = vigaTeste(*c.piso, {4});
  // One beam meeting at each end marks a node at the start and at the end.
  v.nVigasInicio = 1;
  v.nVigasFim = 1;
  // Beam and bar ends coincide: a node ellipse across the beam at each end.
  c.desenha();
  EXPECT_EQ(c.tela.dump("elipse"),
            "elipse 32,80 31,76 azul e1 solido\n"
            "elipse 96,80 95,76 azul e1 solido\n");
  // They differ: the two diagonals instead.
  v.xExtremos[0] = v.xExtremos[1] = v.xExtremos[2] = 1.5;
  v.xExtremos[3] = v.xExtremos[4] = v.xExtremos[5] = 6.5;
  c.desenha();
  EXPECT_EQ(c.tela.dump("elipse"), "");
  // The first diagonals run between the bar end at x 32 (2 m) and the beam end at x 24 (1.5 m).
  EXPECT_EQ(linhasIniciais(c.desenha(), 4),
            "linha 32,80 24,76 azul e1 solido\n"
            "linha 32,76 24,80 azul e1 solido\n"
            "linha 104,80 96,76 azul e1 solido\n"
            "linha 104,76 96,80 azul e1 solido\n");
}

TEST(Vigas, NoDeVigaVerticalEDepoisCorDxf) {
  CenaTeste c;
  // A vertical beam: start and end lines are horizontal.
  Viga& v = *c.piso->vigas.adiciona();
  BarraViga& b = *c.piso->barras.adiciona();
  b.face1Ini = {2.25, 2};
  b.eixoIni = {2.125, 2};
  b.face2Ini = {2, 2};
  b.face1Fim = {2.25, 6};
  b.eixoFim = {2.125, 6};
  b.face2Fim = {2, 6};
  v.nBarras = 1;
  v.barra[1] = 1;
  const double xs[6] = {2.25, 2.125, 2, 2.25, 2.125, 2}, ys[6] = {2, 2, 2, 6, 6, 6};
  for (int k = 0; k < 6; ++k) {
    v.xExtremos[k] = xs[k];
    v.yExtremos[k] = ys[k];
  }
  v.nVigasInicio = 1;
  v.nVigasFim = 1;
  // A free start adds the two short lines across the beam's start.
  v.inicioLivre = 1;
  EXPECT_EQ(c.desenha(),
            "elipse 32,368 36,367 azul e1 solido\n"  // (A2.x, A2.y - 0.06)-(S1.x, S1.y + 0.06)
            "linha 32,368 36,368 azul e1 solido\n"   // free start: S2-S1, A2-A1
            "linha 32,368 36,368 azul e1 solido\n"
            "elipse 32,303 36,304 azul e1 solido\n"  // end node, then the stroke is corDxf
            "linha 36,368 36,304 azul e1 solido\n"
            "linha 32,368 32,304 azul e1 solido\n"
            "linha 34,368 34,304 prata e1 solido\n"  // no wall
            "texto 34,327.64 70.88,336 s3.36 \"V1\" azul\n");
}

TEST(Vigas, CoresDasVigasMarcadas) {
  // Two bars: faces and axis colour of bar 1 | bar 2 (bar 2 carries a load).
  struct Caso {
    const char* nome;
    int selecionada, destacada, barraAtual;
    const char* esperado;
  } casos[] = {
      {"comum", 0, 0, 0, "azul azul roxo e1 | azul azul roxo e8"},
      {"destacada", 0, 1, 0, "lima lima lima e1 | lima lima oliva e8"},
      {"selecionada", 1, 0, 0, "vermelho vermelho vermelho e1 | vermelho vermelho oliva e8"},
      {"barra atual", 1, 0, 1, "lima lima roxo e1 | vermelho vermelho oliva e8"},
      {"outra viga", 2, 2, 1, "azul azul roxo e1 | azul azul roxo e8"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    CenaTeste c;
    vigaTeste(*c.piso, {4, 4});
    // The load thickens bar 2's axis to e8. Under highlight or selection that axis turns oliva
    // instead of the mark colour.
    c.piso->barras[2].carga = 100;
    c.estado.vigaSelecionada = caso.selecionada;
    c.estado.vigasDestacadas[2] = caso.destacada;
    c.estado.barraAtual = caso.barraAtual;
    c.desenha();
    std::string s;
    int n = 0;
    for (const std::string& l : c.tela.linhas) {
      if (l.rfind("linha", 0) != 0) continue;
      std::istringstream in(l);
      std::string palavra, cor, esp;
      in >> palavra >> palavra >> palavra >> cor >> esp;
      // Keeps each line's colour, adds the thickness after every third line (the axis), and puts "
      // | " between the two bars.
      s += (n == 0 ? "" : n == 3 ? " | " : " ") + cor + (n % 3 == 2 ? " " + esp : "");
      ++n;
    }
    EXPECT_EQ(s, caso.esperado);
  }
}

TEST(Vigas, RotuloACadaCinquentaPixelsESempreNaUltima) {
  CenaTeste c;
  vigaTeste(*c.piso, {2, 2, 2, 2});  // bars of 32 pixels
  c.desenha();
  // Bar centres fall at 48, 80, 112 and 144. 80 is only 32 pixels past 48 and gets no label, while
  // 112 is 64 past. The last bar is labelled regardless.
  EXPECT_EQ(c.tela.dump("texto"),
            "texto 48,69.64 84.88,78 s3.36 \"V1\" azul\n"
            "texto 112,69.64 148.88,78 s3.36 \"V1\" azul\n"
            "texto 144,69.64 180.88,78 s3.36 \"V1\" azul\n");
}

TEST(Vigas, VigaSemBarrasOuComIndiceForaDaTabelaNaoDesenha) {
  CenaTeste c;
  Viga& v = vigaTeste(*c.piso, {4});
  v.nBarras = 0;  // removed
  EXPECT_EQ(c.desenha(), "");
  v.nBarras = 2;
  // The out-of-range bar is skipped, and bar 1 is still drawn.
  v.barra[2] = 5000;  // a damaged bar list
  c.desenha();
  EXPECT_EQ(c.tela.dump("linha"),
            "linha 32,76 96,76 azul e1 solido\n"
            "linha 32,80 96,80 azul e1 solido\n"
            "linha 32,78 96,78 roxo e1 solido\n");
}

// ---- Pillars ----

TEST(Pilares, RetanguloCirculoEMoldado) {
  CenaTeste c;
  Piso& p = *c.piso;
  Pilar& r = *p.pilares.adiciona();
  r.forma = 1;
  r.bw = 25;
  r.h = 50;
  r.pilarContinuo = 1;
  // Vertices are 1-based, and entry 0 is unused.
  const double rx[5] = {0, 2, 2.25, 2.25, 2}, ry[5] = {0, 6.5, 6.5, 6, 6};
  for (int k = 1; k <= 4; ++k) {
    r.xVertice[k] = rx[k];
    r.yVertice[k] = ry[k];
  }
  Pilar& circ = *p.pilares.adiciona();
  circ.forma = 5;
  circ.bw = 50;  // diameter, cm
  // The circle of 0.5 m at (10, 6) m is pixel (160, 304) ± 4, giving the ellipse 156,308 164,300.
  circ.pilarContinuo = 0;  // starts on this floor
  circ.pontoFixacao = 1;   // east point: the label stays at the centre
  circ.cargaPonto = 100;
  circ.xVertice[1] = 10;
  circ.yVertice[1] = 6;
  p.pilares.adiciona();  // removed
  Pilar& m = *p.pilares.adiciona();
  // The six corners are joined in order and closed back to corner 1. The label starts 5 pixels
  // left of corner 2, at (336, 304).
  m.forma = 2;  // six corners, captured from a polyline, no width
  m.nCantos = 6;
  m.pilarContinuo = 1;
  m.pontoFixacao = 1;  // label at corner 2
  const double mx[7] = {0, 20, 21, 22, 21, 20, 19}, my[7] = {0, 6, 6, 7, 8, 8, 7};
  for (int k = 1; k <= 6; ++k) {
    m.xVertice[k] = mx[k];
    m.yVertice[k] = my[k];
  }
  // The empty third slot draws nothing, but the next pillar is still P4.
  EXPECT_EQ(c.desenha(),
            "texto 27,282.64 63.88,291 s3.36 \"P1\" verde\n"
            "linha 32,296 36,296 verde e2 solido\n"
            "linha 36,296 36,304 verde e2 solido\n"
            "linha 36,304 32,304 verde e2 solido\n"
            "linha 32,304 32,296 verde e2 solido\n"
            // the load: an X in palette 14 - corDxf
            "linha 150,294 170,314 cinza e1 solido\n"
            "linha 150,314 170,294 cinza e1 solido\n"
            "texto 155,290.64 191.88,299 s3.36 \"P2\" verde\n"
            "elipse 156,308 164,300 gelo e2 solido\n"
            "texto 331,290.64 367.88,299 s3.36 \"P4\" verde\n"
            "linha 320,304 336,304 verde e2 solido\n"
            "linha 336,304 352,288 verde e2 solido\n"
            "linha 352,288 336,272 verde e2 solido\n"
            "linha 336,272 320,272 verde e2 solido\n"
            "linha 320,272 304,288 verde e2 solido\n"
            "linha 304,288 320,304 verde e2 solido\n");
}

TEST(Pilares, PilarQueNasceNoPisoComCorBaixaFicaTransparente) {
  // With corPilar 0 or 1, a pillar that starts on this floor is stroked transparent.
  for (int cor : {0, 1}) {
    CenaTeste c;
    c.cores.corPilar = cor;
    Pilar& p = *c.piso->pilares.adiciona();
    p.forma = 1;
    p.bw = 20;
    p.pilarContinuo = 0;
    c.desenha();
    EXPECT_EQ(linhasIniciais(c.tela.dump("linha"), 1), "linha 0,400 0,400 transparente e2 solido\n");
  }
}

TEST(Pilares, RetanguloFixadoNoCanto2TemORotuloNoVertice2) {
  CenaTeste c;
  Pilar& p = *c.piso->pilares.adiciona();
  p.forma = 1;
  p.bw = 20;
  p.pontoFixacao = 1;
  p.xVertice[2] = 4;
  p.yVertice[2] = 4;
  c.desenha();
  // Vertex 2 at (4, 4) m is pixel (64, 336). The label starts 5 pixels left of it.
  EXPECT_EQ(c.tela.dump("texto"), "texto 59,322.64 95.88,331 s3.36 \"P1\" verde\n");
}

// ---- Doors and windows ----

void abertura(Piso& p, XY p1, XY p2, XY p3, XY p4) {
  PortaJanela& pj = *p.portasJanelas.adiciona();
  pj.p1 = p1;
  pj.p2 = p2;
  pj.p3 = p3;
  pj.p4 = p4;
  // viga is set to 1 here. The slots the tests leave at their defaults draw nothing.
  pj.viga = 1;
}

TEST(PortasJanelas, LinhasERotuloPelaDirecaoDoLado) {
  CenaTeste c;
  Piso& p = *c.piso;
  abertura(p, {2, 3}, {2, 3.25}, {3, 3}, {3, 3.25});           // along a horizontal side
  abertura(p, {10, 3}, {10.25, 3}, {10, 4}, {10.25, 4});       // along a vertical side
  abertura(p, {20, 3}, {20.25, 3}, {21, 4}, {21.25, 4});       // slanted
  p.portasJanelas.adiciona();                                   // empty slot
  c.estado.portaJanelaSelecionada = 2;
  // The edges are ordered by the side's direction. The selected second opening is amarelo while
  // its label stays marinho.
  EXPECT_EQ(c.desenha(),
            "linha 32,352 32,348 marinho e2 solido\n"
            "linha 48,352 48,348 marinho e2 solido\n"
            "linha 32,352 48,352 marinho e2 solido\n"
            "linha 32,348 48,348 marinho e2 solido\n"
            "texto 5,338.64 41.88,347 s3.36 \"PJ1\" marinho\n"
            // selected: palette 15 - corPortaJanela
            "linha 160,352 164,352 amarelo e2 solido\n"
            "linha 160,336 164,336 amarelo e2 solido\n"
            "linha 160,352 160,336 amarelo e2 solido\n"
            "linha 164,352 164,336 amarelo e2 solido\n"
            "texto 155,325.64 191.88,334 s3.36 \"PJ2\" marinho\n"
            "linha 320,352 324,352 marinho e2 solido\n"
            "linha 336,336 340,336 marinho e2 solido\n"
            "linha 320,352 336,336 marinho e2 solido\n"
            "linha 324,352 340,336 marinho e2 solido\n"
            "texto 315,338.64 351.88,347 s3.36 \"PJ3\" marinho\n");
}

TEST(PortasJanelas, RecuoDoRotuloPeloNumero) {
  // Along a vertical side the label sits left of P1 by 0.3 m (numbers
  // below 10) or 0.4 m (below 100).
  CenaTeste c;
  // Only slots 9 and 12 get an opening. PJ12 sits 0.1 m further left: 9.7 m x 16 = 155.2 and 9.6 m
  // x 16 = 153.6 give pixels 155 and 153.
  for (int i = 1; i <= 12; ++i) c.piso->portasJanelas.adiciona();
  PortaJanela& a = c.piso->portasJanelas[9];
  PortaJanela& b = c.piso->portasJanelas[12];
  for (PortaJanela* pj : {&a, &b}) {
    pj->viga = 1;
    pj->p1 = {10, 3};
    pj->p3 = {10, 4};
  }
  c.desenha();
  EXPECT_EQ(c.tela.dump("texto"),
            "texto 155,325.64 191.88,334 s3.36 \"PJ9\" marinho\n"
            "texto 153,325.64 189.88,334 s3.36 \"PJ12\" marinho\n");
}

}  // namespace
