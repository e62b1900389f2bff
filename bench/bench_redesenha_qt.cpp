// The full redraw painted by the editor's Qt canvas into a 1920 x 1080
// image: the sample floor (the small floor of the file tests, every table
// used), a floor filled to every table's capacity, and that floor zoomed
// in with large texts. Also the pointer feedback over the back buffer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/model/abre_piso.h"
#include "editor/ui/CanvasQt.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "piso_cheio.h"
#include "platform/files.h"

namespace {

constexpr int kLarguraTela = 1920, kAlturaTela = 1080;

// Every file of the set comes from the golden files of the tests, by name.
class FonteExemplo : public FonteArquivos {
 public:
  bool le(const std::string& caminho, std::string& bytes) override {
    const std::string nome = caminho.substr(caminho.find_last_of("/\\") + 1);
    return platform::readFile(std::string(VORTANA_SOURCE) + "/tests/data/arquivos_piso/" + nome, bytes);
  }
};

struct Cena {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};
  Vista vista;
  CoresPapeis cores{1, 13, 7, 2, 12, 8, 4, 5, 6, 0, 3};
  EstadoDesenho estado;
  CanvasQt tela;
  Cena() {
    limpaPiso(*piso);
    tela.redimensiona(kLarguraTela, kAlturaTela);
    DefineTela(vista, kLarguraTela, kAlturaTela);
    obra.pisos[1].peDireito = obra.pisos[2].peDireito = 2.8f;
  }
  void ajusta() { VistaInicial(vista, piso->cabecalho, double(kLarguraTela) / kAlturaTela); }
};

Cena& exemplo() {
  static Cena c;
  static bool pronto = [] {
    std::snprintf(c.obra.codigoObra, sizeof c.obra.codigoObra, "TESTE");
    c.obra.pisoAtivo = c.obra.pisoDestino = 2;
    c.obra.nPisos = 3;
    PortaMuda porta;
    FonteExemplo fonte;
    if (!abrePiso(*c.piso, c.obra, porta, fonte)) std::abort();
    c.ajusta();
    return true;
  }();
  (void)pronto;
  return c;
}

Cena& cheio() {
  static Cena c;
  static bool pronto = [] {
    piso_cheio::Sorteio r;
    piso_cheio::preencheArquitetura(*c.piso, r);
    piso_cheio::preencheEstrutura(*c.piso, r);
    c.obra.desenhoCarregado = 1;
    c.estado.mostraPontos = true;
    c.piso->cabecalho.xMax = piso_cheio::kLargura;
    c.piso->cabecalho.yMax = piso_cheio::kAltura;
    c.ajusta();
    return true;
  }();
  (void)pronto;
  return c;
}

void mede(benchmark::State& state, Cena& c) {
  for (auto _ : state) {
    Redesenha(c.tela, *c.piso, c.obra, c.vista, c.cores, c.estado);
    benchmark::DoNotOptimize(c.tela.imagem().constBits());
  }
}

void BM_RedesenhaQtExemplo(benchmark::State& state) { mede(state, exemplo()); }
BENCHMARK(BM_RedesenhaQtExemplo)->Unit(benchmark::kMillisecond);

void BM_RedesenhaQtCheio(benchmark::State& state) { mede(state, cheio()); }
BENCHMARK(BM_RedesenhaQtCheio)->Unit(benchmark::kMillisecond);

// Zoomed in on the floor at capacity, a window 6 m wide, with every one of
// its 499 texts 1 m high: those in and near the window are drawn at the
// 400 pixels the redraw holds them to, the others are passed over.
Cena& textosGrandes() {
  static Cena c;
  static bool pronto = [] {
    piso_cheio::Sorteio r;
    piso_cheio::preencheArquitetura(*c.piso, r);
    for (int i = 1; i <= c.piso->textos.n; ++i) c.piso->textos[i].altura = 100;
    c.obra.desenhoCarregado = 1;
    c.piso->cabecalho.xMax = piso_cheio::kLargura;
    c.piso->cabecalho.yMax = piso_cheio::kAltura;
    c.ajusta();
    const double x = piso_cheio::kLargura / 2, y = piso_cheio::kAltura / 2;
    DefineJanela(c.vista, x, y, x + 6, y + 6.0 * kAlturaTela / kLarguraTela);
    return true;
  }();
  (void)pronto;
  return c;
}

void BM_RedesenhaQtTextosGrandes(benchmark::State& state) { mede(state, textosGrandes()); }
BENCHMARK(BM_RedesenhaQtTextosGrandes)->Unit(benchmark::kMillisecond);

// A pointer move in zoom window after the first corner: the back buffer
// copied back and the rubber band drawn.
void BM_ElasticoQt(benchmark::State& state) {
  Cena& c = cheio();
  Redesenha(c.tela, *c.piso, c.obra, c.vista, c.cores, c.estado);
  Navegacao nav;
  nav.estadoNavegacao = kNavegacaoZoomJanela;
  nav.cantosJanela = 1;
  nav.xCanto = 100;
  nav.yCanto = 100;
  int x = 0;
  for (auto _ : state) {
    desenhaGuias(c.tela, c.vista, nav, c.cores, 500 + (x++ % 400), 700);
    benchmark::DoNotOptimize(c.tela.imagem().constBits());
  }
}
BENCHMARK(BM_ElasticoQt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts need the application; no screen is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
