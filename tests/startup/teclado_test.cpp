// The on-screen keypad: targets, focus, and what each button types.
#include "editor/startup/teclado.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/startup/comandos.h"

namespace {

// The check that alvoTeclado returns &a compares addresses, so it holds only if the copy made by
// alvosTeclado still refers to the storage that alvoTeclado points into. The loop also requires
// the values to run 1..31 in order with no gaps.
TEST(Teclado, TrintaEUmAlvosComCampoEVirgula) {
  const auto alvos = alvosTeclado();
  ASSERT_EQ(alvos.size(), 31u);
  // These are the only targets expected to accept a comma; every other value must report
  // aceitaVirgula false.
  const std::set<int> comVirgula = {4, 5, 19, 21, 22, 30, 31};
  std::set<std::string_view> campos;
  for (std::size_t i = 0; i < alvos.size(); ++i) {
    const AlvoTeclado& a = alvos[i];
    SCOPED_TRACE(a.valor);
    EXPECT_EQ(a.valor, static_cast<int>(i) + 1);
    EXPECT_EQ(a.aceitaVirgula, comVirgula.count(a.valor) == 1);
    EXPECT_FALSE(a.campo.empty());
    // set::insert returns false in .second for a name already seen, so two targets sharing one
    // field name fail here.
    EXPECT_TRUE(campos.insert(a.campo).second) << "campo repetido " << a.campo;
    EXPECT_EQ(alvoDoCampo(a.campo), a.valor);
    EXPECT_EQ(alvoTeclado(a.valor), &a);
  }
  // Both ends just outside 1..31 must give null instead of reading past the table.
  EXPECT_EQ(alvoTeclado(0), nullptr);
  EXPECT_EQ(alvoTeclado(32), nullptr);
  EXPECT_EQ(alvoDoCampo("Edit15"), kAlvoNenhum);  // the scaling length is no target
  EXPECT_EQ(alvoTeclado(kAlvoX1LinhaAux)->campo, "Edit16");
  EXPECT_EQ(alvoTeclado(kAlvoX1LinhaAux)->painel, "Panel9");
  EXPECT_EQ(alvoTeclado(kAlvoCargaViga)->campo, "Edit52");
}

// focaAlvo places the keypad at x plus the panel width on the same y; for example, 40 + 250 gives
// x 290 and y stays 60. The target is stored in the state.
TEST(Teclado, FocoMostraOTecladoNaBordaDireitaDoPainel) {
  EstadoComandos e;
  LugarTeclado l = focaAlvo(e, kAlvoBwPilar, 40, 60, 250);
  EXPECT_TRUE(l.mostra);
  EXPECT_EQ(l.x, 290);
  EXPECT_EQ(l.y, 60);
  EXPECT_FALSE(l.mostraPainelLinhaAux);
  EXPECT_EQ(e.tecladoAlvo, kAlvoBwPilar);

  // Only the X1 auxiliary-line target turns on mostraPainelLinhaAux; the pillar width above left
  // it false.
  l = focaAlvo(e, kAlvoX1LinhaAux, 40, 494, 249);
  EXPECT_TRUE(l.mostraPainelLinhaAux);
  EXPECT_EQ(e.tecladoAlvo, kAlvoX1LinhaAux);

  l = focaAlvo(e, 99, 0, 0, 10);  // unknown: nothing changes
  EXPECT_FALSE(l.mostra);
  EXPECT_EQ(e.tecladoAlvo, kAlvoX1LinhaAux);

  fechaTeclado(e);
  EXPECT_EQ(e.tecladoAlvo, kAlvoNenhum);
}

// Types the keys one by one; returns the target's and the scaling texts.
TextosTeclado digita(int alvo, int modoEscala, const std::string& teclas,
                     TextosTeclado textos = {}) {
  // A fresh state on each call means only the texts carry over between keys.
  EstadoComandos e;
  e.tecladoAlvo = alvo;
  e.modoEscala = modoEscala;
  // Each key takes the texts as they stand after the key before it, so a C in the middle discards
  // what came earlier.
  for (char t : teclas) textos = teclaTeclado(e, t, textos);
  return textos;
}

TEST(Teclado, BotoesNosTextos) {
  struct Caso {
    const char* nome;
    int alvo, escala;
    std::string inicio, teclas, alvoFinal, escalaFinal;
  };
  // With modoEscala 1, every key also goes to the scaling text. The target still applies its own
  // comma rule, so "1,5" becomes "15" in a target that refuses the comma. With no target and no
  // scaling, nothing changes.
  const Caso casos[] = {
      {"digitos", kAlvoBwPilar, 0, "1", "25", "125", ""},
      {"virgula duas vezes em X1", kAlvoX1LinhaAux, 0, "", "3,,5,", "3,5", ""},
      {"virgula ja presente", kAlvoDeltaMovPilar, 0, "0,00", ",1", "0,001", ""},
      {"virgula recusada", kAlvoBwViga, 0, "12", ",5", "125", ""},
      {"cada alvo com virgula", kAlvoY2LinhaAux, 0, "", "1,2", "1,2", ""},
      {"altura das portas", kAlvoAlturaPortas, 0, "2", ",1", "2,1", ""},
      {"C esvazia", kAlvoHViga, 0, "25", "C7", "7", ""},
      {"escala recebe tudo", kAlvoBwPilar, 1, "", "1,5", "15", "1,5"},
      {"escala sem alvo", kAlvoNenhum, 1, "", "2,,5", "", "2,5"},
      {"C na escala", kAlvoX1LinhaAux, 1, "", "9,C4", "4", "4"},
      {"sem alvo nem escala", kAlvoNenhum, 0, "x", "12,C", "x", ""},
      {"outra tecla", kAlvoX1LinhaAux, 0, "1", "a.-", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The scaling text always starts empty; only the target's text takes the case's starting
    // value.
    const TextosTeclado t = digita(c.alvo, c.escala, c.teclas, {c.inicio, ""});
    EXPECT_EQ(t.alvo, c.alvoFinal);
    EXPECT_EQ(t.escala, c.escalaFinal);
  }
}

TEST(Teclado, FuncoesDosBotoes) {
  // Only digits are appended; 'x' leaves the text as it was.
  EXPECT_EQ(digitoTeclado("12", '3'), "123");
  EXPECT_EQ(digitoTeclado("12", 'x'), "12");
  // A comma is appended only while the text has none, whether it sits in the middle or is the
  // whole text.
  EXPECT_EQ(virgulaTeclado("12"), "12,");
  EXPECT_EQ(virgulaTeclado("1,2"), "1,2");
  EXPECT_EQ(virgulaTeclado(","), ",");
  EXPECT_EQ(limpaTeclado(), "");
}

}  // namespace
