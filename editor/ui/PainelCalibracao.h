#pragma once
// Panel25, the screen calibration: shown with the red test pattern while no
// drawing is loaded. The ratio pictures change razaoTela by the adjusting
// step; "Ok" keeps the window's size and steps in resotela.par.
#include <QFrame>
#include <QString>

class QLineEdit;

class PainelCalibracao : public QFrame {
  Q_OBJECT

 public:
  explicit PainelCalibracao(QWidget* pai);
  QString passoAjuste() const;
  void mostraRazao(const QString& razao);

 signals:
  void desenhaPadrao();  // Button124
  void aumentaRazao();   // Image95
  void diminuiRazao();   // Image96
  void confirma();       // Button125

 private:
  QLineEdit* passo_;
  QLineEdit* razao_;
};
