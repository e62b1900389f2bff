// Arbitrary bytes as every file of a floor. The input is split at "\xFF\xFE"
// into the files in their reading order; a part that is exactly "!" is a
// missing file, and bit 0 of the first byte asks for the architecture from
// dxfs\. Opening must never crash nor store past a table; a floor that opens
// must write files that open again and write the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "editor/model/abre_piso.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/salva_piso.h"

namespace {

class FonteMemoria : public FonteArquivos {
 public:
  std::map<std::string, std::string> arquivos;
  bool le(const std::string& caminho, std::string& bytes) override {
    auto it = arquivos.find(caminho);
    if (it == arquivos.end()) return false;
    bytes = it->second;
    return true;
  }
};

constexpr std::string_view kSeparador = "\xFF\xFE";

// Every file of the floor, from its tables.
void escreveTudo(const Piso& piso, FonteMemoria& destino, bool dxfs) {
  destino.arquivos.clear();
  const ContagensSalvar c = contagensDasTabelas(piso);
  for (ArquivoPiso arq : kOrdemGravacao)
    destino.arquivos[caminhoArquivoPiso(arq, "FUZZ", 1, dxfs)] = escreveArquivo(arq, piso, c);
}

void confereContagens(const Piso& p) {
  auto dentro = [](int n, int cap) {
    if (n < 0 || n > cap) std::abort();
  };
  dentro(p.layers.n, p.layers.capacidade);
  dentro(p.pontos.n, p.pontos.capacidade);
  dentro(p.linhas.n, p.linhas.capacidade);
  dentro(p.circulos.n, p.circulos.capacidade);
  dentro(p.arcos.n, p.arcos.capacidade);
  dentro(p.polilinhas.n, p.polilinhas.capacidade);
  dentro(p.textos.n, p.textos.capacidade);
  dentro(p.linhasAux.n, p.linhasAux.capacidade);
  dentro(p.pilares.n, p.pilares.capacidade);
  dentro(p.vigas.n, p.vigas.capacidade);
  dentro(p.barras.n, p.barras.capacidade);
  dentro(p.portasJanelas.n, p.portasJanelas.capacidade);
  dentro(p.vinculos.n, p.vinculos.capacidade);
  dentro(p.lajes.n, p.lajes.capacidade);
  dentro(p.pares.n, p.pares.capacidade);
  dentro(p.triplos.n, p.triplos.capacidade);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VORTANA_ROOT", "/vortana-fuzz-sem-disco", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static auto piso = std::make_unique<Piso>();
  static auto outro = std::make_unique<Piso>();
  static const auto vazio = std::make_unique<Piso>();  // too big for the stack
  if (tamanho == 0) return 0;
  std::string_view resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const bool dxfs = dados[0] & 1;

  FonteMemoria fonte;
  for (ArquivoPiso arq : kOrdemLeitura) {
    if (resto.empty()) break;
    std::size_t fim = resto.find(kSeparador);
    std::string_view parte = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 2);
    if (parte != "!") fonte.arquivos[caminhoArquivoPiso(arq, "FUZZ", 1, dxfs)] = std::string(parte);
  }

  *piso = *vazio;
  ObraAtiva obra{};
  std::strcpy(obra.codigoObra, "FUZZ");
  obra.pisoAtivo = obra.pisoDestino = obra.nPisos = 1;
  obra.lerArquitetura = dxfs;
  PortaMuda porta;
  const bool abriu = abrePiso(*piso, obra, porta, fonte);
  confereContagens(*piso);
  if (!abriu) return 0;

  // What opened saves, opens again and saves the same bytes.
  limpaVigasParaSalvar(*piso, piso->vigas.n);
  FonteMemoria primeira, segunda;
  escreveTudo(*piso, primeira, false);
  *outro = *vazio;
  obra.lerArquitetura = 0;
  if (!abrePiso(*outro, obra, porta, primeira)) std::abort();
  escreveTudo(*outro, segunda, false);
  if (primeira.arquivos != segunda.arquivos) std::abort();
  return 0;
}
