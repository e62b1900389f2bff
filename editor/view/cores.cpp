/*
 * Maps palette indices to colours through a twenty-entry table, and picks the background and
 * contrast colours from the fundoBranco flag.
 */
#include "editor/view/cores.h"

namespace {

constexpr Cor kTransparente{0, 0, 0, 0};
constexpr Cor kQuaseBranco{255, 255, 245, 255};

// Index -4 at position 0.
constexpr Cor kPaleta[kPaletaMax - kPaletaMin + 1] = {
    kTransparente,   kTransparente,   kQuaseBranco,    kQuaseBranco,
    {0, 0, 0},       {165, 42, 42},   {0, 128, 0},     {128, 128, 0},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {128, 128, 128},
    {192, 192, 192}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
    {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

}  // namespace

Cor corPaleta(int indice) {
  // Out-of-range indices wrap into 0..15 and never reach the negative entries: 17 gives 1, and -5
  // gives ((-5 % 16) + 16) % 16 = 11.
  if (indice < kPaletaMin || indice > kPaletaMax) indice = ((indice % 16) + 16) % 16;
  return kPaleta[indice - kPaletaMin];
}

Cor corFundo(const CoresPapeis& cores) {
  // Any fundoBranco other than 1, not only 0, gives the black background.
  return corPaleta(cores.fundoBranco == 1 ? kPaletaBranco : kPaletaPreto);
}

Cor corContraste(const CoresPapeis& cores) {
  return corPaleta(cores.fundoBranco == 1 ? kPaletaPreto : kPaletaBranco);
}
