#pragma once
// FiltroDecimal on the fields that take metres: every key press is asked of
// the core's filter, and a refused key never reaches the field. Pasting and
// dropping text, which bypass the keys, are switched off on those fields.
#include <QObject>

class QWidget;

class FiltroDecimalQt : public QObject {
  Q_OBJECT

 public:
  explicit FiltroDecimalQt(QObject* pai) : QObject(pai) {}
  // Installs the filter on every field under raiz that uses it (found by
  // objectName); panels built later call it again.
  void instala(QWidget* raiz);

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;
};
