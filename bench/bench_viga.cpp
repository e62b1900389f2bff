// Beams on a busy floor: 200 pillars and 150 beams of 7 bars (1 050 bars).
// Creating one: the new beam, 19 m long, crosses 20 of the beams and 10 of
// the pillars, so its walk splits it 30 times and adjusts 20 beams.
// Selecting one by a click (every beam's reference line measured) and
// removing one (the slab check and every other beam's node lists walked).
// The undo history on that floor: closing the step of a pillar and of a
// beam creation, undoing and redoing the creation, and what 100 steps hold.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "editor/architecture/escala.h"
#include "editor/architecture/linhas_aux.h"
#include "editor/beams/criacao_viga.h"
#include "editor/beams/edicao_viga.h"
#include "editor/model/historico.h"
#include "editor/pillars/geometria_pilar.h"
#include "editor/startup/comandos.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

namespace {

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

// A straight beam of n bars from a to b, 12 cm wide, free at both ends.
void viga(Piso& p, XY a, XY b, int n) {
  Viga& v = *p.vigas.adiciona();
  v = Viga{};
  v.ladoFixacao = 3;
  v.apelido = p.vigas.n;
  v.secao = 1;
  v.nBarras = n;
  v.inicioLivre = v.fimLivre = 1;
  const double dx = b.x - a.x, dy = b.y - a.y, L = std::hypot(dx, dy);
  const XY N{dy / L * 0.06, -dx / L * 0.06};
  for (int k = 1; k <= n; ++k) {
    BarraViga& br = *p.barras.adiciona();
    br = BarraViga{};
    br.bw = 12;
    br.h = 40;
    const XY e1{a.x + dx * (k - 1) / n, a.y + dy * (k - 1) / n}, e2{a.x + dx * k / n, a.y + dy * k / n};
    br.eixoIni = e1;
    br.eixoFim = e2;
    br.face1Ini = {e1.x - N.x, e1.y - N.y};
    br.face2Ini = {e1.x + N.x, e1.y + N.y};
    br.face1Fim = {e2.x - N.x, e2.y - N.y};
    br.face2Fim = {e2.x + N.x, e2.y + N.y};
    br.tipoInicio = br.tipoFim = 1;
    v.barra[k] = p.barras.n;
  }
}

struct Cena {
  std::unique_ptr<Piso> modelo = std::make_unique<Piso>();
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra{};
  EstadoComandos comandos;
  Navegacao nav;
  EstadoVigas vigas;
  EstadoLinhasAux linhasAux;
  EstadoDesenho desenho;
  ListasProjeto listas;
  CanvasMudo tela;
  Vista vista;
  CoresPapeis cores;
  PortaMuda porta;
  CamposViga campos;

  Cena() {
    Piso& p = *modelo;
    limpaPiso(p);
    p.cabecalho.arquiteturaEscalonada = p.cabecalho.pontoBaseInformado = 1;
    p.cabecalho.xMax = 40;
    p.cabecalho.yMax = 30;
    // 10 pillars on the new beam's line, between the 20 beams it crosses.
    for (int i = 0; i < 10; ++i) pilar(p, 1.4 + 1.9 * i, 5.9);
    // 190 more in two rows far above.
    for (int i = 0; i < 95; ++i) {
      pilar(p, 0.3 * i, 25);
      pilar(p, 0.3 * i, 27);
    }
    // 20 upright beams across the new one's line; 130 level ones far below it.
    for (int i = 0; i < 20; ++i) viga(p, {1.0 + 0.95 * i, 1}, {1.0 + 0.95 * i, 11}, 7);
    for (int i = 0; i < 130; ++i) viga(p, {0.5, 12.5 + 0.09 * i}, {18, 12.5 + 0.09 * i}, 7);
    *p.pontos.adiciona() = Ponto{0.2, 6.0, 0, 0, 0, 1};
    *p.pontos.adiciona() = Ponto{19.8, 6.0, 0, 0, 0, 1};
    ordenaPontosPorX(p);
    obra.desenhoCarregado = 1;
    obra.pisoAtivo = 1;
    obra.nPisos = 2;
    DefineTela(vista, 1000, 800);
    DefineJanela(vista, 0, 0, 40, 32);
    linhasAux.pontosOrdenados = 1;
    campos.bw = "12";
    campos.h = "40";
  }

  ContextoVigas contexto() {
    return {*piso, obra, comandos, nav, vigas, linhasAux, desenho, listas, tela, vista, cores, porta};
  }

  // The floor as built, the new beam's two points entered.
  void prepara() {
    *piso = *modelo;
    ContextoVigas ctx = contexto();
    abrePainelVigas(ctx, 1, 1);
    incluirViga(ctx);
    vigas.entrada.ladoFixacao = 3;
    desenho.fontePonto = kFonteParede;
    RespostaViga r;
    cliqueIncluiViga(ctx, campos, {0.2, 6.0, 0, 0}, r);
    cliqueIncluiViga(ctx, campos, {19.8, 6.0, 0, 0}, r);
  }
};

void BM_CriaVigaCruzando20VigasE10Pilares(benchmark::State& state) {
  Cena c;
  for (auto _ : state) {
    state.PauseTiming();
    c.prepara();
    ContextoVigas ctx = c.contexto();
    state.ResumeTiming();
    const int v = criaVigaNoPiso(ctx, c.campos);
    if (v == 0 || c.piso->vigas[v].nBarras != 31) state.SkipWithError("a viga não saiu como esperado");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_CriaVigaCruzando20VigasE10Pilares)->Unit(benchmark::kMillisecond);

void BM_SelecionaVigaPorClique(benchmark::State& state) {
  Cena c;
  *c.piso = *c.modelo;
  for (auto _ : state) {
    const int v = vigaMaisProxima(*c.piso, 9.3, 14.0);
    if (v == 0) state.SkipWithError("nenhuma viga");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_SelecionaVigaPorClique)->Unit(benchmark::kMillisecond);

void BM_RetiraViga(benchmark::State& state) {
  Cena c;
  for (auto _ : state) {
    state.PauseTiming();
    *c.piso = *c.modelo;
    state.ResumeTiming();
    // A level beam in the middle of the slots: its slot stays empty.
    if (!retiraVigaDoPiso(*c.piso, 85)) state.SkipWithError("a viga não saiu");
  }
}
BENCHMARK(BM_RetiraViga)->Unit(benchmark::kMillisecond);

void BM_PassoDePilar(benchmark::State& state) {
  Cena c;
  *c.piso = *c.modelo;
  Historico h;
  iniciaHistorico(h, *c.piso);
  for (auto _ : state) {
    state.PauseTiming();
    if (c.piso->pilares.cheia()) {
      *c.piso = *c.modelo;
      iniciaHistorico(h, *c.piso);
    }
    pilar(*c.piso, 30, 20);
    state.ResumeTiming();
    if (!fechaPasso(h, *c.piso)) state.SkipWithError("sem passo");
  }
}
BENCHMARK(BM_PassoDePilar)->Unit(benchmark::kMillisecond);

// The floor with the new beam entered and its history started.
struct CenaHistorico : Cena {
  Historico h;
  void criaComHistorico() {
    prepara();
    iniciaHistorico(h, *piso);
    ContextoVigas ctx = contexto();
    if (criaVigaNoPiso(ctx, campos) == 0) std::abort();
  }
};

void BM_PassoDaCriacaoDeViga(benchmark::State& state) {
  CenaHistorico c;
  for (auto _ : state) {
    state.PauseTiming();
    c.criaComHistorico();
    state.ResumeTiming();
    if (!fechaPasso(c.h, *c.piso)) state.SkipWithError("sem passo");
  }
}
BENCHMARK(BM_PassoDaCriacaoDeViga)->Unit(benchmark::kMillisecond);

void BM_DesfazCriacaoDeViga(benchmark::State& state) {
  CenaHistorico c;
  c.criaComHistorico();
  fechaPasso(c.h, *c.piso);
  for (auto _ : state) {
    if (!desfazPasso(c.h, *c.piso)) state.SkipWithError("nada a desfazer");
    state.PauseTiming();
    refazPasso(c.h, *c.piso);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DesfazCriacaoDeViga)->Unit(benchmark::kMillisecond);

void BM_RefazCriacaoDeViga(benchmark::State& state) {
  CenaHistorico c;
  c.criaComHistorico();
  fechaPasso(c.h, *c.piso);
  for (auto _ : state) {
    state.PauseTiming();
    desfazPasso(c.h, *c.piso);
    state.ResumeTiming();
    if (!refazPasso(c.h, *c.piso)) state.SkipWithError("nada a refazer");
  }
}
BENCHMARK(BM_RefazCriacaoDeViga)->Unit(benchmark::kMillisecond);

// 100 steps of everyday editing (a pillar moved, a bar altered, an auxiliary
// line, a beam removed, in turn) after the beam creation: the bytes the history
// holds, in MB, as the counter "MB".
void BM_MemoriaCemPassos(benchmark::State& state) {
  CenaHistorico c;
  double mb = 0;
  for (auto _ : state) {
    c.criaComHistorico();
    fechaPasso(c.h, *c.piso);
    Piso& p = *c.piso;
    for (int i = 0; i < kPassosGuardados; ++i) {
      switch (i % 4) {
        case 0:
          for (int k = 1; k <= 4; ++k) p.pilares[1 + i % 50].xCanto[k] += 0.01;
          break;
        case 1: p.barras[1 + i % p.barras.n].carga += 10; break;
        case 2: *p.linhasAux.adiciona() = LinhaAux{}; break;
        default: retiraVigaDoPiso(p, 21 + i / 4); break;
      }
      fechaPasso(c.h, p);
    }
    mb = double(bytesHistorico(c.h)) / 1e6;
  }
  state.counters["MB"] = mb;
}
BENCHMARK(BM_MemoriaCemPassos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
