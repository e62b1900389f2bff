#include "editor/ui/PainelEscala.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/architecture/escala_interativa.h"
#include "editor/ui/Construcao.h"

PainelEscala::PainelEscala(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel8"));
  estilizaPainel(this);
  auto* titulo = criaRotulo(this, "RotuloTituloEscala", QStringLiteral("Escalonamento da Arquitetura."),
                            QRect(6, 4, 181, 18));
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  criaRotulo(this, "RotuloTamanho", QStringLiteral("Tamanho "), QRect(6, 27, 58, 22));
  medida_ = criaEdit(this, "Edit15", QString(), QRect(64, 27, 66, 22), false);
  criaRotulo(this, "RotuloMetros", QStringLiteral("metros"), QRect(134, 27, 54, 22));
  auto* outro = criaBotao(this, "Button16", QStringLiteral("Escolhe outro segmento"), QRect(6, 54, 181, 25));
  auto* escalona = criaBotao(this, "Button17", QStringLiteral("Escalona A Arquitetura"), QRect(6, 83, 181, 25));
  connect(outro, &QPushButton::clicked, this, &PainelEscala::outroSegmento);
  connect(escalona, &QPushButton::clicked, this, &PainelEscala::escalona);
  setFixedSize(kLarguraPainelEscala, kAlturaPainelEscala);
}

QString PainelEscala::medida() const { return medida_->text(); }

void PainelEscala::defineMedida(const QString& texto) { medida_->setText(texto); }

void PainelEscala::focaMedida() {
  medida_->setFocus(Qt::OtherFocusReason);
  medida_->selectAll();
}
