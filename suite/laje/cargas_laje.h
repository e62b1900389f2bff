#pragma once
// The load on a slab, kgf/m²: concrete, screed and finish by their
// thicknesses, the additional load, and the live load of its usage.
namespace laje {

inline constexpr double kKgfPorKn = 101.97;
inline constexpr double kPesoConcreto = 25.0;     // kN/m³
inline constexpr double kPesoContrapiso = 21.0;   // kN/m³
inline constexpr double kPesoRevestimento = 19.0; // kN/m³

struct EspessurasCargas {
  double altura = 0;          // slab height, cm
  double hContrapiso = 0;     // screed, cm
  double hRevestimento = 0;   // finish, cm
  double cargaAdicional = 0;  // kgf/m²
  double sobrecarga = 0;      // live load of the usage, kN/m²
};

struct Cargas {
  double total = 0;     // kgf/m²
  double variavel = 0;  // the live-load part, kgf/m²
};

Cargas cargasLaje(const EspessurasCargas& e);

}  // namespace laje
