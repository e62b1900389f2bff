#pragma once
// The segment graph of the beams: every beam cut at its supports into spans,
// each span a triple (beam, start node, end node) of Piso::triplos, the
// junctions of two beams numbered through the pairs of Piso::pares. And the
// "Verifica Vigas" report that lists it.
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/piso.h"

// What the caller shows when the graph does not fit its tables.
inline constexpr std::string_view kTituloSegmentosCheios = " Crítica da entrada de Lajes ";
inline constexpr std::string_view kTextoSegmentosCheios =
    " Vigas demais para a tabela de trechos das Lajes (149 junções, 711 trechos)";

// Rebuilds both tables from the beams. False when a pair or a triple would
// pass its table: then both tables are left empty (no half graph is kept).
bool montaSegmentos(Piso& piso);

// The memo lines of "Relatório de Verificação das Vigas": the heading with
// the project code and the owner (both UTF-8), then one line per triple.
std::vector<std::string> linhasVerificaVigas(const Piso& piso, std::string_view codigoObra,
                                             std::string_view proprietario);
