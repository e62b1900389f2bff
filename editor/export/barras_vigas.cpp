/*
 * Turns the floor's beams into model points and bar records, and lists stored beam ends that have
 * drifted from their nodes. barrasDasVigas walks each beam's bars in order. For each node it asks
 * pontoDoNo for a point at the middle of the two face points, writes a bar record between
 * consecutive different points and, with comReacoes, copies slab reactions and stores the record
 * number in the bar. confereExtremo collects a beam's first start and last end when they lie off
 * that middle. aplicaExtremos writes those middles into the axis points later, so the floor can be
 * left unchanged until the model files are written.
 */
#include "editor/export/barras_vigas.h"

#include <cmath>

#include "editor/export/registro_barra.h"

namespace {

bool pilarValido(const Piso& piso, int p) {
  // A pillar number above kMaxPilaresModelo counts as none, and the node gets no pillar.
  return p > 0 && p <= kMaxPilaresModelo && piso.pilares[p].presente();
}

XY meio(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The node between the face points a and b, with the pillar that sits there.
int pontoDoNo(ModeloCalculo& m, const Piso& piso, XY a, XY b, int pilar) {
  const XY c = meio(a, b);
  const bool temPilar = pilarValido(piso, pilar);
  // The value given to the point is the distance between the two face points.
  const float valor = static_cast<float>(std::hypot(b.x - a.x, b.y - a.y));
  const float carga = temPilar ? static_cast<float>(piso.pilares[pilar].cargaPonto) : 0.0f;
  // With a valid pillar the point takes type 1 and that pillar, otherwise type 2 and pillar 0; the
  // caller takes a 0 result as failure.
  return EncontraOuCriaPonto(m, piso, c.x, c.y, temPilar ? 1 : 2, temPilar ? pilar : 0, 200.0f, valor, carga);
}

void confereExtremo(ExtremosMovidos& movidos, int barra, bool inicio, XY guardado, XY a, XY b) {
  const XY c = meio(a, b);
  // Ends more than 0.01 from the middle are listed until 2 * 199 entries; later ones are not
  // recorded.
  if (std::hypot(guardado.x - c.x, guardado.y - c.y) > 0.01 && movidos.n < 2 * 199)
    movidos.e[movidos.n++] = {barra, inicio, c};
}

}  // namespace

bool barrasDasVigas(ModeloCalculo& m, Piso& piso, bool comReacoes, ExtremosMovidos& movidos) {
  movidos.n = 0;
  for (int v = 1; v <= contagem(piso.vigas); ++v) {
    const Viga& viga = piso.vigas[v];
    // At most 59 bars of a beam are read.
    const int nb = std::min(viga.nBarras, 59);
    int anterior = 0;
    for (int k = 1; k <= nb; ++k) {
      const int ib = viga.barra[k];
      // An invalid bar index is skipped, and anterior keeps the last valid node.
      if (ib < 1 || ib > piso.barras.capacidade) continue;
      BarraViga& b = piso.barras[ib];
      if (k == 1) {
        anterior = pontoDoNo(m, piso, b.face1Ini, b.face2Ini, b.pilarInicio);
        if (anterior == 0) return false;
        confereExtremo(movidos, ib, true, b.eixoIni, b.face1Ini, b.face2Ini);
      }
      const int ponto = pontoDoNo(m, piso, b.face1Fim, b.face2Fim, b.pilarFim);
      if (ponto == 0) return false;
      if (k == nb) confereExtremo(movidos, ib, false, b.eixoFim, b.face1Fim, b.face2Fim);
      // numero is reset first, so a bar that gives no record keeps 0.
      if (comReacoes) b.numero = 0;
      // When both ends fall on the same model point, no record is written, as for a bar whose
      // start and end face middles coincide.
      if (ponto != anterior) {
        RegistroBarra r = registroBarraViga(m, piso, v, k, ib, anterior, ponto);
        if (comReacoes) {
          r.lajeReacao1 = b.lajeReacao[1];
          r.lajeReacao2 = b.lajeReacao[2];
          r.direcaoReacao1 = b.direcaoReacao[1];
          r.direcaoReacao2 = b.direcaoReacao[2];
          r.reacao1 = b.reacao[1];
          r.reacao2 = b.reacao[2];
        }
        if (!GravaBarra(m, r)) return false;
        // m.nBarras just after the write is taken as this record's number.
        if (comReacoes) b.numero = m.nBarras;
      }
      // Each bar's end node serves as the next bar's start.
      anterior = ponto;
    }
  }
  return true;
}

void aplicaExtremos(Piso& piso, const ExtremosMovidos& movidos) {
  for (int i = 0; i < movidos.n; ++i) {
    BarraViga& b = piso.barras[movidos.e[i].barra];
    (movidos.e[i].inicio ? b.eixoIni : b.eixoFim) = movidos.e[i].ponto;
  }
}
