/*
 * Builds the floor manipulation panel as one column laid out top to bottom and reports every
 * button as a signal; it copies and deletes nothing itself. Copy and delete buttons come from the
 * two tables below, each button sending its own enum value. The owner fills in floor names and
 * summaries through mostraAtivo() and mostraDestino(), and reads the architecture box through
 * copiaArquitetura().
 */
#include "editor/ui/PainelManipulaPiso.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/Construcao.h"

namespace {

// Panel width; every full-width control is kLargura - 20 = 310 px wide at x = 10, leaving 10 px on
// each side.
constexpr int kLargura = 330;

struct BotaoCopia {
  const char* nome;
  const char* texto;
  TipoCopia tipo;
};
// Table order is screen order, top to bottom.
constexpr BotaoCopia kCopias[] = {
    {"BotaoCopiaTudo", "Copia Pilares, Vigas, Lajes etc.", TipoCopia::tudo},
    {"BotaoCopiaPilaresVigas", "Copia Pilares e Vigas.", TipoCopia::pilaresEVigas},
    {"BotaoCopiaPilares", "Copia Somente Pilares", TipoCopia::somentePilares},
};

struct BotaoApaga {
  const char* nome;
  const char* texto;
  ElementoApagado elemento;
};
constexpr BotaoApaga kApagas[] = {
    {"BotaoDeletaPilares", "Deleta Pilares Do Piso Ativo", ElementoApagado::pilares},
    {"BotaoDeletaVigas", "Deleta as Vigas Do Piso Ativo", ElementoApagado::vigas},
    {"BotaoDeletaLajes", "Deleta Lajes Do Piso Ativo", ElementoApagado::lajes},
    {"BotaoDeletaJanelas", "Deleta Janelas Do Piso Ativo", ElementoApagado::portasJanelas},
};

}  // namespace

PainelManipulaPiso::PainelManipulaPiso(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("PainelManipulaPiso"));
  estilizaPainel(this);
  auto* titulo = criaRotulo(this, "LabelManipulaPiso", QStringLiteral("Manipula o Piso Ativo"),
                            QRect(10, 6, 250, 22));
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));

  criaRotulo(this, "LabelPisoAtivo", QStringLiteral("Piso Ativo "), QRect(10, 34, 100, 24));
  ativo_ = criaEdit(this, "EditPisoAtivo", QString(), QRect(110, 34, 180, 24), true);
  resumoAtivo_ = criaEdit(this, "EditResumoAtivo", QString(), QRect(110, 60, 210, 22), true);

  criaRotulo(this, "LabelPisoDestino", QStringLiteral("Piso de Destino"), QRect(10, 90, 100, 24));
  // The "-" and "+" buttons only emit destinoAbaixo and destinoAcima; the destination field
  // changes only when mostraDestino() is called.
  auto* menos = criaBotao(this, "BotaoDestinoMenos", QStringLiteral("-"), QRect(110, 90, 26, 24));
  destino_ = criaEdit(this, "EditPisoDestino", QString(), QRect(140, 90, 150, 24), true);
  auto* mais = criaBotao(this, "BotaoDestinoMais", QStringLiteral("+"), QRect(294, 90, 26, 24));
  resumoDestino_ = criaEdit(this, "EditResumoDestino", QString(), QRect(110, 116, 210, 22), true);
  for (QLineEdit* resumo : {resumoAtivo_, resumoDestino_})
    resumo->setStyleSheet(QStringLiteral("QLineEdit { color: #304060; font-size: 11px; }"));

  // Running top edge: each button adds 30 px, its 26 px height plus a 4 px gap.
  int y = 148;
  for (const BotaoCopia& b : kCopias) {
    auto* botao = criaBotao(this, b.nome, QString::fromUtf8(b.texto), QRect(10, y, kLargura - 20, 26));
    const TipoCopia tipo = b.tipo;
    connect(botao, &QPushButton::clicked, this, [this, tipo] { emit copia(tipo); });
    y += 30;
  }
  // Lands just below the last copy button, at y = 148 + 3 × 30 = 238.
  arquitetura_ = new QCheckBox(QStringLiteral("Copia Também a Arquitetura"), this);
  arquitetura_->setObjectName(QStringLiteral("CheckCopiaArquitetura"));
  arquitetura_->setGeometry(14, y, kLargura - 28, 22);
  arquitetura_->setFocusPolicy(Qt::NoFocus);
  y += 32;
  for (const BotaoApaga& b : kApagas) {
    auto* botao = criaBotao(this, b.nome, QString::fromUtf8(b.texto), QRect(10, y, kLargura - 20, 26));
    const ElementoApagado elemento = b.elemento;
    // elemento is copied per pass so each delete button sends its own value.
    connect(botao, &QPushButton::clicked, this, [this, elemento] { emit apaga(elemento); });
    y += 30;
  }
  auto* fimBotao =
      criaBotao(this, "BotaoFimManipula", QStringLiteral("Fim"), QRect(10, y + 4, kLargura - 20, 26));

  connect(mais, &QPushButton::clicked, this, &PainelManipulaPiso::destinoAcima);
  connect(menos, &QPushButton::clicked, this, &PainelManipulaPiso::destinoAbaixo);
  connect(fimBotao, &QPushButton::clicked, this, &PainelManipulaPiso::fim);
  // Height follows the final y: 238 + 32 = 270, the four deletions bring it to 390, Fim spans 394
  // to 420, and the panel is 430 high.
  setFixedSize(kLargura, y + 40);
}

void PainelManipulaPiso::mostraAtivo(const QString& nome, const QString& resumo) {
  ativo_->setText(nome);
  resumoAtivo_->setText(resumo);
}

void PainelManipulaPiso::mostraDestino(const QString& nome, const QString& resumo) {
  destino_->setText(nome);
  resumoDestino_->setText(resumo);
}

// The copia signal carries only the copy type, so whether architecture is included has to be read
// here.
bool PainelManipulaPiso::copiaArquitetura() const { return arquitetura_->isChecked(); }
