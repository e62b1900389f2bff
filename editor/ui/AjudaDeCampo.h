#pragma once
// AjudaDeCampo, the help bubble: a white rounded outline with four read-only
// red lines (linha01..linha04, the first and last shorter so that they stay
// inside the rounded corners) and the close button fechahelp "X". It also
// watches the controls that have help and reports the pointer over them.
#include <QFrame>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;

class AjudaDeCampo : public QFrame {
  Q_OBJECT

 public:
  explicit AjudaDeCampo(QWidget* janela);
  // Places the bubble's top-left corner at (x, y) of the window, shows the
  // four lines and raises it above the panels.
  void mostra(int x, int y, const std::array<QString, 4>& linhas);
  // Reports the pointer moving over this control (help mode or not).
  void observa(QWidget* controle);
  QPushButton* fecha() const { return fecha_; }

 signals:
  void ponteiroSobre(const QString& controle);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::array<QLineEdit*, 4> linhas_{};
  QPushButton* fecha_ = nullptr;
};
