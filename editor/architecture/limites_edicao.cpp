/*
 * Checks for room in the point and auxiliary-line tables before anything is appended, and warns
 * through the port when there is none; each add function asks for room for one record, then
 * appends it.
 */
#include "editor/architecture/limites_edicao.h"

#include "editor/architecture/pontos_arquitetura.h"

bool cabemPontos(const Piso& piso, Porta& porta, int quantos) {
  // Comparing n with the limit minus quantos means n + quantos is never computed, so it cannot
  // overflow; a negative quantos is refused like a full table.
  if (quantos >= 0 && piso.pontos.n <= kLimitePontos - quantos) return true;
  aviso(porta, kTituloCriticaEntrada,
        " Tabela de pontos cheia (99999 pontos): a operação não foi feita.");
  return false;
}

bool adicionaPonto(Piso& piso, Porta& porta, const Ponto& ponto) {
  if (!cabemPontos(piso, porta, 1)) return false;
  *piso.pontos.adiciona() = ponto;
  return true;
}

bool cabemLinhasAux(const Piso& piso, Porta& porta, int quantas) {
  int capacidade = decltype(piso.linhasAux)::capacidade;
  if (quantas >= 0 && piso.linhasAux.n <= capacidade - quantas) return true;
  aviso(porta, kTituloCriticaEntrada,
        " Tabela de linhas auxiliares cheia (199 linhas): a operação não foi feita.");
  return false;
}

bool adicionaLinhaAux(Piso& piso, Porta& porta, const LinhaAux& linha) {
  if (!cabemLinhasAux(piso, porta, 1)) return false;
  *piso.linhasAux.adiciona() = linha;
  return true;
}
