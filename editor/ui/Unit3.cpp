/*
 * Builds a modal message box with an icon, a plain-text line and four answer buttons. mostra
 * either lets the script driver answer or shows the box and blocks until it closes. Each button
 * stores its code from kCodigos and accepts. Closing without a button leaves the preset code of
 * the last button that has a caption.
 */
#include "editor/ui/Unit3.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/startup/porta.h"
#include "editor/ui/script/script_driver.h"

namespace {

constexpr int kCodigos[4] = {kResposta1, kResposta2, kResposta3, kResposta4};

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form3"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* icone = new QLabel(this);
  icone->setObjectName(QStringLiteral("IconeMensagem"));
  QPixmap aviso(QStringLiteral(":/imagens/ImagemAviso.svg"));
  // Falls back to the style's standard warning icon when the resource image cannot be loaded.
  icone->setPixmap(aviso.isNull() ? style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32)
                                  : aviso.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  texto_ = new QLabel(this);
  texto_->setObjectName(QStringLiteral("TextoMensagem"));
  texto_->setTextFormat(Qt::PlainText);
  texto_->setMinimumWidth(320);

  auto* linha = new QHBoxLayout;
  linha->addWidget(icone, 0, Qt::AlignTop);
  linha->addWidget(texto_, 1);
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  for (int i = 0; i < 4; ++i) {
    botoes_[i] = new QPushButton(this);
    botoes_[i]->setObjectName(QStringLiteral("Resposta%1").arg(i + 1));
    botoes_[i]->setAutoDefault(false);
    connect(botoes_[i], &QPushButton::clicked, this, [this, i] {
      resposta_ = kCodigos[i];
      accept();
    });
    fila->addWidget(botoes_[i]);
  }
  auto* coluna = new QVBoxLayout(this);
  coluna->addLayout(linha);
  coluna->addLayout(fila);
}

int TForm3::mostra(const QString& titulo, const QString& texto, const QStringList& botoes) {
  // Example: captions Sim, Não, "", "" leave ultimo at kResposta2. Captions with only the first
  // filled give kResposta1, and all empty keeps kResposta2.
  int ultimo = kResposta2;
  for (int i = 0; i < 4; ++i)
    if (!botoes.value(i).isEmpty()) ultimo = kCodigos[i];

  script::ScriptDriver& driver = script::ScriptDriver::instance();
  if (driver.active()) {
    const int i = driver.answerMessage(titulo, texto, botoes);
    // A driver answer outside 0 to 3 falls back to the same code as closing the box.
    return i >= 0 && i < 4 ? kCodigos[i] : ultimo;
  }

  setWindowTitle(titulo);
  texto_->setText(texto);
  for (int i = 0; i < 4; ++i) {
    botoes_[i]->setText(botoes.value(i));
    botoes_[i]->setVisible(!botoes.value(i).isEmpty());
  }
  // Walking down from the last button means the leftmost visible button takes focus last and keeps
  // it.
  for (int i = 3; i >= 0; --i)
    if (botoes_[i]->isVisible()) botoes_[i]->setFocus();
  resposta_ = ultimo;
  adjustSize();
  exec();
  return resposta_;
}
