// The full redraw of a floor filled to every table's capacity, into a canvas
// that only counts its calls: the core's own cost of one redraw, without
// any painting.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "editor/model/piso.h"
#include "editor/view/redesenha.h"
#include "piso_cheio.h"

namespace {

class CanvasContador : public CanvasMudo {
 public:
  long primitivas = 0, estados = 0;
  void corTraco(Cor) override { ++estados; }
  void corPreenchimento(Cor) override { ++estados; }
  void espessura(double) override { ++estados; }
  void estiloTraco(EstiloTraco) override { ++estados; }
  void linha(double, double, double, double) override { ++primitivas; }
  void elipse(Caixa) override { ++primitivas; }
  void arco(double, double, double, double, double, double) override { ++primitivas; }
  void retangulo(Caixa, bool) override { ++primitivas; }
  void texto(Caixa, std::string_view, double, Giro) override { ++primitivas; }
};

using namespace piso_cheio;

struct Cena {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};
  Vista vista;
  CoresPapeis cores;
  EstadoDesenho estado;
  Cena() {
    limpaPiso(*piso);
    Sorteio r;
    preencheArquitetura(*piso, r);
    preencheEstrutura(*piso, r);
    obra.desenhoCarregado = 1;
    obra.pisos[1].peDireito = 2.8f;
    cores = {1, 13, 7, 2, 12, 8, 4, 5, 6, 0, 3};
    estado.mostraPontos = true;
    DefineTela(vista, 1600, 900);
    piso->cabecalho.xMax = kLargura;
    piso->cabecalho.yMax = kAltura;
    VistaInicial(vista, piso->cabecalho, 1600.0 / 900.0);
  }
};

Cena& cena() {
  static Cena c;
  return c;
}

void medeRedesenho(benchmark::State& state, const Vista& vista) {
  Cena& c = cena();
  CanvasContador tela;
  for (auto _ : state) {
    Redesenha(tela, *c.piso, c.obra, vista, c.cores, c.estado);
    benchmark::ClobberMemory();
  }
  const double n = double(state.iterations());
  state.counters["primitivas"] = double(tela.primitivas) / n;
  state.counters["estados"] = double(tela.estados) / n;
}

// The whole floor in view: everything reaches the canvas.
void BM_RedesenhaPisoCheio(benchmark::State& state) { medeRedesenho(state, cena().vista); }
BENCHMARK(BM_RedesenhaPisoCheio)->Unit(benchmark::kMillisecond);

// Zoomed to a twentieth of the floor's width: most entities are culled.
void BM_RedesenhaPisoCheioZoom(benchmark::State& state) {
  Vista v = cena().vista;
  DefineJanela(v, 50, 30, 50 + kLargura / 20, 30 + kAltura / 20);
  medeRedesenho(state, v);
}
BENCHMARK(BM_RedesenhaPisoCheioZoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
