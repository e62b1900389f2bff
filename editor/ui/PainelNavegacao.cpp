/*
 * Builds a fixed-width strip of seven stacked push buttons, three of them checkable, and below
 * them five hidden pictures laid out on three rows. Other code finds the buttons by objectName
 * through botao() and sets the pressed look of the three checkable ones through mostraEstado().
 */
#include "editor/ui/PainelNavegacao.h"

#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

PainelNavegacao::PainelNavegacao(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel3"));
  estilizaPainel(this);
  struct Botao {
    const char* nome;
    const char* texto;
    const char* dica;
    bool alterna;
  };
  constexpr Botao kBotoes[] = {
      {"ilBt9", "+", "Aumenta o desenho", false},
      {"ilBt10", "-", "Diminui o desenho", false},
      {"ilBt44", " Zoom +", "Aumenta o Desenho na tela.", true},
      {"Button5", "Zoom - ", "Diminui o Desenho na tela.", false},
      {"ilBt47", "Z Janela", "Seleciona uma Janela no Desenho para vizualisar.", true},
      {"ilBt45", "Move", "Move o Desenho na tela.", true},
      {"ilBt46", "#", "Volta à vista inicial", false},
  };
  // y starts at 6 and grows by 30 for each 26-pixel button, leaving 4-pixel gaps; after the seven
  // buttons y is 6 + 7 * 30 = 216, and the pictures below are placed from that value.
  int y = 6;
  for (const Botao& b : kBotoes) {
    // A width of kLargura - 10 leaves 5 pixels on each side, so each button is 74 - 10 = 64 pixels
    // wide.
    QPushButton* p = criaBotao(this, b.nome, QString::fromUtf8(b.texto), QRect(5, y, kLargura - 10, 26));
    p->setToolTip(QString::fromUtf8(b.dica));
    p->setCheckable(b.alterna);
    y += 30;
  }
  // The beam-entry mode pictures: two pairs sharing a place each, and the
  // direction shortcut; shown by the beam commands.
  struct Imagem {
    const char* nome;
    const char* marca;
    int linha;
  };
  constexpr Imagem kImagens[] = {{"Image71", "PD", 0}, {"Image74", "PI", 0}, {"Image72", "CR", 1},
                                 {"Image73", "CC", 1}, {"Image75", "Dir", 2}};
  for (const Imagem& i : kImagens) {
    // With y at 216, the rows start at 224, 260 and 296, 36 pixels apart, and x 21 centres the
    // 32-pixel picture in the 74-pixel strip (21 + 32 + 21).
    ImagemBotao* b = criaImagem(this, i.nome, QString(), QString::fromLatin1(i.marca),
                                QRect(21, y + 8 + i.linha * 36, 32, 32));
    b->hide();
  }
  setFixedWidth(kLargura);
}

QPushButton* PainelNavegacao::botao(const char* nome) const {
  // Only direct children are searched, and the result is null when no button has that name.
  return findChild<QPushButton*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

void PainelNavegacao::mostraEstado(int estado) {
  // Each toggle is set by its own comparison, so at most one shows pressed, and state 0 or any
  // value outside 1..3 clears all three.
  botao("ilBt45")->setChecked(estado == 1);
  botao("ilBt44")->setChecked(estado == 2);
  botao("ilBt47")->setChecked(estado == 3);
}
