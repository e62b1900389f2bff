#pragma once
// Panel1, the main tool strip at the left of the window: the tool pictures
// of every command (those of later commands do nothing yet), the save
// picture and the saved/unsaved pair, the background toggle, the view
// pictures that have no strip of their own, the calculation model toggle,
// the floor "+" and "-", "Ajuda" and "Fim".
#include <QFrame>

class ImagemBotao;
class QPushButton;

class BarraFerramentas : public QFrame {
  Q_OBJECT

 public:
  explicit BarraFerramentas(QWidget* pai);
  ImagemBotao* imagem(const char* nome) const;
  QPushButton* botao(const char* nome) const;
  // The saved/unsaved pair: one of the two shows, in the same place.
  void mostraNaoSalvo(bool naoSalvo);
  // Both hidden (architecture mode).
  void ocultaIndicador();
  // ImagemModelo framed while the calculation model is drawn.
  void mostraModelo(bool ligado);
  // ColorButton1 shows the background: white or black.
  void mostraFundo(bool branco);

  static constexpr int kLargura = 72;
};
