/*
 * Keeps help mode's state in EstadoAjuda and looks up a control's row in the help table or its
 * click prompt.
 */
#include "editor/view/ajuda.h"

#include <algorithm>

const LinhaAjuda* ajudaDoControle(std::string_view nome) {
  // An empty name is refused because the unused entries of every row are empty and would match it.
  if (nome.empty()) return nullptr;
  for (const LinhaAjuda& l : tabelaAjuda())
    if (std::find(l.controles.begin(), l.controles.end(), nome) != l.controles.end()) return &l;
  return nullptr;
}

bool alternaAjuda(EstadoAjuda& estado) {
  // Moves 0 to 1 and any value of 1 or more back to 0.
  estado.modoAjuda = estado.modoAjuda + 1 > 1 ? 0 : estado.modoAjuda + 1;
  return estado.modoAjuda == 1;
}

void fechaAjuda(EstadoAjuda& estado) { estado.modoAjuda = 0; }

bool mostraDicaAjuda(EstadoAjuda& estado) {
  if (estado.modoAjuda != 0 || estado.dicaAjuda != 1) return false;
  // Clearing dicaAjuda makes the hint show only once.
  estado.dicaAjuda = 0;
  return true;
}

std::string_view promptCliqueAjuda(std::string_view nome) {
  struct Clique {
    std::string_view controle, prompt;
  };
  static constexpr Clique kCliques[] = {
      {"ilBt44", "Aumenta o Desenho na tela."},
      {"Button5", "Diminui o Desenho na tela."},
      {"ilBt45", "Move o Desenho na tela."},
      {"ilBt47", "Seleciona uma Janela no Desenho para vizualisar."},
      {"ColorButton1", "Altera a côr do Fundo de branco para preto e vice-versa."},
  };
  for (const Clique& c : kCliques)
    if (c.controle == nome) return c.prompt;
  return {};
}
