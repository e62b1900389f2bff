#pragma once
// Panel16 "Defina a Côr dos Elementos": one row per role colour with its
// swatch and "+" / "-" (palette index 0..15, wrapping; the background row
// cycles white/black), "Teste" (redraw) and "Fim" (hide, redraw, cor.par).
#include <QFrame>

struct CoresPapeis;

class PainelCores : public QFrame {
  Q_OBJECT

 public:
  PainelCores(CoresPapeis& cores, QWidget* pai);
  // Each swatch in its current colour.
  void pintaAmostras();

 signals:
  void teste();
  void fim();

 private:
  CoresPapeis& cores_;
};
