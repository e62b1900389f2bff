/*
 * Builds one hidden frame on the drawing area with the window and door heights, a Porta/Janela
 * choice, five command buttons and four dock arrows. Once liga() has stored a copy of
 * ContextoPortas, the buttons run door and window commands on it through executa(). Each
 * RespostaPortas then goes to aplica(), which hides other panels, prompts, moves and shows this
 * panel and repaints. "Salva" and "Fim" do not go through executa: the first reports saved heights
 * through the window's alturasSalvas, and the second needs no context.
 */
#include "editor/ui/PainelPortas.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

namespace {

// The height 144 holds the bottom row of buttons, which ends at 112 + 24 = 136.
constexpr int kLargura = 252, kAltura = 144;

struct Seta {
  const char* nome;
  const char* marca;
  SetaPainel seta;
};
// The order of this array is the left-to-right order of the arrows on the panel.
constexpr Seta kSetas[] = {{"SetaPortasAcima", "↑", SetaPainel::acima},
                           {"SetaPortasEsquerda", "←", SetaPainel::esquerda},
                           {"SetaPortasAbaixo", "↓", SetaPainel::abaixo},
                           {"SetaPortasDireita", "→", SetaPainel::direita}};

}  // namespace

PainelPortas::PainelPortas(QWidget* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("PainelPortas"));
  constroi();
}

PainelPortas::~PainelPortas() = default;

void PainelPortas::constroi() {
  painel_ = new QFrame(area_);
  painel_->setObjectName(QStringLiteral("PainelPortaJanela"));
  estilizaPainel(painel_);
  painel_->setFixedSize(kLargura, kAltura);
  painel_->hide();

  criaRotulo(painel_, "RotuloAlturaJanelas", QStringLiteral("Altura das Janelas"), QRect(8, 6, 120, 22));
  // Both heights default to metre values written with a comma decimal separator.
  alturaJanelas_ = criaEdit(painel_, "Edit37", QStringLiteral("1,20"), QRect(130, 6, 60, 22), false);
  criaRotulo(painel_, "RotuloUnidadeJanelas", QStringLiteral("m"), QRect(196, 6, 20, 22));
  criaRotulo(painel_, "RotuloAlturaPortas", QStringLiteral("Altura das Portas"), QRect(8, 32, 120, 22));
  alturaPortas_ = criaEdit(painel_, "Edit38", QStringLiteral("2,10"), QRect(130, 32, 60, 22), false);
  criaRotulo(painel_, "RotuloUnidadePortas", QStringLiteral("m"), QRect(196, 32, 20, 22));

  auto* tipo = new QButtonGroup(painel_);
  porta_ = new QRadioButton(QStringLiteral("Porta"), painel_);
  porta_->setObjectName(QStringLiteral("RadioPorta"));
  porta_->setGeometry(8, 58, 64, 22);
  auto* janela = new QRadioButton(QStringLiteral("Janela"), painel_);
  janela->setObjectName(QStringLiteral("RadioJanela"));
  janela->setGeometry(74, 58, 70, 22);
  // Janela starts checked, so campos() reports porta as false until "Porta" is chosen.
  janela->setChecked(true);
  for (QRadioButton* r : {porta_, janela}) {
    r->setFocusPolicy(Qt::NoFocus);
    tipo->addButton(r);
  }

  QPushButton* captura = criaBotao(painel_, "BotaoCapturaPortas", QStringLiteral("Captura Porta/Janelas"),
                                   QRect(8, 84, kLargura - 16, 24));
  QPushButton* incluir = criaBotao(painel_, "BotaoIncluiPortas", QStringLiteral("Incluir"), QRect(8, 112, 56, 24));
  QPushButton* retirar = criaBotao(painel_, "BotaoRetiraPortas", QStringLiteral("Retirar"), QRect(68, 112, 56, 24));
  QPushButton* salva = criaBotao(painel_, "BotaoSalvaPortas", QStringLiteral("Salva"), QRect(128, 112, 56, 24));
  QPushButton* fim = criaBotao(painel_, "BotaoFimPortas", QStringLiteral("Fim"), QRect(188, 112, 56, 24));
  connect(captura, &QPushButton::clicked, this,
          [this] { executa([this](ContextoPortas& c) { return capturaPortasJanelas(c, campos()); }); });
  // The command functions are passed directly and converted to std::function.
  connect(incluir, &QPushButton::clicked, this, [this] { executa(incluirPortasJanelas); });
  connect(retirar, &QPushButton::clicked, this, [this] { executa(retirarPortasJanelas); });
  connect(salva, &QPushButton::clicked, this, [this] {
    const CamposPortas c = campos();
    // The heights reach alturasSalvas only when a context exists and salvaAlturasPortas returns
    // true; no answer passes through aplica here.
    if (ctx_ && salvaAlturasPortas(*ctx_, c) && janela_.alturasSalvas) janela_.alturasSalvas(c);
  });
  // fimPortas takes no context, so "Fim" applies its answer even before liga().
  connect(fim, &QPushButton::clicked, this, [this] { aplica(fimPortas()); });

  // x starts at 252 - 96 - 4 = 152, so the arrows sit at 152, 176, 200 and 224, and the last one
  // ends at 246.
  int x = kLargura - 4 * 24 - 4;
  for (const Seta& s : kSetas) {
    ImagemBotao* b = criaImagem(painel_, s.nome, QString::fromUtf8("Posição do painel"), QString::fromUtf8(s.marca),
                                QRect(x, 58, 22, 22));
    const SetaPainel seta = s.seta;
    connect(b, &ImagemBotao::clicked, this, [this, seta] { encosta(seta); });
    x += 24;
  }
}

void PainelPortas::liga(const ContextoPortas& ctx, Janela janela, TratadoresComandos& tratadores) {
  // The context is copied into ctx_, and the handlers registered next are given that copy,
  // together with campos() and aplica.
  ctx_ = std::make_unique<ContextoPortas>(ctx);
  janela_ = std::move(janela);
  registraTratadoresPortas(tratadores, *ctx_, [this] { return campos(); },
                           [this](const RespostaPortas& r) { aplica(r); });
}

void PainelPortas::abre() {
  executa(abrePainelPortas);
}

// Only the frame is hidden; ctx_ and the field values stay as they are.
void PainelPortas::oculta() { painel_->hide(); }

CamposPortas PainelPortas::campos() const {
  // The members are filled in this order: window height, door height, then whether Porta is
  // checked.
  return {alturaJanelas_->text().toStdString(), alturaPortas_->text().toStdString(), porta_->isChecked()};
}

void PainelPortas::executa(const std::function<RespostaPortas(ContextoPortas&)>& comando) {
  if (!ctx_) return;
  aplica(comando(*ctx_));
}

void PainelPortas::encosta(SetaPainel seta) {
  // Hidden, moved and shown again, as the panel is docked.
  const Lugar l = encostaPainelPortas(seta, Lugar{painel_->x(), painel_->y()}, painel_->width(),
                                      painel_->height(), area_->width(), area_->height());
  painel_->hide();
  painel_->move(l.x, l.y);
  mostra(painel_, true);
}

void PainelPortas::aplica(const RespostaPortas& r) {
  if (janela_.oculta) janela_.oculta(r.ocultos);
  if (r.mostraNaoSalvo && janela_.naoSalvo) janela_.naoSalvo();
  if (r.prompt && janela_.prompt) janela_.prompt(*r.prompt);
  // The panel is moved before mostra(), so it appears in its new place.
  if (r.lugar) painel_->move(r.lugar->x, r.lugar->y);
  mostra(painel_, r.painel);
  // Unlike the pillar panels, atualiza runs only when the answer asks for it with atualizar.
  if (r.redesenhar && janela_.redesenha)
    janela_.redesenha();
  else if (r.atualizar && janela_.atualiza)
    janela_.atualiza();
}
