#pragma once
// Panel9 "Cria linhas Auxiliares": the direction boxes, the typed
// coordinates X1, Y1, X2, Y2, "DXF", "Seleciona Um Ponto" / "Seleciona
// segundo Ponto", "Gera A Linha", "Gera no DXF", "Usa a Posição do Mouse",
// "Limpa linhas auxiliares", "Fim" and four small arrows that move the panel
// to an edge of the drawing.
#include <QFrame>

#include "editor/architecture/linhas_aux.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class PainelLinhasAux : public QFrame {
  Q_OBJECT

 public:
  explicit PainelLinhasAux(QWidget* pai);
  // What the controls hold now.
  CamposLinhasAux campos() const;
  // The parts of a command's answer that are this panel's own: where it is,
  // whether it shows, and its buttons, boxes and fields.
  void aplica(const RespostaLinhasAux& r);

 signals:
  void umPonto();       // Button18
  void segundoPonto();  // Button19
  void geraLinha();     // Button20
  void linhaDxf();      // Button140
  void fim();           // Button8
  void limpa();         // Button21
  void opcaoMouse();    // UsaMouse or geralinhanodxf clicked
  void seta(SetaPainel seta);

 private:
  QCheckBox* horizontal_;
  QCheckBox* vertical_;
  QCheckBox* usaMouse_;
  QCheckBox* geraNoDxf_;
  QLineEdit* campos_[4];  // Edit16, Edit18, Edit68, Edit69
  QWidget* rotulosXY_[2];
  QPushButton* umPonto_;
  QPushButton* segundoPonto_;
};
