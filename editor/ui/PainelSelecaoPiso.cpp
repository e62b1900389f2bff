/*
 * Builds a fixed 280x270 panel that only shows values and forwards clicks. The project code, floor
 * name and summary are set from outside through mostraObra and mostraPiso. Each of the six
 * controls re-emits one no-argument signal of this class, so stepping, opening and reading floors
 * are left to whatever code connects to those signals.
 */
#include "editor/ui/PainelSelecaoPiso.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

PainelSelecaoPiso::PainelSelecaoPiso(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("PainelSelecaoPiso"));
  estilizaPainel(this);
  QLabel* titulo = criaRotulo(this, "LabelSelecionePiso", QStringLiteral("Selecione o Piso"),
                              QRect(10, 8, 260, 22));
  QFont f = titulo->font();
  f.setBold(true);
  // A pixel size of 15 replaces the font's point size, so the title keeps the same pixel height on
  // any screen.
  f.setPixelSize(15);
  titulo->setFont(f);

  criaRotulo(this, "LabelCodigoObra", QStringLiteral("Código Obra:"), QRect(10, 40, 90, 24));
  obra_ = criaEdit(this, "EditObra", QString(), QRect(100, 40, 120, 24), true);

  criaRotulo(this, "LabelPiso", QStringLiteral("Piso:"), QRect(10, 72, 40, 24));
  auto* menos = criaBotao(this, "BotaoPisoAbaixo", QStringLiteral("-"), QRect(50, 72, 26, 24));
  // The floor name sits between the "-" and "+" buttons that step through the floors.
  piso_ = criaEdit(this, "EditPiso", QString(), QRect(80, 72, 160, 24), true);
  auto* mais = criaBotao(this, "BotaoPisoAcima", QStringLiteral("+"), QRect(244, 72, 26, 24));
  // What the floor's saved files hold.
  resumo_ = criaEdit(this, "EditResumoPiso", QString(), QRect(50, 98, 220, 22), true);
  // The style sheet applies only to this field, giving the summary a smaller, coloured text.
  resumo_->setStyleSheet(QStringLiteral("QLineEdit { color: #304060; font-size: 11px; }"));

  auto* ok = criaBotao(this, "BotaoAbrePiso", QStringLiteral("Ok"), QRect(10, 128, 260, 28));
  auto* recupera = criaBotao(this, "BotaoRecuperaArquitetura", QStringLiteral("Recupera A Arquitetura"),
                             QRect(10, 160, 260, 26));

  criaRotulo(this, "LabelLerObra", QStringLiteral("Ler outra Obra -->"), QRect(10, 196, 150, 28));
  ImagemBotao* ler = criaImagem(this, "ImagemLerObra", QStringLiteral("Escolhe o arquivo de outra obra"),
                                QStringLiteral("Obra"), QRect(160, 194, 40, 32));
  auto* reinicia = criaBotao(this, "BotaoReiniciaConsistencia",
                             QStringLiteral("Reinicia a Consistência"), QRect(10, 234, 260, 26));

  // Each click is connected straight to a signal of this panel, so the clicked argument is dropped
  // and the panel itself does nothing on a click.
  connect(mais, &QPushButton::clicked, this, &PainelSelecaoPiso::pisoAcima);
  connect(menos, &QPushButton::clicked, this, &PainelSelecaoPiso::pisoAbaixo);
  connect(ok, &QPushButton::clicked, this, &PainelSelecaoPiso::abre);
  connect(recupera, &QPushButton::clicked, this, &PainelSelecaoPiso::recuperaArquitetura);
  connect(ler, &ImagemBotao::clicked, this, &PainelSelecaoPiso::lerOutraObra);
  connect(reinicia, &QPushButton::clicked, this, &PainelSelecaoPiso::reiniciaConsistencia);
  setFixedSize(280, 270);
}

void PainelSelecaoPiso::mostraObra(const QString& codigo) { obra_->setText(codigo); }

void PainelSelecaoPiso::mostraPiso(const QString& nome, const QString& resumo) {
  piso_->setText(nome);
  // The name and summary are set together, so a floor name never shows beside the summary of
  // another floor.
  resumo_->setText(resumo);
}
