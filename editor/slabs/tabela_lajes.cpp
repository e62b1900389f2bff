/*
 * Answers whether a slab's contour touches a beam, and closes the gaps left in the slab table.
 * Contour entries below kLimitePilarContorno are pillar numbers, checked through the beam's bars;
 * the others are junction codes.
 */
#include "editor/slabs/tabela_lajes.h"

#include <algorithm>

namespace {

bool pilarDaViga(const Piso& piso, int viga, int pilar) {
  const Viga& v = piso.vigas[viga];
  // The bar count is clamped to 0..59, and bar numbers outside the bar table are skipped.
  const int nb = std::clamp(v.nBarras, 0, 59);
  for (int k = 1; k <= nb; ++k) {
    const int b = v.barra[k];
    if (b < 1 || b > contagem(piso.barras)) continue;
    if (piso.barras[b].pilarInicio == pilar || piso.barras[b].pilarFim == pilar) return true;
  }
  return false;
}

}  // namespace

bool lajeUsaViga(const Piso& piso, const Laje& laje, int viga) {
  if (viga < 1 || viga > contagem(piso.vigas)) return false;
  const int n = std::clamp(laje.nContorno, 0, 19);
  for (int j = 1; j <= n; ++j) {
    const int no = laje.no[j];
    if (no <= 0) continue;
    if (no < kLimitePilarContorno) {
      if (pilarDaViga(piso, viga, no)) return true;
    } else if (no / kCodigoJuncao == viga || no % kCodigoJuncao == viga) {
      return true;
    }
  }
  return false;
}

bool compactaLajes(Piso& piso) {
  Tabela<Laje, 201>& lajes = piso.lajes;
  const int n = contagem(lajes);
  int m = 0;
  bool moveu = false;
  for (int i = 1; i <= n; ++i) {
    if (!lajes[i].presente()) continue;
    ++m;
    if (m != i) {
      lajes[m] = lajes[i];
      moveu = true;
    }
    if (lajes[m].numero != m) {
      lajes[m].numero = m;
      moveu = true;
    }
  }
  // A count that only shrinks also counts as a change, as when the last slabs were the removed
  // ones.
  if (lajes.n != m) moveu = true;
  lajes.n = m;
  return moveu;
}
