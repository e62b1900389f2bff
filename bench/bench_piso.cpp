// Saving and opening a floor whose every table is full (about 900 000
// values), into a scratch installation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "editor/model/abre_piso.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/salva_piso.h"

namespace fs = std::filesystem;

namespace {

// Deterministic coordinate for record i and field k: (i*37 + k*11) % 100000 lies in 0..99999, so
// the result spans -250 to about 1120; for i = 1, k = 2 it is 59 * 0.0137 - 250 = -249.1917.
double v(int i, int k) { return (i * 37 + k * 11) % 100000 * 0.0137 - 250.0; }

// Calls adiciona exactly C times and hands each new record to f with its index, counting from 1 to
// C, so the table is filled to its capacity.
template <class T, int C, class F>
void enche(Tabela<T, C>& t, F f) {
  for (int i = 1; i <= C; ++i) f(*t.adiciona(), i);
}

void enchePiso(Piso& p) {
  // Cleared first so each table is filled from empty, with C records from enche.
  limpaPiso(p);
  p.cabecalho.arquiteturaEscalonada = 1;
  p.cabecalho.larguraVista = 40;
  p.cabecalho.alturaVista = 30;
  enche(p.layers, [](Layer& r, int i) {
    // Fills 59 bytes of the name with one letter, chosen by i.
    std::memset(r.nome, 'A' + i % 26, 59);
    r.visivel = 1;
  });
  enche(p.pontos, [](Ponto& r, int i) { r = {v(i, 1), v(i, 2), i % 12, i % 15000, i % 10, i % 39}; });
  enche(p.linhas, [](Linha& r, int i) { r = {v(i, 1), v(i, 2), v(i, 3), v(i, 4), i, i % 39}; });
  enche(p.circulos, [](Circulo& r, int i) { r = {v(i, 1), v(i, 2), 0.5, i % 39}; });
  enche(p.arcos, [](Arco& r, int i) { r = {v(i, 1), v(i, 2), 1.5, 10, 190, i % 39}; });
  // Every polyline takes 6 sides, starting at 1 + 6*(i - 1): polyline 1 uses sides 1 to 6 and
  // polyline 2 uses 7 to 12, so the slices of ladosPoli follow one another.
  enche(p.polilinhas, [](Polilinha& r, int i) { r = {6, 1 + 6 * (i - 1), 0, i % 39}; });
  for (int i = 1; i <= kLadosPoli; ++i) p.ladosPoli[i] = {v(i, 5), v(i, 6)};
  enche(p.textos, [](Texto& r, int i) {
    r = {v(i, 1), v(i, 2), 2, 45, {}, 1};
    std::memset(r.texto, 'a' + i % 26, 79);
  });
  enche(p.linhasAux, [](LinhaAux& r, int i) { r = {v(i, 1), v(i, 2), v(i, 3), v(i, 4), 0}; });
  enche(p.pilares, [](Pilar& r, int i) {
    r.forma = 1;
    r.nCantos = 12;
    r.bw = 20;
    r.h = 40;
    for (int k = 0; k < 30; ++k) r.xContorno[k] = r.yContorno[k] = v(i, k);
    for (int k = 0; k < 13; ++k) r.xVertice[k] = r.yVertice[k] = v(i, k + 40);
  });
  enche(p.barras, [](BarraViga& r, int i) {
    r.bw = 15;
    r.h = 50;
    r.eixoIni = {v(i, 1), v(i, 2)};
    r.eixoFim = {v(i, 1) + 3, v(i, 2)};
    r.face1Ini = r.face2Ini = r.eixoIni;
    r.face1Fim = r.face2Fim = r.eixoFim;
    r.alturaParede = 280;
  });
  enche(p.vigas, [](Viga& r, int i) {
    r.secao = 2;
    r.nBarras = 59;
    // Bar numbers stay within 1 to 1199; for i = 1, k = 1, 60 % 1199 gives bar 61.
    for (int k = 1; k <= 59; ++k) r.barra[k] = 1 + (i * 59 + k) % 1199;
    for (int k = 0; k < 6; ++k) r.xExtremos[k] = r.yExtremos[k] = v(i, k);
  });
  enche(p.portasJanelas, [](PortaJanela& r, int i) {
    r.viga = i;
    r.posicaoBarra = 1;
    r.p1 = r.p2 = r.p3 = r.p4 = {v(i, 1), v(i, 2)};
    r.alturaAbertura = 2.1f;
  });
  enche(p.vinculos, [](VinculoViga& r, int i) { r = {i % 2, i, {1, 2, 3, 4, 0}}; });
  enche(p.lajes, [](Laje& r, int i) {
    r.xRotulo = v(i, 1) + 300;
    r.yRotulo = v(i, 2);
    r.nVertices = 13;
    r.nContorno = 19;
    for (int k = 0; k < 20; ++k) {
      r.no[k] = i * 1000 + k;
      r.xContornoLaje[k] = v(i, k);
      r.yContornoLaje[k] = v(i, k + 20);
      r.dirXPos[k] = 1;
      r.comprimentoBorda[1][k] = 2.5f;
    }
  });
  enche(p.pares, [](ParJuncao& r, int i) { r = {i % 199 + 1, (i + 7) % 199 + 1}; });
  // Pairs point to 1..199 on both sides, and triples to 1..199 and 301..449.
  enche(p.triplos, [](TriploJuncao& r, int i) { r = {i % 199 + 1, 301 + i % 149, 999}; });
}

struct Ambiente {
  std::string raiz;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  PortaMuda porta;

  // A fresh installation for each benchmark: VORTANA_ROOT points into the new directory, and the
  // destructor removes it with everything written there.
  Ambiente() {
    raiz = (fs::temp_directory_path() / "vortana-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in raiz's own buffer; the run aborts if no directory could be
    // made.
    if (!mkdtemp(raiz.data())) std::abort();
    setenv("VORTANA_ROOT", raiz.c_str(), 1);
    fs::create_directories(raiz + "/obras/BENCH/projeto");
    fs::create_directories(raiz + "/obras/BENCH/dxfs");
    enchePiso(*piso);
    std::strcpy(obra.codigoObra, "BENCH");
    obra.nPisos = 3;
    obra.pisoAtivo = obra.pisoDestino = 1;
    obra.desenhoCarregado = 1;
    // Called after enchePiso, so the counts are taken from the full floor.
    preparaContagensSalvamento(*piso, obra);
  }
  ~Ambiente() { fs::remove_all(raiz); }
};

void BM_SalvaPiso(benchmark::State& state) {
  Ambiente a;
  for (auto _ : state)
    if (!salvaArquivosPiso(*a.piso, a.obra, a.porta)) state.SkipWithError("falhou");
}
BENCHMARK(BM_SalvaPiso)->Unit(benchmark::kMillisecond);

void BM_AbrePiso(benchmark::State& state) {
  Ambiente a;
  // Saved once before the loop, so every iteration opens the same files into the same floor.
  if (!salvaArquivosPiso(*a.piso, a.obra, a.porta)) state.SkipWithError("falhou");
  for (auto _ : state)
    if (!abrePiso(*a.piso, a.obra, a.porta)) state.SkipWithError("falhou");
  // Any message shown while opening fails the run, even if abrePiso succeeded.
  if (a.porta.mensagens) state.SkipWithError("mensagem ao abrir");
  state.counters["pontos"] = a.piso->pontos.n;
}
BENCHMARK(BM_AbrePiso)->Unit(benchmark::kMillisecond);

// The same without the disk: formatting and parsing alone.
void BM_EscreveArquivos(benchmark::State& state) {
  Ambiente a;
  // Counts are taken once, outside the timed loop.
  const ContagensSalvar c = contagensSalvar(a.obra);
  std::size_t bytes = 0, linhas = 0;
  for (auto _ : state) {
    // Reset in each pass so the counters report a single pass over all files.
    bytes = linhas = 0;
    for (ArquivoPiso arq : kOrdemGravacao) {
      const std::string s = escreveArquivo(arq, *a.piso, c);
      bytes += s.size();
      // Each value is written on its own line, so newlines count the values.
      linhas += static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["valores"] = static_cast<double>(linhas);
}
BENCHMARK(BM_EscreveArquivos)->Unit(benchmark::kMillisecond);

void BM_LeArquivos(benchmark::State& state) {
  Ambiente a;
  const ContagensSalvar c = contagensSalvar(a.obra);
  // Indexed by the enum value and written before the loop, so only parsing is timed, in
  // kOrdemLeitura order.
  std::string arquivos[kNumArquivosPiso];
  for (ArquivoPiso arq : kOrdemGravacao)
    arquivos[static_cast<int>(arq)] = escreveArquivo(arq, *a.piso, c);
  for (auto _ : state) {
    ErroArquivoPiso erro;
    for (ArquivoPiso arq : kOrdemLeitura)
      if (!leArquivo(arq, arquivos[static_cast<int>(arq)], *a.piso, erro))
        state.SkipWithError("falhou");
  }
}
BENCHMARK(BM_LeArquivos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
