#pragma once
// Auxiliary construction lines (Panel9): the panel's buttons, its press on
// the drawing, the line generator, the crossing points the new lines make
// with the architecture, and plain architecture lines typed or picked. Each
// button and press returns what the window must change; messages go
// through the port. Nothing is added to a table that has no room for it:
// the whole generation is refused and the editor and the floor stay as
// they were.
#include <optional>
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"
#include "editor/startup/selecao.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct EstadoDesenho;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTituloLinhasAux = " Crítica Geração de Linhas Auxiliares ";
inline constexpr std::string_view kTextoPontosIguais = " Foi selecionado dois pontos iguais";
inline constexpr std::string_view kTextoMesmoX = " Dois Pontos com a mesma Ordenada X.";
inline constexpr std::string_view kTextoMesmoY = " Dois Pontos com a mesma Ordenada Y.";
inline constexpr std::string_view kTextoValorZero = " Volor de X ou de Y iguais a 0.";
inline constexpr std::string_view kTextoMesmaOrdenada = " Pontos com mesma Ordenada X ou Y.";
inline constexpr std::string_view kTextoX1Invalido = " X1 (m) não é um número.";
inline constexpr std::string_view kTextoY1Invalido = " Y1 (m) não é um número.";
inline constexpr std::string_view kTextoX2Invalido = " X2 (m) não é um número.";
inline constexpr std::string_view kTextoY2Invalido = " Y2 (m) não é um número.";
inline constexpr std::string_view kTextoLinhasCheias =
    " Tabela de linhas cheia (15001 linhas): a operação não foi feita.";
inline constexpr std::string_view kPromptCriaLinhas = "Cria Linhas auxiliares.";
inline constexpr std::string_view kPromptUmPonto =
    " Selecione o Ponto para traçar a Linha Auxiliar";
inline constexpr std::string_view kPromptSegundoPonto =
    " Informe o segundo Ponto da Linha Auxiliar.";
inline constexpr std::string_view kPromptLinhaGerada = "Linha Gerada entre os dois Pontos";
inline constexpr std::string_view kPromptContinueViga = "Continue informando a viga.";

// pontoAux1 / pontoAux2: take the pressed positions instead of a point.
constexpr int kPosicoesMouse = 999999;

// Panel9: its size, where the tool opens it, and the keypad beside it.
constexpr int kLarguraPainelLinhasAux = 249;
constexpr int kAlturaPainelLinhasAux = 241;
constexpr int kEsquerdaPainelLinhasAux = 40;
constexpr int kTopoPainelLinhasAux = 494;
constexpr int kDistanciaTecladoLinhasAux = 201;  // keypad left = panel left + 201

// Working values kept while the floor is open (not saved).
struct EstadoLinhasAux {
  int auxAntes = 0;         // nLinhasAux before the latest generation
  int pontosOrdenados = 0;  // 1 while the point table is known to be in ascending x
};

// Sorts the point table by x unless it is known to be sorted already: the
// windowed point search needs it. A table rebuilt by a move of the drawing
// or read from a file is in entity order.
void garantePontosOrdenados(Piso& piso, EstadoLinhasAux& aux);

// What the panel's controls hold; the window reads them before each call.
struct CamposLinhasAux {
  bool horizontal = true;      // AuxiHorizontal
  bool vertical = true;        // AuxiVertical
  bool usaMouse = false;       // UsaMouse
  bool geraNoDxf = false;      // geralinhanodxf
  std::string x1, y1, x2, y2;  // Edit16, Edit18, Edit68, Edit69
};

struct Lugar {
  int x = 0, y = 0;  // left, top, pixels
  bool operator==(const Lugar&) const = default;
};

// What the window does after a call: first it hides the panels in ocultos
// (the clearing of the commands), then applies each field that is set.
struct RespostaLinhasAux {
  std::optional<std::string> prompt;
  bool redesenhar = false;
  bool cursorPadrao = false;  // the drawing surface's default cursor
  PaineisOcultos ocultos;
  std::optional<bool> painel;   // Panel9 shown / hidden
  std::optional<bool> teclado;  // Panel11
  std::optional<Lugar> lugarPainel;
  std::optional<Lugar> lugarTeclado;
  std::optional<bool> botaoUmPonto;       // Button18 "Seleciona Um Ponto"
  std::optional<bool> botaoSegundoPonto;  // Button19 "Seleciona segundo Ponto"
  std::optional<bool> camposXY;           // Edit16, Edit18 and their labels
  std::optional<bool> geraNoDxf;          // geralinhanodxf shown
  std::optional<bool> geraNoDxfMarcado;   // geralinhanodxf ticked
  std::optional<bool> usaMouse;           // UsaMouse shown
  std::optional<std::string> x1, y1, x2, y2;  // new texts of Edit16, Edit18, Edit68, Edit69
  // A pillar outline point picked during beam entry: the pair (pillar,
  // outline point) that beam entry appends to its references; 0 none.
  int pilarReferencia = 0, pontoReferencia = 0;
};

// What the commands of this panel work on. The window builds one per call.
struct ContextoLinhasAux {
  Piso& piso;
  ObraAtiva& obra;  // a change of the tables marks the floor unsaved
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoLinhasAux& aux;
  EstadoDesenho& desenho;  // beam entry's collecting state and snap source
  Canvas& tela;            // marks and new lines are drawn straight onto it
  const Vista& vista;
  const CoresPapeis& cores;
  Porta& porta;
};

// ---- The panel's controls ----

// Image42: clears the commands, modoLinhaAux 1, shows Panel9 at (40, 494).
RespostaLinhasAux abreLinhasAux(ContextoLinhasAux& ctx);
// Button18 "Seleciona Um Ponto": clears the commands, the next press picks.
RespostaLinhasAux selecionaUmPonto(ContextoLinhasAux& ctx);
// Button19 "Seleciona segundo Ponto": the latest pick becomes the first point.
RespostaLinhasAux selecionaSegundoPonto(ContextoLinhasAux& ctx);
// A click on UsaMouse or on geralinhanodxf: the pressed positions are forgotten.
void clicaOpcaoMouse(EstadoComandos& comandos);
// Button20 "Gera A Linha": the two-point, one-point or typed route, each
// with its refusals. True when something was generated.
bool geraALinha(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, RespostaLinhasAux& r);
// Button140 "DXF": the typed architecture line (X1, Y1)-(X2, Y2) of the four
// fields (empty counts as 0); nothing when all four are 0.
bool geraLinhaDxf(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, RespostaLinhasAux& r);
// Button8 "Fim": the end step.
RespostaLinhasAux fimLinhasAux(ContextoLinhasAux& ctx);
// Button21 "Limpa linhas auxiliares": every auxiliary line gone, redraw.
RespostaLinhasAux limpaLinhasAux(ContextoLinhasAux& ctx);

// The four small arrows move Panel9 to an edge of the drawing surface.
// Image103, Image102, Image104, Image94.
enum class SetaPainel { acima, esquerda, direita, abaixo };
Lugar movePainelLinhasAux(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                          int larguraTela, int alturaTela);

// ---- The press while modoLinhaAux is 2 ----

// With UsaMouse the pressed position itself (first, then second); during
// beam entry with the pillar source, a pillar outline point; otherwise the
// nearest point of the x-sorted table. True when a pick was taken (the
// release then ends there). Marks are drawn straight onto the surface.
bool pressaoLinhaAux(ContextoLinhasAux& ctx, const CamposLinhasAux& campos, const Clique& clique,
                     RespostaLinhasAux& r);

// ---- Operations other commands run ----

struct OpcoesGeracao {
  bool horizontal = true, vertical = true;  // AuxiHorizontal, AuxiVertical
  double x = 0, y = 0;                      // typed X and Y (Edit16, Edit18)
};

// One line through two picks (the exact segment while pillar entry is on,
// else across the drawing's height), or the vertical and/or horizontal
// line through one pick or the typed point; then their crossing points.
// Refused, with nothing changed, when the lines or their crossing points
// do not fit their tables, or when the two points give no line.
bool GeraLinhasAuxiliares(ContextoLinhasAux& ctx, const OpcoesGeracao& opcoes,
                          RespostaLinhasAux& r);

// For each auxiliary line after auxAntes: drawn, and its crossings appended
// to the point table (kind 11 with the other auxiliary lines while
// modoAuxViga is 1 or 2, else kind 6 with the lines and kind 7 with the
// polyline sides); then the end step, and outside beam entry the panel's
// continuation. Refused (a message, nothing appended, nothing drawn) when
// the crossings would pass the point table's limit; a caller that added
// lines first removes them then.
bool GeraPontosIntersecao(ContextoLinhasAux& ctx, RespostaLinhasAux& r);

// The number of crossing points GeraPontosIntersecao would append.
int contaPontosIntersecao(const Piso& piso, int modoAuxViga, int auxAntes);

// The end step: the point table sorted by x once; outside pillar and beam
// entry, Panel9 and the keypad hidden and the commands cleared.
void passoFinalLinhasAux(ContextoLinhasAux& ctx, RespostaLinhasAux& r);
