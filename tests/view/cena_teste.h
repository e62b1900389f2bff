#pragma once
// A small scene for redraw tests: an empty floor on a loaded drawing, a
// surface of 800 x 400 pixels showing 50 x 25 m (1/16 m a pixel, so
// X = floor(16 x), Y = floor(400 - 16 y)), and role colours that are all
// different: corDxf cinza, corLinhaAux magenta, corPilar verde, corViga
// azul, corVigaSemParede prata, corParede roxo, corParedeMenor petroleo,
// corPortaJanela marinho; white background; floor height 2.80 m.
#include <memory>
#include <string>

#include "editor/model/piso.h"
#include "editor/view/redesenha.h"
#include "view/canvas_gravador.h"

struct CenaTeste {
  CenaTeste();
  std::unique_ptr<Piso> piso;
  ObraAtiva obra{};
  Vista vista;
  CoresPapeis cores;
  EstadoDesenho estado;
  CanvasGravador tela;

  // Redraws; returns what was drawn between the background and the end of
  // the scene (which it checks).
  std::string desenha();
  // The same as "primitive colour" only, runs of equal lines as "... xN".
  std::string ordem();
};
