#pragma once
// Capturing the pillars the architecture draws on its pillars layer:
// four-cornered polylines become rectangular pillars (straightened, the
// plaster taken off, renumbered so that side 1-2 is the bw side), polylines
// of 6, 8 or 12 corners shaped pillars that keep only their corners,
// circles circular pillars. Any other polyline on the layer uses up a
// number as an empty slot.
#include <string>
#include <string_view>

#include "editor/pillars/pilares.h"

inline constexpr std::string_view kTituloEntradaPilares = " Crítica da entrada de Pilares ";
inline constexpr std::string_view kTextoJaHaPilaresCaptura = "Já há Pilares no Projeto, apague-os.";

constexpr int kFormaSeisCantos = 2;
constexpr int kFormaOitoCantos = 3;
constexpr int kFormaDozeCantos = 4;

// Why the layer gave nothing, or that it was read.
enum class LayerCaptura { lido, ausente, oculto, bloqueado };

struct ResultadoCaptura {
  LayerCaptura layer = LayerCaptura::lido;
  int pilares = 0;   // slots that hold a pillar: rectangles, circles, shaped pillars
  int comForma = 0;  // of them, shaped pillars (no dimensions, skipped by the editor)
  int vazios = 0;    // numbers used up by outlines of any other corner count
};

// How the layer stands for the capture.
LayerCaptura situacaoLayerPilares(const Piso& piso);
// How many outlines the capture would take (polylines and circles).
int contornosPilares(const Piso& piso);

// The capture proper, on a floor whose pillar table is empty and has room
// for every outline: appends the pillars in polyline order, then circles.
ResultadoCaptura capturaDoLayer(Piso& piso, bool concretoAparente);

// One rectangle from its four drawn corners (polyline order), and one circle.
// The common fields (nickname, mark...) are the caller's.
void pilarRetangular(const XY desenhados[4], bool concretoAparente, Pilar& pilar);
void pilarCircular(double cx, double cy, double raio, bool concretoAparente, Pilar& pilar);

// The prompt line after a capture: how many pillars, how many of them are
// shaped pillars without dimensions, and the numbers used up by others.
std::string textoCaptura(const ResultadoCaptura& resultado);

// Button9 "Captura Pilares": refused while the pillar table holds anything,
// and when the layer holds more outlines than the table has slots (nothing
// is captured then). Otherwise the unsaved picture, the keypad hidden,
// pillar entry and removal off, the capture, its prompt and a redraw.
RespostaPilar capturaPilares(ContextoPilares& ctx, const CamposPilar& campos);
