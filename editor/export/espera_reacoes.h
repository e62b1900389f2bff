#pragma once
// Waiting for the slab calculation. The export removes the floor's old
// reaction file before it starts the program, and the program writes the
// new one whole under a temporary name, so the file is there exactly when
// the program has finished with success. The editor looks 3000 ms after the
// start and then every 500 ms, up to a limit.
#include <string>

#include "editor/model/piso.h"

inline constexpr int kEsperaInicialMs = 3000;
inline constexpr int kEsperaPassoMs = 500;
inline constexpr int kEsperaMaximaMs = 30000;

struct EsperaReacoes {
  bool ativa = false;
  int decorridoMs = 0;
  int piso = 0;  // the floor exported
};

enum class PassoEspera {
  le,       // the reaction file is there: read it
  espera,   // not yet: look again in kEsperaPassoMs
  desiste,  // not there after kEsperaMaximaMs: tell and stop waiting
  abandona,  // another floor was opened meanwhile: its tables are not the
             // exported ones, so nothing is read
};

// The export started the program: the first look comes in kEsperaInicialMs.
void iniciaEspera(EsperaReacoes& e, const ObraAtiva& obra);
// The timer fired after intervaloMs: what to do now.
PassoEspera passoEspera(EsperaReacoes& e, const ObraAtiva& obra, int intervaloMs);
// The message when the file did not come in time.
std::string textoEsperaEsgotada(const ObraAtiva& obra);
