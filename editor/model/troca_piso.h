#pragma once
// Moving the active floor up or down the project's floors ("+" and "-" of
// the floor selection panel and of the toolbar).
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"

inline constexpr std::string_view kTextoSalveAntesDeMudar = "Salve os Dados Antes de Mudar de Piso";

// pisoAtivo moves by delta, kept within 1 .. nPisos (1 when the project has
// no floors); pisoDestino follows it.
void passaPiso(ObraAtiva& obra, int delta);

// The manipulation panel's "+" and "-" beside "Piso de Destino":
// pisoDestino moves by delta within 1 .. nPisos.
void passaDestino(ObraAtiva& obra, int delta);

// The toolbar's "+" and "-": refused with a plain message while the floor
// is unsaved (false, nothing changed); otherwise the floor moves and
// lerArquitetura := 0, and the caller opens it.
bool passaPisoBarra(Porta& porta, ObraAtiva& obra, int delta);

// The name of a floor of the project, UTF-8, for the fields.
std::string nomePiso(const ObraAtiva& obra, int piso);
