#pragma once
// Helpers of the DXF reader's tests.
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/emissao_dxf.h"
#include "editor/architecture/estrutura_dxf.h"
#include "editor/architecture/leitor_dxf.h"
#include "editor/model/piso.h"
#include "support/test_support.h"

// A floor is large: tests keep it on the heap.
inline std::unique_ptr<Piso> novoPiso() {
  auto p = std::make_unique<Piso>();
  limpaPiso(*p);
  return p;
}

inline std::string fixture(const std::string& nome) { return dadosTeste("dxf/" + nome); }

// Only the two passes, without the move to the origin: coordinates as drawn.
inline EstouroDxf desenhaSemMover(const std::string& bytes, Piso& piso, ContagemDxf& contagem,
                                  const EliminaDxf& elimina = {}) {
  DesenhoDxf d;
  leEstruturaDxf(bytes, d, {});
  limpaPiso(piso);
  return desenhaEntidadesDxf(piso, d, elimina, contagem);
}

// A DXF of the given pairs, right-aligned codes, LF ends, ENTITIES only.
inline std::string dxfDeEntidades(const std::string& entidades) {
  return "  0\nSECTION\n  2\nENTITIES\n" + entidades + "  0\nENDSEC\n  0\nEOF\n";
}

inline std::string linhaDxf(const std::string& layer, double x1, double y1, double x2, double y2) {
  return "  0\nLINE\n  8\n" + layer + "\n 10\n" + std::to_string(x1) + "\n 20\n" +
         std::to_string(y1) + "\n 11\n" + std::to_string(x2) + "\n 21\n" + std::to_string(y2) + "\n";
}
