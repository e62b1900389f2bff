/*
 * Settles interrupted floor saves through platform::recoverFileGroup, which works on one journal
 * per floor inside the project folder. Each recovery outcome becomes a warning for the user.
 * concluiSalvamentosObra repeats this for floors 1 to kMaxPisos.
 */
#include "editor/model/diario_piso.h"

#include <string>

#include "editor/model/arquivos_piso.h"
#include "platform/files.h"
#include "platform/paths.h"

void concluiSalvamentoPiso(Porta& porta, std::string_view codigo, int numero) {
  // A code rejected by checkProjectCode returns silently, before any path is built from it.
  if (!platform::checkProjectCode(codigo).empty()) return;
  const std::string diario = caminhoDiarioPiso(codigo, numero);
  const std::string piso = " O salvamento do Piso " + std::to_string(numero);
  switch (platform::recoverFileGroup(diario, pastaObra(codigo))) {
    // none: this floor has no journal, so no message is shown.
    case platform::GroupRecovery::none: return;
    case platform::GroupRecovery::finished:
      aviso(porta, kTituloCriticaDados,
            piso + " foi interrompido depois de gravados todos os arquivos; ele foi completado agora.");
      return;
    case platform::GroupRecovery::discarded:
      aviso(porta, kTituloCriticaDados,
            piso + " foi interrompido antes de gravados todos os arquivos; o piso ficou como "
                   "estava antes desse salvamento.");
      return;
    // refused: the journal named files outside the folder or belonging to another floor.
    case platform::GroupRecovery::refused:
      aviso(porta, kTituloCriticaDados,
            " O arquivo " + diario +
                " nomeia arquivos fora da pasta da obra ou que não são deste piso; foi descartado "
                "sem alterar nenhum arquivo.");
      return;
    case platform::GroupRecovery::blocked:
      aviso(porta, kTituloCriticaDados,
            piso + " foi interrompido e não pôde ser completado agora (" + diario +
                "); os arquivos do piso podem estar misturados.");
      return;
  }
}

void concluiSalvamentosObra(Porta& porta, std::string_view codigo) {
  // Every possible floor number is tried, not only 1..nPisos, so a journal left on any floor is
  // settled.
  for (int n = 1; n <= kMaxPisos; ++n) concluiSalvamentoPiso(porta, codigo, n);
}
