/*
 * Clears, cancels, suspends and resumes the editor's command modes. Clearing rebuilds the state
 * from its defaults, carries over only the scale, drawing-adjust, base-point, auxiliary-beam, busy
 * and keypad fields, and ends the view command. Suspension and resumption pair through
 * EstadoComandos::suspenso.
 */
#include "editor/startup/comandos.h"

#include "editor/startup/porta.h"
#include "editor/view/navegacao.h"

PaineisOcultos LimpaComandos(EstadoComandos& estado, Navegacao& nav) {
  // Starting from a default state zeroes every other flag, the pending picks, the suspended
  // command and marcaRetomada in one step.
  EstadoComandos limpo;
  limpo.modoEscala = estado.modoEscala;
  limpo.modoAjustaDesenho = estado.modoAjustaDesenho;
  limpo.modoPontoBase = estado.modoPontoBase;
  limpo.modoAuxViga = estado.modoAuxViga;
  limpo.ocupado = estado.ocupado;
  limpo.tecladoAlvo = estado.tecladoAlvo;
  estado = limpo;
  terminaNavegacao(nav);
  return {true, true, true, true, true, true};
}

PaineisOcultos cancelaComandos(EstadoComandos& estado, Navegacao& nav, Porta& porta) {
  const PaineisOcultos paineis = LimpaComandos(estado, nav);
  porta.prompt(kPromptCancelado);
  return paineis;
}

void suspendeComando(EstadoComandos& estado) {
  struct Armado {
    int EstadoComandos::*modo;
    ComandoSuspenso comando;
  };
  static constexpr Armado kArmados[] = {
      {&EstadoComandos::modoIncluiPilar, ComandoSuspenso::incluiPilar},
      {&EstadoComandos::modoRetiraPilar, ComandoSuspenso::retiraPilar},
      {&EstadoComandos::modoAlteraPilar, ComandoSuspenso::alteraPilar},
      {&EstadoComandos::modoIncluiViga, ComandoSuspenso::incluiViga},
      {&EstadoComandos::modoAlteraViga, ComandoSuspenso::alteraViga},
      {&EstadoComandos::modoRetiraViga, ComandoSuspenso::retiraViga},
  };
  bool registrou = false;
  for (const Armado& a : kArmados) {
    if (estado.*a.modo == 0) continue;
    // Only the first armed flag in table order is recorded, so pillar inclusion wins over beam
    // inclusion. Every armed flag is still zeroed.
    if (!registrou) estado.suspenso = a.comando;
    registrou = true;
    estado.*a.modo = 0;
  }
}

std::string_view retomaComando(EstadoComandos& estado) {
  const ComandoSuspenso suspenso = estado.suspenso;
  estado.suspenso = ComandoSuspenso::nenhum;
  switch (suspenso) {
    case ComandoSuspenso::incluiViga:
      estado.modoIncluiViga = 1;
      return "";
    case ComandoSuspenso::incluiPilar:
      estado.modoIncluiPilar = 1;
      return " Selecione o Ponto Para Incluir o Pilar";
    case ComandoSuspenso::retiraPilar:
      estado.modoRetiraPilar = 1;
      return " Selecione o Pilar a Retirar.";
    case ComandoSuspenso::alteraPilar:
      estado.modoAlteraPilar = 1;
      return " Selecione o Pilar a Alterar.";
    // Beam alteration, beam removal and nenhum come here, and nothing is switched on.
    default:
      return "";
  }
}
