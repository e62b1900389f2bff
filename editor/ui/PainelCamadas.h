#pragma once
// Panel5, the layer panel, as far as this window uses it: the label mode
// ("Número", "Apelido", "Os Dois", restored from cor.par at start-up), the
// way to the colour panel ("Altera a Côr dos Elementos") and "OK". The layer
// rows and switches are added by the layer commands.
#include <QFrame>

struct CoresPapeis;

class PainelCamadas : public QFrame {
  Q_OBJECT

 public:
  PainelCamadas(CoresPapeis& cores, QWidget* pai);
  // Selects the radio button of the label mode.
  void mostraModoRotulo();

 signals:
  void alteraCores();  // Button90
  void ok();           // Button4

 private:
  CoresPapeis& cores_;
};
