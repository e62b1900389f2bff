#pragma once
// Panel5, the layer panel: the floor's layers five at a time, each with its
// make-invisible / make-visible and lock / unlock pictures, the paging
// pictures, the pictures that switch every layer at once, a line telling how
// many layers of the last DXF were merged into the overflow layer, the kinds
// of entity drawn, the label mode ("Número", "Apelido", "Os Dois", restored
// from cor.par at start-up), the way to the colour panel ("Altera a Côr dos
// Elementos") and "OK". The clicks change flags only; the drawing follows at
// the next redraw.
#include <QFrame>

#include "editor/view/layers.h"

class ImagemBotao;
class QLabel;
class QLineEdit;
struct CoresPapeis;
struct EstadoDesenho;
struct ObraAtiva;
struct Piso;

class PainelCamadas : public QFrame {
  Q_OBJECT

 public:
  PainelCamadas(Piso& piso, ObraAtiva& obra, CoresPapeis& cores, EstadoDesenho& desenho, QWidget* pai);
  // Image18: page 1 of the layers and the label mode shown.
  void abre();
  // Selects the radio button of the label mode.
  void mostraModoRotulo();
  // Layers merged into the overflow layer by the last DXF read (0: none).
  void mostraAgrupados(int quantos);
  // The row controls and the paging pictures hidden (as "OK" leaves them).
  void ocultaLinhas();

 signals:
  void alteraCores();  // Button90
  void ok();           // Button4
  void clicado();      // after a layer button: the unsaved mark may have changed

 private:
  void mostra(const TelaLayers& tela);
  Piso& piso_;
  ObraAtiva& obra_;
  CoresPapeis& cores_;
  EstadoDesenho& desenho_;
  PaginaLayers pagina_;
  QLabel* agrupados_;
};
