/*
 * One FiltroDecimalQt object filters every field whose objectName usaFiltroDecimal accepts. Each
 * key press becomes a TeclaFiltro plus its first character, and FiltroDecimal judges it against
 * the field's current text. Unlike FiltroCampo, the selected text is not removed before asking.
 */
#include "editor/ui/FiltroDecimal.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "editor/architecture/escala_interativa.h"

namespace {

TeclaFiltro teclaDe(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Backspace: return TeclaFiltro::retrocesso;
    case Qt::Key_Delete: return TeclaFiltro::apaga;
    case Qt::Key_Left: return TeclaFiltro::esquerda;
    case Qt::Key_Right: return TeclaFiltro::direita;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TeclaFiltro::foco;
    // Tab and Backtab are passed as focus keys. Other keys without text, such as Shift, count as
    // outra.
    default: return e.text().isEmpty() ? TeclaFiltro::outra : TeclaFiltro::caractere;
  }
}

}  // namespace

void FiltroDecimalQt::instala(QWidget* raiz) {
  for (QLineEdit* campo : raiz->findChildren<QLineEdit*>()) {
    // The property marks fields already filtered, so calling instala again on the same root
    // installs nothing twice.
    if (!usaFiltroDecimal(campo->objectName().toStdString()) || campo->property("filtroDecimal").toBool())
      continue;
    campo->setProperty("filtroDecimal", true);
    campo->setContextMenuPolicy(Qt::NoContextMenu);
    campo->setAcceptDrops(false);
    campo->installEventFilter(this);
  }
}

bool FiltroDecimalQt::eventFilter(QObject* alvo, QEvent* e) {
  // Only key presses are judged; everything else takes the default path.
  if (e->type() != QEvent::KeyPress) return QObject::eventFilter(alvo, e);
  auto* campo = qobject_cast<QLineEdit*>(alvo);
  if (!campo) return false;
  const auto* tecla = static_cast<const QKeyEvent*>(e);
  const QList<uint> caracteres = tecla->text().toUcs4();
  // A key without text is passed with character 0.
  const char32_t c = caracteres.isEmpty() ? 0 : char32_t(caracteres.front());
  // Refused: the key is eaten here.
  return !FiltroDecimal(campo->text().toStdString(), teclaDe(*tecla), c);
}
