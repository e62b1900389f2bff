#pragma once
// The key filters of the pillar panels' numeric fields: which key a field
// takes, given the text it already holds. The window asks before it lets a
// key reach the field; a refused key is swallowed.
#include <string_view>

// The keys that edit without typing; they always pass.
enum class TeclaEdicao { nenhuma, retrocesso, apaga, esquerda, direita };

struct Tecla {
  char32_t caractere = 0;  // the character the key types; 0 when none
  TeclaEdicao edicao = TeclaEdicao::nenhuma;
};

enum class CampoPilar {
  bw,        // Edit6
  h,         // Edit7
  diametro,  // Edit17 "Fi"
  apelido,   // apelidopilar
  deltaMov,  // Edit19 "Delta Mov."
  carga,     // Edit67 "Carga no Ponto Kg:"
};

// bw, h, Fi and the nickname: digits, at most 3 characters.
// Delta Mov.: FiltroDecimal (editor/architecture/escala_interativa.h).
// The point load: digits while the text is shorter than 5 characters (the
// beam load's filter), so whole kgf up to 99999.
bool aceitaTecla(CampoPilar campo, std::string_view texto, Tecla tecla);

