#pragma once
// A floor save cut short (the program killed, the machine stopped) leaves
// its journal in projeto\. Before a floor is read or written again the
// journal is settled, so the floor's files are all old or all new.
#include <string_view>

#include "editor/startup/porta.h"

// Settles the journal of floor numeroPiso of the project, if there is one,
// and tells the user what was done: a complete save is finished, one cut
// short is undone (the old files were never touched). A journal that names
// a file outside the project folder is removed without touching any file.
// Nothing for a refused code.
void concluiSalvamentoPiso(Porta& porta, std::string_view codigoObra, int numeroPiso);

// The same for every floor of the project (1..24), at start-up.
void concluiSalvamentosObra(Porta& porta, std::string_view codigoObra);
