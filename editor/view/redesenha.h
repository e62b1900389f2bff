#pragma once
// The full redraw: the whole floor painted on the canvas, background first,
// then auxiliary lines, slab labels, beams, points, the architecture,
// pillars, doors and windows, and over them the calculation model when it
// is shown. Nothing is kept between two redraws.
#include <string_view>

#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/vista.h"

struct Piso;
struct ObraAtiva;
struct ModeloCalculo;

// The calculation model toggle (ImagemModelo): shown, or refused while the
// active floor has no export in this run.
inline constexpr std::string_view kPromptModeloCalculo =
    "Modelo de Cálculo: pontos, barras e reação das lajes nas barras (kgf/m)";
inline constexpr std::string_view kPromptSemModeloCalculo =
    "Gere antes os arquivos de cálculo deste piso para ver o Modelo de Cálculo";

// Snap source of the beam path entry (radio buttons ptpilar, ptparede, ptarcos).
constexpr int kFontePilar = 1;
constexpr int kFonteParede = 2;
constexpr int kFonteArco = 3;

// What the redraw needs of the editor beyond the floor, the view and the
// colour settings: the layer panel's switches and the marks that the
// commands leave for the drawing. Zero means none throughout.
struct EstadoDesenho {
  // Layer panel: which kinds are drawn (all but the points by default) and
  // one colour per layer (the entity's layer number as palette index).
  bool mostraLinhas = true;      // CheckBoxlinha
  bool mostraPolilinhas = true;  // CheckBoxpolyline
  bool mostraCirculos = true;    // CheckBoxcirculo
  bool mostraArcos = true;       // CheckBoxarco
  bool mostraTextos = true;      // CheckBoxtesto
  bool mostraPontos = false;     // CheckBoxponto
  bool mostraLinhasAux = true;   // CheckBoxLaux
  int modoCorPorLayer = 0;

  // Beam editing and beam links: the selected beam is the first marked
  // beam (red); the links tool's five highlight slots mark the others (lime).
  int vigaSelecionada = 0;
  int vigasDestacadas[5] = {};
  // Position (1..nBarras) of the selected beam's bar shown by the alteration.
  int barraAtual = 0;
  // The beam a click would take while alteration or removal waits (lime).
  int vigaApontada = 0;

  int lajeRetirada = 0;            // slab selected for removal
  int pilarDestacado = 0;          // pillar of the consistency report's line (lime)
  int portaJanelaSelecionada = 0;  // opening selected by the door and window commands

  // Beam path entry: on while its points are being collected; the snap
  // source chosen; the auxiliary line last made by the beam tools.
  bool entradaViga = false;
  int fontePonto = kFonteParede;
  int linhaAuxViga = 0;

  // The calculation model drawn over the plan (the model toggle on); drawn
  // only while it is the one exported for the active floor.
  const ModeloCalculo* modelo = nullptr;
};

// Paints the floor. While no drawing is loaded (desenhoCarregado 0) it paints
// the calibration pattern instead and returns false (the window then shows
// the calibration panel). An arc stored with its end angle below its start
// gets 360 degrees added to the end angle, in the table.
// The beam-path marks of the beam entry are drawn by their own routines
// after this returns.
bool Redesenha(Canvas& tela, Piso& piso, const ObraAtiva& obra, const Vista& vista,
               const CoresPapeis& cores, const EstadoDesenho& estado);

// The calibration pattern: two red squares from (500, 500) m, one to
// (5000, 5000), one to (10000, 10000), on a transparent surface.
void desenhaPadraoTeste(Canvas& tela, const Vista& vista);
