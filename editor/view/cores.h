#pragma once
// Colour settings kept in cor.par: the background and the palette index of
// each element kind, the label mode of the elements.
#include "editor/view/canvas.h"

struct CoresPapeis {
  int fundoBranco = 1;  // 1 white background, 0 black (not an index)
  int corLinhaAux = 0;
  int corDxf = 0;
  int corPilar = 0;
  int corViga = 0;
  int corVigaSemParede = 0;
  int corPortaJanela = 0;
  int corParede = 0;
  int corParedeMenor = 0;
  double valorGuardado = 0;  // read from cor.par and written back unchanged
  int modoRotulo = 1;        // 1 number ("Número"), 2 nickname ("Apelido"), 3 both ("Os Dois")
};

// ---- The palette ----

// Sixteen opaque colours, 0..15, and four below 0 that rules reach by
// subtracting from a role index: -4 and -3 transparent, -2 and -1 (255, 255, 245).
constexpr int kPaletaMin = -4;
constexpr int kPaletaMax = 15;
constexpr int kPaletaPreto = 0;
constexpr int kPaletaVermelho = 9;  // the first marked element
constexpr int kPaletaLima = 10;     // marked elements, auxiliary lines
constexpr int kPaletaBranco = 15;

// The colour of a palette index. An index past the table (a layer number
// above 15, a hand-edited cor.par) wraps around the sixteen colours.
Cor corPaleta(int indice);

// Background: white when fundoBranco is 1, black otherwise.
Cor corFundo(const CoresPapeis& cores);
// Contrast: black on a white background, white on a black one.
Cor corContraste(const CoresPapeis& cores);
