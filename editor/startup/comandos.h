#pragma once
// The command modes of the editor: one integer flag per command (0 = off),
// the picks a command keeps between clicks, the keypad target, and the
// clearing of the commands. The view command state (estadoNavegacao) lives
// in Navegacao; the functions that touch it take it alongside.
#include <string_view>

#include "editor/model/piso.h"

struct Navegacao;
class Porta;

// Picks a command keeps between two clicks; clearing the commands zeroes them.
struct EscolhasPendentes {
  int pontoAux1 = 0;      // Ponto index of the first pick; 999999 = the pressed positions
  int pontoAux2 = 0;      // latest pick (also the picked point or pillar of pillar entry)
  int pontoContorno = 0;  // outline point 1..8 of a picked pillar; 0 = none
  int nPontosEscolhidos = 0;
  XY mouseAux1{0, 0};  // pressed positions, m; x = 0 means none
  XY mouseAux2{0, 0};
  // Pillar entry: the first point when the pillar is turned by a second
  // one (Ponto index, 0 = none) and its position, which stays right when
  // a new auxiliary line re-sorts the point table.
  int pontoDirecao = 0;
  XY posicaoDirecao{0, 0};
  // Picking of openings: the line table's scratch entry that holds the
  // pending first jamb (the entry after the last line); 0 = none.
  int ombreiraPendente = 0;
};

// Entity commands a view command suspends while it runs.
enum class ComandoSuspenso {
  nenhum,
  incluiPilar,
  retiraPilar,
  alteraPilar,
  incluiViga,
  alteraViga,
  retiraViga,
};

struct EstadoComandos {
  int modoIncluiPilar = 0;
  int modoRetiraPilar = 0;
  int modoAlteraPilar = 0;
  int modoIncluiViga = 0;
  int modoRetiraViga = 0;
  int modoAlteraViga = 0;
  int modoEscala = 0;
  int modoLinhaAux = 0;  // 1 panel open, 2 the next press picks a point
  int modoIncluiLaje = 0;
  int modoAlteraLaje = 0;
  int modoRetiraLaje = 0;
  int modoIncluiPortaJanela = 0;
  int modoRetiraPortaJanela = 0;
  int modoAjustaDesenho = 0;
  int modoPontoBase = 0;
  int modoAuxViga = 0;  // 1 auxiliary line, 2 direction of the beam
  int ocupado = 0;      // a beam is being created: clicks on the drawing are ignored

  EscolhasPendentes escolhas;
  int tecladoAlvo = 0;  // field the keypad types into (teclado.h); 0 = none

  // The entity command a view command suspended, given back when it ends.
  ComandoSuspenso suspenso = ComandoSuspenso::nenhum;
  // 1 from a press that ended a view command until its release: that
  // release belongs to the view command and reaches no entity command.
  int marcaRetomada = 0;
};

// Panels the window hides when the commands are cleared. Plain data, so
// the window applies it and the tests read it.
struct PaineisOcultos {
  bool linhasAux = false;  // Panel9
  bool pilares = false;    // Panel4
  bool teclado = false;    // Panel11
  bool vigas = false;      // Panel12
  bool lajes = false;      // Panel14
  bool vinculos = false;   // Panel24
};

// The prompt line after the cancel picture: nine blanks.
inline constexpr std::string_view kPromptCancelado = "         ";

// Every command flag off except modoEscala, modoAjustaDesenho,
// modoPontoBase, modoAuxViga and ocupado; the view command off; the
// pending picks zeroed; a suspended command forgotten.
PaineisOcultos LimpaComandos(EstadoComandos& estado, Navegacao& nav);
// The cancel picture (Image98): LimpaComandos and the prompt blanked.
PaineisOcultos cancelaComandos(EstadoComandos& estado, Navegacao& nav, Porta& porta);

// A view button was pressed: the armed entity command (pillar or beam
// inclusion, removal or alteration) is recorded and switched off, so that
// presses reach only the view command. With none armed the earlier record
// stays, so going from one view command to another loses nothing.
void suspendeComando(EstadoComandos& estado);
// A view command ended: beam inclusion and the three pillar commands are
// switched on again when they were suspended; beam alteration and removal
// are not. Returns the prompt of a resumed pillar command, else empty (the
// prompt is left as it is).
std::string_view retomaComando(EstadoComandos& estado);
