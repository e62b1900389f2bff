#pragma once
// Saving a floor: the save counts and the save dialog's save action.
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

// The counts part of the save command: on the project's last floor the
// beams, bars, doors and windows, links and slabs are dropped (that floor
// keeps only pillars and architecture); then gravaArquitetura := 1 and the
// five save counts := the table counts.
// When the project file was not read whole the floor count is a guess and
// nothing is dropped: true when that kept the last-floor rule from applying.
bool preparaContagensSalvamento(Piso& piso, ObraAtiva& obra);

// Just before the beam file: the bars of every rectangular beam among the
// first nVigas lose their flange sizes, and bars of zero length leave their
// beam's bar list (the bar records stay in the bar table).
void limpaVigasParaSalvar(Piso& piso, int nVigas);

// The save dialog's action: writes the whole file set under floor number
// pisoDestino, with the save counts of `obra`. The architecture goes to
// projeto\ when gravaArquitetura is 1 and, first, to dxfs\ in architecture
// mode, unless gravaDxfs is false (a floor copy never writes dxfs\).
// Every file is written under a temporary name and all are renamed only
// when all were written: a file that cannot be written is named in a
// message, every old file stays as it was, and the result is false. The
// renames are journalled (caminhoDiarioPiso), so a save killed half-way is
// finished or undone when the floor is next opened or saved.
bool salvaArquivosPiso(Piso& piso, const ObraAtiva& obra, Porta& porta, bool gravaDxfs = true);
