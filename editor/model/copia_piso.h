#pragma once
// The floor manipulation panel's actions on the active floor: copying it to
// another floor of the project (a save under the destination's number) and
// emptying one kind of its elements.
#include <functional>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"

// What the three copy buttons copy besides the pillars and the junction
// tables, which are always copied whole.
enum class TipoCopia {
  tudo,            // "Copia Pilares, Vigas, Lajes etc."
  pilaresEVigas,   // "Copia Pilares e Vigas." (no slabs)
  somentePilares,  // "Copia Somente Pilares"
};

inline constexpr std::string_view kTextoOrigemIgualDestino = " Piso de Origem é igual ao Piso de Destino";
inline constexpr std::string_view kTextoSubstituiDestino =
    " O Piso de Destino já tem lançamento. Substituir?";
inline constexpr std::string_view kTextoHaVigas = " Há Vigas neste Piso, primeiro apague as vigas";
inline constexpr std::string_view kTextoHaLajes = " Há lajes neste Piso, primeiro apague as lajes";

// The save counts a copy writes: beams, bars, doors and windows and links
// unless only pillars are copied, slabs only with everything; none at all
// onto the project's last floor, which receives only pillars and
// architecture (unless the project file was not read whole, as for the
// save).
void contagensCopia(const Piso& piso, ObraAtiva& obra, TipoCopia tipo);

enum class ResultadoCopia {
  copiado,
  nada,       // no drawing in memory, or the unsaved floor could not be saved first
  recusado,   // not scaled, no base point, or the destination is the active floor
  mantido,    // the destination had a layout and the user kept it
  falhou,     // a file could not be written; the destination's old files stay
};

// The panel's toolbar picture: refused without a base point (message,
// false); otherwise the destination starts at the active floor.
bool abreManipulacao(const Piso& piso, ObraAtiva& obra, Porta& porta);
// The panel closes: a later save writes the active floor.
void fechaManipulacao(ObraAtiva& obra);

// Runs salva (the save command, which writes under pisoDestino) with
// pisoDestino held on the active floor, so that a save always writes the
// active floor whatever destination the manipulation panel shows.
bool salvaSobPisoAtivo(ObraAtiva& obra, const std::function<bool()>& salva);

// Copies the active floor to obra.pisoDestino. An unsaved active floor is
// first saved under its own number through salvaAtivo (the save command).
// A destination that already has saved files is replaced only when the
// user says so. The architecture files go along when copiaArquitetura is
// set, and also when the destination has no architecture yet (its floor
// could not be opened without its header); to projeto\ only, never to
// dxfs\. The floor in memory keeps its tables. Once the files were
// written (or failed to be), pisoDestino is the active floor again; a
// refusal or a kept destination leaves the panel's choice.
ResultadoCopia copiaPiso(Piso& piso, ObraAtiva& obra, Porta& porta, TipoCopia tipo, bool copiaArquitetura,
                         const std::function<bool()>& salvaAtivo);

enum class ElementoApagado { pilares, vigas, lajes, portasJanelas };

// Empties one kind of element of the active floor. Pillars are refused
// while the floor has beams, beams while it has slabs (message, nothing
// changed, false). Deleting the beams empties the links and the beam bars
// with them, so the bar table is free again for new beams. True when the
// elements were deleted: the floor is then unsaved and is to be redrawn.
bool apagaElementos(Piso& piso, Porta& porta, ElementoApagado elemento);
