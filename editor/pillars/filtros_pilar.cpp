#include "editor/pillars/filtros_pilar.h"

namespace {

bool digito(char32_t c) { return c >= U'0' && c <= U'9'; }

// Digits only, while the text holds fewer than `maximo` characters.
bool filtroDigitos(std::string_view texto, Tecla tecla, std::size_t maximo) {
  if (tecla.edicao != TeclaEdicao::nenhuma) return true;
  return digito(tecla.caractere) && texto.size() < maximo;
}

}  // namespace

bool FiltroDecimal(std::string_view texto, Tecla tecla) {
  if (tecla.edicao != TeclaEdicao::nenhuma) return true;
  if (tecla.caractere == U',') {
    if (texto.find(',') != std::string_view::npos) return false;
  } else if (!digito(tecla.caractere)) {
    return false;
  }
  return texto.size() < 6;
}

bool aceitaTecla(CampoPilar campo, std::string_view texto, Tecla tecla) {
  switch (campo) {
    case CampoPilar::deltaMov: return FiltroDecimal(texto, tecla);
    case CampoPilar::carga: return filtroDigitos(texto, tecla, 5);
    default: return filtroDigitos(texto, tecla, 3);
  }
}
