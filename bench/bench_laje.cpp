// Slabs on a floor of 200 pillars (a grid of 20 x 10, 4 m by 3 m apart) and
// 150 beams (each row of 19 spans cut into 9 beams, each column of 9 spans
// into 3), written straight into the tables: 370 bars from pillar face to
// pillar face. Automatic capture of 150 slabs from their labels, one in each
// of the first 150 rooms, and the segment table of the floor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "editor/pillars/geometria_pilar.h"
#include "editor/slabs/captura_laje.h"
#include "editor/slabs/segmentos_laje.h"

namespace {

constexpr int kColunas = 20, kLinhas = 10;
constexpr double kDx = 4, kDy = 3;
constexpr int kCamadaLajes = 3;

double xPilar(int i) { return 1 + kDx * i; }
double yPilar(int j) { return 1 + kDy * j; }
int numeroPilar(int i, int j) { return 1 + i + kColunas * j; }

void pilar(Piso& p, double x, double y) {
  Pilar& pil = *p.pilares.adiciona();
  pil = Pilar{};
  pil.forma = 1;
  pil.nCantos = 4;
  pil.bw = pil.h = 20;
  const XY cantos[4] = {{x, y + 0.2}, {x + 0.2, y + 0.2}, {x + 0.2, y}, {x, y}};
  for (int k = 1; k <= 4; ++k) {
    pil.xCanto[k] = pil.xVertice[k] = cantos[k - 1].x;
    pil.yCanto[k] = pil.yVertice[k] = cantos[k - 1].y;
  }
  contornoRetangulo(pil, cantos);
}

// A beam through the pillars (i, j) .. (i + n*di, j + n*dj), one bar a span.
void viga(Piso& p, int i, int j, int di, int dj, int n) {
  Viga& v = *p.vigas.adiciona();
  v.nBarras = n;
  for (int k = 1; k <= n; ++k, i += di, j += dj) {
    BarraViga& b = *p.barras.adiciona();
    v.barra[k] = p.barras.n;
    b.bw = 12;
    b.h = 40;
    const double x = xPilar(i) + 0.1, y = yPilar(j) + 0.1;
    if (di) {
      b.eixoIni = {x + 0.1, y};
      b.eixoFim = {x + kDx - 0.1, y};
      b.face1Ini = {x + 0.1, y + 0.06};
      b.face2Ini = {x + 0.1, y - 0.06};
    } else {
      b.eixoIni = {x, y + 0.1};
      b.eixoFim = {x, y + kDy - 0.1};
      b.face1Ini = {x - 0.06, y + 0.1};
      b.face2Ini = {x + 0.06, y + 0.1};
    }
    b.pilarInicio = numeroPilar(i, j);
    b.pilarFim = numeroPilar(i + di, j + dj);
  }
}

std::unique_ptr<Piso> pisoDeSalas() {
  auto p = std::make_unique<Piso>();
  limpaPiso(*p);
  p->cabecalho.layerLaje = kCamadaLajes;
  for (int j = 0; j < kLinhas; ++j)
    for (int i = 0; i < kColunas; ++i) pilar(*p, xPilar(i), yPilar(j));
  for (int j = 0; j < kLinhas; ++j)
    for (int i = 0; i < 17; i += 2) viga(*p, i, j, 1, 0, i == 16 ? 3 : 2);
  for (int i = 0; i < kColunas; ++i)
    for (int j = 0; j < 9; j += 3) viga(*p, i, j, 0, 1, 3);
  for (int s = 0; s < 150; ++s) {
    Texto& t = *p->textos.adiciona();
    t = Texto{};
    t.x = xPilar(s % 19) + 0.1 + kDx / 2;
    t.y = yPilar(s / 19) + 0.1 + kDy / 2;
    t.altura = 1;
    t.layer = kCamadaLajes;
    std::strcpy(t.texto, s % 3 ? "QUARTO" : "SALA");
  }
  if (p->vigas.n != 150 || p->pilares.n != 200 || !montaSegmentos(*p)) std::abort();
  return p;
}

void BM_CapturaAutomatica150Lajes(benchmark::State& state) {
  auto piso = pisoDeSalas();
  Laje modelo{};
  modelo.altura = 12;
  modelo.tipoLaje = 2;
  PortaMuda porta;
  for (auto _ : state) {
    piso->lajes.n = 0;
    const ResultadoCaptura r = capturaAutomatica(*piso, modelo, porta);
    if (r.criadas != 150) std::abort();
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CapturaAutomatica150Lajes)->Unit(benchmark::kMillisecond);

void BM_MontaSegmentos(benchmark::State& state) {
  auto piso = pisoDeSalas();
  for (auto _ : state) {
    if (!montaSegmentos(*piso)) std::abort();
    benchmark::DoNotOptimize(piso->triplos.n);
  }
}
BENCHMARK(BM_MontaSegmentos)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
