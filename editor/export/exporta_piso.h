#pragma once
// The calculation tool: checks the floor, numbers its points through the
// project's point registry and writes the floor's calculation files; on an
// upper floor it then writes the slab file and starts the slab calculation.
#include <string_view>

#include "editor/export/modelo_calculo.h"
#include "editor/export/registro_laje.h"
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

enum class ResultadoExporta {
  recusada,           // a check refused it, or a file could not be written
  fundacaoPronta,     // foundation floor: its files are written
  lajesRecusadas,     // "Não" to the slab warning: points and bars written, nothing else
  aguardandoReacoes,  // the slab calculation was started; the reactions follow
};

inline constexpr std::string_view kTituloCriticaLajes = " Crítica de Lajes";
inline constexpr std::string_view kTextoPrimeiroPilares = " Primeiro lance os Pilares";
inline constexpr std::string_view kTextoInicializaLajes =
    " A Inicilização do Arquivo de Lajes deste piso, apaga todos os cálculos anteriores.\n CONTINUA ? Sim ou Não ";
inline constexpr std::string_view kPromptFundacaoPronto = "Piso Fundação Pronto Para o Cálculo";

// The slab calculation's command line for a floor.
std::string linhaProgramaLajes(int piso);

// The whole export of the active floor. `cantos` keeps the slab corners for
// the slab file.
ResultadoExporta exportaPiso(Piso& piso, ObraAtiva& obra, Porta& porta, ModeloCalculo& m, CantosLajes& cantos);
