// The command flags: clearing them, the cancel picture, and the suspension
// of an entity command by a view command.
#include "editor/startup/comandos.h"

#include <gtest/gtest.h>

#include "editor/view/navegacao.h"
#include "support/test_support.h"

namespace {

// A pointer to member lets one loop set and check every command flag of EstadoComandos.
struct Flag {
  const char* nome;
  int EstadoComandos::*membro;
  bool mantida;  // kept by LimpaComandos
};

// Five flags are kept by LimpaComandos: modoEscala, modoAjustaDesenho, modoPontoBase, modoAuxViga
// and ocupado. tudoLigado numbers the entries 1 to 17 in this order, so modoEscala, the seventh,
// holds 7.
const Flag kFlags[] = {
    {"modoIncluiPilar", &EstadoComandos::modoIncluiPilar, false},
    {"modoRetiraPilar", &EstadoComandos::modoRetiraPilar, false},
    {"modoAlteraPilar", &EstadoComandos::modoAlteraPilar, false},
    {"modoIncluiViga", &EstadoComandos::modoIncluiViga, false},
    {"modoRetiraViga", &EstadoComandos::modoRetiraViga, false},
    {"modoAlteraViga", &EstadoComandos::modoAlteraViga, false},
    {"modoEscala", &EstadoComandos::modoEscala, true},
    {"modoLinhaAux", &EstadoComandos::modoLinhaAux, false},
    {"modoIncluiLaje", &EstadoComandos::modoIncluiLaje, false},
    {"modoAlteraLaje", &EstadoComandos::modoAlteraLaje, false},
    {"modoRetiraLaje", &EstadoComandos::modoRetiraLaje, false},
    {"modoIncluiPortaJanela", &EstadoComandos::modoIncluiPortaJanela, false},
    {"modoRetiraPortaJanela", &EstadoComandos::modoRetiraPortaJanela, false},
    {"modoAjustaDesenho", &EstadoComandos::modoAjustaDesenho, true},
    {"modoPontoBase", &EstadoComandos::modoPontoBase, true},
    {"modoAuxViga", &EstadoComandos::modoAuxViga, true},
    {"ocupado", &EstadoComandos::ocupado, true},
};

// Every flag on (each with its own value), picks pending, a zoom window
// half drawn and a suspended command.
EstadoComandos tudoLigado(Navegacao& nav) {
  // Each flag gets a distinct value, so a kept flag must hold its own number and not just any
  // non-zero value.
  EstadoComandos e;
  int valor = 1;
  for (const Flag& f : kFlags) e.*f.membro = valor++;
  e.escolhas = {7, 8, 3, 2, {1.5, 2.5}, {3.5, 4.5}};
  e.tecladoAlvo = 4;
  e.suspenso = ComandoSuspenso::incluiPilar;
  e.marcaRetomada = 1;
  // Arming the zoom window and setting one corner stands for a window half drawn, which the
  // clearing must drop.
  alternaZoomJanela(nav);
  nav.cantosJanela = 1;
  return e;
}

// Besides the flags, the clearing resets the view command, the picks and the suspended command. It
// also reports all five panels as hidden.
TEST(LimpaComandos, MantemExatamenteAsCincoFlags) {
  Navegacao nav;
  EstadoComandos e = tudoLigado(nav);
  const PaineisOcultos p = LimpaComandos(e, nav);

  int valor = 1;
  for (const Flag& f : kFlags) {
    SCOPED_TRACE(f.nome);
    EXPECT_EQ(e.*f.membro, f.mantida ? valor : 0);
    ++valor;
  }
  EXPECT_EQ(nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_EQ(nav.cantosJanela, 0);
  EXPECT_EQ(e.escolhas.pontoAux1, 0);
  EXPECT_EQ(e.escolhas.pontoAux2, 0);
  EXPECT_EQ(e.escolhas.pontoContorno, 0);
  EXPECT_EQ(e.escolhas.nPontosEscolhidos, 0);
  EXPECT_EQ(e.escolhas.mouseAux1.x, 0);
  EXPECT_EQ(e.escolhas.mouseAux2.y, 0);
  // A command suspended before the clearing does not come back later.
  EXPECT_EQ(e.suspenso, ComandoSuspenso::nenhum);
  EXPECT_EQ(e.marcaRetomada, 0);
  EXPECT_TRUE(p.linhasAux && p.pilares && p.teclado && p.vigas && p.lajes);
}

TEST(LimpaComandos, CancelamentoTambemApagaOPrompt) {
  Navegacao nav;
  EstadoComandos e = tudoLigado(nav);
  PortaGravadora porta;
  // cancelaComandos clears as LimpaComandos does, and also writes one prompt of blanks to the
  // port.
  const PaineisOcultos p = cancelaComandos(e, nav, porta);
  EXPECT_EQ(e.modoIncluiPilar, 0);
  EXPECT_EQ(e.modoEscala, 7);
  EXPECT_TRUE(p.teclado);
  ASSERT_EQ(porta.registro.size(), 1u);
  EXPECT_EQ(porta.registro[0], "prompt \"         \"");
}

struct CasoSuspensao {
  int EstadoComandos::*modo;
  bool retomado;
  const char* prompt;
};

// Only pillar inclusion, removal and alteration and beam inclusion are resumed; pillar commands
// return their prompt. Beam alteration and removal are cleared by the suspension but not brought
// back. Slab inclusion is untouched.
TEST(SuspensaoComando, VistaSuspendeERetomaOComandoArmado) {
  const CasoSuspensao casos[] = {
      {&EstadoComandos::modoIncluiPilar, true, " Selecione o Ponto Para Incluir o Pilar"},
      {&EstadoComandos::modoRetiraPilar, true, " Selecione o Pilar a Retirar."},
      {&EstadoComandos::modoAlteraPilar, true, " Selecione o Pilar a Alterar."},
      {&EstadoComandos::modoIncluiViga, true, ""},
      {&EstadoComandos::modoAlteraViga, false, ""},
      {&EstadoComandos::modoRetiraViga, false, ""},
  };
  for (const CasoSuspensao& c : casos) {
    EstadoComandos e;
    e.*c.modo = 1;
    e.modoIncluiLaje = 1;  // not an entity command a view command suspends
    suspendeComando(e);
    EXPECT_EQ(e.*c.modo, 0);
    EXPECT_EQ(e.modoIncluiLaje, 1);
    EXPECT_EQ(retomaComando(e), c.prompt);
    EXPECT_EQ(e.*c.modo, c.retomado ? 1 : 0);
    // Given back once only.
    e.*c.modo = 0;
    EXPECT_EQ(retomaComando(e), "");
    EXPECT_EQ(e.*c.modo, 0);
  }
}

// A second suspension with nothing armed keeps the command stored by the first.
TEST(SuspensaoComando, TrocarDeComandoDeVistaNaoPerdeOSuspenso) {
  EstadoComandos e;
  e.modoRetiraPilar = 1;
  suspendeComando(e);  // Move
  suspendeComando(e);  // then Z Janela: nothing armed now
  EXPECT_EQ(retomaComando(e), " Selecione o Pilar a Retirar.");
  EXPECT_EQ(e.modoRetiraPilar, 1);
}

}  // namespace
