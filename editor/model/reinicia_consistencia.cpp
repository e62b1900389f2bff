/*
 * Deletes the project's numbered calculation files so that the consistency check starts from
 * nothing. numeroArquivosCalculo gives how many numbers to try, and reiniciaConsistencia removes
 * each candidate name that exists and counts only the removals that succeed.
 */
#include "editor/model/reinicia_consistencia.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

int numeroArquivosCalculo(const ObraAtiva& obra) {
  int c = 3;
  // nPisos is clamped to 0 .. kMaxPisos so a damaged count never indexes past the floor table.
  // Example: nPisos 3 with repetitions 2 and 1 on floors 1 and 2 gives C = 3 + 2 + 1 = 6. A
  // negative repetition adds nothing.
  const int ultimo = std::clamp(obra.nPisos, 0, kMaxPisos);
  for (int i = 1; i <= ultimo - 1; ++i) c += std::max(obra.pisos[i].repeticoes, 0);
  return c;
}

int reiniciaConsistencia(const ObraAtiva& obra, Porta& porta) {
  const std::string codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  int apagados = 0;
  auto apaga = [&](const std::string& nome) {
    const std::string caminho = platform::projectPath(codigo, nome);
    std::error_code erro;
    // The error_code overload of remove reports a failure in erro instead of throwing, and such a
    // file is not counted.
    if (!caminho.empty() && platform::fileExists(caminho) && std::filesystem::remove(caminho, erro)) ++apagados;
  };
  apaga(codigo + "Pt.999");
  const int c = numeroArquivosCalculo(obra);
  for (int j = 0; j < c; ++j) {
    apaga(codigo + "PI#." + std::to_string(j));
    apaga("mpiso" + std::to_string(j) + ".v10");
  }
  porta.prompt("Consistência reiniciada: " + std::to_string(apagados) + " arquivos de cálculo apagados.");
  return apagados;
}
