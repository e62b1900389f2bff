// Doors and windows: the panel's checks, the capture from the door and
// window layers, picking jamb by jamb, removal by a click, the heights file
// and docking, on a small floor of straight beams built in code.
#include "editor/slabs/portas_janelas.h"
#include "editor/beams/vigas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

// Layer 1 is neither the window nor the door layer the fixture sets, so capture skips lines on it,
// while a click can still pick them as jambs.
constexpr int kLayerOutro = 1, kLayerJanela = 3, kLayerPorta = 4;
// Faces lie this far either side of the axis: a beam on y 5 has faces at y 4.94 and 5.06, the
// values the point checks below expect.
constexpr double kMeiaLargura = 0.06;  // beams 12 cm wide

// Records the strokes drawn straight onto the surface.
class TelaTracos : public CanvasMudo {
 public:
  // One record per linha call, holding the colour and thickness set before it.
  struct Traco {
    double x1, y1, x2, y2;
    Cor cor;
    double espessura;
  };
  std::vector<Traco> tracos;
  // Colour and thickness are only stored here and copied into each later stroke; thickness stays 1
  // until set.
  void corTraco(Cor c) override { cor_ = c; }
  void espessura(double e) override { espessura_ = e; }
  void linha(double x1, double y1, double x2, double y2) override {
    tracos.push_back({x1, y1, x2, y2, cor_, espessura_});
  }

 private:
  Cor cor_{};
  double espessura_ = 1;
};

// ctx is built from the members declared above it, so it must stay declared after them to be
// initialised once they exist; each test builds a fresh fixture.
struct PortasTeste {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoDesenho desenho;
  TelaTracos tela;
  Vista vista;
  CoresPapeis cores;
  PortaGravadora porta;
  ContextoPortas ctx{*piso, obra, comandos, nav, desenho, tela, vista, cores, porta};
  // Window height 1,20 and door height 2,10 with a decimal comma, door box off; captures expect
  // 1.2f and 2.1f from these.
  CamposPortas campos{"1,20", "2,10", false};

  // One pillar with bw 20 and a loaded drawing on floor 1 of 3 get the panel past the pillar and
  // foundation checks; colour 13 is what the stroke test expects.
  PortasTeste() {
    pisoDeEdicao(*piso, vista);
    piso->cabecalho.layerJanela = kLayerJanela;
    piso->cabecalho.layerPorta = kLayerPorta;
    piso->pilares.adiciona()->bw = 20;
    obra.desenhoCarregado = 1;
    obra.nPisos = 3;
    obra.pisoAtivo = 1;
    cores.corPortaJanela = 13;
  }

  // Only axis-aligned bars: any bar whose ends differ in y gets its faces offset in x. Example:
  // (0,5)-(8,5) gives face1 on y 4.94 and face2 on 5.06; (4,5)-(4,9) gives face1 on x 3.94.
  // Returns the new bar's 1-based index.
  int barra(XY a, XY b) {
    BarraViga* br = piso->barras.adiciona();
    const bool horizontal = a.y == b.y;
    const double dx = horizontal ? 0 : kMeiaLargura, dy = horizontal ? kMeiaLargura : 0;
    br->eixoIni = a;
    br->eixoFim = b;
    br->face1Ini = {a.x - dx, a.y - dy};
    br->face1Fim = {b.x - dx, b.y - dy};
    br->face2Ini = {a.x + dx, a.y + dy};
    br->face2Fim = {b.x + dx, b.y + dy};
    return piso->barras.n;
  }
  // A beam through the points given, one bar between each two; the first
  // face below a horizontal bar, left of a vertical one.
  int viga(const std::vector<XY>& pontos) {
    Viga* v = piso->vigas.adiciona();
    // Bar slots are 1-based and filled in point order, so N points give N-1 bars and the second
    // bar of a beam is posicaoBarra 2.
    for (std::size_t k = 1; k < pontos.size(); ++k) v->barra[++v->nBarras] = barra(pontos[k - 1], pontos[k]);
    return piso->vigas.n;
  }
  int linha(double x1, double y1, double x2, double y2, int layer) {
    Linha* l = piso->linhas.adiciona();
    *l = Linha{x1, y1, x2, y2, 0, layer};
    // The count after adding is the index of the new line.
    return piso->linhas.n;
  }
  // A vertical jamb line across a horizontal beam on y.
  int jamba(double x, double y, int layer) { return linha(x, y - 1, x, y + 1, layer); }

  Clique clique(double x, double y) const { return {x, y, 0, 0}; }
  // The response is thrown away; only whether the click was handled comes back.
  bool incluiEm(double x, double y) {
    RespostaPortas r;
    return cliqueIncluiPortaJanela(ctx, campos, clique(x, y), r);
  }
  bool retiraEm(double x, double y) {
    RespostaPortas r;
    return cliqueRetiraPortaJanela(ctx, clique(x, y), r);
  }
  // Tables are 1-based: abertura(1) is the first opening.
  const PortaJanela& abertura(int i) const { return piso->portasJanelas[i]; }
  std::vector<std::string> mensagens() const { return porta.linhas("message"); }
  // Removed openings keep their slot, so n stays put; this counts only those still present.
  int abertas() const {
    int n = 0;
    for (int i = 1; i <= piso->portasJanelas.n; ++i) n += abertura(i).presente();
    return n;
  }
};

// A tolerance is needed because values such as 5 - 0.06 are not exact in binary.
void esperaPonto(XY p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

bool contem(const std::vector<std::string>& linhas, std::string_view trecho) {
  for (const std::string& l : linhas)
    if (l.find(trecho) != std::string::npos) return true;
  return false;
}

// ---- Opening the panel ----

TEST(PainelPortas, VerificacoesEmOrdem) {
  struct Caso {
    const char* nome;
    void (*prepara)(PortasTeste&);
    std::string_view texto;  // empty: the panel opens
  };
  // The cases follow the order of the checks: the second case also removes the scale yet still
  // gets the foundation text, so the foundation check comes first.
  const Caso casos[] = {
      {"fundacao", [](PortasTeste& t) { t.obra.pisoAtivo = 3; }, kTextoFundacaoSemPortas},
      {"fundacao antes da escala",
       [](PortasTeste& t) {
         t.obra.pisoAtivo = 3;
         t.piso->cabecalho.arquiteturaEscalonada = 0;
       },
       kTextoFundacaoSemPortas},
      {"sem escala", [](PortasTeste& t) { t.piso->cabecalho.arquiteturaEscalonada = 0; },
       " Arquitetuna ainda não foi escalonada"},
      {"sem ponto base", [](PortasTeste& t) { t.piso->cabecalho.pontoBaseInformado = 0; },
       " Ponto Base não informado"},
      {"sem pilares", [](PortasTeste& t) { t.piso->pilares.n = 0; }, " Primeiro lance os Pilares"},
      {"pilar retirado", [](PortasTeste& t) { t.piso->pilares[1].bw = 0; }, " Primeiro lance os Pilares"},
      {"sem vigas", [](PortasTeste&) {}, kTextoPrimeiroVigas},
      {"tudo certo", [](PortasTeste& t) { t.viga({{0, 5}, {8, 5}}); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PortasTeste t;
    c.prepara(t);
    // Set beforehand to see that opening the panel clears beam removal only when it succeeds and
    // leaves it on after a refusal.
    t.comandos.modoRetiraViga = 1;
    const RespostaPortas r = abrePainelPortas(t.ctx);
    if (c.texto.empty()) {
      EXPECT_TRUE(t.mensagens().empty());
      EXPECT_EQ(r.painel, std::optional<bool>(true));
      EXPECT_EQ(r.lugar, std::optional<Lugar>(Lugar{69, 400}));
      EXPECT_EQ(t.comandos.modoRetiraViga, 0);
    } else {
      ASSERT_EQ(t.mensagens().size(), 1u);
      EXPECT_TRUE(contem(t.mensagens(), " Crítica da entrada de dados "));
      // The reason text appears in quotes within the single message line.
      EXPECT_TRUE(contem(t.mensagens(), "\"" + std::string(c.texto) + "\"")) << t.mensagens()[0];
      EXPECT_FALSE(r.painel.has_value());
      EXPECT_EQ(t.comandos.modoRetiraViga, 1);
    }
  }
}

TEST(PainelPortas, SemDesenhoNadaAcontece) {
  PortasTeste t;
  // Without a loaded drawing even the foundation floor records nothing, so the load check comes
  // before all others.
  t.obra.desenhoCarregado = 0;
  t.obra.pisoAtivo = 3;
  const RespostaPortas r = abrePainelPortas(t.ctx);
  EXPECT_TRUE(t.porta.registro.empty());
  EXPECT_FALSE(r.painel.has_value());
}

// ---- Capture ----

TEST(CapturaPortas, DuasOmbreirasNaSegundaBarraDaViga3) {
  struct Caso {
    int layer1, layer2;
    float altura;
  };
  // The height follows the second jamb's layer: window-window and door-window give 1.2,
  // window-door gives 2.1.
  const Caso casos[] = {
      {kLayerJanela, kLayerJanela, 1.2f},
      {kLayerJanela, kLayerPorta, 2.1f},
      {kLayerPorta, kLayerJanela, 1.2f},
  };
  for (const Caso& c : casos) {
    // Tags the cases 33, 34 and 43.
    SCOPED_TRACE(c.layer1 * 10 + c.layer2);
    PortasTeste t;
    t.viga({{0, 1}, {8, 1}});
    t.viga({{0, 9}, {8, 9}});
    // This beam's bars split at x 4, so jambs at 5 and 6 lie on its second bar: viga 3,
    // posicaoBarra 2.
    t.viga({{0, 5}, {4, 5}, {8, 5}});
    t.jamba(5, 5, c.layer1);
    t.jamba(6, 5, c.layer2);
    const RespostaPortas r = capturaPortasJanelas(t.ctx, t.campos);
    EXPECT_TRUE(r.redesenhar);
    EXPECT_TRUE(r.mostraNaoSalvo);
    EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
    ASSERT_EQ(t.piso->portasJanelas.n, 1);
    const PortaJanela& pj = t.abertura(1);
    EXPECT_EQ(pj.viga, 3);
    EXPECT_EQ(pj.posicaoBarra, 2);
    EXPECT_EQ(pj.alturaAbertura, c.altura);
    EXPECT_EQ(pj.marca, 999);
    // p1 and p2 are where the first jamb crosses the first and second faces, p3 and p4 the same
    // for the second jamb.
    esperaPonto(pj.p1, 5, 4.94);
    esperaPonto(pj.p2, 5, 5.06);
    esperaPonto(pj.p3, 6, 4.94);
    esperaPonto(pj.p4, 6, 5.06);
  }
}

TEST(CapturaPortas, PareamentoPorViga) {
  struct Caso {
    const char* nome;
    void (*prepara)(PortasTeste&);
    std::vector<int> barras;  // posicaoBarra of each opening made, in order
  };
  const Caso casos[] = {
      {"tres ombreiras: a terceira fica sem par",
       [](PortasTeste& t) {
         t.viga({{0, 5}, {8, 5}});
         for (double x : {1.0, 2.0, 3.0}) t.jamba(x, 5, kLayerJanela);
       },
       {1}},
      {"ombreiras em barras vizinhas",
       [](PortasTeste& t) {
         // Jambs on bars 1 and 2 make one opening recorded on bar 2, the bar of the second jamb.
         t.viga({{0, 5}, {4, 5}, {8, 5}});
         t.jamba(3.5, 5, kLayerJanela);
         t.jamba(4.5, 5, kLayerJanela);
       },
       {2}},
      {"pendente no fim da viga nao passa para a seguinte",
       [](PortasTeste& t) {
         // A jamb left unpaired at the end of one beam is dropped rather than paired with the
         // first jamb of the next beam.
         t.viga({{0, 5}, {4, 5}});
         t.viga({{6, 5}, {10, 5}});
         t.jamba(3, 5, kLayerJanela);
         t.jamba(7, 5, kLayerJanela);
       },
       {}},
      {"outras camadas e linhas curtas ficam de fora",
       [](PortasTeste& t) {
         // Only lines on the window or door layer that cross both faces count, so only the jambs
         // at 3 and 4 pair.
         t.viga({{0, 5}, {8, 5}});
         t.jamba(1, 5, kLayerOutro);
         t.linha(2, 5, 2, 7, kLayerJanela);  // crosses the second face only
         t.jamba(3, 5, kLayerJanela);
         t.linha(0, 5, 8, 5, kLayerJanela);  // along the axis, crossing neither face
         t.jamba(4, 5, kLayerPorta);
       },
       {1}},
      {"linhas em ordem da tabela, em cada barra",
       [](PortasTeste& t) {
         // Lines pair in table order, not sorted by x: 6 with 1, then 7 with 2, both on bar 1.
         t.viga({{0, 5}, {8, 5}});
         t.jamba(6, 5, kLayerJanela);
         t.jamba(1, 5, kLayerJanela);
         t.jamba(7, 5, kLayerJanela);
         t.jamba(2, 5, kLayerJanela);
       },
       {1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PortasTeste t;
    c.prepara(t);
    capturaPortasJanelas(t.ctx, t.campos);
    ASSERT_EQ(t.piso->portasJanelas.n, int(c.barras.size()));
    for (std::size_t k = 0; k < c.barras.size(); ++k) EXPECT_EQ(t.abertura(k + 1).posicaoBarra, c.barras[k]);
  }
}

TEST(CapturaPortas, ParNaTabelaEmOrdemDeAchada) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(6, 5, kLayerJanela);
  t.jamba(1, 5, kLayerJanela);
  capturaPortasJanelas(t.ctx, t.campos);
  ASSERT_EQ(t.piso->portasJanelas.n, 1);
  // p1 comes from the line found first (x 6) even though it lies right of x 1.
  esperaPonto(t.abertura(1).p1, 6, 4.94);
  esperaPonto(t.abertura(1).p3, 1, 4.94);
}

TEST(CapturaPortas, OmbreiraEmBarrasDiferentesGuardaP1NaPrimeira) {
  PortasTeste t;
  t.viga({{0, 5}, {4, 5}, {4, 9}});
  t.jamba(3, 5, kLayerJanela);
  // Crosses the vertical bar's faces x 3.94 and 4.06 but stays above the horizontal bar's face y
  // 5.06, so this is the second jamb, on bar 2.
  t.linha(3, 6, 5, 6, kLayerJanela);  // across the vertical bar at y 6
  capturaPortasJanelas(t.ctx, t.campos);
  ASSERT_EQ(t.piso->portasJanelas.n, 1);
  const PortaJanela& pj = t.abertura(1);
  EXPECT_EQ(pj.posicaoBarra, 2);
  esperaPonto(pj.p1, 3, 4.94);
  esperaPonto(pj.p2, 3, 5.06);
  esperaPonto(pj.p3, 3.94, 6);
  esperaPonto(pj.p4, 4.06, 6);
}

TEST(CapturaPortas, RecusadaComAberturasNaTabela) {
  // Capture is refused whenever the table is not empty, also when its only entry was removed and
  // no longer counts as present.
  for (bool retirada : {false, true}) {
    SCOPED_TRACE(retirada);
    PortasTeste t;
    t.viga({{0, 5}, {8, 5}});
    t.jamba(1, 5, kLayerJanela);
    t.jamba(2, 5, kLayerJanela);
    capturaPortasJanelas(t.ctx, t.campos);
    ASSERT_EQ(t.piso->portasJanelas.n, 1);
    if (retirada) {
      ASSERT_TRUE(t.retiraEm(1.5, 5.3));  // the slot stays counted
    }
    // Cleared so the check below shows the refused capture does not mark the floor unsaved.
    t.obra.pisoNaoSalvo = 0;
    t.jamba(3, 5, kLayerJanela);
    t.jamba(4, 5, kLayerJanela);
    const RespostaPortas r = capturaPortasJanelas(t.ctx, t.campos);
    EXPECT_EQ(t.mensagens(), std::vector<std::string>{
                                 "message \" Crítica da entrada de Janelas \" \"Já há Janelas no Projeto, apague-os.\""});
    EXPECT_EQ(t.piso->portasJanelas.n, 1);
    EXPECT_EQ(t.abertas(), retirada ? 0 : 1);
    EXPECT_FALSE(r.redesenhar);
    EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
  }
}

TEST(CapturaPortas, AlturaQueNaoENumeroNadaFaz) {
  struct Caso {
    CamposPortas campos;
    std::string_view texto;
  };
  // The door height is checked too although all jambs here are on the window layer, so either bad
  // field stops the whole capture.
  const Caso casos[] = {
      {{",,", "2,10", false}, kTextoAlturaJanelasNaoNumero},
      {{"", "2,10", false}, kTextoAlturaJanelasNaoNumero},
      {{"1,20", "2,,1", false}, kTextoAlturaPortasNaoNumero},
      {{"1,20", ",", false}, kTextoAlturaPortasNaoNumero},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.alturaJanelas + " " + c.campos.alturaPortas);
    PortasTeste t;
    t.viga({{0, 5}, {8, 5}});
    t.jamba(1, 5, kLayerJanela);
    t.jamba(2, 5, kLayerJanela);
    const RespostaPortas r = capturaPortasJanelas(t.ctx, c.campos);
    ASSERT_EQ(t.mensagens().size(), 1u);
    EXPECT_TRUE(contem(t.mensagens(), std::string(c.texto)));
    EXPECT_EQ(t.piso->portasJanelas.n, 0);
    EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
    EXPECT_FALSE(r.redesenhar);
  }
}

TEST(CapturaPortas, AlturasLidasComVirgula) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerJanela);
  t.jamba(2, 5, kLayerJanela);
  t.jamba(3, 5, kLayerJanela);
  t.jamba(4, 5, kLayerPorta);
  // Jambs 1 and 2 form a window with 0,95; jambs 3 and 4 end on the door layer and take 2,35.
  capturaPortasJanelas(t.ctx, {"0,95", "2,35", false});
  ASSERT_EQ(t.piso->portasJanelas.n, 2);
  EXPECT_EQ(t.abertura(1).alturaAbertura, 0.95f);
  EXPECT_EQ(t.abertura(2).alturaAbertura, 2.35f);
}

// The table holds 199 openings: the pairing stops at the first pair that
// finds no room, and the last slot is a whole opening.
TEST(CapturaPortas, PareamentoParaNaTabelaCheia) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  for (double x : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) t.jamba(x, 5, kLayerJanela);
  // 197 fillers leave room for two more; the six jambs make three pairs, so the third finds the
  // table full.
  for (int i = 1; i <= 197; ++i) *t.piso->portasJanelas.adiciona() = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, 1, 1, 1.2f, 999};
  std::vector<LinhaCandidata> linhas;
  for (int k = 1; k <= t.piso->linhas.n; ++k) linhas.push_back({&t.piso->linhas[k], false});
  bool cheia = false;
  // The result 2 is the pairs stored; the flag reports the full table, and slot 199 holds the pair
  // at x 3 and 4.
  EXPECT_EQ(pareiaOmbreiras(*t.piso, linhas.data(), int(linhas.size()), 1.2, 2.1, cheia), 2);
  EXPECT_TRUE(cheia);
  EXPECT_EQ(t.piso->portasJanelas.n, 199);
  esperaPonto(t.abertura(199).p1, 3, 4.94);
  esperaPonto(t.abertura(199).p4, 4, 5.06);
}

TEST(CapturaPortas, TabelaCheiaNaCapturaAvisa) {
  PortasTeste t;
  // 200 openings' worth of jambs along four long beams.
  for (int v = 0; v < 4; ++v) {
    // Beams on y 1, 4, 7 and 10, each with 100 jambs from x 0.5 to 149 in steps of 1.5, give 50
    // pairs per beam.
    const double y = 1 + 3 * v;
    t.viga({{0, y}, {200, y}});
    for (int k = 0; k < 100; ++k) t.jamba(0.5 + 1.5 * k, y, kLayerJanela);
  }
  const RespostaPortas r = capturaPortasJanelas(t.ctx, t.campos);
  EXPECT_EQ(t.piso->portasJanelas.n, 199);
  EXPECT_EQ(t.abertas(), 199);
  EXPECT_TRUE(contem(t.mensagens(), std::string(kTextoTabelaPortasCheia)));
  EXPECT_TRUE(r.redesenhar);
  EXPECT_EQ(t.abertura(199).viga, 4);
  // Openings 151 to 200 would come from beam 4, so slot 199 is its 49th pair, jambs k 96 and 97;
  // p3 sits at x 146 on face y 9.94.
  esperaPonto(t.abertura(199).p3, 0.5 + 1.5 * 97, 9.94);
}

// ---- Picking ----

TEST(IncluiPortas, BotaoLigaModoEEsquecePendente) {
  // Switching to picking clears the removal mode and any jamb left waiting, and marks the floor
  // unsaved.
  PortasTeste t;
  t.comandos.modoRetiraPortaJanela = 1;
  t.comandos.escolhas.ombreiraPendente = 5;
  const RespostaPortas r = incluirPortasJanelas(t.ctx);
  EXPECT_EQ(t.comandos.modoIncluiPortaJanela, 1);
  EXPECT_EQ(t.comandos.modoRetiraPortaJanela, 0);
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 0);
  EXPECT_EQ(r.prompt, std::optional<std::string>("Selecione o inicio e o fim da porta/janela."));
  EXPECT_TRUE(r.mostraNaoSalvo);
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
}

TEST(IncluiPortas, PrimeiraOmbreiraPendenteNoRascunho) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  incluirPortasJanelas(t.ctx);
  RespostaPortas r;
  // A line on any layer can be picked; the click at 1.1, 5.5 falls near the jamb on x 1, which
  // runs from y 4 to 6.
  EXPECT_TRUE(cliqueIncluiPortaJanela(t.ctx, t.campos, t.clique(1.1, 5.5), r));
  EXPECT_EQ(r.prompt, std::optional<std::string>("Informe o Fim da Janela"));
  // The picked line is copied into entry n+1 on the window layer and that index waits as the
  // pending jamb.
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 3);
  EXPECT_EQ(t.piso->linhas.n, 2);  // the scratch entry is not counted
  EXPECT_EQ(t.piso->linhas[3].x1, 1);
  EXPECT_EQ(t.piso->linhas[3].layer, kLayerJanela);
  EXPECT_EQ(t.piso->portasJanelas.n, 0);
  // The picked line is drawn at once, thickness 2, in the openings' colour.
  ASSERT_EQ(t.tela.tracos.size(), 1u);
  EXPECT_EQ(t.tela.tracos[0].cor, corPaleta(13));
  EXPECT_EQ(t.tela.tracos[0].espessura, 2);
  // Strokes are in screen coordinates, so the world x is mapped through the view.
  EXPECT_EQ(t.tela.tracos[0].x1, MundoParaTelaX(t.vista, 1));
}

TEST(IncluiPortas, SegundaOmbreiraFazAberturaEATerceiraReusaAPrimeira) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  t.jamba(4, 5, kLayerOutro);
  incluirPortasJanelas(t.ctx);
  ASSERT_TRUE(t.incluiEm(1.1, 5));
  t.campos.porta = true;
  // Door box on: the height is 2.1 and the second copy, at n+2, goes on the door layer.
  ASSERT_TRUE(t.incluiEm(2.1, 5));
  ASSERT_EQ(t.piso->portasJanelas.n, 1);
  EXPECT_EQ(t.abertura(1).viga, 1);
  EXPECT_EQ(t.abertura(1).posicaoBarra, 1);
  EXPECT_EQ(t.abertura(1).alturaAbertura, 2.1f);
  EXPECT_EQ(t.abertura(1).marca, 999);
  esperaPonto(t.abertura(1).p1, 1, 4.94);
  esperaPonto(t.abertura(1).p4, 2, 5.06);
  EXPECT_EQ(t.piso->linhas[5].layer, kLayerPorta);
  EXPECT_EQ(t.piso->linhas[4].layer, kLayerJanela);
  // The new opening drawn: the picked line, then its four sides.
  EXPECT_EQ(t.tela.tracos.size(), 2u + 4u);

  t.campos.porta = false;
  // After an opening the first jamb is still pending, so this click pairs x 1 with x 4 using the
  // window height.
  ASSERT_TRUE(t.incluiEm(3.9, 5));
  ASSERT_EQ(t.piso->portasJanelas.n, 2);
  esperaPonto(t.abertura(2).p1, 1, 4.94);
  esperaPonto(t.abertura(2).p3, 4, 4.94);
  EXPECT_EQ(t.abertura(2).alturaAbertura, 1.2f);
  EXPECT_EQ(t.piso->linhas.n, 3);
}

TEST(IncluiPortas, ParQueNaoEOmbreiraNadaCriaEPrimeiraFica) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.linha(3, 8, 4, 8, kLayerOutro);  // far from the beam
  t.jamba(5, 5, kLayerOutro);
  incluirPortasJanelas(t.ctx);
  ASSERT_TRUE(t.incluiEm(1, 5));
  // A line nowhere near a beam makes no opening and leaves the first jamb pending at entry 4.
  ASSERT_TRUE(t.incluiEm(3.5, 8.1));
  EXPECT_EQ(t.piso->portasJanelas.n, 0);
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 4);
  ASSERT_TRUE(t.incluiEm(5, 5));
  ASSERT_EQ(t.piso->portasJanelas.n, 1);
  esperaPonto(t.abertura(1).p3, 5, 4.94);
}

TEST(IncluiPortas, LimpaComandosEsqueceAPrimeira) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  incluirPortasJanelas(t.ctx);
  ASSERT_TRUE(t.incluiEm(1, 5));
  // Clearing the commands forgets the pending jamb, so the next pick starts over.
  LimpaComandos(t.comandos, t.nav);
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 0);
  t.comandos.modoIncluiPortaJanela = 1;
  ASSERT_TRUE(t.incluiEm(2, 5));  // a first jamb again
  EXPECT_EQ(t.piso->portasJanelas.n, 0);
}

TEST(IncluiPortas, SemCamadasDePortaOBotaoDizAAltura) {
  for (bool porta : {false, true}) {
    PortasTeste t;
    // With both layers at 0 the height follows the door box alone.
    t.piso->cabecalho.layerJanela = t.piso->cabecalho.layerPorta = 0;
    t.viga({{0, 5}, {8, 5}});
    t.jamba(1, 5, kLayerOutro);
    t.jamba(2, 5, kLayerOutro);
    t.campos.porta = porta;
    incluirPortasJanelas(t.ctx);
    ASSERT_TRUE(t.incluiEm(1, 5));
    ASSERT_TRUE(t.incluiEm(2, 5));
    ASSERT_EQ(t.piso->portasJanelas.n, 1);
    EXPECT_EQ(t.abertura(1).alturaAbertura, porta ? 2.1f : 1.2f);
  }
}

TEST(IncluiPortas, NuncaEscrevePassadoDaTabelaDeLinhas) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  auto& linhas = t.piso->linhas;
  for (int falta : {1, 0}) {
    SCOPED_TRACE(falta);
    // A pair of picks writes copies at n+1 and n+2, so picking is refused both with one free entry
    // and with none, and nothing is drawn.
    linhas.n = linhas.capacidade - falta;
    incluirPortasJanelas(t.ctx);
    EXPECT_FALSE(t.incluiEm(1, 5));
    EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 0);
    EXPECT_TRUE(contem(t.mensagens(), std::string(kTextoSemLugarOmbreiras)));
  }
  EXPECT_TRUE(t.tela.tracos.empty());
}

TEST(IncluiPortas, TabelaDeAberturasCheiaNadaCria) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  t.piso->portasJanelas.n = 199;
  // The table holds 199 entries, full as in the capture test above.
  for (int i = 1; i <= 199; ++i) t.piso->portasJanelas[i] = PortaJanela{{0, 0}, {0, 0}, {1, 0}, {1, 0}, 1, 1, 1.2f, 999};
  incluirPortasJanelas(t.ctx);
  ASSERT_TRUE(t.incluiEm(1, 5));
  ASSERT_TRUE(t.incluiEm(2, 5));
  EXPECT_EQ(t.piso->portasJanelas.n, 199);
  EXPECT_EQ(t.abertura(199).p1.x, 0);
  EXPECT_TRUE(contem(t.mensagens(), std::string(kTextoTabelaPortasCheia)));
  // The refused second pick keeps the first jamb pending and leaves slot 199 untouched.
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 3);
}

TEST(IncluiPortas, AlturaQueNaoENumeroNaSegundaNadaCria) {
  PortasTeste t;
  t.viga({{0, 5}, {8, 5}});
  t.jamba(1, 5, kLayerOutro);
  t.jamba(2, 5, kLayerOutro);
  incluirPortasJanelas(t.ctx);
  t.campos.alturaJanelas = ",,";
  ASSERT_TRUE(t.incluiEm(1, 5));  // the first jamb needs no height
  EXPECT_TRUE(t.mensagens().empty());
  // A bad height fails only when the opening is made, keeping the first jamb pending.
  t.incluiEm(2, 5);
  EXPECT_EQ(t.piso->portasJanelas.n, 0);
  EXPECT_TRUE(contem(t.mensagens(), std::string(kTextoAlturaJanelasNaoNumero)));
  EXPECT_EQ(t.comandos.escolhas.ombreiraPendente, 3);
}

// ---- Removal ----

TEST(RetiraPortas, BotaoLigaModo) {
  PortasTeste t;
  // Switching to removal clears the picking mode.
  t.comandos.modoIncluiPortaJanela = 1;
  const RespostaPortas r = retirarPortasJanelas(t.ctx);
  EXPECT_EQ(t.comandos.modoRetiraPortaJanela, 1);
  EXPECT_EQ(t.comandos.modoIncluiPortaJanela, 0);
  EXPECT_EQ(r.prompt, std::optional<std::string>("Selecione a Janela a Retirar."));
  EXPECT_TRUE(r.mostraNaoSalvo);
}

// Openings on a horizontal beam at y 5 (first face y 4.94) between x 1-2
// and x 10-11, and one on a vertical beam at x 15 (first face x 14.94).
struct RetiraCaso {
  const char* nome;
  double x, y;
  // Index of the opening expected to go.
  int retirada;  // 0: none
};

// A click 0.4 m above the horizontal first face (5.34 - 4.94) or left of the vertical one (14.94 -
// 14.54) removes; the same distance on the other side does not. Along the wall the nearer opening
// goes: from x 6.2 the gap is 3.8 to x 10 against 4.2 to x 2.
TEST(RetiraPortas, CliqueJuntoDaFace) {
  const RetiraCaso casos[] = {
      {"0,4 m acima da face horizontal", 1.5, 5.34, 1},
      {"0,4 m abaixo da face horizontal", 1.5, 4.54, 0},
      {"0,4 m a esquerda da face vertical", 14.54, 7.5, 3},
      {"0,4 m a direita da face vertical", 15.34, 7.5, 0},
      {"na mesma parede, junto da segunda", 10.5, 5.2, 2},
      {"na mesma parede, junto da primeira", 1.6, 5.2, 1},
      {"longe, na linha da parede", 6.2, 5.2, 2},  // nearer 10-11 than 1-2
      {"longe, na linha da parede, mais perto da primeira", 5.0, 5.2, 1},
  };
  for (const RetiraCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    PortasTeste t;
    t.viga({{0, 5}, {12, 5}});
    t.viga({{15, 0}, {15, 12}});
    for (double x : {1.0, 2.0, 10.0, 11.0}) t.jamba(x, 5, kLayerJanela);
    t.linha(14, 7, 16, 7, kLayerJanela);
    t.linha(14, 8, 16, 8, kLayerJanela);
    capturaPortasJanelas(t.ctx, t.campos);
    ASSERT_EQ(t.piso->portasJanelas.n, 3);
    esperaPonto(t.abertura(3).p1, 14.94, 7);
    t.obra.pisoNaoSalvo = 0;
    retirarPortasJanelas(t.ctx);
    RespostaPortas r;
    EXPECT_EQ(cliqueRetiraPortaJanela(t.ctx, t.clique(c.x, c.y), r), c.retirada != 0);
    EXPECT_EQ(r.redesenhar, c.retirada != 0);
    // Removal keeps the table size and the 999 mark but zeroes the slot's bar position, height and
    // points.
    EXPECT_EQ(t.piso->portasJanelas.n, 3);
    for (int i = 1; i <= 3; ++i) {
      const PortaJanela& pj = t.abertura(i);
      EXPECT_EQ(pj.presente(), i != c.retirada) << i;
      EXPECT_EQ(pj.marca, 999);
      if (i == c.retirada) {
        EXPECT_EQ(pj.posicaoBarra, 0);
        EXPECT_EQ(pj.alturaAbertura, 0);
        esperaPonto(pj.p4, 0, 0);
      }
    }
    // Any selected opening is cleared after the click.
    EXPECT_EQ(t.desenho.portaJanelaSelecionada, 0);
  }
}

// Two openings whose first faces lie the same distance from the click: the
// later one in the table goes.
TEST(RetiraPortas, EmpateFicaComAUltima) {
  PortasTeste t;
  t.viga({{0, 5}, {12, 5}});
  for (double x : {1.0, 2.0, 4.0, 5.0}) t.jamba(x, 5, kLayerJanela);
  capturaPortasJanelas(t.ctx, t.campos);
  ASSERT_EQ(t.piso->portasJanelas.n, 2);
  // x 3 lies 1 m from both openings, so the later one goes; the next click takes the first and the
  // third finds nothing left.
  EXPECT_TRUE(t.retiraEm(3, 5.2));
  EXPECT_TRUE(t.abertura(1).presente());
  EXPECT_FALSE(t.abertura(2).presente());
  EXPECT_TRUE(t.retiraEm(3, 5.2));
  EXPECT_FALSE(t.abertura(1).presente());
  EXPECT_FALSE(t.retiraEm(3, 5.2));
}

// ---- Heights file and docking ----

TEST(SalvaAlturas, GravaPortaJanelaPar) {
  struct Caso {
    CamposPortas campos;
    const char* bytes;  // nullptr: no file, a message
  };
  // The file holds the window height, then the door height, each with six decimals and a CRLF
  // ending; a bad field writes nothing and leaves one message.
  const Caso casos[] = {
      {{"1,20", "2,10", false}, "1.200000\r\n2.100000\r\n"},
      {{"0,9", "2", false}, "0.900000\r\n2.000000\r\n"},
      {{",,", "2,10", false}, nullptr},
      {{"1,20", "", false}, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.alturaJanelas + " " + c.campos.alturaPortas);
    RaizTemporaria raiz;
    raiz.criaPasta("obras/OB1");
    PortasTeste t;
    std::snprintf(t.obra.codigoObra, sizeof t.obra.codigoObra, "OB1");
    EXPECT_EQ(salvaAlturasPortas(t.ctx, c.campos), c.bytes != nullptr);
    if (c.bytes) {
      EXPECT_EQ(raiz.le("obras/OB1/PortaJanela.par"), c.bytes);
      EXPECT_TRUE(t.mensagens().empty());
    } else {
      EXPECT_EQ(raiz.le("obras/OB1/PortaJanela.par"), "");
      EXPECT_EQ(t.mensagens().size(), 1u);
    }
  }
}

TEST(SalvaAlturas, CodigoInvalidoNadaGrava) {
  RaizTemporaria raiz;
  PortasTeste t;
  // A work code of ".." is refused before anything is written.
  std::snprintf(t.obra.codigoObra, sizeof t.obra.codigoObra, "..");
  EXPECT_FALSE(salvaAlturasPortas(t.ctx, t.campos));
  EXPECT_TRUE(contem(t.mensagens(), std::string(kTextoCodigoObraInvalido)));
}

TEST(EncostaPainelPortas, QuatroBordas) {
  struct Caso {
    SetaPainel seta;
    Lugar esperado;
  };
  // Panel 220 x 150 on an 800 x 600 area: each arrow moves one coordinate to the edge (1, or area
  // minus panel size) and keeps the other.
  const Caso casos[] = {
      {SetaPainel::acima, {69, 1}},
      {SetaPainel::esquerda, {1, 400}},
      {SetaPainel::abaixo, {69, 600 - 150}},
      {SetaPainel::direita, {800 - 220, 400}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(encostaPainelPortas(c.seta, {69, 400}, 220, 150, 800, 600), c.esperado);
}

}  // namespace
