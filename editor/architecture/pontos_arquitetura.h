#pragma once
// The architecture as a whole: moving it, and the Ponto table of pickable
// points derived from it.
#include "editor/model/piso.h"

// The point table holds at most this many points.
inline constexpr int kLimitePontos = 99999;

// The point at the angle given (degrees) on a circle: the arc points are
// placed so, with 2 pi taken as 6.2832, and what is built on them (beams
// along an arc) takes the same value to meet them.
XY pontoNoArco(double xc, double yc, double raio, double graus);

// The last LadoPoli entry in use (0 when there are no polylines).
int ultimoVerticeUsado(const Piso& piso);

// Moves every line end, circle and arc centre, used polyline vertex and text
// insertion point by (-dx, -dy). Auxiliary lines and the structure stay.
void transladaArquitetura(Piso& piso, double dx, double dy);

// Rebuilds the Ponto table from scratch: the two ends of every line (tipo 0),
// circle centres (2), for every arc its centre (3) and nine points along it
// (10, ordem 1..9), polyline vertices (4), text insertion points (5). An arc
// whose end angle is below its start angle gets 360 added, stored back.
// False when the points would pass kLimitePontos: the table then holds the
// first kLimitePontos of them.
bool montaPontosArquitetura(Piso& piso);
