// Help mode: the toggle, the one-time hint, the help table and the clicks
// that only describe themselves.
#include "editor/view/ajuda.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// mostraDicaAjuda returns true only the first time it is asked while help is off. alternaAjuda
// flips modoAjuda between 0 and 1 and returns whether help is now on.
TEST(Ajuda, ToggleHintAndClose) {
  EstadoAjuda e;
  EXPECT_TRUE(mostraDicaAjuda(e));  // the first hover with help off
  EXPECT_FALSE(mostraDicaAjuda(e));  // never again
  EXPECT_TRUE(alternaAjuda(e));
  EXPECT_EQ(e.modoAjuda, 1);
  EXPECT_FALSE(alternaAjuda(e));
  EXPECT_EQ(e.modoAjuda, 0);

  // While help is on no hint is shown, though dicaAjuda becomes 1. After fechaAjuda turns help
  // off, the hint still shows once.
  EstadoAjuda ligado;
  alternaAjuda(ligado);
  EXPECT_FALSE(mostraDicaAjuda(ligado));  // no hint while help is on
  EXPECT_EQ(ligado.dicaAjuda, 1);
  fechaAjuda(ligado);
  EXPECT_EQ(ligado.modoAjuda, 0);
  EXPECT_TRUE(mostraDicaAjuda(ligado));
}

// Several controls can share one row, whose anchor places the bubble at offset dx. Lines keep
// their trailing spaces and are compared exactly, and a blank fourth line equals kLinhaEmBranco.
TEST(Ajuda, RowsByControlWithTheirAnchorOffsetAndLines) {
  struct Caso {
    const char* controle;
    const char* ancora;
    int dx;
    const char* linha1;
    const char* linha4;  // nullptr: blank
  };
  const Caso casos[] = {
      {"Image75", "Image75", 55, "Traça uma Linha Auxiliar indicando ", "mesmo pilar                       "},
      {"Image86", "Image72", 55, "Indica que a parte central da viga", nullptr},
      {"ilBt45", "ilBt45", 70, "Move o desenho na Tela. De um Click ", nullptr},
      {"ColorButton7", "ColorButton1", 70, "Alterna o fundo da Tela entre     ", nullptr},
      {"Image25", "Image24", 90, "Torna este Layer visível.        ", nullptr},
      {"Image26", "Image24", 90, "Torna este Layer visível.      ", nullptr},
      {"Image43", "Image47", 90, "Bloqueia este Layer.              ", nullptr},
      {"Image52", "Image48", 90, "Desbloqueia este Layer.          ", nullptr},
      {"Image97", "Image75", 55, "Manipula o Piso Ativo, Apaga lajes, ", "que quer copiar. (Viga,Pilares,.....)     "},
      {"Image76", "Image75", 55, "Captura as Lajes do Piso.           ", "Verifica Consistência das vigas."},
      {"Image101", "Image75", 55, "Vermelho ... Informa que há dados,  ", "foram salvos em disco.       "},
      {"ImagemSalvo", "Image75", 55, "Vermelho ... Informa que há dados,  ", "foram salvos em disco.       "},
      {"Image56", "Image56", 90, "Torna todos os Layers invisíveis.", nullptr},
      {"ImagemModelo", "ImagemModelo", 55, "Mostra ou esconde o Modelo de Cálculo",
       "(kgf/m). Gere antes os arquivos de cálculo. "},
  };
  for (const Caso& c : casos) {
    const LinhaAjuda* l = ajudaDoControle(c.controle);
    ASSERT_NE(l, nullptr) << c.controle;
    EXPECT_EQ(l->ancora, c.ancora) << c.controle;
    EXPECT_EQ(l->dx, c.dx) << c.controle;
    EXPECT_EQ(l->linhas[0], c.linha1) << c.controle;
    EXPECT_EQ(l->linhas[3], c.linha4 ? std::string_view(c.linha4) : kLinhaEmBranco) << c.controle;
  }
  // Controls with no row, the empty name included, get nullptr.
  for (const char* sem : {"Image34", "Image1", "", "Panel3", "fechahelp"}) EXPECT_EQ(ajudaDoControle(sem), nullptr) << sem;
}

// Empty entries in a row's control list are skipped. Any other name may appear in one row only, dx
// is one of 55, 70 or 90, and no line is an empty string.
TEST(Ajuda, EveryControlHasOneRowAndEveryBlankLineClears) {
  std::set<std::string_view> vistos;
  for (const LinhaAjuda& l : tabelaAjuda()) {
    EXPECT_FALSE(l.ancora.empty());
    EXPECT_TRUE(l.dx == 55 || l.dx == 70 || l.dx == 90) << l.ancora;
    for (std::string_view c : l.controles) {
      if (c.empty()) continue;
      EXPECT_TRUE(vistos.insert(c).second) << c << " in two rows";
    }
    for (std::string_view linha : l.linhas) EXPECT_FALSE(linha.empty()) << l.ancora;
  }
  // The anchor of a row is one of the table's controls, so it exists to place the bubble.
  for (const LinhaAjuda& l : tabelaAjuda()) EXPECT_TRUE(vistos.count(l.ancora)) << l.ancora;
}

// The five view controls return their click prompt, and the other controls tried here return an
// empty string.
TEST(Ajuda, OnlyTheViewTogglesAndTheBackgroundDescribeTheirClick) {
  EXPECT_EQ(promptCliqueAjuda("ilBt45"), "Move o Desenho na tela.");
  EXPECT_EQ(promptCliqueAjuda("ilBt44"), "Aumenta o Desenho na tela.");
  EXPECT_EQ(promptCliqueAjuda("Button5"), "Diminui o Desenho na tela.");
  EXPECT_EQ(promptCliqueAjuda("ilBt47"), "Seleciona uma Janela no Desenho para vizualisar.");
  EXPECT_EQ(promptCliqueAjuda("ColorButton1"), "Altera a côr do Fundo de branco para preto e vice-versa.");
  for (const char* outro : {"ilBt46", "ilBt9", "Image3", "ColorButton2"}) EXPECT_TRUE(promptCliqueAjuda(outro).empty());
}
