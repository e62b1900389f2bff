#include "editor/ui/PainelCamadas.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "editor/ui/Construcao.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"

namespace {

struct Modo {
  const char* nome;
  const char* texto;
  int modo;
};
constexpr Modo kModos[] = {{"sonumero", "Número", 1}, {"soapelido", "Apelido", 2}, {"osdois", "Os Dois", 3}};

}  // namespace

PainelCamadas::PainelCamadas(CoresPapeis& cores, EstadoDesenho& desenho, QWidget* pai)
    : QFrame(pai), cores_(cores), desenho_(desenho) {
  setObjectName(QStringLiteral("Panel5"));
  estilizaPainel(this);
  struct Chave {
    const char* nome;
    const char* texto;
    bool EstadoDesenho::*mostra;
  };
  constexpr Chave kChaves[] = {
      {"CheckBoxlinha", "Linhas", &EstadoDesenho::mostraLinhas},
      {"CheckBoxpolyline", "Polilinhas", &EstadoDesenho::mostraPolilinhas},
      {"CheckBoxcirculo", "Círculos", &EstadoDesenho::mostraCirculos},
      {"CheckBoxarco", "Arcos", &EstadoDesenho::mostraArcos},
      {"CheckBoxtesto", "Textos", &EstadoDesenho::mostraTextos},
      {"CheckBoxponto", "Pontos", &EstadoDesenho::mostraPontos},
      {"CheckBoxLaux", "Linhas Auxiliares", &EstadoDesenho::mostraLinhasAux},
  };
  int i = 0;
  for (const Chave& c : kChaves) {
    auto* caixa = new QCheckBox(QString::fromUtf8(c.texto), this);
    caixa->setObjectName(QString::fromLatin1(c.nome));
    caixa->setGeometry(8 + (i % 2) * 124, 6 + (i / 2) * 24, 120, 22);
    caixa->setChecked(desenho_.*c.mostra);
    bool EstadoDesenho::*mostra = c.mostra;
    connect(caixa, &QCheckBox::toggled, this, [this, mostra](bool marcado) { desenho_.*mostra = marcado; });
    ++i;
  }
  const int y0 = 6 + 4 * 24 + 4;
  criaRotulo(this, "LabelRotulos", QStringLiteral("Rótulos dos elementos:"), QRect(8, y0, 200, 22));
  int x = 8;
  for (const Modo& m : kModos) {
    auto* r = new QRadioButton(QString::fromUtf8(m.texto), this);
    r->setObjectName(QString::fromLatin1(m.nome));
    r->setGeometry(x, y0 + 24, 80, 22);
    const int modo = m.modo;
    connect(r, &QRadioButton::toggled, this, [this, modo](bool marcado) {
      if (marcado) cores_.modoRotulo = modo;
    });
    x += 80;
  }
  auto* cores90 = criaBotao(this, "Button90", QStringLiteral("Altera a Côr dos Elementos"),
                            QRect(8, y0 + 54, 240, 28));
  auto* ok = criaBotao(this, "Button4", QStringLiteral("OK"), QRect(8, y0 + 88, 240, 28));
  connect(cores90, &QPushButton::clicked, this, &PainelCamadas::alteraCores);
  connect(ok, &QPushButton::clicked, this, &PainelCamadas::ok);
  setFixedSize(256, y0 + 124);
}

void PainelCamadas::mostraModoRotulo() {
  for (const Modo& m : kModos)
    if (m.modo == cores_.modoRotulo)
      findChild<QRadioButton*>(QString::fromLatin1(m.nome))->setChecked(true);
}
