#pragma once
// The geometry of a pillar placed at a point: the plaster offset of the
// fixing point, the turn given by a direction point, the corners, the
// eight outline points, and the changes of a slot (emptying, moving).
// Pure functions over one Pilar record.
#include "editor/model/piso.h"

enum class FormaPilar { emPe, deitado, circular };  // PilarEmPe, PilarDeitado, PilarCircular

constexpr double kReboco = 0.015;  // m taken off each face unless the concrete is exposed
constexpr int kMarcaPilar = 88;    // on every created pillar
constexpr int kFormaRetangular = 1;
constexpr int kFormaCircular = 5;

// Values of the fixing-point selector: 0..3 for a rectangle (top-left,
// top-right, bottom-right, bottom-left), 0..4 for a circle (centre, east,
// south, west, north).
int valoresFixacao(FormaPilar forma);

// What the panel gives for one pillar.
struct DadosInclusao {
  FormaPilar forma = FormaPilar::emPe;
  int pontoFixacao = 0;
  int bw = 0, h = 0;    // cm (rectangle)
  int diametro = 0;     // cm (circle)
  bool concretoAparente = false;
  XY fixacao{0, 0};     // F: where the pillar is fixed
  bool temDirecao = false;
  XY direcao{0, 0};     // G: the second point, which gives the direction
};

// The fixing point moved 1.5 cm inward by the selector value: 0 (+,-),
// 1 (-,-), 2 (-,+), 3 (+,+); 4 does not move. Circles use the same table.
XY descontaReboco(XY p, int pontoFixacao);

// The signed turn (radians, counter-clockwise positive) that makes the
// sides that were vertical parallel to F-G. False when F and G share an x
// or a y (the pillar is already orthogonal).
bool anguloDirecao(XY f, XY g, double& angulo);

// Fills a new pillar record from the panel's data (the plaster offset
// included). False, with the record untouched, only when a direction point
// makes no turn (rectangles and circles alike).
bool montaPilar(const DadosInclusao& dados, Pilar& pilar);

// The outline points of a rectangle from its four corners: corner 1, middle
// of 1-2, corner 2, ..., corner 4, middle of 4-1.
void contornoRetangulo(Pilar& pilar, const XY cantos[4]);
// The outline points of a circle, from the bottom counter-clockwise, and the
// corners of its inscribed square (not rounded).
void contornoCirculo(Pilar& pilar, double cx, double cy, double raio);

// Emptying a slot: shape, corner count, nickname, reserved value, sizes,
// vertex entries 1..12 and outline entries 1..28 become 0; the flag of a
// continuing pillar, the fixing point, the corners, the point load and the
// mark stay.
void esvaziaPilar(Pilar& pilar);

// Moves vertex entries 1..12 and outline entries 1..28 by (dx, dy) m; the
// corners stay where they were placed.
void movePilar(Pilar& pilar, double dx, double dy);

// Whether a bar of a present beam starts or ends at this pillar.
bool pilarUsadoEmViga(const Piso& piso, int pilar);
// Whether the floor has at least one present beam.
bool existeViga(const Piso& piso);
