/*
 * Moves the whole architecture by a translation and rebuilds the Ponto table from its entities.
 * The static ponto helper is the one place where kLimitePontos is checked.
 */
#include "editor/architecture/pontos_arquitetura.h"

#include <cmath>

int ultimoVerticeUsado(const Piso& piso) {
  const Polilinha& p = piso.polilinhas[piso.polilinhas.n];
  int ultimo = p.primeiroVertice + p.nVertices - 1;
  // The result is kept within 0..kLadosPoli; for example, primeiroVertice 40 with nVertices 5
  // gives 44.
  return ultimo < 0 ? 0 : ultimo > kLadosPoli ? kLadosPoli : ultimo;
}

void transladaArquitetura(Piso& piso, double dx, double dy) {
  for (int i = 1; i <= piso.linhas.n; ++i) {
    Linha& l = piso.linhas[i];
    l.x1 -= dx;
    l.y1 -= dy;
    l.x2 -= dx;
    l.y2 -= dy;
  }
  for (int i = 1; i <= piso.circulos.n; ++i) {
    piso.circulos[i].xc -= dx;
    piso.circulos[i].yc -= dy;
  }
  for (int i = 1; i <= piso.arcos.n; ++i) {
    piso.arcos[i].xc -= dx;
    piso.arcos[i].yc -= dy;
  }
  int ultimo = ultimoVerticeUsado(piso);
  // Vertices from 1 to the last polyline's end are moved; entries after it are left alone.
  for (int i = 1; i <= ultimo; ++i) {
    piso.ladosPoli[i].x -= dx;
    piso.ladosPoli[i].y -= dy;
  }
  for (int i = 1; i <= piso.textos.n; ++i) {
    piso.textos[i].x -= dx;
    piso.textos[i].y -= dy;
  }
}

namespace {

bool ponto(Piso& piso, double x, double y, int tipo, int entidade, int ordem, int layer) {
  // At the limit the point is not stored and the table keeps what it has.
  if (piso.pontos.n >= kLimitePontos) return false;
  *piso.pontos.adiciona() = Ponto{x, y, tipo, entidade, ordem, layer};
  return true;
}

}  // namespace

bool montaPontosArquitetura(Piso& piso) {
  // Emptying the table first means a failure leaves only the points added before the refusal.
  piso.pontos.n = 0;
  for (int i = 1; i <= piso.linhas.n; ++i) {
    const Linha& l = piso.linhas[i];
    if (!ponto(piso, l.x1, l.y1, 0, i, 0, l.layer) || !ponto(piso, l.x2, l.y2, 0, i, 0, l.layer))
      return false;
  }
  for (int i = 1; i <= piso.circulos.n; ++i) {
    const Circulo& c = piso.circulos[i];
    if (!ponto(piso, c.xc, c.yc, 2, i, 0, c.layer)) return false;
  }
  for (int i = 1; i <= piso.arcos.n; ++i) {
    Arco& a = piso.arcos[i];
    // For start 350 and end 10, the end becomes 370; the 20-degree sweep then gives nine points
    // 2.5 degrees apart, from 350 to 370 inclusive.
    if (a.anguloFinal < a.anguloInicial)
      a.anguloFinal = static_cast<float>(a.anguloFinal) + 360.0f;
    if (!ponto(piso, a.xc, a.yc, 3, i, 0, a.layer)) return false;
    for (int k = 1; k <= 9; ++k) {
      const XY q = pontoNoArco(a.xc, a.yc, a.raio,
                               a.anguloInicial + (k - 1) * (a.anguloFinal - a.anguloInicial) / 8);
      if (!ponto(piso, q.x, q.y, 10, i, k, a.layer)) return false;
    }
  }
  for (int i = 1; i <= piso.polilinhas.n; ++i) {
    const Polilinha& p = piso.polilinhas[i];
    for (int k = 0; k < p.nVertices; ++k) {
      int v = p.primeiroVertice + k;
      // A vertex index outside the LadoPoli table stops this polyline's vertices; the next
      // polyline still goes on.
      if (v < 1 || v > kLadosPoli) break;
      if (!ponto(piso, piso.ladosPoli[v].x, piso.ladosPoli[v].y, 4, i, 0, p.layer)) return false;
    }
  }
  for (int i = 1; i <= piso.textos.n; ++i) {
    const Texto& t = piso.textos[i];
    if (!ponto(piso, t.x, t.y, 5, i, 0, t.layer)) return false;
  }
  return true;
}

XY pontoNoArco(double xc, double yc, double raio, double graus) {
  const double rad = graus * 6.2832 / 360;
  return {xc + raio * std::cos(rad), yc + raio * std::sin(rad)};
}
