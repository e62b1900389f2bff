#pragma once
// The files of a floor that the slab calculation reads (the slab records
// LA, the model points Pt, the usage list) and the reaction file RLLA it
// writes. Each function works on bytes in memory and returns an empty
// string when all is well, else what is wrong, in Portuguese (UTF-8).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "suite/laje/areas_laje.h"
#include "suite/laje/cargas_laje.h"

namespace laje {

// LA: a leading record, then one 628-byte record per slab.
inline constexpr std::size_t kRegistroLA = 628;

struct DadosLaje {
  int xRotuloMm = 0, yRotuloMm = 0;
  int numero = 0;
  std::array<int, 4> canto{};          // model point numbers, counter-clockwise
  std::array<int, 4> condicaoBorda{};  // as the editor stores them
  int uso = 0;                         // record of the usage list
  EspessurasCargas cargas;             // all but the live load
};

std::string interpretaLajes(std::string_view bytes, std::vector<DadosLaje>& lajes);

// Pt: the point count, then 8 values a point; only x and y are used.
struct PontoModelo {
  int xMm = 0, yMm = 0;
};
// pontos[k] is point k; pontos[0] is not a point.
std::string interpretaPontos(std::string_view bytes, std::vector<PontoModelo>& pontos);

// The live load (kN/m²) of a record of the usage list.
std::string sobrecargaUso(std::string_view lista, int registro, double& sobrecarga);

// The rectangle of the slab's four corners, its edges in the directions of
// areas_laje.h. The editor keeps condicaoBorda[0] for a long edge: the +x
// edge of a slab wider than tall, the +y edge otherwise (its corners then
// start with a side along y), and the others follow counter-clockwise.
std::string retanguloLaje(const DadosLaje& laje, const std::vector<PontoModelo>& pontos, Retangulo& r);

// The twelve values of one slab in RLLA: R1..R4 the total reactions of
// edges 1..4 (kgf/m), P1..P4 their live-load part (kgf/m), then the total
// load (kgf/m²), the live load (kgf/m²), lx and ly (m).
using ValoresLaje = std::array<double, 12>;
ValoresLaje valoresLaje(const Retangulo& r, const std::array<double, 4>& area, const Cargas& c);

// RLLA: twelve "%lf" lines per slab, in LA's order.
std::string bytesRlla(const std::vector<ValoresLaje>& lajes);

}  // namespace laje
