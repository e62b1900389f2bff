/*
 * Builds the calibration panel with fixed positions and forwards its button and picture clicks as
 * its own signals. The panel computes nothing. mostraRazao shows the ratio text it is given, and
 * passoAjuste returns the step field's raw text.
 */
#include "editor/ui/PainelCalibracao.h"

#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

PainelCalibracao::PainelCalibracao(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel25"));
  estilizaPainel(this);
  auto* desenha = criaBotao(this, "Button124", QStringLiteral("Desenha Padrão de Teste"),
                            QRect(8, 8, 230, 28));
  criaRotulo(this, "LabelRazao", QStringLiteral("Razão da tela:"), QRect(8, 44, 100, 26));
  // The ratio field is read-only, so only mostraRazao changes it.
  razao_ = criaEdit(this, "Edit64", QStringLiteral("1"), QRect(108, 44, 70, 26), true);
  ImagemBotao* mais = criaImagem(this, "Image95", QStringLiteral("Aumenta a razão da tela"),
                                 QStringLiteral("▲"), QRect(184, 44, 26, 26));
  ImagemBotao* menos = criaImagem(this, "Image96", QStringLiteral("Diminui a razão da tela"),
                                  QStringLiteral("▼"), QRect(212, 44, 26, 26));
  criaRotulo(this, "Label97", QStringLiteral("Passo de Ajuste"), QRect(8, 80, 100, 26));
  // The step field is editable and starts at "0,001", with a comma as the decimal mark; it is
  // returned unparsed.
  passo_ = criaEdit(this, "Edit63", QStringLiteral("0,001"), QRect(108, 80, 70, 26), false);
  auto* ok = criaBotao(this, "Button125", QStringLiteral("Ok"), QRect(8, 116, 230, 28));
  connect(desenha, &QPushButton::clicked, this, &PainelCalibracao::desenhaPadrao);
  connect(mais, &ImagemBotao::clicked, this, &PainelCalibracao::aumentaRazao);
  connect(menos, &ImagemBotao::clicked, this, &PainelCalibracao::diminuiRazao);
  connect(ok, &QPushButton::clicked, this, &PainelCalibracao::confirma);
  // The controls span 8 + 230 + 8 = 246 pixels wide, and the last button ends at 144, so 8 more
  // gives 152 high.
  setFixedSize(246, 152);
}

QString PainelCalibracao::passoAjuste() const { return passo_->text(); }

void PainelCalibracao::mostraRazao(const QString& razao) { razao_->setText(razao); }
