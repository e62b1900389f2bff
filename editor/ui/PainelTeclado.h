#pragma once
// Panel11, the on-screen keypad: "1".."9", "0", "," and "C" type into the
// numeric field that last took the focus (its keypad target) and into the
// scaling length while the scale command is on; the switch hides it.
// Focusing a target field shows it at the right edge of the field's panel.
#include <QFrame>

struct EstadoComandos;

class PainelTeclado : public QFrame {
  Q_OBJECT

 public:
  PainelTeclado(EstadoComandos& comandos, QWidget* pai);
  // Watches every keypad target field under raiz (found by objectName);
  // panels built later call it again.
  void registraCampos(QWidget* raiz);

 signals:
  // The auxiliary-line panel opens with its "X1 (m)" field.
  void mostraPainelLinhaAux();

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void tecla(char t);
  EstadoComandos& comandos_;
};
