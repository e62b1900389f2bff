// Presses and releases on the drawing surface: the order of the release
// dispatch, the right-button cases, and the view commands taking presses.
#include "editor/startup/comandos_mouse.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/view/navegacao.h"
#include "editor/view/vista.h"

namespace {

// Handlers that write their name in a log and return what the test says
// (true unless told otherwise); an optional action runs first.
struct Gravador {
  // Holds the names of the handlers in the order the code under test called them, so a test can
  // compare the whole dispatch sequence with one vector.
  std::vector<std::string> log;
  // Holds each Clique a handler received, in step with `log`, so a test can check the metre and
  // pixel coordinates that reached a command.
  std::vector<Clique> cliques;
  // Sets a handler's return value by name; a name missing from the map answers true.
  std::map<std::string, bool> respostas;
  // Runs before the answer is looked up, so an action can change the command flags while the
  // release is being dispatched.
  std::map<std::string, std::function<void()>> acoes;

  // The lambda captures `this`, so the Gravador must outlive every handler it hands out; `nome` is
  // captured by value.
  TratadorClique tratador(const std::string& nome) {
    return [this, nome](const Clique& c) {
      log.push_back(nome);
      cliques.push_back(c);
      if (auto a = acoes.find(nome); a != acoes.end()) a->second();
      auto r = respostas.find(nome);
      return r == respostas.end() ? true : r->second;
    };
  }

  // Fills every handler slot. Tests that need an empty slot build a TratadoresComandos by hand
  // instead.
  TratadoresComandos todos() {
    TratadoresComandos t;
    t.criaViga = tratador("criaViga");
    t.confirmaInclusaoPilar = tratador("confirmaInclusaoPilar");
    t.confirmaRetiradaPilar = tratador("confirmaRetiradaPilar");
    t.direcaoViga = tratador("direcaoViga");
    t.linhaAuxiliarViga = tratador("linhaAuxiliarViga");
    t.escala = tratador("escala");
    t.linhaAux = tratador("linhaAux");
    t.incluiPilar = tratador("incluiPilar");
    t.retiraPilar = tratador("retiraPilar");
    t.alteraPilar = tratador("alteraPilar");
    t.retiraLaje = tratador("retiraLaje");
    t.incluiLaje = tratador("incluiLaje");
    t.alteraLaje = tratador("alteraLaje");
    t.alteraViga = tratador("alteraViga");
    t.retiraViga = tratador("retiraViga");
    t.retiraPortaJanela = tratador("retiraPortaJanela");
    t.incluiPortaJanela = tratador("incluiPortaJanela");
    t.ajustaDesenho = tratador("ajustaDesenho");
    t.pontoBase = tratador("pontoBase");
    t.incluiViga = tratador("incluiViga");
    return t;
  }
};

// 1000 x 500 pixels showing 20 x 10 m: 0.02 m a pixel.
Vista vistaTeste() {
  // With 0.02 m a pixel and y growing upward in metres, pixel (250, 100) maps to x = 250 × 0.02 =
  // 5 m and y = 10 − 100 × 0.02 = 8 m, as PontoEmMetrosPelaVista checks.
  Vista v;
  DefineTela(v, 1000, 500);
  DefineJanela(v, 0, 0, 20, 10);
  return v;
}

// Every mode of the tests on at once.
EstadoComandos todosOsModos() {
  // modoLinhaAux is 2 rather than 1, because CondicoesDeCadaTeste shows that 1 does not reach the
  // linhaAux handler.
  EstadoComandos e;
  e.modoEscala = 1;
  e.modoLinhaAux = 2;
  e.modoIncluiPilar = 1;
  e.modoRetiraPilar = 1;
  e.modoAlteraPilar = 1;
  e.modoRetiraLaje = 1;
  e.modoIncluiLaje = 1;
  e.modoAlteraLaje = 1;
  e.modoAlteraViga = 1;
  e.modoRetiraViga = 1;
  e.modoRetiraPortaJanela = 1;
  e.modoIncluiPortaJanela = 1;
  e.modoAjustaDesenho = 1;
  e.modoPontoBase = 1;
  e.modoIncluiViga = 1;
  return e;
}

// The order in which a left release tries the entity and drawing modes when all are on and none
// ends the release. The beam's own picks, criaViga and the confirmations go by other paths and are
// not in this list.
const std::vector<std::string> kOrdem = {"escala",        "linhaAux",          "incluiPilar",
                                         "retiraPilar",   "alteraPilar",       "retiraLaje",
                                         "incluiLaje",    "alteraLaje",        "alteraViga",
                                         "retiraViga",    "retiraPortaJanela", "incluiPortaJanela",
                                         "ajustaDesenho", "pontoBase",         "incluiViga"};

// Builds a fresh view and a fresh set of handlers on each call. The default pixel (100, 100) lies
// inside the 1000 × 500 screen.
DestinoSoltura solta(EstadoComandos& e, Navegacao& nav, Gravador& g, BotaoMouse botao,
                     const FatosSoltura& fatos = {}, double px = 100, double py = 100) {
  const Vista v = vistaTeste();
  return soltaSuperficie(e, nav, v, g.todos(), fatos, botao, px, py);
}

// linhaAux and incluiPilar are the only handlers whose true answer ends the release. With both
// answering false, every mode in kOrdem runs once, with no exclusion between them, and the release
// still goes to the commands.
TEST(SoltaSuperficie, ModosTestadosEmOrdemSemExclusao) {
  EstadoComandos e = todosOsModos();
  Navegacao nav;
  Gravador g;
  g.respostas = {{"linhaAux", false}, {"incluiPilar", false}};
  EXPECT_EQ(solta(e, nav, g, BotaoMouse::esquerdo), DestinoSoltura::comandos);
  EXPECT_EQ(g.log, kOrdem);
}

TEST(SoltaSuperficie, LinhaAuxEInclusaoDePilarEncerramQuandoCompletam) {
  struct Caso {
    std::map<std::string, bool> respostas;
    std::vector<std::string> esperado;
  };
  // With every handler answering true, the release stops after linhaAux, the second entry.
  const std::vector<std::string> ateLinhaAux(kOrdem.begin(), kOrdem.begin() + 2);
  // With linhaAux answering false, the release runs on to incluiPilar, the third entry, and stops
  // there.
  const std::vector<std::string> atePilar(kOrdem.begin(), kOrdem.begin() + 3);
  const Caso casos[] = {
      {{}, ateLinhaAux},
      {{{"linhaAux", false}}, atePilar},
      // Any other command completing does not end the release.
      {{{"linhaAux", false}, {"incluiPilar", false}, {"escala", true}, {"retiraPilar", true}},
       kOrdem},
  };
  // Each case starts from fresh state, because the answers differ between cases.
  for (const Caso& c : casos) {
    EstadoComandos e = todosOsModos();
    Navegacao nav;
    Gravador g;
    g.respostas = c.respostas;
    solta(e, nav, g, BotaoMouse::esquerdo);
    EXPECT_EQ(g.log, c.esperado);
  }
}

// Only the modes shown here are on. linhaAux at 1 and the two modes at −1 are skipped, so only
// beam inclusion's neighbour, slab inclusion, is called.
TEST(SoltaSuperficie, CondicoesDeCadaTeste) {
  EstadoComandos e;
  e.modoLinhaAux = 1;        // panel open, no pick pending
  e.modoAjustaDesenho = -1;  // only above 0 counts
  e.modoPontoBase = -1;
  e.modoIncluiLaje = 5;  // any other value than 0 is on
  Navegacao nav;
  Gravador g;
  solta(e, nav, g, BotaoMouse::esquerdo);
  EXPECT_EQ(g.log, std::vector<std::string>{"incluiLaje"});
}

// Each flag is read only when its test is reached, not at the start of the release. escala turns
// beam inclusion on, so that mode runs although it was off. incluiPilar clears pillar removal, so
// that mode is skipped.
TEST(SoltaSuperficie, FlagsLidasQuandoCadaTesteChega) {
  EstadoComandos e;
  e.modoEscala = 1;
  e.modoIncluiPilar = 1;
  e.modoRetiraPilar = 1;
  Navegacao nav;
  Gravador g;
  g.respostas = {{"incluiPilar", false}};
  // The scale handler turns beam inclusion on; the pillar one turns removal off.
  g.acoes["escala"] = [&] { e.modoIncluiViga = 1; };
  g.acoes["incluiPilar"] = [&] { e.modoRetiraPilar = 0; };
  solta(e, nav, g, BotaoMouse::esquerdo);
  EXPECT_EQ(g.log, (std::vector<std::string>{"escala", "incluiPilar", "incluiViga"}));
}

// linhaAux in mode 2 and pillar inclusion are on but have no handler. They log nothing and do not
// end the release, so beam inclusion is still reached.
TEST(SoltaSuperficie, TratadorVazioNaoFazNadaNemEncerra) {
  EstadoComandos e;
  e.modoLinhaAux = 2;
  e.modoIncluiPilar = 1;
  e.modoIncluiViga = 1;
  Navegacao nav;
  Gravador g;
  TratadoresComandos t;  // only beam inclusion is plugged in
  t.incluiViga = g.tratador("incluiViga");
  soltaSuperficie(e, nav, vistaTeste(), t, {}, BotaoMouse::esquerdo, 10, 10);
  EXPECT_EQ(g.log, std::vector<std::string>{"incluiViga"});
}

// Pixel (250, 100) gives (5, 8) m through vistaTeste's scale. The Clique also keeps the raw
// pixels.
TEST(SoltaSuperficie, PontoEmMetrosPelaVista) {
  EstadoComandos e;
  e.modoIncluiLaje = 1;
  Navegacao nav;
  Gravador g;
  solta(e, nav, g, BotaoMouse::esquerdo, {}, 250, 100);
  ASSERT_EQ(g.cliques.size(), 1u);
  EXPECT_DOUBLE_EQ(g.cliques[0].x, 5.0);
  EXPECT_DOUBLE_EQ(g.cliques[0].y, 8.0);
  EXPECT_EQ(g.cliques[0].px, 250);
  EXPECT_EQ(g.cliques[0].py, 100);
}

// ocupado is checked first and swallows the release. Next, modoAuxViga 2 calls direcaoViga and 1
// calls linhaAuxiliarViga, even when a view command is active. Only after these does an active
// view command take the release. In none of these cases does an entity mode run, although all are
// on.
TEST(SoltaSuperficie, OcupadoAuxVigaENavegacaoNessaOrdem) {
  struct Caso {
    const char* nome;
    int ocupado, auxViga, navegacao;
    DestinoSoltura destino;
    std::vector<std::string> log;
  };
  const Caso casos[] = {
      {"ocupado", 1, 2, kNavegacaoZoomJanela, DestinoSoltura::ocupado, {}},
      {"direcao da viga", 0, 2, kNavegacaoNenhuma, DestinoSoltura::auxViga, {"direcaoViga"}},
      {"linha auxiliar da viga",
       0,
       1,
       kNavegacaoNenhuma,
       DestinoSoltura::auxViga,
       {"linhaAuxiliarViga"}},
      // The beam's auxiliary picks come before the view command.
      {"aux antes da vista", 0, 1, kNavegacaoMove, DestinoSoltura::auxViga, {"linhaAuxiliarViga"}},
      {"janela de zoom", 0, 0, kNavegacaoZoomJanela, DestinoSoltura::navegacao, {}},
      {"move", 0, 0, kNavegacaoMove, DestinoSoltura::navegacao, {}},
      {"zoom no ponto", 0, 0, kNavegacaoZoomPonto, DestinoSoltura::navegacao, {}},
  };
  // SCOPED_TRACE tags each failure with the case name, because the loop shares one set of
  // assertions.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EstadoComandos e = todosOsModos();
    e.ocupado = c.ocupado;
    e.modoAuxViga = c.auxViga;
    Navegacao nav;
    nav.estadoNavegacao = c.navegacao;
    Gravador g;
    EXPECT_EQ(solta(e, nav, g, BotaoMouse::esquerdo), c.destino);
    EXPECT_EQ(g.log, c.log);
  }
}

// The FatosSoltura values are given by position: two flags and a count. For beam inclusion, a
// count of 2 calls criaViga and a count of 1 does nothing. For pillar inclusion, only the first
// flag confirms; for removal, only the second. An unconfirmed pillar case clears the picks and the
// view command. In every case the mode flag itself stays on.
TEST(SoltaSuperficie, BotaoDireito) {
  struct Caso {
    const char* nome;
    int EstadoComandos::*modo;
    FatosSoltura fatos;
    int ocupado;
    std::vector<std::string> log;
    bool limpaEscolhas;
  };
  const Caso casos[] = {
      {"viga com um ponto", &EstadoComandos::modoIncluiViga, {false, false, 1}, 0, {}, false},
      {"viga com dois pontos",
       &EstadoComandos::modoIncluiViga,
       {false, false, 2},
       0,
       {"criaViga"},
       false},
      {"viga durante a criacao", &EstadoComandos::modoIncluiViga, {false, false, 3}, 1, {}, false},
      {"pilar confirmado",
       &EstadoComandos::modoIncluiPilar,
       {true, false, 0},
       0,
       {"confirmaInclusaoPilar"},
       false},
      {"pilar sem confirmacao", &EstadoComandos::modoIncluiPilar, {false, true, 5}, 0, {}, true},
      {"retirada confirmada",
       &EstadoComandos::modoRetiraPilar,
       {false, true, 0},
       0,
       {"confirmaRetiradaPilar"},
       false},
      {"retirada sem confirmacao", &EstadoComandos::modoRetiraPilar, {true, false, 5}, 0, {}, true},
      {"outro comando", &EstadoComandos::modoIncluiLaje, {true, true, 5}, 0, {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EstadoComandos e;
    e.*c.modo = 1;
    e.ocupado = c.ocupado;
    // The picks are set to non-zero values so a clearing shows up: pontoAux2 goes from 4 to 0 and
    // mouseAux1.x from 1 to 0.
    e.escolhas = {3, 4, 2, 1, {1, 1}, {2, 2}};
    Navegacao nav;
    // A view command is active, yet the right release still goes to botaoDireito rather than to
    // navigation. Clearing resets it to kNavegacaoNenhuma.
    nav.estadoNavegacao = kNavegacaoMove;
    Gravador g;
    // When ocupado is set, the destination is ocupado and no handler runs, even with two or more
    // beam points.
    const DestinoSoltura d = solta(e, nav, g, BotaoMouse::direito, c.fatos);
    EXPECT_EQ(d, c.ocupado ? DestinoSoltura::ocupado : DestinoSoltura::botaoDireito);
    EXPECT_EQ(g.log, c.log);
    EXPECT_EQ(e.escolhas.pontoAux2, c.limpaEscolhas ? 0 : 4);
    EXPECT_EQ(e.escolhas.mouseAux1.x, c.limpaEscolhas ? 0 : 1);
    EXPECT_EQ(nav.estadoNavegacao, c.limpaEscolhas ? kNavegacaoNenhuma : kNavegacaoMove);
    EXPECT_EQ(e.*c.modo, 1);
  }
}

// Left and right presses shift the current press into the previous one. The middle-button press is
// not recorded, so the left press stays as the previous one.
TEST(PressaoSuperficie, GuardaAsDuasUltimasPressoes) {
  EstadoComandos e;
  Navegacao nav;
  Vista v = vistaTeste();
  pressaoSuperficie(e, nav, v, 10, BotaoMouse::esquerdo, 11, 12);
  pressaoSuperficie(e, nav, v, 10, BotaoMouse::direito, 21, 22);
  pressaoSuperficie(e, nav, v, 10, BotaoMouse::meio, 31, 32);  // the window's pan
  EXPECT_EQ(nav.xPressaoAnterior, 11);
  EXPECT_EQ(nav.yPressaoAnterior, 12);
  EXPECT_EQ(nav.xPressao, 21);
  EXPECT_EQ(nav.yPressao, 22);
}

// suspendeComando must come before the view command is armed. It clears beam inclusion and keeps
// it to be resumed.
TEST(PressaoSuperficie, JanelaDeZoomDevolveAInclusaoDeViga) {
  EstadoComandos e;
  e.modoIncluiViga = 1;
  Navegacao nav;
  Vista v = vistaTeste();
  Gravador g;
  const TratadoresComandos t = g.todos();

  suspendeComando(e);
  alternaZoomJanela(nav);
  EXPECT_EQ(e.modoIncluiViga, 0);

  // First corner: the release stays with the view command.
  RespostaPressao r = pressaoSuperficie(e, nav, v, 10, BotaoMouse::esquerdo, 100, 400);
  EXPECT_FALSE(r.redesenhar);
  EXPECT_FALSE(r.terminouVista);
  EXPECT_EQ(soltaSuperficie(e, nav, v, t, {}, BotaoMouse::esquerdo, 100, 400),
            DestinoSoltura::navegacao);

  // Second corner: the window zooms, the command comes back, but this
  // press's release is still the view command's.
  r = pressaoSuperficie(e, nav, v, 10, BotaoMouse::esquerdo, 600, 100);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.terminouVista);
  EXPECT_FALSE(r.mudaPrompt);
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_EQ(e.modoIncluiViga, 1);
  EXPECT_DOUBLE_EQ(v.xMinJanela, 2.0);
  EXPECT_DOUBLE_EQ(v.xMaxJanela, 12.0);
  EXPECT_EQ(soltaSuperficie(e, nav, v, t, {}, BotaoMouse::esquerdo, 600, 100),
            DestinoSoltura::navegacao);
  EXPECT_TRUE(g.log.empty());

  // The next click is the command's.
  pressaoSuperficie(e, nav, v, 10, BotaoMouse::esquerdo, 300, 200);
  EXPECT_EQ(soltaSuperficie(e, nav, v, t, {}, BotaoMouse::esquerdo, 300, 200),
            DestinoSoltura::comandos);
  EXPECT_EQ(g.log, std::vector<std::string>{"incluiViga"});
}

// A point zoom finishes on a single press. It resumes pillar alteration and hands back that
// command's prompt for display.
TEST(PressaoSuperficie, ZoomNoPontoDevolveOPilarComSeuPrompt) {
  EstadoComandos e;
  e.modoAlteraPilar = 1;
  Navegacao nav;
  Vista v = vistaTeste();
  suspendeComando(e);
  alternaZoomPonto(nav, +1);
  const RespostaPressao r = pressaoSuperficie(e, nav, v, 10, BotaoMouse::esquerdo, 500, 250);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.terminouVista);
  EXPECT_TRUE(r.mudaPrompt);
  EXPECT_EQ(r.prompt, " Selecione o Pilar a Alterar.");
  EXPECT_EQ(e.modoAlteraPilar, 1);
}

// The middle button pans the window. Its release goes nowhere, even with every mode on.
TEST(SoltaSuperficie, BotaoDoMeioNaoChegaAosComandos) {
  EstadoComandos e = todosOsModos();
  Navegacao nav;
  Gravador g;
  EXPECT_EQ(solta(e, nav, g, BotaoMouse::meio), DestinoSoltura::nenhum);
  EXPECT_TRUE(g.log.empty());
}

}  // namespace
