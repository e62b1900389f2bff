// Reading a DXF at every table's capacity, against a plain fgets + strtod
// read of the same file, and scaling a full point table.
//
// Each benchmark run in a process of its own, as the editor reads a drawing:
//   bench_dxf --benchmark_filter='LeDxfCheio/12$' --benchmark_repetitions=5
// medians of three such processes (RelWithDebInfo, the 2-core machine shared
// with other builds), page faults of the whole process (/usr/bin/time -v):
//   LeDxfCheio/12                 7.0 ms (6.9 to 10.1)   4 660 faults
//   LinhaALinhaFgetsStrtod/12    18.3 ms (14.8 to 18.8)  1 340 faults
//   LeDxfCheio/2000               7.7 ms (7.6 to 9.9)    4 480 faults
//   LinhaALinhaFgetsStrtod/2000  18.1 ms (14.2 to 18.9)  1 220 faults
// The reader keeps its buffers from one reading to the next: its faults do
// not grow with the readings, and it takes the same time when the line read
// ran before it in the process. Only the first reading of a process maps
// them: one reading alone (--benchmark_min_time=0.0001) takes some 39 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/architecture/escala.h"
#include "editor/architecture/leitor_dxf.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/model/piso.h"
#include "platform/files.h"

namespace {

// A deterministic floor plan that fills every table: 14999 LINE, 999 CIRCLE,
// 1499 ARC, 599 polylines with 6012 vertices in all, 499 TEXT, on a dozen
// layers, coordinates in centimetres with decimals as CAD programs write them.
class Gerador {
 public:
  explicit Gerador(bool r12) : r12_(r12) {}

  std::string gera() {
    s_.reserve(6 << 20);
    par(0, "SECTION");
    par(2, "HEADER");
    par(9, "$ACADVER");
    par(1, r12_ ? "AC1009" : "AC1015");
    par(0, "ENDSEC");
    par(0, "SECTION");
    par(2, "ENTITIES");
    for (int i = 0; i < 14999; ++i) {
      entidade("LINE", i);
      real(10, x(i)), real(20, y(i)), real(30, 0);
      real(11, x(i) + 37.5 + i % 13), real(21, y(i) + 12.25), real(31, 0);
    }
    for (int i = 0; i < 999; ++i) {
      entidade("CIRCLE", i);
      real(10, x(i)), real(20, y(i)), real(30, 0), real(40, 15 + i % 7);
    }
    for (int i = 0; i < 1499; ++i) {
      entidade("ARC", i);
      real(10, x(i)), real(20, y(i)), real(30, 0), real(40, 80 + i % 5);
      real(50, i % 360), real(51, (i * 7) % 360);
    }
    for (int i = 0; i < 599; ++i) polilinha(i, i < 22 ? 11 : 10);  // 22 * 11 + 577 * 10 = 6012
    for (int i = 0; i < 499; ++i) {
      entidade("TEXT", i);
      real(10, x(i)), real(20, y(i)), real(30, 0), real(40, 25);
      par(1, "DORMIT\xD3RIO " + std::to_string(i));
    }
    par(0, "ENDSEC");
    par(0, "EOF");
    return s_;
  }

 private:
  double x(int i) const { return (i * 7919 % 40000) / 3.0; }
  double y(int i) const { return (i * 104729 % 25000) / 7.0; }
  void par(int codigo, const std::string& valor) {
    char c[8];
    std::snprintf(c, sizeof c, "%3d\n", codigo);
    s_ += c;
    s_ += valor;
    s_ += '\n';
  }
  void real(int codigo, double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.6f", v);
    par(codigo, b);
  }
  void entidade(const char* tipo, int i) {
    static const char* layers[] = {"PAREDE", "PORTA",  "JANELA", "PILAR",      "TEXTO",  "LAJES",
                                   "COTAS",  "ESCADA", "PISO",   "MOBILIARIO", "LOUCAS", "VEGETACAO"};
    par(0, tipo);
    par(8, layers[i % 12]);
  }
  void polilinha(int i, int vertices) {
    double x0 = x(i), y0 = y(i);
    if (r12_) {
      entidade("POLYLINE", i);
      par(66, "1");
      real(10, 0), real(20, 0), real(30, 0);
      par(70, "1");
      for (int k = 0; k < vertices; ++k) {
        entidade("VERTEX", i);
        real(10, x0 + 20 * k), real(20, y0 + (k % 2) * 15.5), real(30, 0);
      }
      entidade("SEQEND", i);
    } else {
      entidade("LWPOLYLINE", i);
      par(90, std::to_string(vertices));
      par(70, "1");
      for (int k = 0; k < vertices; ++k) real(10, x0 + 20 * k), real(20, y0 + (k % 2) * 15.5);
    }
  }
  bool r12_;
  std::string s_;
};

const std::string& arquivo(bool r12) {
  static std::string caminhos[2];
  std::string& c = caminhos[r12 ? 1 : 0];
  if (c.empty()) {
    c = (std::filesystem::temp_directory_path() /
         (r12 ? "vortana_bench_cheio_r12.dxf" : "vortana_bench_cheio_r2000.dxf"))
            .string();
    platform::writeFileAtomically(c, Gerador(r12).gera());
  }
  return c;
}

Piso& pisoUnico() {
  static auto piso = std::make_unique<Piso>();
  return *piso;
}

void BM_LeDxfCheio(benchmark::State& state) {
  const std::string& caminho = arquivo(state.range(0) == 12);
  Piso& piso = pisoUnico();
  PortaMuda porta;
  for (auto _ : state) {
    ResultadoDxf r = leArquivoDxf(caminho, piso, porta, {});
    if (r.estado != EstadoLeituraDxf::lido || piso.linhas.n != 14999 || piso.polilinhas.n != 599)
      state.SkipWithError("leitura incompleta");
    benchmark::DoNotOptimize(piso.pontos.n);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(caminho)));
}

// The floor of speed: every line read with fgets and converted with strtod.
void BM_LinhaALinhaFgetsStrtod(benchmark::State& state) {
  const std::string& caminho = arquivo(state.range(0) == 12);
  for (auto _ : state) {
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    char linha[300];
    double soma = 0;
    while (std::fgets(linha, sizeof linha, f)) soma += std::strtod(linha, nullptr);
    std::fclose(f);
    benchmark::DoNotOptimize(soma);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(caminho)));
}

// 99 999 points (and a full line table) in no order, scaled to metres and sorted.
void BM_EscalaPontos(benchmark::State& state) {
  static auto modelo = [] {
    auto p = std::make_unique<Piso>();
    limpaPiso(*p);
    unsigned semente = 12345;
    auto aleatorio = [&] {
      semente = semente * 1103515245u + 12345u;
      return (semente >> 8) % 4000000 / 100.0;
    };
    for (int i = 0; i < kLimitePontos; ++i) *p->pontos.adiciona() = Ponto{aleatorio(), aleatorio(), 0, i, 0, 1};
    for (int i = 0; i < 14999; ++i)
      *p->linhas.adiciona() = Linha{aleatorio(), aleatorio(), aleatorio(), aleatorio(), 0, 1};
    p->pontos[2].x = p->pontos[1].x + 500;
    p->pontos[2].y = p->pontos[1].y;
    p->cabecalho.xMin = p->cabecalho.yMin = 0;
    p->cabecalho.xMax = p->cabecalho.yMax = 40000;
    return p;
  }();
  Piso& piso = pisoUnico();
  PortaMuda porta;
  for (auto _ : state) {
    state.PauseTiming();
    piso.pontos = modelo->pontos;
    piso.linhas = modelo->linhas;
    piso.cabecalho = modelo->cabecalho;
    piso.circulos.n = piso.arcos.n = piso.polilinhas.n = piso.textos.n = 0;
    state.ResumeTiming();
    if (escalonaArquitetura(piso, porta, 1, 2, "5,00") != ResultadoEscala::escalonado)
      state.SkipWithError("escala recusada");
  }
}

}  // namespace

BENCHMARK(BM_LeDxfCheio)->Arg(12)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinhaALinhaFgetsStrtod)->Arg(12)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscalaPontos)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
