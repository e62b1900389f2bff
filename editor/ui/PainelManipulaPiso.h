#pragma once
// The floor manipulation panel: the active floor and the destination floor
// (with "-" and "+"), each with what its saved files hold; the three copy
// buttons and "Copia Também a Arquitetura"; the four deletions of the
// active floor; "Fim".
#include <QFrame>
#include <QString>

#include "editor/model/copia_piso.h"

class QCheckBox;
class QLineEdit;

class PainelManipulaPiso : public QFrame {
  Q_OBJECT

 public:
  explicit PainelManipulaPiso(QWidget* pai);
  void mostraAtivo(const QString& nome, const QString& resumo);
  void mostraDestino(const QString& nome, const QString& resumo);
  bool copiaArquitetura() const;

 signals:
  void destinoAcima();
  void destinoAbaixo();
  void copia(TipoCopia tipo);
  void apaga(ElementoApagado elemento);
  void fim();

 private:
  QLineEdit* ativo_;
  QLineEdit* resumoAtivo_;
  QLineEdit* destino_;
  QLineEdit* resumoDestino_;
  QCheckBox* arquitetura_;
};
