#pragma once
// Panel22 "Lendo extraindo e Convertendo Arquivo .DXF": the path of the file
// (Edit3), the "Elimina" check boxes and the "Quantidade" of each kind read,
// a progress bar while reading, "Ajusta Desenho Acima e a Direita ", "Ajusta
// a Escala do Arquitetônico", "Informe o Ponto Base deste Piso", "Fim", and
// the base point rows with "Confirma o Ponto Base".
#include <QFrame>
#include <QString>

#include "editor/architecture/contagem_dxf.h"

class QLabel;
class QLineEdit;
class QProgressBar;

class PainelDxf : public QFrame {
  Q_OBJECT

 public:
  explicit PainelDxf(QWidget* pai);

  // The kinds ticked in "Elimina".
  EliminaDxf elimina() const;
  void mostraCaminho(const QString& caminho);
  void mostraContagem(const ContagemDxf& contagem);

  // The progress bar: emptied, a fraction read (0..1), full.
  void iniciaProgresso();
  void mostraProgresso(double fracao);
  void terminaProgresso();

  // The base point rows (Label95, Label96 with their captions and units,
  // Edit61, Edit62, Button122).
  void mostraLinhasPontoBase(bool mostra);
  void mostraPontoEscolhido(const QString& x, const QString& y);
  QString xPontoBase() const;  // Edit62
  QString yPontoBase() const;  // Edit61

  static constexpr int kLargura = 420;
  static constexpr int kAltura = 265;  // without the base point rows

 signals:
  void fim();                // Button115
  void ajustaDesenho();      // Button116
  void informaPontoBase();   // Button120
  void ajustaEscala();       // Button121
  void confirmaPontoBase();  // Button122

 private:
  QLineEdit* caminho_;
  QLineEdit* quantidades_[6];
  QProgressBar* progresso_;
  QLabel* ignoradas_;
  QLabel* escolhidoX_;
  QLabel* escolhidoY_;
  QLineEdit* baseX_;
  QLineEdit* baseY_;
  QList<QWidget*> linhasPontoBase_;
};
