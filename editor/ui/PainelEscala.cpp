/*
 * Builds the fixed-size scale panel: a field for the known length of the picked segment and two
 * buttons forwarded as signals. Callers read or set the field's text and can focus it with the
 * text selected. The width comes from kDistanciaTecladoEscala, and the title font shrinks to fit
 * that narrow width.
 */
#include "editor/ui/PainelEscala.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/architecture/escala_interativa.h"
#include "editor/ui/Construcao.h"

PainelEscala::PainelEscala(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel8"));
  estilizaPainel(this);
  // The keypad opens at the panel's x + 185: the panel is that wide, so
  // the keypad stands beside it (the placement keeps its 193-pixel margin).
  constexpr int kLargura = kDistanciaTecladoEscala, kUtil = kLargura - 12;
  auto* titulo = criaRotulo(this, "RotuloTituloEscala", QStringLiteral("Escalonamento da Arquitetura."),
                            QRect(6, 4, kUtil, 18));
  // Bold, and small enough for the narrow panel.
  QFont fonte = titulo->font();
  fonte.setBold(true);
  // Steps down half a point at a time until the title fits kUtil or the size reaches 6; e.g. a
  // 9-point title too wide tries 8.5, then 8, and so on.
  while (fonte.pointSizeF() > 6 && QFontMetrics(fonte).horizontalAdvance(titulo->text()) > kUtil)
    fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
  titulo->setFont(fonte);
  criaRotulo(this, "RotuloTamanho", QStringLiteral("Tamanho "), QRect(6, 27, 56, 22));
  medida_ = criaEdit(this, "Edit15", QString(), QRect(62, 27, 66, 22), false);
  criaRotulo(this, "RotuloMetros", QStringLiteral("metros"), QRect(132, 27, 48, 22));
  auto* outro = criaBotao(this, "Button16", QStringLiteral("Escolhe outro segmento"), QRect(6, 54, kUtil, 25));
  auto* escalona = criaBotao(this, "Button17", QStringLiteral("Escalona A Arquitetura"), QRect(6, 83, kUtil, 25));
  connect(outro, &QPushButton::clicked, this, &PainelEscala::outroSegmento);
  connect(escalona, &QPushButton::clicked, this, &PainelEscala::escalona);
  setFixedSize(kLargura, kAlturaPainelEscala);
}

QString PainelEscala::medida() const { return medida_->text(); }

void PainelEscala::defineMedida(const QString& texto) { medida_->setText(texto); }

void PainelEscala::focaMedida() {
  medida_->setFocus(Qt::OtherFocusReason);
  // Selecting all lets the first key typed replace the old length.
  medida_->selectAll();
}
