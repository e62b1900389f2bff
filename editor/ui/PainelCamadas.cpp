#include "editor/ui/PainelCamadas.h"

#include <QPushButton>
#include <QRadioButton>

#include "editor/ui/Construcao.h"
#include "editor/view/cores.h"

namespace {

struct Modo {
  const char* nome;
  const char* texto;
  int modo;
};
constexpr Modo kModos[] = {{"sonumero", "Número", 1}, {"soapelido", "Apelido", 2}, {"osdois", "Os Dois", 3}};

}  // namespace

PainelCamadas::PainelCamadas(CoresPapeis& cores, QWidget* pai) : QFrame(pai), cores_(cores) {
  setObjectName(QStringLiteral("Panel5"));
  estilizaPainel(this);
  criaRotulo(this, "LabelRotulos", QStringLiteral("Rótulos dos elementos:"), QRect(8, 6, 200, 22));
  int x = 8;
  for (const Modo& m : kModos) {
    auto* r = new QRadioButton(QString::fromUtf8(m.texto), this);
    r->setObjectName(QString::fromLatin1(m.nome));
    r->setGeometry(x, 30, 80, 22);
    const int modo = m.modo;
    connect(r, &QRadioButton::toggled, this, [this, modo](bool marcado) {
      if (marcado) cores_.modoRotulo = modo;
    });
    x += 80;
  }
  auto* cores90 = criaBotao(this, "Button90", QStringLiteral("Altera a Côr dos Elementos"),
                            QRect(8, 60, 240, 28));
  auto* ok = criaBotao(this, "Button4", QStringLiteral("OK"), QRect(8, 94, 240, 28));
  connect(cores90, &QPushButton::clicked, this, &PainelCamadas::alteraCores);
  connect(ok, &QPushButton::clicked, this, &PainelCamadas::ok);
  setFixedSize(256, 130);
}

void PainelCamadas::mostraModoRotulo() {
  for (const Modo& m : kModos)
    if (m.modo == cores_.modoRotulo)
      findChild<QRadioButton*>(QString::fromLatin1(m.nome))->setChecked(true);
}
