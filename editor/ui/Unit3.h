#pragma once
// TForm3, the editor's message box: a title, one line of text, an icon and
// four answer buttons left to right, answering 55, 5, 6 and 66. In script
// mode the driver answers it and nothing is shown.
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
  // Four captions, "" for a hidden button; the answer code of the one
  // chosen. Closing the box without a button gives the rightmost button's
  // code (the most cautious answer).
  int mostra(const QString& titulo, const QString& texto, const QStringList& botoes);

 private:
  QLabel* texto_;
  QPushButton* botoes_[4];
  int resposta_ = 0;
};
