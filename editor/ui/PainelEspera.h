#pragma once
// The wait panel Panel23: it covers the drawing area with one label
// ("AGUARDE ......" at rest) while a long task runs.
#include <QFrame>
#include <string>

class QLabel;

class PainelEspera : public QFrame {
  Q_OBJECT

 public:
  explicit PainelEspera(QWidget* area);
  // Shows the panel over the whole area with the text, painted at once.
  void mostra(const std::string& texto);
  void esconde();
  QString texto() const;

 private:
  QLabel* rotulo_ = nullptr;
};
