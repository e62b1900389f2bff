// Picking: the nearest point, its windowed form, the pillar hit, the cross.
#include "editor/startup/selecao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/view/vista.h"

namespace {

// Each point is copied into the slot adiciona returns, so the vector's first point becomes index
// 1, as the expected indices show.
std::unique_ptr<TabelaPontos> tabela(const std::vector<Ponto>& pontos) {
  auto t = std::make_unique<TabelaPontos>();
  for (const Ponto& p : pontos) *t->adiciona() = p;
  return t;
}

// tipo is the third field; the last three are zeroed.
Ponto ponto(double x, double y, int tipo = 0) { return {x, y, tipo, 0, 0, 0}; }

TEST(PontoMaisProximo, EstritamenteMaisPertoVenceEmpateFicaComOPrimeiro) {
  // Points 2 and 3 are equally near (1 m); 4 is nearer but comes later.
  const auto t = tabela({ponto(10, 10), ponto(1, 0), ponto(-1, 0), ponto(0, 0.5)});
  EXPECT_EQ(pontoMaisProximo(*t, 0, 0).indice, 4);
  const auto empate = tabela({ponto(10, 10), ponto(1, 0), ponto(-1, 0), ponto(0, -1)});
  const Escolha e = pontoMaisProximo(*empate, 0, 0);
  // Only a strictly smaller distance replaces the choice, so the tie at 1 m stays with point 2.
  EXPECT_EQ(e.indice, 2);
  EXPECT_DOUBLE_EQ(e.distancia, 1.0);
}

TEST(PontoMaisProximo, NadaMaisPertoQue99999) {
  const auto vazia = tabela({});
  // An empty table gives index 0.
  EXPECT_EQ(pontoMaisProximo(*vazia, 0, 0).indice, 0);
  const auto longe = tabela({ponto(99999, 0), ponto(NAN, 0)});
  // A point exactly 99999 away and one with a NaN coordinate, whose distance compares false, are
  // both passed over.
  EXPECT_EQ(pontoMaisProximo(*longe, 0, 0).indice, 0);
  const auto perto = tabela({ponto(99998.9, 0)});
  // 99998.9 is under 99999, so this point is taken.
  EXPECT_EQ(pontoMaisProximo(*perto, 0, 0).indice, 1);
}

TEST(PontoMaisProximoJanela, BordasDaJanelaEAchado) {
  struct Caso {
    const char* nome;
    std::vector<Ponto> pontos;
    int indice;
    bool achou;
  };
  // Clicks at (10, 5).
  const Caso casos[] = {
      {"nenhum na janela", {ponto(9.4, 5), ponto(10.6, 5)}, 0, false},
      {"borda esquerda com tolerancia", {ponto(9.499995, 5), ponto(10.6, 5)}, 1, true},
      {"borda direita com tolerancia", {ponto(9.4, 5), ponto(10.500005, 5)}, 2, true},
      {"ultimo ponto da tabela", {ponto(1, 5), ponto(2, 5), ponto(10.2, 5)}, 3, true},
      {"y exatamente a 0,5", {ponto(10, 5.5)}, 1, true},
      {"y alem de 0,5", {ponto(10, 5.6)}, 1, false},
      // An earlier nearest-so-far within 0.5 m in y accepts the pick; the
      // final nearest is the one taken, even 0.6 m away in y.
      {"achado por um anterior", {ponto(9.6, 5.45), ponto(10, 5.6)}, 2, true},
      {"empate fica com o primeiro", {ponto(9.8, 5), ponto(10.2, 5)}, 1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto t = tabela(c.pontos);
    // The window spans x 9.5 to 10.5, widened by 0.00001 at each edge; achou needs a point within
    // 0.5 m in y. In "achado por um anterior", point 1 lies 0.602 m away (0.4 across, 0.45 up) and
    // sets achou, then point 2 at 0.6 m replaces it as nearest.
    const EscolhaJanela e = pontoMaisProximoJanela(*t, 10, 5);
    EXPECT_EQ(e.indice, c.indice);
    EXPECT_EQ(e.achou, c.achou);
  }
}

TEST(PontoMaisProximoJanela, SoOsTiposPedidos) {
  const auto t = tabela({ponto(10, 5, 10), ponto(10.1, 5, 0), ponto(10.2, 5, 11)});
  const int arcos[] = {10, 11};
  const int paredes[] = {0, 1, 4, 6, 7, 9, 11};
  // Without a type list every point counts: 10.1 is nearest to 10.12.
  EXPECT_EQ(pontoMaisProximoJanela(*t, 10.12, 5).indice, 2);
  // With types 10 and 11 only, point 1 at 0.09 m beats point 3 at 0.11 m; with the wall types,
  // point 1's type 10 is left out, so point 2 at 0.09 m beats point 3 at 0.19 m.
  EXPECT_EQ(pontoMaisProximoJanela(*t, 10.09, 5, arcos).indice, 1);
  EXPECT_EQ(pontoMaisProximoJanela(*t, 10.01, 5, paredes).indice, 2);
}

// The windowed search against a plain scan of every point, in table order,
// that lies in the same x window.
EscolhaJanela varreduraCompleta(const TabelaPontos& t, double x, double y) {
  // e starts from EscolhaJanela's defaults, so the first point in the window must still beat its
  // initial distance.
  EscolhaJanela e;
  for (int i = 1; i <= t.n; ++i) {
    const double px = t[i].x;
    // The same x window as the search, each edge widened by 0.00001.
    const bool alcancou = px > x - 0.5 || std::fabs(px - (x - 0.5)) <= 0.00001;
    const bool dentro = px < x + 0.5 || std::fabs(px - (x + 0.5)) <= 0.00001;
    if (!alcancou || !dentro) continue;
    const double d = std::hypot(px - x, t[i].y - y);
    if (d < e.distancia) {
      e.indice = i;
      e.distancia = d;
      // achou is set only when a new nearest lies within 0.5 m in y and is never cleared, matching
      // the "achado por um anterior" case.
      if (std::fabs(t[i].y - y) <= 0.5) e.achou = true;
    }
  }
  return e;
}

TEST(PontoMaisProximoJanela, IgualAVarreduraCompletaEmPontosAleatorios) {
  // A fixed seed makes every run draw the same points and clicks.
  std::mt19937 gerador(20240611);
  std::uniform_real_distribution<double> coordenada(0, 30);
  for (int rodada = 0; rodada < 20; ++rodada) {
    std::vector<Ponto> pontos;
    // Tables grow from 1 to 476 points over the 20 rounds.
    const int n = 1 + rodada * 25;
    for (int i = 0; i < n; ++i) {
      // Millimetre coordinates, so equal x values occur.
      const double x = std::floor(coordenada(gerador) * 100) / 100;
      pontos.push_back(ponto(x, std::floor(coordenada(gerador) * 100) / 100));
    }
    // Points are ordered by x, equal x keeping their draw order, so both searches meet ties in the
    // same table order.
    std::stable_sort(pontos.begin(), pontos.end(),
                     [](const Ponto& a, const Ponto& b) { return a.x < b.x; });
    const auto t = tabela(pontos);
    for (int clique = 0; clique < 50; ++clique) {
      const double x = coordenada(gerador), y = coordenada(gerador);
      const EscolhaJanela janela = pontoMaisProximoJanela(*t, x, y);
      const EscolhaJanela completa = varreduraCompleta(*t, x, y);
      ASSERT_EQ(janela.indice, completa.indice) << "rodada " << rodada << " clique " << clique;
      ASSERT_EQ(janela.achou, completa.achou);
      // Whenever the nearest of all lies well inside the window, both agree.
      const Escolha todas = pontoMaisProximo(*t, x, y);
      // A nearest point more than 0.01 m inside the half-metre window lies in it, so the windowed
      // search must return it too.
      if (todas.indice > 0 && std::fabs((*t)[todas.indice].x - x) < 0.49) {
        ASSERT_EQ(janela.indice, todas.indice);
      }
    }
  }
}

// A 20 x 40 cm pillar with P1 at (x, y): outline points 1..8 around it.
Pilar pilar(double x, double y) {
  // The outline runs clockwise from P1 at the top left, 0.2 m across and 0.4 m down; index 0 is
  // unused.
  Pilar p{};
  p.forma = 1;
  p.bw = 20;
  p.h = 40;
  const double xs[] = {0, x, x + 0.1, x + 0.2, x + 0.2, x + 0.2, x + 0.1, x, x};
  const double ys[] = {0, y, y, y, y - 0.2, y - 0.4, y - 0.4, y - 0.4, y - 0.2};
  for (int k = 1; k <= 8; ++k) {
    p.xContorno[k] = xs[k];
    p.yContorno[k] = ys[k];
  }
  return p;
}

TEST(PilarMaisProximo, DentroDe05DoPrimeiroPontoEOMaisPertoDosOito) {
  auto t = std::make_unique<TabelaPilares>();
  *t->adiciona() = pilar(1, 1);
  *t->adiciona() = pilar(0, 0);
  t->adiciona();  // an empty slot (bw 0) whose first point lies at (1.16, 1)
  (*t)[3].xContorno[1] = 1.16;
  (*t)[3].yContorno[1] = 1;
  *t->adiciona() = pilar(1.25, 1);
  *t->adiciona() = pilar(1, 1);  // the same as pillar 1: every tie keeps pillar 1

  struct Caso {
    const char* nome;
    double x, y;
    int pilar, ponto;
  };
  const Caso casos[] = {
      {"longe de todos", 5, 5, 0, 0},
      {"ponto 5 do primeiro", 1.2, 0.58, 1, 5},
      {"exatamente a 0,5 do primeiro ponto", 0.5, 0, 2, 3},
      {"alem de 0,5", 0.5001, 0, 0, 0},
      {"vazio ignorado", 1.16, 1.0, 1, 3},
      {"o mais perto de dois", 1.44, 1.0, 4, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A pillar counts only if its point 1 lies within 0.5 m of the click; then its nearest outline
    // point decides. Example "o mais perto de dois" at (1.44, 1): pillar 1 qualifies at 0.44 m
    // with point 3 at 0.24 m, pillar 4 at 0.19 m with point 3 at 0.01 m, so pillar 4 point 3 wins.
    // Slot 3, with bw 0, is skipped although its point 1 is the click itself.
    const AcertoPilar a = pilarMaisProximo(*t, c.x, c.y);
    EXPECT_EQ(a.pilar, c.pilar);
    EXPECT_EQ(a.ponto, c.ponto);
  }
}

// Records the strokes a marker draws.
class TelaTracos : public CanvasMudo {
 public:
  std::vector<std::string> linhas;
  void iniciaCena() override { linhas.push_back("inicia"); }
  void terminaCena() override { linhas.push_back("termina"); }
  void corTraco(Cor cor) override { cor_ = cor; }
  void espessura(double e) override { espessura_ = e; }
  void linha(double x1, double y1, double x2, double y2) override {
    char s[120];
    // Each stroke is logged with its end points and the colour and width set last.
    std::snprintf(s, sizeof s, "linha %g,%g %g,%g cor %d,%d,%d e%g", x1, y1, x2, y2, cor_.r, cor_.g,
                  cor_.b, espessura_);
    linhas.push_back(s);
  }

 private:
  Cor cor_{};
  double espessura_ = 0;
};

TEST(Marca, XDeDezPixelsNaCorDada) {
  Vista v;
  DefineTela(v, 1000, 500);
  DefineJanela(v, 0, 0, 20, 10);
  TelaTracos tela;
  // The 20 by 10 m window on 1000 by 500 pixels gives 50 pixels per metre, with y counted down
  // from the top, so (5, 8) lands at (250, 100); each stroke of the X reaches 10 pixels to either
  // side, drawn at width 1 between iniciaCena and terminaCena.
  marcaPonto(tela, v, 5, 8, Cor{255, 0, 0});  // pixel (250, 100)
  const std::vector<std::string> esperado = {"inicia", "linha 240,90 260,110 cor 255,0,0 e1",
                                             "linha 260,90 240,110 cor 255,0,0 e1", "termina"};
  EXPECT_EQ(tela.linhas, esperado);
}

}  // namespace
