/*
 * Creates each control as a child of pai, named and placed at an absolute rectangle, so Qt's
 * parent takes ownership. criaImagem prefers a drawing found by the control's name and otherwise
 * falls back to a framed text box.
 */
#include "editor/ui/Construcao.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/ImagemBotao.h"

ImagemBotao* criaImagem(QWidget* pai, const char* nome, const QString& dica, const QString& marca,
                        const QRect& lugar) {
  auto* b = new ImagemBotao(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setGeometry(lugar);
  b->setToolTip(dica);
  const QString recurso = QStringLiteral(":/imagens/%1.svg").arg(QString::fromLatin1(nome));
  // If the resource is missing or unreadable, the text box is used instead. Only this case sets a
  // style sheet, so callers that append styles append either to nothing or to this frame.
  if (QFile::exists(recurso) && b->defineImagem(recurso)) return b;
  b->setText(marca);
  b->setStyleSheet(QStringLiteral(
      "ImagemBotao { border: 1px solid #7a8699; border-radius: 3px; background: #eef2f7;"
      " color: #1f3550; font: bold 10px 'DejaVu Sans'; }"));
  return b;
}

QPushButton* criaBotao(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setGeometry(lugar);
  // No default behaviour and no focus, so Enter in a field never clicks the button.
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QLineEdit* criaEdit(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar,
                    bool somenteLeitura) {
  auto* e = new QLineEdit(texto, pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setGeometry(lugar);
  e->setReadOnly(somenteLeitura);
  // A field that only shows takes no focus: the keyboard stays with the work.
  if (somenteLeitura) e->setFocusPolicy(Qt::NoFocus);
  return e;
}

QLabel* criaRotulo(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  l->setGeometry(lugar);
  // Plain text keeps a caption containing "<" from being read as rich text.
  l->setTextFormat(Qt::PlainText);
  return l;
}

void estilizaPainel(QWidget* painel) {
  painel->setAutoFillBackground(true);
  painel->setAttribute(Qt::WA_StyledBackground, true);
  // The objectName selector restricts the background and border to the panel itself, not its
  // children.
  painel->setStyleSheet(QStringLiteral("#%1 { background: #f4f6f9; border: 1px solid #5b6b82; }")
                            .arg(painel->objectName()));
}

void mostra(QWidget* controle, std::optional<bool> visivel) {
  if (!visivel) return;
  controle->setVisible(*visivel);
  // A control is raised only when shown.
  if (*visivel) controle->raise();
}
