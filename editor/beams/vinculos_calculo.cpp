#include "editor/beams/vinculos_calculo.h"

#include <cstdint>
#include <string>

#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

constexpr std::int64_t kTamanhoBloco = 10000;  // one beam's record in the VG file
constexpr std::int64_t kPosicaoMarca = 4;      // the beam's "data up to date" integer

std::string arquivoVigas(std::string_view codigo, int piso) {
  std::string c(codigo);
  return platform::mapPath("c:\\vortana.v10\\obras\\" + c + "\\" + c + "VG." +
                           std::to_string(piso));
}

}  // namespace

ResultadoDadosCalculo AlterouDadosCalculo(std::string_view codigoObra, int pisoAtivo,
                                          int nVigas) {
  if (!platform::checkProjectCode(codigoObra).empty())
    return ResultadoDadosCalculo::codigoInvalido;
  std::string caminho = arquivoVigas(codigoObra, pisoAtivo);
  if (!platform::fileExists(caminho)) return ResultadoDadosCalculo::semArquivo;
  platform::BinaryFile arquivo;
  if (!arquivo.openForUpdate(caminho)) return ResultadoDadosCalculo::falhaGravacao;
  std::int64_t tamanho = arquivo.size();
  for (int i = 1; i <= nVigas; ++i) {
    std::int64_t posicao = i * kTamanhoBloco + kPosicaoMarca;
    // A file cut short holds no later blocks; writing them would only grow it.
    if (posicao + 4 > tamanho) break;
    if (!arquivo.writeInt32(posicao, 0)) return ResultadoDadosCalculo::falhaGravacao;
  }
  return arquivo.close() ? ResultadoDadosCalculo::marcado : ResultadoDadosCalculo::falhaGravacao;
}
