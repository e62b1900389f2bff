#pragma once
// TSalvalancamento, the save dialog: the project code and the floor name
// (read-only), a status line and a busy indicator while the floor's files
// are written. Its save button asks the main window to run the save action
// again; "Fim" only closes it.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QProgressBar;

class TSalvalancamento : public QDialog {
  Q_OBJECT

 public:
  explicit TSalvalancamento(QWidget* parent = nullptr);
  void preenche(const QString& codigoObra, const QString& nomePiso);
  // The status line; busy shows the dialog and starts the indicator, not
  // busy stops and hides the indicator.
  void andamento(const QString& status, bool ocupado);
  QString status() const;

 signals:
  void salvaPedido();

 private:
  QLineEdit* codigo_;
  QLineEdit* nome_;
  QLabel* status_;
  QProgressBar* indicador_;
};
