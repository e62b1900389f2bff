/*
 * Builds the on-screen keypad and routes its keys to whichever field is its current target. The
 * constructor lays out twelve keys and a switch. registraCampos tags each target field with a
 * "tecladoAlvo" property and filters its events. On focus-in, eventFilter asks focaAlvo where to
 * place the keypad. tecla reads the target field and Edit15, passes both texts through
 * teclaTeclado and writes the results back. All state is shared through the EstadoComandos held by
 * reference.
 */
#include "editor/ui/PainelTeclado.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "editor/startup/comandos.h"
#include "editor/startup/teclado.h"
#include "editor/ui/Construcao.h"

namespace {

// The length is passed explicitly, so a string_view that is not null-terminated converts
// correctly.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

PainelTeclado::PainelTeclado(EstadoComandos& comandos, QWidget* pai) : QFrame(pai), comandos_(comandos) {
  setObjectName(QStringLiteral("Panel11"));
  estilizaPainel(this);
  // Keys are in reading order: key i goes to column i % 3 and row i / 3. For example "1" (i 6)
  // sits at (6, 94) and "C" (i 11) at (74, 126).
  constexpr const char* kTeclas = "789456123,0C";
  for (int i = 0; i < 12; ++i) {
    const char t = kTeclas[i];
    // Every key's object name is "Tecla" plus its character, except the comma, which is named
    // TeclaVirgula.
    const QByteArray nome = t == ',' ? QByteArray("TeclaVirgula") : QByteArray("Tecla") + t;
    auto* b = criaBotao(this, nome.constData(), QString(QChar::fromLatin1(t)),
                        QRect(6 + (i % 3) * 34, 30 + (i / 3) * 32, 30, 28));
    connect(b, &QPushButton::clicked, this, [this, t] { tecla(t); });
  }
  auto* chave = new QCheckBox(QStringLiteral("Teclado"), this);
  chave->setObjectName(QStringLiteral("ChaveTeclado"));
  chave->setGeometry(6, 4, 100, 22);
  chave->setChecked(true);
  chave->setFocusPolicy(Qt::NoFocus);
  // The switch only closes the keypad. After fechaTeclado and hide it checks itself again, so it
  // is checked the next time the panel shows.
  connect(chave, &QCheckBox::clicked, this, [this, chave] {
    fechaTeclado(comandos_);
    hide();
    chave->setChecked(true);
  });
  setFixedSize(114, 160);
}

void PainelTeclado::registraCampos(QWidget* raiz) {
  for (QLineEdit* campo : raiz->findChildren<QLineEdit*>()) {
    const int alvo = alvoDoCampo(campo->objectName().toStdString());
    // Fields with no target are skipped. So are fields already tagged with the same target, which
    // makes repeated calls for later panels leave them as they are.
    if (alvo == kAlvoNenhum || campo->property("tecladoAlvo").toInt() == alvo) continue;
    campo->setProperty("tecladoAlvo", alvo);
    campo->installEventFilter(this);
  }
}

bool PainelTeclado::eventFilter(QObject* objeto, QEvent* e) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  if (e->type() == QEvent::FocusIn && campo) {
    // The field's panel, in the coordinates of the keypad's parent.
    QWidget* painel = campo->parentWidget();
    const QPoint canto = painel->mapTo(parentWidget(), QPoint(0, 0));
    const LugarTeclado lugar =
        focaAlvo(comandos_, campo->property("tecladoAlvo").toInt(), canto.x(), canto.y(), painel->width());
    if (lugar.mostra) {
      move(lugar.x, lugar.y);
      show();
      raise();
    }
    if (lugar.mostraPainelLinhaAux) emit mostraPainelLinhaAux();
  }
  // The event is never consumed, so the field still receives its focus normally.
  return QFrame::eventFilter(objeto, e);
}

void PainelTeclado::tecla(char t) {
  QWidget* janela = window();
  QLineEdit* alvo = nullptr;
  if (const AlvoTeclado* a = alvoTeclado(comandos_.tecladoAlvo))
    alvo = janela->findChild<QLineEdit*>(q(a->campo));
  auto* escala = janela->findChild<QLineEdit*>(QStringLiteral("Edit15"));
  TextosTeclado textos{alvo ? alvo->text().toStdString() : std::string(),
                       escala ? escala->text().toStdString() : std::string()};
  textos = teclaTeclado(comandos_, t, textos);
  if (alvo) alvo->setText(QString::fromStdString(textos.alvo));
  // teclaTeclado always receives the scaling text, but it is written back only while modoEscala is
  // set.
  if (escala && comandos_.modoEscala) escala->setText(QString::fromStdString(textos.escala));
}
