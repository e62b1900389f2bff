/*
 * Moves the active and destination floor numbers within the project's range and gives floor names.
 * passaPisoBarra is the toolbar form of passaPiso, refused while the floor is unsaved.
 */
#include "editor/model/troca_piso.h"

#include <algorithm>
#include <cstring>

#include "platform/text_file.h"

static int pisoVizinho(const ObraAtiva& obra, int piso, int delta) {
  // The upper bound is nPisos clamped to 1 .. kMaxPisos. With nPisos 0 every move lands on 1, and
  // from floor 5 of 6 a delta of +3 stops at 6.
  return std::clamp(piso + delta, 1, std::clamp(obra.nPisos, 1, kMaxPisos));
}

void passaPiso(ObraAtiva& obra, int delta) {
  obra.pisoAtivo = pisoVizinho(obra, obra.pisoAtivo, delta);
  obra.pisoDestino = obra.pisoAtivo;
}

void passaDestino(ObraAtiva& obra, int delta) { obra.pisoDestino = pisoVizinho(obra, obra.pisoDestino, delta); }

bool passaPisoBarra(Porta& porta, ObraAtiva& obra, int delta) {
  if (obra.pisoNaoSalvo) {
    porta.mensagemPlataforma(kTextoSalveAntesDeMudar);
    return false;
  }
  obra.lerArquitetura = 0;
  passaPiso(obra, delta);
  return true;
}

std::string nomePiso(const ObraAtiva& obra, int piso) {
  if (piso < 1 || piso > kMaxPisos) return {};
  const char* nome = obra.pisos[piso].nomePiso;
  // The stored name is read up to its first NUL or the field's full size, whichever comes first,
  // then converted from CP-1252.
  return platform::cp1252ToUtf8(std::string_view(nome, strnlen(nome, sizeof obra.pisos[piso].nomePiso)));
}
