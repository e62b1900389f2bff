#pragma once
// The scale command on the drawing: its start (Image17, Button121), the two
// picks of a segment of known length, the scaling panel Panel8 ("Escolhe
// outro segmento", "Escalona A Arquitetura") and FiltroDecimal, the key
// filter of the fields that take metres. Each call returns what the window
// must change; messages go through the port.
#include <optional>
#include <string>
#include <string_view>

#include "editor/architecture/linhas_aux.h"
#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTextoJaHaPilaresEscala = " Já há Pilares Nesta Arquitetura.";
inline constexpr std::string_view kPromptPrimeiroPontoEscala =
    "Selecione o primeiro Ponto do segmento, com comprimento conhecido.";
inline constexpr std::string_view kPromptSegundoPontoEscala = "Selecione o segundo Ponto.";

// Panel8 and where it goes beside the second pick.
constexpr int kLarguraPainelEscala = 193;
constexpr int kAlturaPainelEscala = 113;
constexpr int kAfastamentoPainelEscala = 15;  // from the pressed pixel, right and down
constexpr int kRecuoXPainelEscala = 208;      // to the left of the pressed pixel when no room
constexpr int kRecuoYPainelEscala = 128;      // above it when no room
constexpr int kDistanciaTecladoEscala = 185;  // keypad left = panel left + 185

// The two picked points of the segment (Ponto indexes, 0 = none).
struct EstadoEscala {
  int ponto1 = 0, ponto2 = 0;
};

// What the window does after a call; unset optionals leave the control.
struct RespostaEscala {
  std::optional<std::string> prompt;
  bool redesenhar = false;
  bool redimensionaBitmaps = false;  // the view was refitted to the surface
  bool cursorPadrao = false;         // the surface's default cursor, view command ended
  bool mostraNaoSalvo = false;
  std::optional<bool> painel;   // Panel8
  std::optional<bool> teclado;  // Panel11
  std::optional<Lugar> lugarPainel;
  std::optional<Lugar> lugarTeclado;
  bool focoMedida = false;  // Edit15 takes the focus
};

// What the scale command works on. The window builds one per call.
struct ContextoEscala {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoEscala& escala;
  EstadoLinhasAux& linhasAux;  // pontosOrdenados: the scaling sorts the points
  Vista& vista;
  int larguraTela, alturaTela;  // drawing surface, pixels
  double razaoTela;             // of the initial view (resotela.par)
  Canvas& tela;                 // for the pick cross
  const CoresPapeis& cores;
  Porta& porta;
};

// Image17 / Button121: the pillar commands and the view command end. With
// pillars on the floor only " Já há Pilares Nesta Arquitetura."; otherwise
// modoEscala on, the scale points cleared, the floor counts as unsaved.
RespostaEscala iniciaEscala(ContextoEscala& ctx);

// The press while modoEscala is on: the nearest point of the whole table is
// marked and taken as the first point, else as the second (a further press
// replaces the second). Once a second point is held Panel8 shows beside the
// press, pulled back inside the surface, with the keypad and the focus on
// Edit15. An empty point table finds nothing: " Ponto não encontrado".
bool pressaoEscala(ContextoEscala& ctx, const Clique& clique, RespostaEscala& r);

// Button16 "Escolhe outro segmento": picking starts again.
RespostaEscala escolheOutroSegmento(ContextoEscala& ctx);

// Button17 "Escalona A Arquitetura": the architecture scaled so that the
// segment measures the length typed in Edit15 (decimal comma); the view is
// refitted, modoEscala ends, Panel8 and the keypad hide. A refusal (length
// not a number or not positive, points missing or at one place) leaves
// everything as it was.
bool escalonaDoPainel(ContextoEscala& ctx, std::string_view medida, RespostaEscala& r);

// ---- FiltroDecimal ----

// The key pressed in a field that takes metres.
enum class TeclaFiltro {
  caractere,   // a key that types a character
  retrocesso,  // Backspace
  apaga,       // Delete
  esquerda,    // left arrow
  direita,     // right arrow
  foco,        // Tab and Shift+Tab: they move the focus, never the text
  outra,       // any other key without a character
};

// Whether the key goes to the field holding texto (UTF-8): digits and one
// comma, at most 6 characters; Backspace, Delete and the two arrows always.
bool FiltroDecimal(std::string_view texto, TeclaFiltro tecla, char32_t caractere = 0);

// The fields that use the filter (objectNames).
inline constexpr std::string_view kCamposFiltroDecimal[] = {
    "Edit15", "Edit16", "Edit18", "Edit68", "Edit69", "Edit19", "Edit37", "Edit38", "Edit61", "Edit62"};
bool usaFiltroDecimal(std::string_view campo);
