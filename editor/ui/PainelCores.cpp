/*
 * One row per entry of kLinhas pairs a swatch and "+" / "-" buttons with a pointer to an int
 * member of CoresPapeis. The buttons change that member in place, then repaint every swatch
 * through pintaAmostras. The swatches are disabled buttons used only for their style-sheet
 * background colour.
 */
#include "editor/ui/PainelCores.h"

#include <string>

#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/view/ajustes_tela.h"
#include "editor/view/cores.h"

namespace {

// The member pointer lets the same loop read and write any role colour.
struct LinhaCor {
  const char* rotulo;
  const char* amostra;
  const char* mais;
  const char* menos;
  int CoresPapeis::*papel;
};

constexpr LinhaCor kLinhas[] = {
    {"Dxf", "ColorButton2", "Button76", "Button77", &CoresPapeis::corDxf},
    {"Fundo Tela", "ColorButton3", "Button78", "Button79", &CoresPapeis::fundoBranco},
    {"Linha Auxiliar", "ColorButton4", "Button80", "Button81", &CoresPapeis::corLinhaAux},
    {"Pilar", "ColorButton5", "Button82", "Button83", &CoresPapeis::corPilar},
    {"Viga", "ColorButton6", "Button84", "Button85", &CoresPapeis::corViga},
    {"viga sem parede", "ColorButton7", "Button86", "Button87", &CoresPapeis::corVigaSemParede},
    {"Parede", "ColorButton8", "Button88", "Button89", &CoresPapeis::corParede},
    {"Parede menor", "ColorButton10", "Button109", "Button110", &CoresPapeis::corParedeMenor},
    {"Porta/Janelas", "ColorButton9", "Button95", "Button96", &CoresPapeis::corPortaJanela},
};

QString estiloAmostra(Cor c) {
  return QStringLiteral("background: rgb(%1, %2, %3); border: 1px solid #333;").arg(c.r).arg(c.g).arg(c.b);
}

}  // namespace

PainelCores::PainelCores(CoresPapeis& cores, QWidget* pai) : QFrame(pai), cores_(cores) {
  setObjectName(QStringLiteral("Panel16"));
  estilizaPainel(this);
  criaRotulo(this, "LabelPanel16", QStringLiteral("Defina a Côr dos Elementos"), QRect(8, 6, 220, 22));
  int y = 32;
  for (const LinhaCor& l : kLinhas) {
    const std::string nomeRotulo = std::string("Rotulo") + l.amostra;
    criaRotulo(this, nomeRotulo.c_str(), QString::fromUtf8(l.rotulo), QRect(8, y, 110, 24));
    auto* amostra = criaBotao(this, l.amostra, QString(), QRect(120, y + 2, 40, 20));
    amostra->setEnabled(false);  // a display only
    auto* mais = criaBotao(this, l.mais, QStringLiteral("+"), QRect(166, y, 26, 24));
    auto* menos = criaBotao(this, l.menos, QStringLiteral("-"), QRect(196, y, 26, 24));
    // The background row calls alternaFundo and ignores delta, so "+" and "-" both switch it.
    const bool fundo = l.papel == &CoresPapeis::fundoBranco;
    int CoresPapeis::*papel = l.papel;
    // Captures the member pointer and flag by value, so both buttons can share it after the loop
    // entry is gone.
    auto passo = [this, papel, fundo](int delta) {
      int& v = cores_.*papel;
      v = fundo ? alternaFundo(v) : passoCor(v, delta);
      pintaAmostras();
    };
    connect(mais, &QPushButton::clicked, this, [passo] { passo(+1); });
    connect(menos, &QPushButton::clicked, this, [passo] { passo(-1); });
    y += 28;
  }
  auto* botaoTeste = criaBotao(this, "Button91", QStringLiteral("Teste"), QRect(8, y + 6, 104, 28));
  auto* botaoFim = criaBotao(this, "Button92", QStringLiteral("Fim"), QRect(118, y + 6, 104, 28));
  connect(botaoTeste, &QPushButton::clicked, this, &PainelCores::teste);
  connect(botaoFim, &QPushButton::clicked, this, &PainelCores::fim);
  // The Teste and Fim buttons start at y + 6 and end at y + 34; the frame reaches y + 42.
  setFixedSize(230, y + 42);
}

void PainelCores::pintaAmostras() {
  for (const LinhaCor& l : kLinhas) {
    auto* amostra = findChild<QPushButton*>(QString::fromLatin1(l.amostra));
    const int v = cores_.*l.papel;
    // A background value of 1 shows the white palette entry and any other value the black one;
    // other rows use the value itself as the palette index.
    const Cor c = l.papel == &CoresPapeis::fundoBranco ? corPaleta(v == 1 ? kPaletaBranco : kPaletaPreto)
                                                      : corPaleta(v);
    amostra->setStyleSheet(estiloAmostra(c));
  }
}
