#pragma once
// Panel5, the layer panel, as far as the redraw uses it: which kinds of
// entity are drawn, the label mode ("Número", "Apelido", "Os Dois", restored
// from cor.par at start-up), the way to the colour panel ("Altera a Côr dos
// Elementos") and "OK". The layer rows are added by the layer commands.
#include <QFrame>

struct CoresPapeis;
struct EstadoDesenho;

class PainelCamadas : public QFrame {
  Q_OBJECT

 public:
  PainelCamadas(CoresPapeis& cores, EstadoDesenho& desenho, QWidget* pai);
  // Selects the radio button of the label mode.
  void mostraModoRotulo();

 signals:
  void alteraCores();  // Button90
  void ok();           // Button4

 private:
  CoresPapeis& cores_;
  EstadoDesenho& desenho_;
};
