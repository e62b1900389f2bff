#pragma once
// A closed contour turned into a slab's fields: each node placed on the beam
// axes that meet there, then the node list normalised (start node, corners,
// direction) with the slab's extents and the share of each edge along the
// four directions.
#include "editor/model/piso.h"

constexpr int kMaxNosLaje = 18;    // distinct contour nodes (no[] holds 1..19 with the repeat)
constexpr int kMaxCantosLaje = 13;  // vertice[] holds entries 1..13

// Where a node of the segment table lies: the crossing of the axes of the
// beams that meet there (the last two consecutive beams that are not
// parallel), else the mean of their axis ends at the node; a pillar that no
// bar reaches lies at the middle of its corners. Rounded down to the
// centimetre. False when the node is not a place of this floor.
bool posicaoDoNo(const Piso& piso, int no, double& x, double& y);

struct NoContorno {
  int no;  // contour code (pillar, or vigaA * 1000 + vigaB)
  double x, y;
};

enum class Normalizacao { ok, cantosDemais };

// Writes the contour of n distinct nodes (3 <= n <= 18), in the order they
// were assembled, into the slab: no[], the coordinates, nContorno = n + 1,
// vertice[], nVertices, lado1, lado2, orientacao and the direction arrays.
// The list starts at the first corner met walking backwards from the start
// node (smallest x; within 5 mm of it the lowest wins) and runs backwards.
// More than 13 corners: nothing is written.
Normalizacao normalizaContorno(const NoContorno* nos, int n, Laje& laje);
