/*
 * Turns presses and releases on the drawing surface into calls. A press goes to view navigation;
 * when navigation ends there, the press sets marcaRetomada and fetches the prompt of the resumed
 * command. The next release reads and clears that mark, so a release that ends a view command goes
 * no further. Any other release passes the busy check, the right-button cases, the beam's
 * auxiliary picks and the navigation check, and only then does testaModos offer the click to each
 * mode that is on. The handlers come from TratadoresComandos, and their boolean result is used
 * only to cut two of the mode tests short.
 */
#include "editor/startup/comandos_mouse.h"

#include "editor/view/navegacao.h"
#include "editor/view/vista.h"

namespace {

// An empty std::function counts as a click not handled, so an unfilled slot behaves like a
// refusal.
bool executa(const TratadorClique& tratador, const Clique& clique) {
  return tratador ? tratador(clique) : false;
}

void soltaDireito(EstadoComandos& estado, Navegacao& nav, const TratadoresComandos& t,
                  const FatosSoltura& fatos, const Clique& clique) {
  // A beam is created only once at least two path points have been collected; with fewer points
  // the right click does nothing for the beam.
  if (estado.modoIncluiViga != 0 && fatos.nPontosViga >= 2) executa(t.criaViga, clique);
  if (estado.modoIncluiPilar != 0) {
    if (fatos.confirmacaoPilarVisivel) {
      executa(t.confirmaInclusaoPilar, clique);
    } else {
      // With no confirmation panel showing, the right click cancels: the collected picks are
      // cleared and navigation is ended through terminaNavegacao.
      estado.escolhas = {};
      terminaNavegacao(nav);
    }
  }
  if (estado.modoRetiraPilar != 0) {
    if (fatos.confirmacaoRetiradaVisivel) {
      executa(t.confirmaRetiradaPilar, clique);
    } else {
      estado.escolhas = {};
      terminaNavegacao(nav);
    }
  }
}

// The mode tests. Each flag is read when its test is reached.
void testaModos(const EstadoComandos& e, const TratadoresComandos& t, const Clique& c) {
  if (e.modoEscala != 0) executa(t.escala, c);
  // Only mode 2 of the auxiliary line takes the click, and when its handler returns true no later
  // mode sees this release.
  if (e.modoLinhaAux == 2 && executa(t.linhaAux, c)) return;
  if (e.modoIncluiPilar != 0 && executa(t.incluiPilar, c)) return;
  if (e.modoRetiraPilar != 0) executa(t.retiraPilar, c);
  if (e.modoAlteraPilar != 0) executa(t.alteraPilar, c);
  if (e.modoRetiraLaje != 0) executa(t.retiraLaje, c);
  if (e.modoIncluiLaje != 0) executa(t.incluiLaje, c);
  if (e.modoAlteraLaje != 0) executa(t.alteraLaje, c);
  if (e.modoAlteraViga != 0) executa(t.alteraViga, c);
  if (e.modoRetiraViga != 0) executa(t.retiraViga, c);
  if (e.modoRetiraPortaJanela != 0) executa(t.retiraPortaJanela, c);
  if (e.modoIncluiPortaJanela != 0) executa(t.incluiPortaJanela, c);
  if (e.modoAjustaDesenho > 0) executa(t.ajustaDesenho, c);
  if (e.modoPontoBase > 0) executa(t.pontoBase, c);
  if (e.modoIncluiViga != 0) executa(t.incluiViga, c);
}

}  // namespace

RespostaPressao pressaoSuperficie(EstadoComandos& estado, Navegacao& nav, Vista& vista,
                                  double passo, BotaoMouse botao, int px, int py) {
  RespostaPressao r;
  if (botao == BotaoMouse::meio) return r;
  // Cleared on every left or right press, so only a press that ends navigation leaves the mark set
  // for its release.
  estado.marcaRetomada = 0;
  const RespostaNavegacao n = pressaoNavegacao(vista, nav, passo, px, py);
  r.redesenhar = n.redesenhar;
  if (n.terminou) {
    r.terminouVista = true;
    estado.marcaRetomada = 1;
    r.prompt = retomaComando(estado);
    // The prompt is changed only when retomaComando gives a non-empty text.
    r.mudaPrompt = !r.prompt.empty();
  }
  return r;
}

DestinoSoltura soltaSuperficie(EstadoComandos& estado, Navegacao& nav, const Vista& vista,
                               const TratadoresComandos& tratadores, const FatosSoltura& fatos,
                               BotaoMouse botao, double px, double py) {
  if (botao == BotaoMouse::meio) return DestinoSoltura::nenhum;
  // Read before it is cleared: the mark left by the matching press sends this release to navegacao
  // even though navigation has already ended.
  const bool daVista = estado.marcaRetomada != 0;
  estado.marcaRetomada = 0;
  const Clique clique{TelaParaMundoX(vista, px), TelaParaMundoY(vista, py), px, py};
  // While a beam is being created every click is ignored, the right button's
  // too: a second "Cria A Viga" in the middle of the first would corrupt it.
  if (estado.ocupado != 0) return DestinoSoltura::ocupado;
  if (botao == BotaoMouse::direito) {
    soltaDireito(estado, nav, tratadores, fatos, clique);
    return DestinoSoltura::botaoDireito;
  }
  // Mode 2 is tested before mode 1; either one takes the release and skips the mode tests.
  if (estado.modoAuxViga == 2) {
    executa(tratadores.direcaoViga, clique);
    return DestinoSoltura::auxViga;
  }
  if (estado.modoAuxViga == 1) {
    executa(tratadores.linhaAuxiliarViga, clique);
    return DestinoSoltura::auxViga;
  }
  if (nav.estadoNavegacao != kNavegacaoNenhuma || daVista) return DestinoSoltura::navegacao;
  testaModos(estado, tratadores, clique);
  return DestinoSoltura::comandos;
}
