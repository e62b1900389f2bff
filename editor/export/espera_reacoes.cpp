/*
 * Waits for the slab program's reaction file, tick by tick. iniciaEspera arms the wait for the
 * active floor. Each timer tick calls passoEspera, which adds the interval and then decides:
 * abandon when another floor is active, read when the RLLA file exists, wait, or give up once
 * another step would pass kEsperaMaximaMs.
 */
#include "editor/export/espera_reacoes.h"

#include "editor/export/arquivos_calculo.h"
#include "platform/files.h"

void iniciaEspera(EsperaReacoes& e, const ObraAtiva& obra) {
  e.ativa = true;
  e.decorridoMs = 0;
  e.piso = obra.pisoAtivo;
}

PassoEspera passoEspera(EsperaReacoes& e, const ObraAtiva& obra, int intervaloMs) {
  e.decorridoMs += intervaloMs;
  // The floor is compared before the file, so a file for the new floor is never taken as the
  // exported one.
  if (obra.pisoAtivo != e.piso) {
    e.ativa = false;
    return PassoEspera::abandona;
  }
  const std::string caminho = caminhoCalculo(obra.codigoObra, "RLLA", obra.pisoAtivo);
  if (!caminho.empty() && platform::fileExists(caminho)) {
    e.ativa = false;
    return PassoEspera::le;
  }
  // At 29500 ms elapsed, 29500 + 500 is 30000, not over the limit, so one more wait follows; at
  // 30000 ms it gives up.
  if (e.decorridoMs + kEsperaPassoMs <= kEsperaMaximaMs) return PassoEspera::espera;
  e.ativa = false;
  return PassoEspera::desiste;
}

std::string textoEsperaEsgotada(const ObraAtiva& obra) {
  return " O cálculo das lajes não gravou o arquivo " + nomeCalculo(obra.codigoObra, "RLLA", obra.pisoAtivo) +
         " em " + std::to_string(kEsperaMaximaMs / 1000) +
         " segundos (terminou com erro ou ainda calcula). As reações das vigas ficam como estavam.";
}
