#pragma once
// Placing the architecture. AjustaDesenho moves it as a whole by a
// translation; the adjust command makes a pressed point the new origin; the
// base point command moves a picked point of the architecture to the
// coordinates the engineer types. Auxiliary lines and the structure stay.
// Each button and each press returns what the window must change.
#include <optional>
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct EstadoLinhasAux;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kPromptAjustaDesenho =
    " Selecione o Ponto a Esquerda e Abaixo do Arquitetônico";
inline constexpr std::string_view kPromptPontoBase =
    " Selecione um Ponto que saiba o Valor da Cota X e Y até estrema Esquerda ";
inline constexpr std::string_view kTextoPontoBaseXInvalido = " Ponto Base X não é um número.";
inline constexpr std::string_view kTextoPontoBaseYInvalido = " Ponto Base Y não é um número.";

// Height of Panel22 while it shows the base point rows.
constexpr int kAlturaPainelDxfPontoBase = 345;

// What the placement commands work on. The window builds one per call.
struct ContextoPosicionamento {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoLinhasAux& linhasAux;  // pontosOrdenados: a rebuilt point table is in entity order
  Vista& vista;
  int larguraTela, alturaTela;  // drawing surface, pixels
  double razaoTela;             // of the initial view (resotela.par)
  Canvas& tela;                 // for the pick cross
  const CoresPapeis& cores;
  Porta& porta;
};

// What the window does after a placement call. Unset optionals leave the
// control as it is.
struct RespostaPosicionamento {
  std::optional<std::string> prompt;
  bool redesenhar = false;
  bool redimensionaBitmaps = false;  // the view was refitted to the surface
  std::optional<bool> painelDxf;     // Panel22 shown / hidden
  int alturaPainelDxf = 0;           // new height of Panel22; 0 leaves it
  // The base point rows: Label95, Label96 with their captions and units,
  // Edit61, Edit62, Button122.
  std::optional<bool> linhasPontoBase;
  std::string xEscolhido, yEscolhido;  // new texts of Label95, Label96 when not empty
  PaineisOcultos ocultos;              // hidden by the clearing of the commands
  bool mostraNaoSalvo = false;         // the unsaved picture
  // After a move, the scale reference applied again: Edit15 is given this
  // text (emptied when the floor has an ESCALA layer without one).
  std::optional<std::string> textoEscala;
  bool escalonado = false;  // the scale reference scaled the drawing again
};

// Moves every line end, circle and arc centre, used polyline vertex and
// text point by (-dx, -dy); rebuilds the point table in entity order
// (pontosOrdenados 0); the extents follow, with xMin = yMin = 0; a scale
// reference on the ESCALA layer scales the drawing again (which sorts the
// points); the view is refitted; the drawing counts as loaded; the commands
// are cleared, modoAjustaDesenho and modoPontoBase too; Panel22 hidden and a
// redraw.
void AjustaDesenho(ContextoPosicionamento& ctx, double dx, double dy, RespostaPosicionamento& r);

// Button116 "Ajusta Desenho Acima e a Direita ": the next press becomes the
// origin. Nothing without a drawing.
RespostaPosicionamento botaoAjustaDesenho(EstadoComandos& comandos, const ObraAtiva& obra);
// The press while modoAjustaDesenho is on: the pressed point itself (not a
// snapped point) becomes the origin.
bool pressaoAjustaDesenho(ContextoPosicionamento& ctx, const Clique& clique,
                          RespostaPosicionamento& r);

// Button120 "Informe o Ponto Base deste Piso": nothing without a drawing;
// refused while the architecture is not scaled; else modoPontoBase on,
// Panel22 hidden with the height it will have when the pick shows it.
RespostaPosicionamento botaoPontoBase(EstadoComandos& comandos, const ObraAtiva& obra,
                                      const Piso& piso, Porta& porta);
// The press while modoPontoBase is on: the nearest point of the whole table
// is picked and marked; its coordinates go to xPontoEscolhido,
// yPontoEscolhido and to Label95, Label96 ("%.3lf"); the base point rows and
// Panel22 are shown. Each further press picks again. An empty table finds
// nothing: " Ponto não encontrado".
bool pressaoPontoBase(ContextoPosicionamento& ctx, const Clique& clique, RespostaPosicionamento& r);
// Button122 "Confirma o Ponto Base": X from Edit62, Y from Edit61 (decimal
// comma). The picked point is moved to (X, Y), pontoBaseInformado = 1, the
// floor counts as unsaved. A field that holds no number is told and nothing
// changes.
bool confirmaPontoBase(ContextoPosicionamento& ctx, std::string_view textoX,
                       std::string_view textoY, RespostaPosicionamento& r);
