/*
 * Builds a sample floor and its project record for the file set tests, along with helpers that
 * name, locate, read and compare the saved files. montaPisoExemplo clears the floor and then fills
 * it in a fixed order: architecture, pillars, beams with their bars, and then junctions, slabs,
 * openings and links. Beams refer to bars by their position in the bar table, so bars must be
 * appended in exactly the order the beams name them. The project's save counts are copied from the
 * table counts only after every table is filled.
 */
#include "model/piso_exemplo.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The caller must pass a destination large enough for the source and its terminating null.
void texto(char* destino, const char* origem) { std::strcpy(destino, origem); }

void poeXY(XY& p, double x, double y) { p = {x, y}; }

// A beam bar along the axis (x1, y1) -> (x2, y2) with faces 0.1 m to each side.
BarraViga barra(double x1, double y1, double x2, double y2, float bw, float h) {
  // Value-initialised, so every field not set below starts at zero.
  BarraViga b{};
  b.bw = bw;
  b.h = h;
  poeXY(b.eixoIni, x1, y1);
  poeXY(b.eixoFim, x2, y2);
  poeXY(b.face1Ini, x1, y1 + 0.1);
  poeXY(b.face1Fim, x2, y2 + 0.1);
  poeXY(b.face2Ini, x1, y1 - 0.1);
  poeXY(b.face2Fim, x2, y2 - 0.1);
  // Every bar gets the same fixed codes, so bars differ only in geometry and section.
  b.tipoInicio = 2;
  b.tipoFim = 1;
  b.alturaParede = 280;
  b.tipoParede = 1;
  b.tipoAplica = 2;
  b.reboco = 3;
  return b;
}

// nos holds the contour nodes and repeats the first node at the end to close the contour; pontos
// holds the matching coordinates, and both vectors must be the same length.
Laje laje(double xr, double yr, int numero, std::vector<int> nos, std::vector<XY> pontos) {
  Laje l{};
  l.xRotulo = xr;
  l.yRotulo = yr;
  l.numero = numero;
  l.altura = 12;
  l.cargaAdicional = 150;
  l.tipoLaje = 2;
  l.hRevestimento = 2.5f;
  l.hContrapiso = 3.25f;
  l.contornoAutomatico = 1;
  l.nContorno = static_cast<int>(nos.size());
  // The closing repeat is counted in the contour but not among the vertices: {1, 1002, 2004, 1004,
  // 1} gives nContorno 5 and nVertices 4.
  l.nVertices = l.nContorno - 1;
  // The record's arrays start at index 1, and k - 1 maps each index onto the 0-based vectors.
  for (int k = 1; k <= l.nContorno; ++k) {
    l.no[k] = nos[k - 1];
    l.xContornoLaje[k] = pontos[k - 1].x;
    l.yContornoLaje[k] = pontos[k - 1].y;
    // The closing node is skipped, so vertice holds only the distinct corners.
    if (k < l.nContorno) l.vertice[k] = nos[k - 1];
  }
  return l;
}

void arquitetura(Piso& p) {
  CabecalhoPiso& c = p.cabecalho;
  c.arquiteturaEscalonada = 1;
  c.layerEscala = 2;
  c.layerParede = 2;
  c.layerPilar = 3;
  c.larguraVista = 30;
  c.alturaVista = 20;
  c.passo = 1.5;
  c.divisorZoom = 2;
  c.pontoBaseInformado = 1;
  c.xPontoEscolhido = 1.23456;
  c.yPontoEscolhido = -0.00005;
  c.xPontoBase = 3.5;
  c.yPontoBase = 7.25;
  c.xMin = 0;
  c.yMin = 0;
  c.xMax = 12.5;
  c.yMax = 8.75;

  // Layers are numbered in the order they are added: 1 is "0", 2 is "PAREDE", and 3 keeps its
  // leading blanks and its code page 1252 byte.
  texto(p.layers.adiciona()->nome, "0");
  texto(p.layers.adiciona()->nome, "PAREDE");
  texto(p.layers.adiciona()->nome, "  Pilares T\xE9rreo");  // é in code page 1252
  for (int i = 1; i <= 3; ++i) p.layers[i].visivel = 1;
  // Only layer 3 is locked, so each of the three layers differs in at least one flag.
  p.layers[3].bloqueado = 1;

  *p.linhas.adiciona() = {0, 0, 10, 0, 1, 2};
  *p.linhas.adiciona() = {10, 0, 10, 8.2505, 2, 2};
  *p.circulos.adiciona() = {4, 4, 0.25, 1};
  *p.arcos.adiciona() = {6, 2, 1.5, 0, 450, 1};
  *p.polilinhas.adiciona() = {3, 1, 0, 3};
  *p.polilinhas.adiciona() = {2, 4, 0, 1};
  // The polyline vertices are written by index rather than appended.
  p.ladosPoli[1] = {1, 1};
  p.ladosPoli[2] = {1.2, 1};
  p.ladosPoli[3] = {1.2, 1.4};
  p.ladosPoli[4] = {-2.5, 3};
  p.ladosPoli[5] = {-2.5, 6.125};

  // Each text record is assigned with an empty text field, which texto then fills.
  Texto* t = p.textos.adiciona();
  *t = {2, 3, 1, 0, {}, 1};
  texto(t->texto, "  SALA DE ESTAR");
  t = p.textos.adiciona();
  *t = {5, 3, 2, 90, {}, 1};
  texto(t->texto, "Cozinha e \xC1rea de servi\xE7o");  // Á, ç
  // The third text keeps the empty text from the {} in its initialiser.
  t = p.textos.adiciona();
  *t = {8, 3, 1, -45.5, {}, 1};  // empty text

  *p.linhasAux.adiciona() = {0, 5, 10, 5, 7};
  *p.linhasAux.adiciona() = {5, -1, 5, 9, 0};

  *p.pontos.adiciona() = {0, 0, 0, 1, 0, 2};
  *p.pontos.adiciona() = {10, 0, 0, 1, 0, 2};
  *p.pontos.adiciona() = {4, 4, 2, 1, 0, 1};
  *p.pontos.adiciona() = {2, 3, 5, 1, 0, 1};
  *p.pontos.adiciona() = {5, 5, 11, 2, 1, 99};
}

void pilares(Piso& p) {
  Pilar* a = p.pilares.adiciona();  // rectangle 12.5 x 40 at (0, 0)
  a->pilarContinuo = 1;
  a->forma = 1;
  a->nCantos = 4;
  a->pontoFixacao = 3;
  a->apelido = 1;
  a->bw = 12.5f;
  a->h = 40;
  // Index 0 is unused so that k lines up with the 1-based fields; the corners run (0, 0), (0,
  // 0.4), (0.125, 0.4), (0.125, 0), which is 12.5 x 40 cm in metres.
  const double xs[5] = {0, 0, 0.125, 0.125, 0};
  const double ys[5] = {0, 0.4, 0.4, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    a->xCanto[k] = a->xVertice[k] = xs[k];
    a->yCanto[k] = a->yVertice[k] = ys[k];
    // The corners go to contour slots 1, 3, 5 and 7, and the even slots stay at their initial
    // value.
    a->xContorno[2 * k - 1] = xs[k];
    a->yContorno[2 * k - 1] = ys[k];
  }
  a->cargaPonto = 1500.5;
  a->marca = 88;

  Pilar* b = p.pilares.adiciona();  // circle of 30 cm at (10, 0)
  b->pilarContinuo = 0;
  b->forma = 5;
  b->bw = 30;
  b->xVertice[1] = 10;
  b->marca = 88;
  // The x value cycles with k % 3: k = 1 gives 10.15, k = 2 gives 10.3 and k = 3 gives 10.
  for (int k = 1; k <= 8; ++k) b->xContorno[k] = 10 + 0.15 * (k % 3);

  // The slot is added but never filled, so the next pillar keeps number 4 and the table counts 4.
  p.pilares.adiciona();  // removed: an empty slot keeps the numbers

  Pilar* d = p.pilares.adiciona();  // shaped, captured from a polyline
  d->forma = 2;
  d->nCantos = 6;
  d->bw = 20;
  d->h = 20.6f;
  // The x values run from 10.1 to 10.6; only vertex 6 gets a y value.
  for (int k = 1; k <= 6; ++k) d->xVertice[k] = 10 + k * 0.1;
  d->yVertice[6] = 8.25;
  d->marca = 88;
}

void vigas(Piso& p) {
  // Beam 1, rectangular: its bars held flange sizes from an earlier section.
  Viga* v = p.vigas.adiciona();
  v->ladoFixacao = 2;
  v->apelido = 1;
  v->secao = 1;
  v->nBarras = 2;
  // Bars 1 and 2 are valid only because the bar table is empty here and the two bars are appended
  // next, in this order.
  v->barra[1] = 1;
  v->barra[2] = 2;
  v->pilarInicio = 1;
  v->pilarFim = 2;
  // These fields get non-zero values so the file tests can see them written out.
  v->reservaInicioA[0] = 1.5;  // carried
  v->reservaFimB[5] = -2.25;   // carried
  v->xExtremos[0] = 0.125;
  v->yExtremos[5] = 0.1;
  *p.barras.adiciona() = barra(0.125, 0, 5, 0, 12, 50);
  *p.barras.adiciona() = barra(5, 0, 9.85, 0, 12, 50);
  // Beam 1 has secao 1, and the save strips these flanges from its bars.
  for (int i = 1; i <= 2; ++i) {
    p.barras[i].bwAba = 40;
    p.barras[i].hAba = 10;
  }
  p.barras[1].reservaInicioA[2] = 0.5;  // carried
  p.barras[1].reacao[1] = 1234.5f;
  p.barras[1].lajeReacao[1] = 1;
  p.barras[1].direcaoReacao[1] = 3;

  // Beam 2, T section, bars 3..7 of which the 2nd and 4th have zero length.
  v = p.vigas.adiciona();
  v->ladoFixacao = 1;
  v->apelido = 2;
  v->secao = 3;
  v->nBarras = 5;
  v->nVigasInicio = 1;
  v->vigasInicio[1] = 1;
  v->inicioLivre = 0;
  v->fimLivre = 1;
  // The beam names bars 3 to 7: 2 + k for k = 1 to 5.
  for (int k = 1; k <= 5; ++k) v->barra[k] = 2 + k;
  *p.barras.adiciona() = barra(5, 0, 5, 2, 15, 60);
  *p.barras.adiciona() = barra(5, 2, 5.00004, 2.00009, 15, 60);  // zero length
  *p.barras.adiciona() = barra(5, 2, 5, 4, 15, 60);
  *p.barras.adiciona() = barra(5, 4, 5, 4, 15, 60);  // zero length
  *p.barras.adiciona() = barra(5, 4, 5, 6, 15, 60);
  for (int i = 3; i <= 7; ++i) {
    p.barras[i].bwAba = 60;
    p.barras[i].hAba = 8;
  }
  p.barras[3].nVigasInicio = 1;
  p.barras[3].vigasInicio[1] = 1;
  p.barras[7].arcoFim = 1;
  p.barras[7].anguloIni = 12.5;
  p.barras[7].anguloFim = 97.25;

  // The empty slot keeps the next beam at number 4 and the beam count at 4.
  p.vigas.adiciona();  // beam 3 removed

  // Beam 4: free-edge closing beam.
  v = p.vigas.adiciona();
  v->ladoFixacao = 3;
  v->apelido = 4;
  v->secao = 1;
  v->nBarras = 1;
  v->tipoViga = 99;
  // Bar 8 is the next one appended, because bars 1 to 7 already exist.
  v->barra[1] = 8;
  v->inicioLivre = 1;
  *p.barras.adiciona() = barra(0.125, 4, 5, 4, 12, 40);
  p.barras[8].rebaixo = -5;
  p.barras[8].carga = 250;
}

void lajesEJuncoes(Piso& p) {
  // Beams 1 and 2 meet at pair 1, beams 2 and 4 at pair 2.
  *p.pares.adiciona() = {1, 2};
  *p.pares.adiciona() = {4, 2};
  *p.triplos.adiciona() = {1, 1, 301};
  *p.triplos.adiciona() = {1, 301, 2};
  *p.triplos.adiciona() = {2, 301, 302};
  *p.triplos.adiciona() = {4, kNoLivre, 302};

  // Slabs 1 and 2 share the side 1002 - 2004 (beam 2 between pairs 1 and 2);
  // slabs 1 and 3 lie on the free-edge beam 4 (side 1004 - 2004).
  Laje a = laje(2.5, 2, 1, {1, 1002, 2004, 1004, 1},
                {{0, 0}, {5, 0}, {5, 4}, {0.12, 4}, {0, 0}});
  // Side lengths 5 and 4 match the slab's rectangle from (0, 0) to (5, 4).
  a.lado1 = 5;
  a.lado2 = 4;
  a.dirXPos[2] = 1;
  a.dirYNeg[3] = 1;
  a.comprimentoBorda[1][2] = 4;
  a.comprimentoBorda[3][3] = -4.88f;
  a.reservaArea[0] = 3;    // carried
  a.reservaBordaB[2] = 7;  // carried
  a.reservaFinal[5] = -1;  // carried
  a.reacaoLado[1] = 512.25f;
  // This slab is a triangle: three corners plus the closing repeat, which gives nContorno 4 and
  // nVertices 3.
  Laje b = laje(7.5, 2, 2, {1002, 2, 2004, 1002}, {{5, 0}, {9.85, 0}, {5, 4}, {5, 0}});
  b.orientacao = 1;
  b.lado1 = 4.85f;
  b.lado2 = 4;
  b.dirXNeg[3] = 1;
  b.comprimentoBorda[2][3] = 4;
  b.duasDirecoes = 2;
  b.tipoLaje = 4;
  b.nervura[0] = 8;
  b.nervura[1] = 42;
  b.paredeMista = 3;
  // This is also a triangle; its first side runs along beam 4 from (0.12, 4) to (5, 4).
  Laje c = laje(2.5, 5, 3, {1004, 2004, 4, 1004}, {{0.12, 4}, {5, 4}, {2.5, 6}, {0.12, 4}});
  c.dirXPos[1] = 1;
  c.comprimentoBorda[0][1] = -4.88f;
  c.rebaixo = 5;
  c.condicaoBorda[0] = 2;
  *p.lajes.adiciona() = a;
  *p.lajes.adiciona() = b;
  *p.lajes.adiciona() = c;
  // The empty slot is slab 4, so the slab count is 4.
  p.lajes.adiciona();  // removed slab: label point 0

  PortaJanela* pj = p.portasJanelas.adiciona();
  pj->viga = 1;
  pj->posicaoBarra = 2;
  pj->marca = 999;
  pj->alturaAbertura = 2.1f;
  // The opening's corners span x 6 to 6.8 and lie on the bar faces at y ±0.1.
  poeXY(pj->p1, 6, 0.1);
  poeXY(pj->p2, 6, -0.1);
  poeXY(pj->p3, 6.8, 0.1);
  poeXY(pj->p4, 6.8, -0.1);
  // The removed opening still counts, which makes the opening count 2.
  p.portasJanelas.adiciona();  // removed opening

  *p.vinculos.adiciona() = {0, 1, {2, 0, 0, 0, 9}};
  *p.vinculos.adiciona() = {1, 2, {1, 4, 0, 0, 0}};
}

}  // namespace

void montaPisoExemplo(Piso& piso, ObraAtiva& obra) {
  // Clearing comes first so that the tables start at count 0 and the beams' bar numbers line up
  // with the bars appended afterwards.
  limpaPiso(piso);
  arquitetura(piso);
  pilares(piso);
  vigas(piso);
  lajesEJuncoes(piso);

  // The whole project record is reset, so nothing left over from an earlier build survives.
  obra = ObraAtiva{};
  texto(obra.codigoObra, "TESTE");
  obra.nPisos = 3;
  // Active and destination are both floor 2, so the saved files carry number 2.
  obra.pisoAtivo = obra.pisoDestino = 2;
  texto(obra.pisos[2].nomePiso, "Tipo");
  obra.pisos[2].peDireito = 2.8f;
  obra.desenhoCarregado = 1;
  obra.gravaArquitetura = 1;
  // The counts include removed slots: 4 beams, 8 bars, 2 openings, 2 links and 4 slabs.
  obra.nVigasSalvar = piso.vigas.n;
  obra.nBarrasSalvar = piso.barras.n;
  obra.nPortasJanelasSalvar = piso.portasJanelas.n;
  obra.nVinculosSalvar = piso.vinculos.n;
  obra.nLajesSalvar = piso.lajes.n;
}

// Returns 17 names in a fixed order; the empty prefix stands for the links file, so n = 2 gives
// "piso2.plev10", ..., "TESTE2.vincvg", ..., "lajes2.plev10".
std::vector<std::string> nomesArquivos(int n) {
  const std::string s = std::to_string(n);
  std::vector<std::string> nomes;
  for (const char* prefixo :
       {"piso", "layer", "", "Vigas", "barrasviga", "laux", "portJanela", "expandejuncao",
        "pilar", "ponto", "linha", "circu", "arco", "polili", "ladospoli", "text", "lajes"})
    nomes.push_back(*prefixo ? prefixo + s + ".plev10" : "TESTE" + s + ".vincvg");
  return nomes;
}

std::string relativoObra(const std::string& nome, const std::string& pasta) {
  // Any name containing ".vincvg" goes straight into the project folder, and the folder argument
  // is ignored.
  if (nome.find(".vincvg") != std::string::npos) return "obras/TESTE/" + nome;
  return "obras/TESTE/" + pasta + "/" + nome;
}

std::string primeiraDiferenca(const std::string& esperado, const std::string& obtido) {
  if (esperado == obtido) return "";
  std::istringstream a(esperado), b(obtido);
  std::string la, lb;
  for (int linha = 1;; ++linha) {
    bool ta = static_cast<bool>(std::getline(a, la));
    bool tb = static_cast<bool>(std::getline(b, lb));
    if (!ta || !tb || la != lb)
      return "linha " + std::to_string(linha) + ": esperado \"" + (ta ? la : "<fim>") +
             "\", obtido \"" + (tb ? lb : "<fim>") + "\"";
  }
}

std::string leBytes(const std::string& caminho) {
  // Binary mode keeps "\r\n" as it is; a missing or empty file yields "".
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
