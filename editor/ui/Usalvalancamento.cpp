/*
 * Builds the save dialog's widgets and exposes three calls. preenche fills the read-only code and
 * name fields, andamento updates the status line and the busy bar, and status reads that line
 * back. The save button only emits salvaPedido, and Fim only closes the dialog.
 */
#include "editor/ui/Usalvalancamento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TSalvalancamento::TSalvalancamento(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Salvalancamento"));
  setWindowTitle(QStringLiteral("Salva o Lançamento da Obra"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  codigo_ = new QLineEdit(this);
  codigo_->setObjectName(QStringLiteral("EditCodigoObra"));
  codigo_->setReadOnly(true);
  nome_ = new QLineEdit(this);
  nome_->setObjectName(QStringLiteral("EditNomePiso"));
  nome_->setReadOnly(true);
  auto* campos = new QFormLayout;
  auto* rotuloCodigo = new QLabel(QStringLiteral("Código da Obra :"), this);
  rotuloCodigo->setObjectName(QStringLiteral("LabelCodigoObra"));
  auto* rotuloNome = new QLabel(QStringLiteral("Nome   do  Piso :"), this);
  rotuloNome->setObjectName(QStringLiteral("LabelNomePiso"));
  campos->addRow(rotuloCodigo, codigo_);
  campos->addRow(rotuloNome, nome_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("LabelStatus"));
  status_->setTextFormat(Qt::PlainText);
  indicador_ = new QProgressBar(this);
  indicador_->setObjectName(QStringLiteral("IndicadorOcupado"));
  indicador_->setRange(0, 0);  // busy: the bar runs without an end
  indicador_->setTextVisible(false);
  indicador_->setMaximumHeight(12);
  // The indicator starts hidden, and only andamento shows it.
  indicador_->hide();

  auto* salva = new QPushButton(QStringLiteral("Salva os Dados do Lançamento desta Obra"), this);
  salva->setObjectName(QStringLiteral("BotaoSalvaLancamento"));
  auto* fim = new QPushButton(QStringLiteral("Fim"), this);
  fim->setObjectName(QStringLiteral("BotaoFimSalvamento"));
  connect(salva, &QPushButton::clicked, this, &TSalvalancamento::salvaPedido);
  connect(fim, &QPushButton::clicked, this, &QDialog::close);

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(salva, 1);
  botoes->addWidget(fim);
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(campos);
  coluna->addWidget(status_);
  coluna->addWidget(indicador_);
  coluna->addLayout(botoes);
  setMinimumWidth(420);
}

void TSalvalancamento::preenche(const QString& codigoObra, const QString& nomePiso) {
  codigo_->setText(codigoObra);
  nome_->setText(nomePiso);
}

// A busy call on a hidden dialog shows it modeless, so the caller's work goes on. A not-busy call
// hides the bar but leaves the dialog open and keeps the status text.
void TSalvalancamento::andamento(const QString& status, bool ocupado) {
  status_->setText(status);
  indicador_->setVisible(ocupado);
  if (ocupado && !isVisible()) show();
}

// Returns whatever andamento last set, or an empty text before the first call.
QString TSalvalancamento::status() const { return status_->text(); }
