/*
 * Builds a floor's summary from the project files alone. resumoPiso checks whether any file of the
 * floor's set exists and reads the leading count of the pillar, beam and slab files.
 * textoResumoPiso turns that summary into the line shown beside the floor.
 */
#include "editor/model/resumo_piso.h"

#include <cstring>
#include <string_view>

#include "editor/model/arquivos_piso.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

// The count on the first line of a file; 0 when it is missing or unreadable.
int contagem(const std::string& caminho) {
  std::string bytes;
  int n = 0;
  if (!platform::readFile(caminho, bytes)) return 0;
  platform::TextReader leitor(bytes);
  // A count that is negative, zero or fails to parse reads as 0.
  return leitor.integer(n) && n > 0 ? n : 0;
}

std::string quantos(int n, const char* singular, const char* plural) {
  // Only exactly 1 takes the singular; 0 takes the plural, as in "0 pilares".
  return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

}  // namespace

ResumoPiso resumoPiso(const ObraAtiva& obra, int numero) {
  ResumoPiso r;
  const std::string codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  // A floor number out of range, or a code that checkProjectCode rejects, gives the all-false,
  // all-zero summary without touching the disk.
  if (numero < 1 || numero > kMaxPisos || !platform::checkProjectCode(codigo).empty()) return r;
  auto caminho = [&](ArquivoPiso a) { return caminhoArquivoPiso(a, codigo, numero, false); };
  for (ArquivoPiso a : kOrdemGravacao)
    if (platform::fileExists(caminho(a))) r.salvo = true;
  r.arquitetura = platform::fileExists(caminho(ArquivoPiso::piso));
  r.pilares = contagem(caminho(ArquivoPiso::pilares));
  r.vigas = contagem(caminho(ArquivoPiso::vigas));
  r.lajes = contagem(caminho(ArquivoPiso::lajes));
  return r;
}

std::string textoResumoPiso(const ResumoPiso& r) {
  if (!r.salvo) return "sem lançamento salvo";
  return quantos(r.pilares, "pilar", "pilares") + ", " + quantos(r.vigas, "viga", "vigas") + ", " +
         quantos(r.lajes, "laje", "lajes");
}
