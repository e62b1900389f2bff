#pragma once
// A floor's slab files as the editor's export writes them, built field by
// field at their byte offsets, for the slab calculation's tests.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

struct LajeTeste {
  int numero = 1;
  std::array<int, 4> cantos{};        // model point numbers
  std::array<int, 4> condicao{};      // condicaoBorda[0..3]
  int uso = 1;
  float altura = 12, hContrapiso = 3, hRevestimento = 1.5f, cargaAdicional = 0;
};

// The LA file: a leading record of zeros, then one 628-byte record a slab.
std::string bytesLA(const std::vector<LajeTeste>& lajes);
// The Pt file: the count, then 8 lines a point (x, y in mm).
std::string bytesPt(const std::vector<std::pair<int, int>>& pontos);
// The usage list: 104-byte records, a name and the live load at byte 100.
std::string bytesUsos(const std::vector<std::pair<std::string, float>>& usos);

// A slab of the rectangle from (x0, y0) to (x1, y1) mm: appends its corners
// to the points, counter-clockwise, starting as the export does (first side
// along x for a slab wider than tall, along y otherwise).
LajeTeste lajeRetangular(std::vector<std::pair<int, int>>& pontos, int x0, int y0, int x1, int y1,
                         std::array<int, 4> condicao);

// Plants project OBRA as active, with floor `piso`'s LA and Pt and the usage
// list (record 1: 1.5 kN/m², record 2: 2.0 kN/m²).
void plantaObra(const RaizTemporaria& raiz, int piso, const std::vector<LajeTeste>& lajes,
                const std::vector<std::pair<int, int>>& pontos);
