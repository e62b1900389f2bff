/*
 * Each campos overload lists the fields of one record type in file order. Every field is a call on
 * the visitor that also names its line format. Escritor writes through these calls, and Leitor
 * reads back into the same fields. The concept De picks the overload for a record type whether it
 * is const or not. A count inside a record is visited with limitado before the array it counts, so
 * the reader has the bound in hand when it reaches the entries. Nested coordinate pairs are
 * visited by calling campos for XY.
 */
#pragma once
// The fields of every record of the floor files, in file order, each with its
// line format. One description serves the writer and the reader, so the two
// cannot drift apart. The visitor V gets one call a line:
//   inteiro(x)          "%d" (the slab contour nodes' "%ld" gives the same bytes)
//   real3(x)            "%10.3lf" for a double, "%10.3f" for a float
//   real4(x)            "%10.4lf"
//   real2(x), real0(x)  "%10.2f", "%10.0f"
//   cm(x)               "%3.0f"
//   texto(s)            "%s"; read back as one line of at most sizeof s - 1 bytes
//   limitado(x, max)    "%d"; the reader refuses a value outside 0 .. max, because
//                       the value counts or indexes a fixed array
// R is the record type, const-qualified when writing.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "editor/model/piso.h"

// Removes const before comparing, so one overload matches a const record while writing and a
// mutable one while reading.
template <class R, class T>
concept De = std::same_as<std::remove_const_t<R>, T>;

// Highest entry of a record's array that a count may reach (entry 0 unused).
template <class Arr>
constexpr int kUltimaEntrada = static_cast<int>(std::extent_v<Arr>) - 1;

static_assert(std::is_same_v<std::int32_t, int>, "slab contour nodes are read as int");

// The header file: the architecture counts, then the floor header values.
struct CabecalhoArquivo {
  int nLayers, nLinhas, nCirculos, nArcos, nPolilinhas, nTextos, nLinhasAux, nPontos;
  CabecalhoPiso c;
};

template <class V, De<CabecalhoArquivo> R>
void campos(V& v, R& r) {
  // Each count is bounded by the capacity of the table it sets, so aplicaCabecalho never sets an n
  // past its table.
  v.limitado(r.nLayers, decltype(Piso::layers)::capacidade);
  v.limitado(r.nLinhas, decltype(Piso::linhas)::capacidade);
  v.limitado(r.nCirculos, decltype(Piso::circulos)::capacidade);
  v.limitado(r.nArcos, decltype(Piso::arcos)::capacidade);
  v.limitado(r.nPolilinhas, decltype(Piso::polilinhas)::capacidade);
  v.limitado(r.nTextos, decltype(Piso::textos)::capacidade);
  v.limitado(r.nLinhasAux, decltype(Piso::linhasAux)::capacidade);
  v.limitado(r.nPontos, decltype(Piso::pontos)::capacidade);
  auto& c = r.c;
  v.inteiro(c.arquiteturaEscalonada);
  v.inteiro(c.layerViga);
  v.inteiro(c.layerEscala);
  v.inteiro(c.layerParede);
  v.inteiro(c.layerPorta);
  v.inteiro(c.layerJanela);
  v.inteiro(c.layerLaje);
  v.inteiro(c.layerPilar);
  v.real3(c.larguraVista);
  v.real3(c.alturaVista);
  v.real3(c.passo);
  v.real3(c.divisorZoom);
  // The value read here replaces the 0 that abrePiso set before reading.
  v.inteiro(c.pontoBaseInformado);
  v.real4(c.xPontoEscolhido);
  v.real4(c.yPontoEscolhido);
  v.real4(c.xPontoBase);
  v.real4(c.yPontoBase);
  v.real4(c.xMin);
  v.real4(c.yMin);
  v.real4(c.xMax);
  v.real4(c.yMax);
}

template <class V, De<Layer> R>
void campos(V& v, R& r) {
  v.texto(r.nome);
  v.inteiro(r.visivel);
  v.inteiro(r.bloqueado);
}

template <class V, De<VinculoViga> R>
void campos(V& v, R& r) {
  v.inteiro(r.estado);
  v.inteiro(r.viga);
  // All four entries are visited, entry 0 included, because this array has no count.
  for (int k = 0; k < 4; ++k) v.inteiro(r.vigasLigadas[k]);
}

template <class V, De<Viga> R>
void campos(V& v, R& r) {
  v.inteiro(r.ladoFixacao);
  v.inteiro(r.apelido);
  v.inteiro(r.secao);
  // Read before the bars, so that the bar loop below already has the reader's nBarras.
  v.limitado(r.nBarras, kUltimaEntrada<decltype(Viga::barra)>);
  v.inteiro(r.tipoViga);
  v.inteiro(r.pilarInicio);
  v.limitado(r.nVigasInicio, kUltimaEntrada<decltype(Viga::vigasInicio)>);
  // All six entries are visited, entry 0 included, whatever nVigasInicio says.
  for (int k = 0; k < 6; ++k) {
    v.inteiro(r.vigasInicio[k]);
    v.real3(r.reservaInicioA[k]);
    v.real3(r.reservaInicioB[k]);
  }
  v.inteiro(r.inicioLivre);
  v.inteiro(r.pilarFim);
  v.limitado(r.nVigasFim, kUltimaEntrada<decltype(Viga::vigasFim)>);
  for (int k = 0; k < 6; ++k) {
    v.inteiro(r.vigasFim[k]);
    v.real3(r.reservaFimA[k]);
    v.real3(r.reservaFimB[k]);
  }
  v.inteiro(r.fimLivre);
  // The bars in use index the bar table.
  for (int k = 0; k < 60; ++k) {
    // For example, with nBarras = 3, only barra[1..3] is bounded by the bar table; barra[0] and
    // barra[4..59] are read as plain integers.
    if (k >= 1 && k <= r.nBarras) v.limitado(r.barra[k], decltype(Piso::barras)::capacidade);
    else v.inteiro(r.barra[k]);
  }
  v.inteiro(r.cruzaFace2Ini);
  v.inteiro(r.cruzaFace2Fim);
  v.inteiro(r.cruzaFace1Ini);
  v.inteiro(r.cruzaFace1Fim);
  for (int k = 0; k < 6; ++k) v.real3(r.xExtremos[k]);
  for (int k = 0; k < 6; ++k) v.real3(r.yExtremos[k]);
}

template <class V, De<XY> R>
void campos(V& v, R& r) {
  v.real3(r.x);
  v.real3(r.y);
}

template <class V, De<BarraViga> R>
void campos(V& v, R& r) {
  v.inteiro(r.numero);
  v.cm(r.bw);
  v.cm(r.h);
  v.cm(r.bwAba);
  v.cm(r.hAba);
  // Each nested point takes two real3 lines, x and then y.
  campos(v, r.face1Ini);
  campos(v, r.eixoIni);
  campos(v, r.face2Ini);
  campos(v, r.face1Fim);
  campos(v, r.eixoFim);
  campos(v, r.face2Fim);
  v.inteiro(r.tipoInicio);
  v.inteiro(r.tipoFim);
  v.inteiro(r.pilarInicio);
  // The file's order mixes the start and end fields, so these calls must not be regrouped.
  v.inteiro(r.cruzaFace2Fim);
  v.inteiro(r.cruzaFace1Fim);
  v.limitado(r.nVigasInicio, kUltimaEntrada<decltype(BarraViga::vigasInicio)>);
  for (int k = 0; k < 6; ++k) {
    v.inteiro(r.vigasInicio[k]);
    v.real3(r.reservaInicioA[k]);
    v.real3(r.reservaInicioB[k]);
  }
  v.inteiro(r.pilarFim);
  v.inteiro(r.cruzaFace2Ini);
  v.inteiro(r.cruzaFace1Ini);
  v.limitado(r.nVigasFim, kUltimaEntrada<decltype(BarraViga::vigasFim)>);
  for (int k = 0; k < 6; ++k) {
    v.inteiro(r.vigasFim[k]);
    v.real3(r.reservaFimA[k]);
    v.real3(r.reservaFimB[k]);
  }
  v.inteiro(r.arcoInicio);
  v.inteiro(r.arcoFim);
  v.real3(r.anguloIni);
  v.real3(r.anguloFim);
  v.real3(r.alturaParede);
  v.inteiro(r.tipoParede);
  v.inteiro(r.tipoAplica);
  v.real3(r.reboco);
  v.real3(r.rebaixo);
  v.real3(r.carga);
  // Only entries 1 and 2 are stored.
  v.real3(r.reacao[1]);
  v.real3(r.reacao[2]);
  v.inteiro(r.lajeReacao[1]);
  v.inteiro(r.lajeReacao[2]);
  v.inteiro(r.direcaoReacao[1]);
  v.inteiro(r.direcaoReacao[2]);
}

template <class V, De<LinhaAux> R>
void campos(V& v, R& r) {
  v.real3(r.x1);
  v.real3(r.y1);
  v.real3(r.x2);
  v.real3(r.y2);
  v.inteiro(r.marca);
}

template <class V, De<PortaJanela> R>
void campos(V& v, R& r) {
  v.inteiro(r.viga);
  v.inteiro(r.marca);
  campos(v, r.p1);
  campos(v, r.p2);
  campos(v, r.p3);
  campos(v, r.p4);
  v.real3(r.alturaAbertura);
  v.inteiro(r.posicaoBarra);
}

template <class V, De<ParJuncao> R>
void campos(V& v, R& r) {
  v.inteiro(r.vigaA);
  v.inteiro(r.vigaB);
}

template <class V, De<TriploJuncao> R>
void campos(V& v, R& r) {
  v.inteiro(r.viga);
  v.inteiro(r.noInicio);
  v.inteiro(r.noFim);
}

template <class V, De<Pilar> R>
void campos(V& v, R& r) {
  v.inteiro(r.pilarContinuo);
  v.inteiro(r.forma);
  v.limitado(r.nCantos, kUltimaEntrada<decltype(Pilar::xVertice)>);
  v.inteiro(r.pontoFixacao);
  v.inteiro(r.apelido);
  v.real3(r.reservado);
  for (int k = 0; k < 5; ++k) {
    v.real3(r.xCanto[k]);
    v.real3(r.yCanto[k]);
  }
  // Fixed counts: every entry is visited whatever nCantos holds.
  for (int k = 0; k < 13; ++k) {
    v.real3(r.xVertice[k]);
    v.real3(r.yVertice[k]);
  }
  v.cm(r.bw);
  v.cm(r.bwReserva);
  v.cm(r.h);
  v.cm(r.hReserva);
  for (int k = 0; k < 30; ++k) {
    v.real3(r.xContorno[k]);
    v.real3(r.yContorno[k]);
  }
  v.real3(r.cargaPonto);
  v.inteiro(r.marca);
}

template <class V, De<Ponto> R>
void campos(V& v, R& r) {
  v.real3(r.x);
  v.real3(r.y);
  v.inteiro(r.tipo);
  v.inteiro(r.entidade);
  v.inteiro(r.ordem);
  v.inteiro(r.layer);
}

template <class V, De<Linha> R>
void campos(V& v, R& r) {
  v.real3(r.x1);
  v.real3(r.y1);
  v.real3(r.x2);
  v.real3(r.y2);
  v.inteiro(r.numero);
  v.inteiro(r.layer);
}

template <class V, De<Circulo> R>
void campos(V& v, R& r) {
  v.real3(r.xc);
  v.real3(r.yc);
  v.real3(r.raio);
  v.inteiro(r.layer);
}

template <class V, De<Arco> R>
void campos(V& v, R& r) {
  v.real3(r.xc);
  v.real3(r.yc);
  v.real3(r.raio);
  v.real3(r.anguloInicial);
  v.real3(r.anguloFinal);
  v.inteiro(r.layer);
}

template <class V, De<Polilinha> R>
void campos(V& v, R& r) {
  // The vertices primeiroVertice .. primeiroVertice + nVertices - 1 must lie
  // in the vertex table.
  v.limitado(r.nVertices, kLadosPoli);
  // The bound depends on the nVertices just visited. With nVertices = 4, the first vertex is at
  // most kLadosPoli - 3, so the last one, primeiroVertice + 3, stays within kLadosPoli.
  v.limitado(r.primeiroVertice, kLadosPoli + 1 - r.nVertices);
  v.real3(r.reservado);
  v.inteiro(r.layer);
}

template <class V, De<LadoPoli> R>
void campos(V& v, R& r) {
  v.real3(r.x);
  v.real3(r.y);
}

template <class V, De<Texto> R>
void campos(V& v, R& r) {
  v.real3(r.x);
  v.real3(r.y);
  v.inteiro(r.altura);
  v.real3(r.angulo);
  // Read back as one line of at most sizeof texto - 1 bytes.
  v.texto(r.texto);
  v.inteiro(r.layer);
}

template <class V, De<Laje> R>
void campos(V& v, R& r) {
  v.real3(r.xRotulo);
  v.real3(r.yRotulo);
  v.real0(r.reservaArea[0]);
  v.real0(r.reservaArea[1]);
  v.inteiro(r.orientacao);
  v.inteiro(r.numero);
  v.real0(r.rebaixo);
  v.real0(r.altura);
  v.real0(r.cargaAdicional);
  v.inteiro(r.tipoLaje);
  v.inteiro(r.duasDirecoes);
  v.inteiro(r.uso);
  v.inteiro(r.revestimento);
  v.inteiro(r.aplicacao);
  v.real2(r.hRevestimento);
  v.real2(r.hContrapiso);
  v.real3(r.lado1);
  v.real3(r.lado2);
  v.real3(r.vaoMaior);
  v.real3(r.vaoMenor);
  v.real3(r.area);
  // calculaBordasLajes recomputes the edge conditions only for a slab whose value here is 1.
  v.inteiro(r.contornoAutomatico);
  for (int k = 0; k < 5; ++k) v.real0(r.nervura[k]);
  v.inteiro(r.paredeMista);
  v.limitado(r.nVertices, kUltimaEntrada<decltype(Laje::vertice)>);
  // All 14 entries are visited; nVertices bounds only the ones counted.
  for (int k = 0; k < 14; ++k) v.inteiro(r.vertice[k]);
  for (int k = 0; k < 4; ++k) {
    v.inteiro(r.condicaoBorda[k]);
    v.inteiro(r.reservaBordaA[k]);
    v.inteiro(r.reservaBordaB[k]);
    v.inteiro(r.reservaBordaC[k]);
  }
  // Bounded by the last entry of no, so a count read from the file cannot index past the contour
  // arrays.
  v.limitado(r.nContorno, kUltimaEntrada<decltype(Laje::no)>);
  // Twelve lines per entry (node, x, y, reaction, four directions, four edge lengths), so 240
  // lines for all 20 entries.
  for (int k = 0; k < 20; ++k) {
    v.inteiro(r.no[k]);
    v.real3(r.xContornoLaje[k]);
    v.real3(r.yContornoLaje[k]);
    v.real3(r.reacaoLado[k]);
    v.real3(r.dirXPos[k]);
    v.real3(r.dirYPos[k]);
    v.real3(r.dirXNeg[k]);
    v.real3(r.dirYNeg[k]);
    for (int e = 0; e < 4; ++e) v.real3(r.comprimentoBorda[e][k]);
  }
  // Six closing integers end the record.
  for (int k = 0; k < 6; ++k) v.inteiro(r.reservaFinal[k]);
}
