#pragma once
// Panel8 "Escalonamento da Arquitetura.": the known length of the picked
// segment ("Tamanho " Edit15 "metros"), "Escolhe outro segmento" and
// "Escalona A Arquitetura". Edit15 also takes the scale text of a DXF.
#include <QFrame>
#include <QString>

class QLineEdit;

class PainelEscala : public QFrame {
  Q_OBJECT

 public:
  explicit PainelEscala(QWidget* pai);
  QString medida() const;
  void defineMedida(const QString& texto);
  void focaMedida();

 signals:
  void outroSegmento();  // Button16
  void escalona();       // Button17

 private:
  QLineEdit* medida_;
};
