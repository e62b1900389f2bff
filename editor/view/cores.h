#pragma once
// Colour settings kept in cor.par: the background and the palette index of
// each element kind, the label mode of the elements.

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
