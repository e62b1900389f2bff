// The DXF reader on arbitrary bytes: it must neither crash, hang nor write
// past a table, and what it leaves in the floor must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "editor/architecture/leitor_dxf.h"
#include "editor/model/piso.h"

namespace {

void exige(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  static Piso* piso = new Piso();  // large: allocated once
  limpaPiso(*piso);
  PortaMuda porta;
  EliminaDxf elimina;
  // The first byte also picks the kinds to skip, so those paths are reached too.
  if (tamanho > 0 && dados[0] < 32) {
    elimina.linhas = dados[0] & 1;
    elimina.circulos = dados[0] & 2;
    elimina.arcos = dados[0] & 4;
    elimina.polilinhas = dados[0] & 8;
    elimina.textos = dados[0] & 16;
  }
  std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  ResultadoDxf r = leBytesDxf(bytes, *piso, porta, elimina);
  exige(piso->linhas.n <= 14999 && piso->circulos.n <= 999 && piso->arcos.n <= 1499);
  exige(piso->polilinhas.n <= 599 && piso->textos.n <= 499 && piso->layers.n <= 39);
  exige(piso->pontos.n <= 99999);
  for (int i = 1; i <= piso->polilinhas.n; ++i) {
    const Polilinha& p = piso->polilinhas[i];
    exige(p.nVertices >= 1 && p.nVertices <= 50 && p.primeiroVertice >= 1 &&
          p.primeiroVertice + p.nVertices - 1 <= kLadosPoli);
    exige(p.layer >= 1 && p.layer <= piso->layers.n);
  }
  for (int i = 1; i <= piso->linhas.n; ++i)
    exige(piso->linhas[i].layer >= 1 && piso->linhas[i].layer <= piso->layers.n);
  if (r.estado == EstadoLeituraDxf::lido && !r.escalonado) {
    const CabecalhoPiso& c = piso->cabecalho;
    exige(c.xMin == 0 && c.yMin == 0);
  }
  return 0;
}
