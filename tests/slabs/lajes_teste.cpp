/*
 * Adds slab-layer labels and rectangles of four pillars joined by four beams to the test floor,
 * and reads a slab's contour nodes.
 */
#include "slabs/lajes_teste.h"

#include <cstring>

int LajesTeste::rotulo(double x, double y, const std::string& texto, int camada) {
  Texto* t = piso->textos.adiciona();
  t->x = x;
  t->y = y;
  t->altura = 1;
  t->layer = camada;
  std::strncpy(t->texto, texto.c_str(), sizeof t->texto - 1);
  return piso->textos.n;
}

void LajesTeste::retangulo(double x1, double y1, double x2, double y2) {
  pilar(x1, y1);
  pilar(x2, y1);
  pilar(x1, y2);
  pilar(x2, y2);
  vigaH(x1, x2, y1);
  vigaH(x1, x2, y2);
  vigaV(x1, y1, y2);
  vigaV(x2, y1, y2);
}

std::vector<int> nosDaLaje(const Laje& l) {
  std::vector<int> nos;
  // Reads no[1..nContorno] but stops at index 19, so at most 19 nodes come back.
  for (int j = 1; j <= l.nContorno && j < 20; ++j) nos.push_back(l.no[j]);
  return nos;
}
