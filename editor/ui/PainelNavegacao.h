#pragma once
// Panel3, the second tool strip at the left edge of the drawing: the view
// buttons ("+", "-", " Zoom +", "Zoom - ", "Z Janela", "Move", "#") and the
// beam-entry mode pictures (Image71..Image75, used by the beam commands).
// It shows while the pointer is within 33 pixels of the drawing's left edge.
#include <QFrame>

class QPushButton;

class PainelNavegacao : public QFrame {
  Q_OBJECT

 public:
  explicit PainelNavegacao(QWidget* pai);
  QPushButton* botao(const char* nome) const;
  // The pressed look of the three toggles, by navigation state (0 none,
  // 1 move, 2 zoom at a point, 3 zoom window).
  void mostraEstado(int estadoNavegacao);

  static constexpr int kLargura = 74;
  // The toggle of a view command by its number (44, 5, 45, 47).
  static constexpr const char* nomeAlterna(int botao) {
    return botao == 44 ? "ilBt44" : botao == 5 ? "Button5" : botao == 45 ? "ilBt45" : "ilBt47";
  }
};
