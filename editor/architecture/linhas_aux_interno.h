#pragma once
// Shared by the files of the auxiliary-line commands.
#include <algorithm>
#include <string>

#include "editor/architecture/linhas_aux.h"

namespace linhas_aux {


// The point of a pick index; nullptr when it names no point of the table.
inline const Ponto* pontoDaEscolha(const Piso& piso, int indice) {
  if (indice < 1 || indice > contagem(piso.pontos)) return nullptr;
  return &piso.pontos[indice];
}

// Picks taken as pillar outline points hold pillar numbers, not point
// indexes; their positions are in mouseAux1 and mouseAux2.
inline bool escolhasDePilar(const EscolhasPendentes& e) { return e.pontoContorno > 0; }

inline void junta(PaineisOcultos& a, const PaineisOcultos& b) {
  a.linhasAux |= b.linhasAux;
  a.pilares |= b.pilares;
  a.teclado |= b.teclado;
  a.vigas |= b.vigas;
  a.lajes |= b.lajes;
}

// A typed field: empty counts as 0; otherwise a decimal number.
bool leCampo(std::string_view texto, double& valor);

// Appends the architecture line (x1, y1)-(x2, y2) of layer 1, then every
// line's numero becomes its index and its end with the smaller y comes
// first, and the table is sorted by x1. False (a message, nothing changed)
// when the line table is full.
bool acrescentaLinhaArquitetura(ContextoLinhasAux& ctx, double x1, double y1, double x2,
                                double y2);

}  // namespace linhas_aux
