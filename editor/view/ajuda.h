#pragma once
// Help mode: the help tool (Image34) switches it on and off; while it is on,
// the pointer over a tool shows the bubble AjudaDeCampo beside it with four
// short lines, and the four view toggles and the background button only
// describe themselves in the prompt line when clicked.
#include <array>
#include <span>
#include <string_view>

struct EstadoAjuda {
  int modoAjuda = 0;  // 1 = help mode on
  int dicaAjuda = 1;  // 0 once the help tool's one-time hint was shown
};

// One row of the help table: the controls that share it, the control whose
// place (within its own panel) places the bubble, the horizontal offset and
// the four lines.
struct LinhaAjuda {
  std::array<std::string_view, 10> controles;  // unused entries empty
  std::string_view ancora;
  int dx;
  std::array<std::string_view, 4> linhas;
};

// The lines of blanks that clear a field of the bubble.
inline constexpr std::string_view kLinhaEmBranco = "                                             ";

// The bubble's size, its top-left offset from the anchor's top being -10.
inline constexpr int kLarguraBolha = 297, kAlturaBolha = 129, kDyBolha = -10;

inline constexpr std::string_view kPromptModoAjuda = "Aciona e Libera o modo ajuda, com detalhes dos botões.";
// The help tool's one-time hint, placed 70 px right of it.
inline constexpr int kDxDica = 70;
inline constexpr std::array<std::string_view, 4> kLinhasDica = {
    "Aciona o modo Ajuda. Leve o mouse ", "até o comando, para obter a informação.   ", kLinhaEmBranco,
    kLinhaEmBranco};

// The help table, one row per entry.
std::span<const LinhaAjuda> tabelaAjuda();

// The row of a control; nullptr when it has none.
const LinhaAjuda* ajudaDoControle(std::string_view nome);

// The pictures of beam entry that help mode shows so that their help can be read.
inline constexpr std::array<std::string_view, 5> kImagensEntradaViga = {"Image71", "Image72", "Image73",
                                                                        "Image74", "Image75"};

// Image34: help mode on (true) or off.
bool alternaAjuda(EstadoAjuda& estado);
// fechahelp: help mode off.
void fechaAjuda(EstadoAjuda& estado);
// Image34's pointer move: true when the one-time hint is to show now (help
// mode off and the hint not shown yet); it is then marked as shown.
bool mostraDicaAjuda(EstadoAjuda& estado);

// What a click on the view toggles (ilBt44, Button5, ilBt45, ilBt47) and on
// the background button (ColorButton1) writes in help mode instead of
// acting; empty for any other control.
std::string_view promptCliqueAjuda(std::string_view nome);
