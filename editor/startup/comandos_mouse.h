#pragma once
// Presses and releases on the drawing surface. A press serves the view
// commands; a release is routed to the commands that are on, in a fixed
// order. What each command does with a click is plugged in as a handler.
#include <functional>
#include <string_view>

#include "editor/startup/comandos.h"

struct Navegacao;
struct Vista;

enum class BotaoMouse { esquerdo, direito, meio };

// A click on the drawing: the world point (m) and the pixel it came from.
struct Clique {
  double x = 0, y = 0;
  double px = 0, py = 0;
};

// A command's handling of a click. Returns true when it completed normally
// (a refusal or a miss returns false). An empty handler does nothing.
using TratadorClique = std::function<bool(const Clique&)>;

// One handler per command and per right-button action. Each command's own
// code fills its slots; the dispatch below never changes.
struct TratadoresComandos {
  // Right button.
  TratadorClique criaViga;               // "Cria A Viga"
  TratadorClique confirmaInclusaoPilar;  // "Inclui Pilar neste Ponto"
  TratadorClique confirmaRetiradaPilar;  // "Sim" of "Confirma retirada Pilar"
  // modoAuxViga.
  TratadorClique direcaoViga;        // 2 "Direção da Viga"
  TratadorClique linhaAuxiliarViga;  // 1 "Linha Auxiliar"
  // The mode tests, in the order they run.
  TratadorClique escala;
  TratadorClique linhaAux;  // modoLinhaAux = 2
  TratadorClique incluiPilar;
  TratadorClique retiraPilar;
  TratadorClique alteraPilar;
  TratadorClique retiraLaje;
  TratadorClique incluiLaje;
  TratadorClique alteraLaje;
  TratadorClique alteraViga;
  TratadorClique retiraViga;
  TratadorClique retiraPortaJanela;
  TratadorClique incluiPortaJanela;
  TratadorClique ajustaDesenho;
  TratadorClique pontoBase;
  TratadorClique incluiViga;
};

// What the window knows at a release: which confirmation panels show and
// how many beam path points have been collected.
struct FatosSoltura {
  bool confirmacaoPilarVisivel = false;     // Panel7
  bool confirmacaoRetiradaVisivel = false;  // Panel6
  int nPontosViga = 0;
};

// Where a release went.
enum class DestinoSoltura {
  nenhum,        // middle button: the window's own pan
  ocupado,       // ignored while a beam is being created
  botaoDireito,  // the right-button cases (whatever they did)
  auxViga,       // the beam's auxiliary-line or direction pick
  navegacao,     // a view command has the surface
  comandos,      // the mode tests ran
};

// What a press asks of the window.
struct RespostaPressao {
  bool redesenhar = false;     // the view changed: full redraw
  bool terminouVista = false;  // the view command ended: default cursor
  bool mudaPrompt = false;     // a resumed pillar command shows its prompt
  std::string_view prompt;
};

// A press with the left or right button at a whole pixel: kept as the
// latest of the last two presses, then served to the view command that is
// on. When that command ends here, the suspended entity command resumes
// and the release of this press reaches no entity command. The middle
// button is the window's own pan and changes nothing here.
RespostaPressao pressaoSuperficie(EstadoComandos& estado, Navegacao& nav, Vista& vista,
                                  double passo, BotaoMouse botao, int px, int py);

// A release at pixel (px, py), in this order: a busy editor ignores it
// (the right button too); the right-button cases; the point in metres
// through the view; the beam's auxiliary picks; a view command keeps it;
// then every command that is on, in turn (the flags are read as each test
// is reached, so a handler may switch modes). The auxiliary-line pick and
// the pillar inclusion end the release when they complete normally.
DestinoSoltura soltaSuperficie(EstadoComandos& estado, Navegacao& nav, const Vista& vista,
                               const TratadoresComandos& tratadores, const FatosSoltura& fatos,
                               BotaoMouse botao, double px, double py);
