#pragma once
// The view commands driven by presses and pointer moves on the drawing
// surface: move, zoom at a point and zoom window. While one is on, presses
// reach no entity command; suspending and resuming the entity command is
// left to the caller, which knows the command flags.
#include <string_view>

#include "editor/view/vista.h"

class Canvas;
struct CoresPapeis;

constexpr int kNavegacaoNenhuma = 0;
constexpr int kNavegacaoMove = 1;
constexpr int kNavegacaoZoomPonto = 2;
constexpr int kNavegacaoZoomJanela = 3;

struct Navegacao {
  int estadoNavegacao = kNavegacaoNenhuma;
  int sinalZoom = 1;        // +1 zoom in, -1 zoom out (zoom at a point)
  int cantosJanela = 0;     // corners of the zoom window clicked: 0 or 1
  int xCanto = 0, yCanto = 0;  // the first corner, pixels
  int moveArmado = 0;       // 1 from a press until the drawing has moved one step
  // The last two presses on the surface, pixels: the current one and the one before.
  int xPressao = 0, yPressao = 0;
  int xPressaoAnterior = 0, yPressaoAnterior = 0;
};

// What a press or a pointer move asks of the caller.
struct RespostaNavegacao {
  bool redesenhar = false;  // the window changed: full redraw
  bool terminou = false;    // the view command ended: resume the suspended command
};

// The buttons that toggle a view command. Each returns the new prompt line
// (empty: the prompt is cleared).
std::string_view alternaZoomPonto(Navegacao& nav, int sinalZoom);  // ilBt44 (+1), Button5 (-1)
std::string_view alternaMove(Navegacao& nav);                       // ilBt45
std::string_view alternaZoomJanela(Navegacao& nav);                 // ilBt47
// Ends the view command (Image4, and after a zoom at a point or a window).
void terminaNavegacao(Navegacao& nav);

// Every press on the surface: keeps it as the current press, then serves the
// view command that is on.
RespostaNavegacao pressaoNavegacao(Vista& vista, Navegacao& nav, double passo, int px, int py);
// Every pointer move: the move steps while a press has armed them.
RespostaNavegacao movimentoNavegacao(Vista& vista, Navegacao& nav, double passo, int px, int py);

// Pointer feedback over the last redraw: guide lines (zoom at a point) or
// the rubber band (zoom window after the first corner), in the contrast
// colour. Returns false when there is nothing to draw.
bool desenhaGuias(Canvas& tela, const Vista& vista, const Navegacao& nav,
                  const CoresPapeis& cores, int px, int py);
