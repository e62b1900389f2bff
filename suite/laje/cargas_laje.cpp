/*
 * Permanent load is thickness (cm) × unit weight (kN/m³) × 0.01 in kN/m², converted to kgf/m²,
 * then additional and live loads added.
 */
#include "suite/laje/cargas_laje.h"

namespace laje {

Cargas cargasLaje(const EspessurasCargas& e) {
  const double permanenteKn = 0.01 * (kPesoConcreto * e.altura + kPesoContrapiso * e.hContrapiso +
                                      kPesoRevestimento * e.hRevestimento);
  Cargas c;
  c.variavel = e.sobrecarga * kKgfPorKn;
  c.total = permanenteKn * kKgfPorKn + e.cargaAdicional + c.variavel;
  return c;
}

}  // namespace laje
