// The calculation export of an upper floor with 100 pillars (200 pillar
// points), 150 beams of 7 or 8 bars (1 100 bars) and 150 slabs, with the
// slab reactions read back from a planted reaction file, into a scratch
// installation. The 3000 ms wait for the slab calculation is not part of it.
// Wall time is what counts: the files are written safely (each flushed to
// disk before the renames), and those flushes take most of it; the
// computation itself is a few milliseconds of CPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "editor/export/exporta_piso.h"
#include "editor/export/reacoes_lajes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kVigas = 150;

int barrasDaViga(int v) { return v % 3 == 0 ? 8 : 7; }  // 1 100 bars in all

void montaPiso(Piso& p) {
  limpaPiso(p);
  p.cabecalho.arquiteturaEscalonada = 1;
  p.cabecalho.pontoBaseInformado = 1;
  for (int i = 1; i <= 100; ++i) {
    Pilar& pl = *p.pilares.adiciona();
    const double x = 100 + (i % 10) * 5.0, y = 1 + (i / 10) * 5.0;
    const double cx[5] = {0, x, x + 0.2, x + 0.2, x}, cy[5] = {0, y, y, y + 0.4, y + 0.4};
    for (int k = 1; k <= 4; ++k) {
      pl.xCanto[k] = cx[k];
      pl.yCanto[k] = cy[k];
    }
    pl.forma = 1;
    pl.bw = 20;
    pl.h = 40;
    pl.pilarContinuo = 1;
    pl.cargaPonto = 1000;
  }
  for (int v = 1; v <= kVigas; ++v) {
    Viga& viga = *p.vigas.adiciona();
    const double y = 1 + 0.5 * v;
    const int nb = barrasDaViga(v);
    const int pilarA = 1 + v % 100, pilarB = 1 + (v + 50) % 100;
    for (int k = 1; k <= nb; ++k) {
      BarraViga& b = *p.barras.adiciona();
      const double x0 = k, x1 = k + 1;
      b.bw = 15;
      b.h = 50;
      b.face1Ini = {x0, y + 0.075};
      b.eixoIni = {x0, y};
      b.face2Ini = {x0, y - 0.075};
      b.face1Fim = {x1, y + 0.075};
      b.eixoFim = {x1, y};
      b.face2Fim = {x1, y - 0.075};
      b.alturaParede = 280;
      b.tipoParede = 1;
      b.tipoAplica = 1;
      b.reboco = 1.5f;
      if (k == 1) b.pilarInicio = pilarA;
      if (k == nb) b.pilarFim = pilarB;
      viga.barra[k] = p.barras.n;
    }
    viga.nBarras = nb;
    viga.pilarInicio = pilarA;
    viga.pilarFim = pilarB;
    *p.triplos.adiciona() = {v, pilarA, pilarB};
  }
  for (int s = 1; s <= kVigas; ++s) {
    Laje& l = *p.lajes.adiciona();
    const double y0 = 1 + 0.5 * s, y1 = y0 + 0.5;
    const double xf = 1 + std::min(barrasDaViga(s), barrasDaViga(s + 1));
    l.xRotulo = 3;
    l.yRotulo = y0 + 0.25;
    l.numero = s;
    l.altura = 10;
    l.nContorno = 5;
    const int nos[6] = {0, 1 + s % 100, 1 + (s + 50) % 100, 999, 998, 1 + s % 100};
    const double xs[6] = {0, 1, xf, xf, 1, 1}, ys[6] = {0, y0, y0, y1, y1, y0};
    for (int k = 1; k <= 5; ++k) {
      l.no[k] = nos[k];
      l.xContornoLaje[k] = xs[k];
      l.yContornoLaje[k] = ys[k];
    }
    l.dirXPos[1] = l.dirYPos[2] = l.dirXNeg[3] = l.dirYNeg[4] = 1;
  }
}

// Answers "Sim" and tells any message, so a refusal shows.
class PortaBench : public PortaMuda {
 public:
  int mensagem(std::string_view t, std::string_view x, BotoesMensagem b) override {
    if (x.find("CONTINUA") == std::string_view::npos)
      std::fprintf(stderr, "%.*s%.*s\n", int(t.size()), t.data(), int(x.size()), x.data());
    return PortaMuda::mensagem(t, x, b);
  }
};

struct Instalacao {
  fs::path raiz;
  ObraAtiva obra;
  std::string rlla;
  Instalacao() {
    raiz = fs::temp_directory_path() / "vortana-bench-exporta";
    fs::remove_all(raiz);
    fs::create_directories(raiz / "obras" / "BENCH" / "projeto");
    setenv("VORTANA_ROOT", raiz.c_str(), 1);
    std::snprintf(obra.codigoObra, sizeof obra.codigoObra, "BENCH");
    obra.nPisos = 3;
    obra.pisoAtivo = 1;
    for (int s = 1; s <= kVigas; ++s)
      for (double v : {800.4, 0.0, 600.0, 0.0, 200.0, 0.0, 150.0, 0.0, 1.0, 1.0, 1.0, 1.0})
        rlla += std::to_string(v) + "\r\n";
  }
  ~Instalacao() { fs::remove_all(raiz); }
  void plantaRlla() const { std::ofstream(raiz / "obras" / "BENCH" / "BENCHRLLA.1", std::ios::binary) << rlla; }
};

void BM_ExportaPiso(benchmark::State& state) {
  Instalacao inst;
  auto piso = std::make_unique<Piso>();
  auto modelo = std::make_unique<ModeloCalculo>();
  auto cantos = std::make_unique<CantosLajes>();
  montaPiso(*piso);
  PortaBench porta;
  for (auto _ : state) {
    if (exportaPiso(*piso, inst.obra, porta, *modelo, *cantos) != ResultadoExporta::aguardandoReacoes)
      state.SkipWithError("exportação recusada");
  }
  state.counters["pontos"] = modelo->nPontos;
  state.counters["barras"] = modelo->nBarras;
}
BENCHMARK(BM_ExportaPiso)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReacoesLajes(benchmark::State& state) {
  Instalacao inst;
  auto piso = std::make_unique<Piso>();
  auto modelo = std::make_unique<ModeloCalculo>();
  auto cantos = std::make_unique<CantosLajes>();
  montaPiso(*piso);
  PortaBench porta;
  exportaPiso(*piso, inst.obra, porta, *modelo, *cantos);
  inst.plantaRlla();
  for (auto _ : state) {
    if (reacoesDasLajes(*piso, inst.obra, porta, *modelo) != ResultadoReacoes::lidas)
      state.SkipWithError("reações não lidas");
  }
}
BENCHMARK(BM_ReacoesLajes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole road: export, then the reactions (the reaction file planted
// outside the timing, as the slab calculation would leave it).
void BM_ExportaEReacoes(benchmark::State& state) {
  Instalacao inst;
  auto piso = std::make_unique<Piso>();
  auto modelo = std::make_unique<ModeloCalculo>();
  auto cantos = std::make_unique<CantosLajes>();
  montaPiso(*piso);
  PortaBench porta;
  for (auto _ : state) {
    exportaPiso(*piso, inst.obra, porta, *modelo, *cantos);
    state.PauseTiming();
    inst.plantaRlla();
    state.ResumeTiming();
    if (reacoesDasLajes(*piso, inst.obra, porta, *modelo) != ResultadoReacoes::lidas)
      state.SkipWithError("reações não lidas");
  }
}
BENCHMARK(BM_ExportaEReacoes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
