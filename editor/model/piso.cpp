#include "editor/model/piso.h"

void limpaPiso(Piso& piso) {
  piso.layers.n = piso.pontos.n = piso.linhas.n = piso.circulos.n = piso.arcos.n = 0;
  piso.polilinhas.n = piso.textos.n = piso.linhasAux.n = 0;
  piso.pilares.n = piso.vigas.n = piso.barras.n = piso.portasJanelas.n = 0;
  piso.vinculos.n = piso.lajes.n = piso.pares.n = piso.triplos.n = 0;
  // Polyline 1 starts right after element 0, at vertex 1.
  piso.polilinhas.reg[0].nVertices = 1;
  piso.polilinhas.reg[0].primeiroVertice = 0;
  CabecalhoPiso& c = piso.cabecalho;
  c.arquiteturaEscalonada = 0;
  c.pontoBaseInformado = 0;
  c.layerViga = c.layerEscala = c.layerParede = c.layerPorta = 0;
  c.layerJanela = c.layerLaje = c.layerPilar = 0;
  // Extents start inverted so the first entity read sets them.
  c.xMin = c.yMin = 999999990.0;
  c.xMax = c.yMax = -999999990.0;
}
