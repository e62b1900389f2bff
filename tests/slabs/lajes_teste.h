#pragma once
// Floors for the slab tests, built through the real pillar and beam
// creation (pillars 20 x 20 cm placed by their lower-left corner, beams of
// 12 cm on their axis from pillar face to pillar face), with labels on the
// slab layer and the panel values a new slab copies.
#include <string>

#include "beams/vigas_teste.h"

constexpr int kCamadaLajes = 7;

// The middle points of a pillar's sides (pillar at (x, y), 20 x 20 cm).
inline VigasTeste::Clicado direita(double x, double y) { return {x + 0.2, y + 0.1, kFontePilar}; }
inline VigasTeste::Clicado esquerda(double x, double y) { return {x, y + 0.1, kFontePilar}; }
inline VigasTeste::Clicado acima(double x, double y) { return {x + 0.1, y + 0.2, kFontePilar}; }
inline VigasTeste::Clicado abaixo(double x, double y) { return {x + 0.1, y, kFontePilar}; }

struct LajesTeste : VigasTeste {
  Laje modelo{};

  LajesTeste() {
    piso->cabecalho.layerLaje = kCamadaLajes;
    modelo.altura = 12;
    modelo.tipoLaje = 2;
    modelo.revestimento = 4;
    modelo.aplicacao = 5;
    modelo.hRevestimento = 1.5f;
    modelo.hContrapiso = 3;
    modelo.contornoAutomatico = 1;
  }
  // A text of the slab layer (or of another layer) at (x, y).
  int rotulo(double x, double y, const std::string& texto, int camada = kCamadaLajes);
  // A horizontal beam from pillar (x1, y) to pillar (x2, y), through any pillar between.
  int vigaH(double x1, double x2, double y) { return vigaNoEixo({direita(x1, y), esquerda(x2, y)}); }
  // A vertical beam from pillar (x, y1) up to pillar (x, y2).
  int vigaV(double x, double y1, double y2) { return vigaNoEixo({acima(x, y1), abaixo(x, y2)}); }
  // Four pillars at the corners and the four beams between them.
  void retangulo(double x1, double y1, double x2, double y2);
};

// The slab's contour nodes no[1..nContorno].
std::vector<int> nosDaLaje(const Laje& l);
