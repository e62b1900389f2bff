#pragma once
// One bar record of the calculation bar files: 30 text lines in a fixed
// order ("%d" whole numbers, "%lf" reals, one "%f" length).
#include "editor/export/modelo_calculo.h"
#include "editor/model/piso.h"

struct RegistroBarra {
  int ponto1 = 0, ponto2 = 0;
  int tipoParede = 0, tipoAplica = 0;  // lines 4, 5
  double espessuraParede = 0, alturaParede = 0, reboco = 0, alturaReduzida = 0;  // lines 6-9
  int viga = 0, apelido = 0, rebaixo = 0;                                        // lines 10-12
  int posicao = 0;                                                               // line 16
  int lajeReacao1 = 0, lajeReacao2 = 0, direcaoReacao1 = 0, direcaoReacao2 = 0;  // lines 17-20
  float comprimento = 0;                                                         // line 21, m
  double carga = 0;                                                              // line 22
  double reacao1 = 0, reacao2 = 0;                                               // lines 27, 28
};

// The length of a bar between two model points, from their millimetres.
float comprimentoBarra(const ModeloCalculo& m, int ponto1, int ponto2);

// Appends the record to the scratch bar text and counts it. False (and
// estourou set) when the export already holds all the bars it may.
bool GravaBarra(ModeloCalculo& m, const RegistroBarra& r);

// The record of bar `barra`, at position `posicao` of beam `viga`, between
// two model points: the wall values, the beam's number and nickname, the
// drop, the load and the length. The reaction lines stay 0.
RegistroBarra registroBarraViga(const ModeloCalculo& m, const Piso& piso, int viga, int posicao, int barra,
                                int ponto1, int ponto2);

// Line 9: the wall height less the openings on the bar. Kept as the
// calculation programs have always received it: G = sum of (0.01 d) x 0.01 x
// opening height, d the distance between the opening's second-jamb points
// P3 and P4, and height - G / (L x 10). The result stays close to the full
// wall height, which errs on the side of heavier loads, and the calculation
// programs may rely on that. A bar without wall height writes 0.
double alturaParedeReduzida(const Piso& piso, int viga, int posicao, double alturaParede, double comprimento);
