// The key filters of the pillar panels' numeric fields.
#include "editor/pillars/filtros_pilar.h"

#include <gtest/gtest.h>

namespace {

// A character key carries no editing action, and an editing key carries character 0.
Tecla car(char32_t c) { return {c, TeclaEdicao::nenhuma}; }
Tecla edita(TeclaEdicao e) { return {0, e}; }

}  // namespace

TEST(FiltrosPilar, WhichKeyEachFieldTakes) {
  struct Caso {
    CampoPilar campo;
    const char* texto;
    Tecla tecla;
    bool aceita;
  };
  // The three-character fields refuse a fourth digit and refuse any comma, point, sign, accented
  // letter or space. Backspace, delete and the arrows pass even when the field is full.
  const Caso casos[] = {
      // bw, h, Fi and the nickname: digits, at most 3 characters.
      {CampoPilar::bw, "", car('7'), true},
      {CampoPilar::bw, "12", car('0'), true},
      {CampoPilar::bw, "120", car('5'), false},
      {CampoPilar::h, "40", car(','), false},
      {CampoPilar::h, "40", car('.'), false},
      {CampoPilar::diametro, "", car('-'), false},
      {CampoPilar::diametro, "", car(U'é'), false},
      {CampoPilar::apelido, "123", car('4'), false},
      {CampoPilar::apelido, "123", edita(TeclaEdicao::retrocesso), true},
      {CampoPilar::bw, "999", edita(TeclaEdicao::apaga), true},
      {CampoPilar::bw, "999", edita(TeclaEdicao::esquerda), true},
      {CampoPilar::bw, "999", edita(TeclaEdicao::direita), true},
      {CampoPilar::bw, "", car(' '), false},
      // Delta Mov.: digits and one comma, at most 6 characters.
      {CampoPilar::deltaMov, "0", car(','), true},
      {CampoPilar::deltaMov, "0,0", car(','), false},
      {CampoPilar::deltaMov, "12,34", car('5'), true},
      {CampoPilar::deltaMov, "12,345", car('6'), false},
      {CampoPilar::deltaMov, "123456", car(','), false},
      {CampoPilar::deltaMov, "123456", edita(TeclaEdicao::retrocesso), true},
      {CampoPilar::deltaMov, "1", car('a'), false},
      // The point load: digits while shorter than 5 characters.
      {CampoPilar::carga, "9999", car('9'), true},
      {CampoPilar::carga, "99999", car('9'), false},
      {CampoPilar::carga, "500", car(','), false},
      {CampoPilar::carga, "99999", edita(TeclaEdicao::apaga), true},
  };
  for (const Caso& c : casos) {
    // On failure the message shows the field number, the text and the key's code point.
    EXPECT_EQ(aceitaTecla(c.campo, c.texto, c.tecla), c.aceita)
        << int(c.campo) << " \"" << c.texto << "\" " << uint32_t(c.tecla.caractere);
  }
}
