#pragma once
// Scaling the architecture to metres from one segment of known length.
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"

enum class ResultadoEscala {
  escalonado,
  medidaNaoNumerica,   // the length typed is not a number
  medidaNaoPositiva,   // not greater than zero
  pontosAusentes,      // a scale point is not a point of the table
  pontosCoincidentes,  // both scale points at the same place
};

// A decimal number as the user types it: digits with one decimal comma (a
// decimal point is taken too), blanks around it ignored. False for anything else.
bool converteDecimal(std::string_view texto, double& valor);

// Rounds to the millimetre: floor(v * 1000 + 0.5) * 0.001.
double arredondaMilimetro(double v);

// Sorts the point table by x ascending, equal x keeping their order.
void ordenaPontosPorX(Piso& piso);
// Sorts the line table by x1 ascending, equal x1 keeping their order.
void ordenaLinhasPorX(Piso& piso);

// Scales the whole architecture by medida / (distance between the points
// ponto1 and ponto2 of the Ponto table): points, lines, circles, arcs,
// polyline vertices, texts and extents, coordinates rounded to the
// millimetre; each line gets its index as numero and its end with the
// smaller y first; points and lines end sorted by x; text heights become
// whole centimetres (the model is in metres from here on). Sets
// arquiteturaEscalonada and writes the prompt. A refusal shows its message
// and changes nothing.
ResultadoEscala escalonaArquitetura(Piso& piso, Porta& porta, int ponto1, int ponto2,
                                    std::string_view medida);

// The scale reference of the ESCALA layer: its first and last line end
// (kind 0) and, once two were found, its first text (UTF-8).
struct ReferenciaEscala {
  bool temLayer = false;  // layerEscala is set
  int ponto1 = 0, ponto2 = 0;
  std::string texto;
};
ReferenciaEscala buscaReferenciaEscala(const Piso& piso);
