#include "editor/model/troca_piso.h"

#include <algorithm>
#include <cstring>

#include "platform/text_file.h"

void passaPiso(ObraAtiva& obra, int delta) {
  const int ultimo = std::clamp(obra.nPisos, 1, kMaxPisos);
  obra.pisoAtivo = std::clamp(obra.pisoAtivo + delta, 1, ultimo);
  obra.pisoDestino = obra.pisoAtivo;
}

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
  return platform::cp1252ToUtf8(std::string_view(nome, strnlen(nome, sizeof obra.pisos[piso].nomePiso)));
}
