#pragma once
// The usage a slab takes from its label text: the keywords are tested letter
// by letter, in both cases, in their fixed order; the first whose count
// equals its letter count gives the usage record number.
#include <string_view>

#include "editor/model/piso.h"

// Usage record number for a label text (code page 1252 bytes); 1 when no
// keyword matches.
int usoDoRotulo(std::string_view texto);

// A newly captured slab's usage from its label: `uso`, and for usage 24
// (roofs) also revestimento = aplicacao = 1 and cargaAdicional = 150.
void aplicaUsoDoRotulo(Laje& laje, std::string_view texto);
