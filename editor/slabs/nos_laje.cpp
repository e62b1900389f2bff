/*
 * Reads beam nodes from the floor's tables with every index checked against the table counts. A
 * beam's bar count is clamped, and a bar lookup returns nullptr when out of range. A bar end keeps
 * only the pillars and beams that lie inside their tables. Junction pairs map to codes above
 * kBaseJuncao, and from those to contour codes.
 */
#include "editor/slabs/nos_laje.h"

#include <algorithm>

#include "editor/slabs/tabela_lajes.h"

int nBarrasDaViga(const Piso& piso, int viga) {
  if (viga < 1 || viga > contagem(piso.vigas)) return 0;
  // A negative count reads as 0, and one above kMaxBarrasVigaLaje reads as that limit, so callers
  // never walk past the bar list.
  return std::clamp(piso.vigas[viga].nBarras, 0, kMaxBarrasVigaLaje);
}

const BarraViga* barraDaViga(const Piso& piso, int viga, int k) {
  if (k < 1 || k > nBarrasDaViga(piso, viga)) return nullptr;
  const int b = piso.vigas[viga].barra[k];
  if (b < 1 || b > contagem(piso.barras)) return nullptr;
  return &piso.barras[b];
}

NoBarra noDaBarra(const Piso& piso, const BarraViga& b, bool inicio) {
  NoBarra no;
  const int pilar = inicio ? b.pilarInicio : b.pilarFim;
  if (ehPilarNo(piso, pilar)) no.pilar = pilar;
  const int n = std::clamp(inicio ? b.nVigasInicio : b.nVigasFim, 0, kMaxVigasNoLaje);
  const int* lista = inicio ? b.vigasInicio : b.vigasFim;
  // The list is read from entry 1 but stored from index 0. Since n is clamped to kMaxVigasNoLaje,
  // no.vigas cannot overflow.
  for (int j = 1; j <= n; ++j)
    if (lista[j] >= 1 && lista[j] <= contagem(piso.vigas)) no.vigas[no.nVigas++] = lista[j];
  return no;
}

int codigoPar(const Piso& piso, int a, int b) {
  const int n = contagem(piso.pares);
  for (int k = 1; k <= n; ++k) {
    const ParJuncao& p = piso.pares[k];
    // The first pair that matches in either order wins, and pair k yields kBaseJuncao + k.
    if ((p.vigaA == a && p.vigaB == b) || (p.vigaA == b && p.vigaB == a)) return kBaseJuncao + k;
  }
  return 0;
}

bool ehPilarNo(const Piso& piso, int no) {
  // A number at or above kLimitePilarContorno is never a pillar node, even when the pillar table
  // is that long.
  return no >= 1 && no < kLimitePilarContorno && no <= contagem(piso.pilares);
}

bool ehJuncaoNo(const Piso& piso, int no) {
  if (no <= kBaseJuncao || no > kBaseJuncao + contagem(piso.pares)) return false;
  // A pair read from a damaged file may name no beam of the floor.
  const ParJuncao& p = piso.pares[no - kBaseJuncao];
  const int nv = contagem(piso.vigas);
  return p.vigaA >= 1 && p.vigaA <= nv && p.vigaB >= 1 && p.vigaB <= nv;
}

int codigoContorno(const Piso& piso, int no) {
  if (!ehJuncaoNo(piso, no)) return no;
  const ParJuncao& p = piso.pares[no - kBaseJuncao];
  // Only a valid junction is re-encoded from its pair's two beams; any other code, pillars and
  // free ends included, passes through unchanged.
  return p.vigaA * kCodigoJuncao + p.vigaB;
}
