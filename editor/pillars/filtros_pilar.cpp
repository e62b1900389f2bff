/*
 * Decides, field by field, whether a key may reach a pillar panel's numeric field. Editing keys
 * always pass. Delta Mov. goes to the architecture's decimal filter once the key is mapped to that
 * filter's key kinds. Every other field takes digits only, up to a length limit.
 */
#include "editor/pillars/filtros_pilar.h"

#include "editor/architecture/escala_interativa.h"

namespace {

bool digito(char32_t c) { return c >= U'0' && c <= U'9'; }

TeclaFiltro teclaFiltro(Tecla tecla) {
  switch (tecla.edicao) {
    case TeclaEdicao::retrocesso: return TeclaFiltro::retrocesso;
    case TeclaEdicao::apaga: return TeclaFiltro::apaga;
    case TeclaEdicao::esquerda: return TeclaFiltro::esquerda;
    case TeclaEdicao::direita: return TeclaFiltro::direita;
    case TeclaEdicao::nenhuma: break;
  }
  return TeclaFiltro::caractere;
}

// Digits only, while the text holds fewer than `maximo` characters.
bool filtroDigitos(std::string_view texto, Tecla tecla, std::size_t maximo) {
  // Checked before the length, so backspace, delete and the arrows still work on a field that is
  // already full.
  if (tecla.edicao != TeclaEdicao::nenhuma) return true;
  return digito(tecla.caractere) && texto.size() < maximo;
}

}  // namespace

bool aceitaTecla(CampoPilar campo, std::string_view texto, Tecla tecla) {
  switch (campo) {
    case CampoPilar::deltaMov: return FiltroDecimal(texto, teclaFiltro(tecla), tecla.caractere);
    case CampoPilar::carga: return filtroDigitos(texto, tecla, 5);
    default: return filtroDigitos(texto, tecla, 3);
  }
}
