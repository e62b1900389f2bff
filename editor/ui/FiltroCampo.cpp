/*
 * Turns each key press on a numeric field into a Tecla, then asks aceitaTecla with the field's
 * text. The four editing keys are reported by key code; any other key is reported by its first
 * character. Filtro is parented to its field, so it lives as long as the field.
 */
#include "editor/ui/FiltroCampo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

Tecla teclaDe(const QKeyEvent* e) {
  Tecla t;
  switch (e->key()) {
    case Qt::Key_Backspace: t.edicao = TeclaEdicao::retrocesso; return t;
    case Qt::Key_Delete: t.edicao = TeclaEdicao::apaga; return t;
    case Qt::Key_Left: t.edicao = TeclaEdicao::esquerda; return t;
    case Qt::Key_Right: t.edicao = TeclaEdicao::direita; return t;
    default: break;
  }
  // Keys without text, such as Shift, leave caractere at 0.
  const QList<uint> u = e->text().toUcs4();
  if (!u.isEmpty()) t.caractere = char32_t(u.front());
  return t;
}

class Filtro : public QObject {
 public:
  Filtro(QLineEdit* campo, CampoPilar tipo) : QObject(campo), campo_(campo), tipo_(tipo) {}

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    // Events other than key presses, and those of other objects, pass untouched.
    if (alvo != campo_ || e->type() != QEvent::KeyPress) return false;
    const Tecla tecla = teclaDe(static_cast<QKeyEvent*>(e));
    // A typed key replaces the selection: the filter sees the text without it.
    QString texto = campo_->text();
    if (tecla.caractere != 0 && campo_->hasSelectedText())
      texto.remove(campo_->selectionStart(), campo_->selectedText().size());
    return !aceitaTecla(tipo_, texto.toStdString(), tecla);  // a refused key is swallowed
  }

 private:
  QLineEdit* campo_;
  CampoPilar tipo_;
};

}  // namespace

void filtraCampo(QLineEdit* campo, CampoPilar tipo) { campo->installEventFilter(new Filtro(campo, tipo)); }
