/*
 * Shows consistency findings in a fixed-size frame on the drawing area and maps a click on a row
 * back to the finding at the same index. mostra replaces the stored findings and rebuilds the list
 * in their order, which keeps row i tied to achados_[i]. "Fim" hides the frame and emits fim.
 */
#include "editor/ui/PainelConsistencia.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "editor/ui/Construcao.h"

namespace {
constexpr int kLargura = 420, kAltura = 260, kMargem = 8;
}

PainelConsistencia::PainelConsistencia(QWidget* area) : QFrame(area) {
  setObjectName(QStringLiteral("PainelConsistencia"));
  estilizaPainel(this);
  setFixedSize(kLargura, kAltura);
  titulo_ = criaRotulo(this, "RotuloConsistencia", QString(), QRect(kMargem, kMargem, kLargura - 90, 22));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("ListaConsistencia"));
  lista_->setGeometry(kMargem, 34, kLargura - 2 * kMargem, kAltura - 34 - kMargem);
  lista_->setToolTip(QStringLiteral("Clique numa linha para ver o elemento"));
  auto* fimBotao = criaBotao(this, "BotaoFimConsistencia", QStringLiteral("Fim"),
                             QRect(kLargura - 72, kMargem - 2, 64, 24));
  connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int i = lista_->row(item);
    // The bounds check keeps a row index from reading past achados_.
    if (i >= 0 && i < int(achados_.size())) emit escolhido(achados_[i]);
  });
  connect(fimBotao, &QPushButton::clicked, this, [this] {
    hide();
    emit fim();
  });
  hide();
}

void PainelConsistencia::mostra(std::vector<Achado> achados) {
  achados_ = std::move(achados);
  lista_->clear();
  for (const Achado& a : achados_) lista_->addItem(QString::fromStdString(a.texto));
  titulo_->setText(achados_.empty() ? QStringLiteral("Nenhum problema encontrado no piso")
                                    : QStringLiteral("Problemas do piso: %1").arg(achados_.size()));
  // 10 pixels in from the parent's right and top edges; e.g. a 1000-wide parent gives x = 1000 −
  // 420 − 10 = 570, and max(0) holds the left edge at 0 in a narrower one.
  if (parentWidget()) move(std::max(0, parentWidget()->width() - width() - 10), 10);
  show();
  raise();
}
