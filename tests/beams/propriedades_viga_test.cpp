// Random beams over a random set of pillars: whatever is drawn, every
// beam's bars stay finite, meet bar to bar, rest on pillars at their sides
// and name only beams that exist.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "beams/vigas_teste.h"
#include "editor/beams/geometria_plana.h"

namespace {

bool finito(XY p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool mesmo(XY a, XY b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }

// The distance from p to the nearest of a pillar's four side lines.
double aoContorno(const Pilar& pil, XY p) {
  double d = 1e9;
  for (int j = 1; j <= 4; ++j) {
    const int k = j % 4 + 1;
    d = std::min(d, DistanciaReta(pil.xCanto[j], pil.yCanto[j], pil.xCanto[k], pil.yCanto[k], p.x, p.y));
  }
  return d;
}

bool listaValida(const Piso& p, int propria, int n, const int* lista) {
  if (n < 0 || n > kMaxVigasNo) return false;
  for (int j = 1; j <= n; ++j)
    if (lista[j] < 1 || lista[j] > p.vigas.n || lista[j] == propria || !p.vigas[lista[j]].presente())
      return false;
  return true;
}

void confereVigas(const Piso& p, const std::string& caso) {
  for (int i = 1; i <= p.vigas.n; ++i) {
    const Viga& v = p.vigas[i];
    if (!v.presente()) continue;
    ASSERT_LE(v.nBarras, kMaxBarrasViga) << caso;
    EXPECT_TRUE(listaValida(p, i, v.nVigasInicio, v.vigasInicio)) << caso << " viga " << i;
    EXPECT_TRUE(listaValida(p, i, v.nVigasFim, v.vigasFim)) << caso << " viga " << i;
    for (int k = 1; k <= v.nBarras; ++k) {
      ASSERT_GE(v.barra[k], 1) << caso;
      ASSERT_LE(v.barra[k], p.barras.n) << caso;
      const BarraViga& b = p.barras[v.barra[k]];
      for (XY q : {b.face1Ini, b.eixoIni, b.face2Ini, b.face1Fim, b.eixoFim, b.face2Fim})
        EXPECT_TRUE(finito(q)) << caso << " viga " << i << " barra " << k;
      EXPECT_TRUE(listaValida(p, i, b.nVigasInicio, b.vigasInicio)) << caso << " viga " << i << " barra " << k;
      EXPECT_TRUE(listaValida(p, i, b.nVigasFim, b.vigasFim)) << caso << " viga " << i << " barra " << k;
      // A pillar node: the faces on the pillar's sides.
      auto nodoPilar = [&](int pilar, XY f1, XY f2, const char* lado) {
        if (pilar < 1) return;
        ASSERT_LE(pilar, p.pilares.n);
        const Pilar& pil = p.pilares[pilar];
        EXPECT_LE(aoContorno(pil, f1), 0.001) << caso << " viga " << i << " barra " << k << " " << lado;
        EXPECT_LE(aoContorno(pil, f2), 0.001) << caso << " viga " << i << " barra " << k << " " << lado;
      };
      if (b.tipoInicio == 2) nodoPilar(b.pilarInicio, b.face1Ini, b.face2Ini, "inicio");
      if (b.tipoFim == 2) nodoPilar(b.pilarFim, b.face1Fim, b.face2Fim, "fim");
      if (k == v.nBarras) continue;
      // Consecutive bars meet: at one point, across one pillar, or across the beams of one node.
      const BarraViga& c = p.barras[v.barra[k + 1]];
      const bool ponto = mesmo(b.eixoFim, c.eixoIni);
      const bool pilar = b.tipoFim == 2 && c.tipoInicio == 2 && b.pilarFim == c.pilarInicio && b.pilarFim > 0;
      const bool vigas = b.nVigasFim > 0 && b.nVigasFim == c.nVigasInicio && b.vigasFim[1] == c.vigasInicio[1];
      EXPECT_TRUE(ponto || pilar || vigas) << caso << " viga " << i << " barras " << k << "-" << k + 1;
    }
  }
}

}  // namespace

TEST(PropriedadesViga, VigasAoAcasoSobreUmaMalhaDePilares) {
  // A 5 x 4 grid of 20 x 20 cm pillars, 4 m by 3 m apart; beams along rows
  // and columns between random pillars (through the ones between), some
  // ending at a free point between two rows, some between the columns
  // across the rows, on a random fixing side.
  for (unsigned semente : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 gerador(semente);
    auto sorteia = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador); };
    VigasTeste t;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 5; ++i) t.pilar(1 + 4.0 * i, 1 + 3.0 * j);
    auto pilar = [&](int i, int j) -> const Pilar& { return t.piso->pilares[1 + j * 5 + i]; };
    for (int n = 0; n < 30; ++n) {
      const std::string caso = "semente " + std::to_string(semente) + " viga " + std::to_string(n);
      t.abre();
      t.vigas.entrada.ladoFixacao = 1 + sorteia(3);
      XY a, b;
      int fonteA = kFontePilar, fonteB = kFontePilar;
      const int forma = sorteia(3);
      if (forma == 2) {  // between two columns of pillars, free at both ends, across the rows
        const double x = 3.1 + 4.0 * sorteia(4);
        const int j1 = sorteia(3), j2 = j1 + 1 + sorteia(3 - j1);
        a = {x, 0.6 + 3.0 * j1 + 0.3 * sorteia(3)};
        b = {x, 1.4 + 3.0 * j2 + 0.3 * sorteia(3)};
        t.ponto(a.x, a.y);
        t.ponto(b.x, b.y);
        fonteA = fonteB = kFonteParede;
      } else if (forma == 0) {  // along a row, from the right middle of one to the left middle of another
        const int j = sorteia(4), i1 = sorteia(4), i2 = i1 + 1 + sorteia(4 - i1);
        a = {pilar(i1, j).xContorno[4], pilar(i1, j).yContorno[4]};
        b = {pilar(i2, j).xContorno[8], pilar(i2, j).yContorno[8]};
      } else {  // up a column, to the bottom middle of a pillar above or to a free point
        const int i = sorteia(5), j1 = sorteia(3), j2 = j1 + 1 + sorteia(3 - j1);
        a = {pilar(i, j1).xContorno[2], pilar(i, j1).yContorno[2]};
        b = {pilar(i, j2).xContorno[6], pilar(i, j2).yContorno[6]};
        if (sorteia(3) == 0) {
          b.y = a.y + 1.0 + sorteia(3) * 1.1;
          t.ponto(b.x, b.y);
          fonteB = kFonteParede;
        }
      }
      if (!t.clica(a.x, a.y, fonteA) || !t.clica(b.x, b.y, fonteB)) continue;
      t.cria();
      t.mensagens();
      confereVigas(*t.piso, caso);
      if (::testing::Test::HasFailure()) return;
    }
  }
}
