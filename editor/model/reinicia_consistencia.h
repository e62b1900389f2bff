#pragma once
// "Reinicia a Consistência": the project's calculation files are deleted,
// without a question, so that the consistency check starts again.
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

// C = 3 + the repetitions of floors 1 .. nPisos - 1: the calculation files
// are numbered 0 .. C - 1.
int numeroArquivosCalculo(const ObraAtiva& obra);

// Deletes <code>Pt.999 and, for j = 0 .. C - 1, <code>PI#.<j> and
// mpiso<j>.v10 of the project folder; files that do not exist are skipped.
// The prompt line says how many were deleted, which is returned.
int reiniciaConsistencia(const ObraAtiva& obra, Porta& porta);
