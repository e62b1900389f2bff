#pragma once
// The floor selection panel "Selecione o Piso": the active project's code,
// the active floor's name with "-" and "+" and what its saved files hold,
// "Ok" (open the floor),
// "Recupera A Arquitetura" (open it with the architecture's dxfs copy), the
// picture beside "Ler outra Obra -->" and "Reinicia a Consistência".
#include <QFrame>
#include <QString>

class QLineEdit;

class PainelSelecaoPiso : public QFrame {
  Q_OBJECT

 public:
  explicit PainelSelecaoPiso(QWidget* pai);
  void mostraObra(const QString& codigo);
  void mostraPiso(const QString& nome, const QString& resumo);

 signals:
  void pisoAcima();
  void pisoAbaixo();
  void abre();
  void recuperaArquitetura();
  void lerOutraObra();
  void reiniciaConsistencia();

 private:
  QLineEdit* obra_;
  QLineEdit* piso_;
  QLineEdit* resumo_;
};
