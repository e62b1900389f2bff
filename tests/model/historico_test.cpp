#include "editor/model/historico.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// The used part of every table as the history sees it.
std::vector<std::string> tabelas(const Piso& piso) {
  Historico h;
  iniciaHistorico(h, piso);
  return h.retrato;
}

template <class T, int N>
void muda(Tabela<T, N>& t, std::mt19937& g) {
  std::uniform_int_distribution<int> tipo(0, 3);
  switch (tipo(g)) {
    case 0:  // append a record of random bytes
      if (T* r = t.adiciona()) {
        auto* b = reinterpret_cast<unsigned char*>(r);
        for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(g());
      }
      break;
    case 1:  // drop the last record
      if (t.n > 0) --t.n;
      break;
    case 2:  // change one byte of a record in use
      if (t.n > 0) {
        auto* b = reinterpret_cast<unsigned char*>(&t.reg[1 + g() % unsigned(t.n)]);
        b[g() % sizeof(T)] ^= static_cast<unsigned char>(1 + g() % 255);
      }
      break;
    default:  // remove a record from the middle, as the compactions do
      if (t.n > 1) {
        const int i = 1 + int(g() % unsigned(t.n));
        for (int k = i; k < t.n; ++k) t.reg[k] = t.reg[k + 1];
        --t.n;
      }
  }
}

// One user action: one to three tables changed at random.
void acao(Piso& p, std::mt19937& g) {
  const int vezes = 1 + int(g() % 3);
  for (int v = 0; v < vezes; ++v) {
    switch (g() % 9) {
      case 0: muda(p.pilares, g); break;
      case 1: muda(p.vigas, g); break;
      case 2: muda(p.barras, g); break;
      case 3: muda(p.lajes, g); break;
      case 4: muda(p.linhas, g); break;
      case 5: muda(p.portasJanelas, g); break;
      case 6: muda(p.linhasAux, g); break;
      case 7: p.cabecalho.xPontoBase += 1; break;
      default: p.ladosPoli[1 + g() % kLadosPoli].x += 0.5; break;
    }
  }
}

TEST(Historico, DesfazTudoVoltaAoInicioERefazTudoAoFim) {
  for (unsigned semente = 1; semente <= 20; ++semente) {
    std::mt19937 g(semente);
    auto piso = std::make_unique<Piso>();
    for (int i = 0; i < 5; ++i) acao(*piso, g);
    Historico h;
    iniciaHistorico(h, *piso);
    const auto inicio = tabelas(*piso);
    const int passos = 10 + int(g() % 60);
    for (int i = 0; i < passos; ++i) {
      acao(*piso, g);
      fechaPasso(h, *piso);
    }
    const auto fim = tabelas(*piso);
    while (desfazPasso(h, *piso)) {}
    EXPECT_EQ(tabelas(*piso), inicio) << "semente " << semente;
    EXPECT_TRUE(noEstadoSalvo(h));
    while (refazPasso(h, *piso)) {}
    EXPECT_EQ(tabelas(*piso), fim) << "semente " << semente;
  }
}

// Changes no command counted (a table sorted) join the last step, or the
// start when there is none: undoing still lands on whole states.
TEST(Historico, MudancasAbsorvidasNaoSaoPassos) {
  auto piso = std::make_unique<Piso>();
  for (int i = 1; i <= 6; ++i) piso->pontos.adiciona()->x = 7 - i;
  Historico h;
  iniciaHistorico(h, *piso);
  std::swap(piso->pontos[1], piso->pontos[6]);
  EXPECT_TRUE(absorveMudancas(h, *piso));
  EXPECT_TRUE(h.passos.empty());
  const auto inicio = tabelas(*piso);
  piso->pontos.adiciona()->x = 9;
  piso->pilares.adiciona();
  ASSERT_TRUE(fechaPasso(h, *piso));
  std::swap(piso->pontos[2], piso->pontos[7]);  // the same table, positions of the step's window
  std::swap(piso->pontos[3], piso->pontos[4]);
  EXPECT_TRUE(absorveMudancas(h, *piso));
  EXPECT_EQ(h.passos.size(), 1u);
  const auto fim = tabelas(*piso);
  ASSERT_TRUE(desfazPasso(h, *piso));
  EXPECT_EQ(tabelas(*piso), inicio);
  EXPECT_TRUE(noEstadoSalvo(h));
  ASSERT_TRUE(refazPasso(h, *piso));
  EXPECT_EQ(tabelas(*piso), fim);
}

TEST(Historico, AcaoSemMudancaNaoEPassoENovaMudancaApagaORefazer) {
  auto piso = std::make_unique<Piso>();
  Historico h;
  iniciaHistorico(h, *piso);
  EXPECT_FALSE(fechaPasso(h, *piso));
  piso->pilares.adiciona()->bw = 20;
  EXPECT_TRUE(fechaPasso(h, *piso));
  piso->pilares.adiciona()->bw = 30;
  EXPECT_TRUE(fechaPasso(h, *piso));
  EXPECT_FALSE(noEstadoSalvo(h));
  ASSERT_TRUE(desfazPasso(h, *piso));
  EXPECT_EQ(piso->pilares.n, 1);
  EXPECT_TRUE(podeRefazer(h));
  piso->vigas.adiciona();
  EXPECT_TRUE(fechaPasso(h, *piso));
  EXPECT_FALSE(podeRefazer(h));
  EXPECT_FALSE(refazPasso(h, *piso));
  EXPECT_EQ(piso->pilares.n, 1);
  EXPECT_EQ(piso->vigas.n, 1);
}

// A record appended costs the record and the count, not the table.
TEST(Historico, PassoGuardaSoAJanelaMudada) {
  auto piso = std::make_unique<Piso>();
  for (int i = 0; i < 150; ++i) piso->barras.adiciona()->bw = float(i);
  Historico h;
  iniciaHistorico(h, *piso);
  piso->barras.adiciona()->bw = 12;
  ASSERT_TRUE(fechaPasso(h, *piso));
  ASSERT_EQ(h.passos.back().mudancas.size(), 1u);
  const MudancaTabela& m = h.passos.back().mudancas[0];
  EXPECT_LE(m.depois.size(), sizeof(BarraViga) + sizeof(int));
  EXPECT_LE(m.antes.size(), sizeof(int));
}

TEST(Historico, EstadoSalvoSegueODesfazer) {
  auto piso = std::make_unique<Piso>();
  Historico h;
  iniciaHistorico(h, *piso);
  piso->pilares.adiciona();
  fechaPasso(h, *piso);
  marcaHistoricoSalvo(h);
  piso->pilares.adiciona();
  fechaPasso(h, *piso);
  EXPECT_FALSE(noEstadoSalvo(h));
  desfazPasso(h, *piso);
  EXPECT_TRUE(noEstadoSalvo(h));
  desfazPasso(h, *piso);
  EXPECT_FALSE(noEstadoSalvo(h));
  // A new change after undoing past the save: the saved state is gone.
  piso->vigas.adiciona();
  fechaPasso(h, *piso);
  while (desfazPasso(h, *piso)) {}
  EXPECT_FALSE(noEstadoSalvo(h));
}

TEST(Historico, GuardaOsUltimosCemPassos) {
  auto piso = std::make_unique<Piso>();
  Historico h;
  iniciaHistorico(h, *piso);
  for (int i = 0; i < kPassosGuardados + 20; ++i) {
    piso->linhasAux.n = 0;
    piso->linhasAux.adiciona()->x1 = i + 1;
    fechaPasso(h, *piso);
  }
  int desfeitos = 0;
  while (desfazPasso(h, *piso)) ++desfeitos;
  EXPECT_EQ(desfeitos, kPassosGuardados);
  EXPECT_EQ(piso->linhasAux[1].x1, 20);  // the state before the 21st step
}

}  // namespace
