#pragma once
// Shared by the files of the beam commands.
#include <algorithm>
#include <string>
#include <string_view>

#include "editor/beams/vigas.h"

namespace vigas {

// The point kinds a wall pick and an arc pick take.
inline constexpr int kTiposParede[] = {0, 1, 4, 6, 7, 9, 11};
inline constexpr int kTiposArco[] = {10, 11};


// The numeric fields the bars take, read from the panel: an empty field
// counts as 0 (and the answer sets it to "0"); false, after a message
// naming the field, when one is not a number.
struct ValoresViga {
  double bw = 0, h = 0, bwAba = 0, hAba = 0;  // cm
  double alturaParede = 0, rebaixo = 0, reboco = 0;
};
bool leValores(const CamposViga& campos, Porta& porta, ValoresViga& v, RespostaViga& r);

// A beam in use whose list names only bars of the table (a floor read from
// damaged files may hold others); a number outside the table is none.
bool vigaUtil(const Piso& piso, int i);
// The bar at position k of beam i.
inline BarraViga& barraDe(Piso& piso, int i, int k) { return piso.barras[piso.vigas[i].barra[k]]; }
inline const BarraViga& barraDe(const Piso& piso, int i, int k) {
  return piso.barras[piso.vigas[i].barra[k]];
}

// Edit24 and Edit26: the names of the wall type and finish type chosen.
void mostraListas(ContextoVigas& ctx, RespostaViga& r);

// Beam editing: the selected beam shown in the panel with its first bar
// (false, after the message, for a free-edge closing beam); "Não há viga
// informada." when no beam has bars; beam entry switched off.
bool mostraVigaSelecionada(ContextoVigas& ctx, RespostaViga& r);
bool semVigas(ContextoVigas& ctx);
// No beam selected or pointed at; the alteration controls and the removal
// panel hidden.
void esqueceSelecao(ContextoVigas& ctx, RespostaViga& r);
void deixaEntrada(ContextoVigas& ctx);

// The floor changed: the unsaved picture.
void naoSalvo(ContextoVigas& ctx, RespostaViga& r);

// Deletes the last n + 1 auxiliary lines (never below none): the
// direction line and the lines made during this entry.
void apagaLinhasEntrada(ContextoVigas& ctx);

// The path, its references and the entry counts emptied (Incluir, Fim).
void limpaCaminho(EntradaViga& e);

// The cross of a path point in the beams' colour.
void marcaPontoViga(ContextoVigas& ctx, double x, double y);

// An auxiliary line through two points: vertical when their x differ by
// less than 6 mm (at the second's x, over the drawing's height),
// horizontal when their y do (at the second's y, over its width), else
// the line through both across the drawing's width. False, with a
// message, when the table is full or the points give no line.
bool linhaAuxEntrePontos(ContextoVigas& ctx, XY a, XY b);

// The crossing points of the lines made after aux.auxAntes.
void pontosDasNovasLinhas(ContextoVigas& ctx, RespostaViga& r);

}  // namespace vigas
