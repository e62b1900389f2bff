/*
 * A boxed frame on the drawing area with one centred, bold 16-point label. mostra stretches it
 * over the parent's whole rect and paints it at once; esconde hides it and puts back the "AGUARDE
 * ......" text.
 */
#include "editor/ui/PainelEspera.h"

#include <QLabel>
#include <QVBoxLayout>

PainelEspera::PainelEspera(QWidget* area) : QFrame(area) {
  setObjectName(QStringLiteral("Panel23"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  rotulo_ = new QLabel(QStringLiteral("AGUARDE ......"), this);
  rotulo_->setObjectName(QStringLiteral("LabelAguarde"));
  rotulo_->setAlignment(Qt::AlignCenter);
  QFont f = rotulo_->font();
  f.setPointSize(16);
  f.setBold(true);
  rotulo_->setFont(f);
  auto* l = new QVBoxLayout(this);
  l->addWidget(rotulo_);
  hide();
}

void PainelEspera::mostra(const std::string& texto) {
  rotulo_->setText(QString::fromStdString(texto));
  if (parentWidget()) setGeometry(parentWidget()->rect());
  show();
  raise();
  // repaint paints now instead of queuing an update, so the text appears before the long task
  // takes over the event loop.
  repaint();
}

void PainelEspera::esconde() {
  hide();
  rotulo_->setText(QStringLiteral("AGUARDE ......"));
}

QString PainelEspera::texto() const { return rotulo_->text(); }
