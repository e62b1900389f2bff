#pragma once
// Edge reactions of a rectangular slab by the area method: the slab is cut
// into one region per edge by lines from the corners, at 45° between two
// edges of the same kind and at 60° from a fixed edge toward a supported
// one; a free edge takes no region. Each edge carries the load of its region.
//
// Edges are named by the direction they run along in a counter-clockwise
// contour: 1 along +x (y = 0), 2 along +y (x = lx), 3 along -x (y = ly),
// 4 along -y (x = 0). Edges 1 and 3 measure lx, edges 2 and 4 ly.
#include <array>

namespace laje {

enum CondicaoBorda { kApoio = 0, kEngaste = 1, kLivre = 2 };

struct Retangulo {
  double lx = 0, ly = 0;          // m
  std::array<int, 4> condicao{};  // edges 1..4, CondicaoBorda
};

// Length of edge e (0-based: index 0 is edge 1).
double comprimentoBorda(const Retangulo& r, int e);

// The area (m²) of each edge's region; the four add up to lx·ly. False when
// the rectangle has no positive size, a condition is not 0, 1 or 2, or every
// edge is free (nothing holds the slab).
bool areasBordos(const Retangulo& r, std::array<double, 4>& area);

}  // namespace laje
