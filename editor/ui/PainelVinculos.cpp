/*
 * Builds Panel24, which shows the links between beams at a junction, and relays its buttons to the
 * link commands. Each button runs a command on the ContextoVinculos copied in by liga. aplica
 * writes back the RespostaVinculos, with exibe filling the texts, the colour and the paired
 * controls. The panel also watches its own Hide event to clear link highlights and ask for a
 * redraw.
 */
#include "editor/ui/PainelVinculos.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

namespace {

// Converts with QString::fromStdString.
QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kLargura = 244, kAltura = 196;

// Edit53's colour: red while the junction is linked, blue while released.
const QColor kCorLigado(0xd0, 0x10, 0x10);
const QColor kCorLiberado(0x10, 0x30, 0xd0);

struct Posicao {
  const char* nome;
  const char* marca;
  SetaPainel seta;
};
// Image90..Image93: left, top, right, bottom.
constexpr Posicao kPosicoes[] = {{"Image90", "←", SetaPainel::esquerda},
                                {"Image91", "↑", SetaPainel::acima},
                                {"Image92", "→", SetaPainel::direita},
                                {"Image93", "↓", SetaPainel::abaixo}};

}  // namespace

PainelVinculos::PainelVinculos(QWidget* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("PainelVinculos"));
  constroi();
}

PainelVinculos::~PainelVinculos() = default;

void PainelVinculos::constroi() {
  painel_ = new QFrame(area_);
  painel_->setObjectName(QStringLiteral("Panel24"));
  estilizaPainel(painel_);
  painel_->setFixedSize(kLargura, kAltura);
  painel_->hide();
  // The panel filters its own events, so any way of hiding it reaches eventFilter.
  painel_->installEventFilter(this);

  criaRotulo(painel_, "RotuloVinculos", QString::fromUtf8("Vínculos entre as Vigas"), QRect(8, 4, 180, 20));
  viga_ = criaEdit(painel_, "Edit53", QString(), QRect(8, 28, 52, 22), true);
  criaImagem(painel_, "Iengaste", QString::fromUtf8("Vínculo: engaste"), QStringLiteral("E"),
             QRect(kLargura - 52, 4, 44, 44));
  // Iengaste and Iapoio share one rectangle. exibe shows Iengaste only for a linked record and
  // Iapoio only for a released one, never both.
  criaImagem(painel_, "Iapoio", QString::fromUtf8("Vínculo liberado: apoio"), QStringLiteral("A"),
             QRect(kLargura - 52, 4, 44, 44))
      ->hide();
  // One field per possible beam at the node, Edit54 onward, 46 px apart: k 2 is Edit56 at x 100.
  // Each stays hidden until exibe gives it text.
  for (int k = 0; k < kMaxVigasNo; ++k) {
    const QByteArray nome = "Edit" + QByteArray::number(54 + k);
    ligadas_[k] = criaEdit(painel_, nome.constData(), QString(), QRect(8 + k * 46, 56, 42, 22), true);
    ligadas_[k]->hide();
  }
  atual_ = criaEdit(painel_, "Edit59", QString(), QRect(8, 84, 40, 22), true);
  criaRotulo(painel_, "RotuloDe", QStringLiteral("de"), QRect(52, 84, 20, 22));
  total_ = criaEdit(painel_, "Edit60", QString(), QRect(72, 84, 40, 22), true);
  criaRotulo(painel_, "RotuloVinculosTotal", QString::fromUtf8("Vínculos"), QRect(116, 84, 60, 22));

  QPushButton* liberar =
      criaBotao(painel_, "Button118", QString::fromUtf8("Liberar o Vínculo"), QRect(8, 112, 150, 24));
  QPushButton* vincular =
      criaBotao(painel_, "Button119", QString::fromUtf8("Vincular esta União"), QRect(8, 112, 150, 24));
  // Liberar and Vincular share one rectangle and are swapped by exibe the same way as the two
  // pictures.
  vincular->hide();
  QPushButton* mais = criaBotao(painel_, "Button107", QStringLiteral("+"), QRect(164, 112, 34, 24));
  QPushButton* menos = criaBotao(painel_, "Button117", QStringLiteral("-"), QRect(202, 112, 34, 24));
  QPushButton* recria =
      criaBotao(painel_, "Button104", QString::fromUtf8("Recria Tabela dos Vínculos"), QRect(8, 140, 228, 24));
  QPushButton* fim = criaBotao(painel_, "Button105", QStringLiteral("Fim"), QRect(8, 168, 60, 24));
  connect(liberar, &QPushButton::clicked, this,
          [this] { executa([](ContextoVinculos& c) { return mudaEstadoVinculo(c, kVinculoLiberado); }); });
  connect(vincular, &QPushButton::clicked, this,
          [this] { executa([](ContextoVinculos& c) { return mudaEstadoVinculo(c, kVinculoLigado); }); });
  connect(mais, &QPushButton::clicked, this, [this] { executa([](ContextoVinculos& c) { return passaVinculo(c, +1); }); });
  connect(menos, &QPushButton::clicked, this, [this] { executa([](ContextoVinculos& c) { return passaVinculo(c, -1); }); });
  connect(recria, &QPushButton::clicked, this, [this] { executa([](ContextoVinculos& c) { return recriaVinculos(c); }); });
  connect(fim, &QPushButton::clicked, this, [this] { executa([](ContextoVinculos& c) { return fimVinculos(c); }); });

  // The four arrows are right-aligned: 244 - 104 - 4 gives x 136, 162, 188 and 214, and the last
  // one ends at 236.
  int x = kLargura - 4 * 26 - 4;
  for (const Posicao& l : kPosicoes) {
    ImagemBotao* b = criaImagem(painel_, l.nome, QString::fromUtf8("Posição do painel"), QString::fromUtf8(l.marca),
                                QRect(x, 168, 22, 22));
    const SetaPainel seta = l.seta;
    // The arrows only move the panel; no link command runs.
    connect(b, &ImagemBotao::clicked, this, [this, seta] { posiciona(seta); });
    x += 26;
  }
}

void PainelVinculos::liga(const ContextoVinculos& ctx, Janela janela) {
  ctx_ = std::make_unique<ContextoVinculos>(ctx);
  janela_ = std::move(janela);
}

void PainelVinculos::abre() {
  // The first time at the drawing's top right corner, out of the way.
  if (!posicionado_) {
    // Two moves, right then up, bring the panel to the top right. posicionado_ keeps this from
    // happening again, so later openings keep the user's place.
    posiciona(SetaPainel::direita);
    posiciona(SetaPainel::acima);
    posicionado_ = true;
  }
  executa([](ContextoVinculos& c) { return abreVinculos(c); });
}

void PainelVinculos::posiciona(SetaPainel seta) {
  // The new place is computed from the current position and the sizes of the panel and the area.
  const Lugar l = posicionaPainelVinculos(seta, Lugar{painel_->x(), painel_->y()}, painel_->width(),
                                          painel_->height(), area_->width(), area_->height());
  painel_->move(l.x, l.y);
}

void PainelVinculos::executa(const std::function<RespostaVinculos(ContextoVinculos&)>& comando) {
  // Before liga there is no context and the command is not run.
  if (!ctx_) return;
  aplica(comando(*ctx_));
}

void PainelVinculos::exibe(const ExibicaoVinculo& e) {
  viga_->setText(q(e.viga));
  QPalette cores = viga_->palette();
  cores.setColor(QPalette::Text, e.liberado ? kCorLiberado : kCorLigado);
  viga_->setPalette(cores);
  for (int k = 0; k < kMaxVigasNo; ++k) {
    ligadas_[k]->setText(q(e.ligadas[k]));
    // An empty name hides its field, so only the beams actually linked at the node show.
    ligadas_[k]->setVisible(!e.ligadas[k].empty());
  }
  atual_->setText(q(e.atual));
  total_->setText(q(e.total));
  // Without a record all four are hidden; otherwise exactly one button and one picture show,
  // chosen by liberado.
  const std::pair<const char*, bool> kEstado[] = {{"Button118", e.haRegistro && !e.liberado},
                                                  {"Iengaste", e.haRegistro && !e.liberado},
                                                  {"Button119", e.haRegistro && e.liberado},
                                                  {"Iapoio", e.haRegistro && e.liberado}};
  for (const auto& [nome, visivel] : kEstado) painel_->findChild<QWidget*>(QString::fromLatin1(nome))->setVisible(visivel);
}

void PainelVinculos::aplica(const RespostaVinculos& r) {
  if (janela_.oculta) janela_.oculta(r.ocultos);
  if (r.mostraNaoSalvo && janela_.naoSalvo) janela_.naoSalvo();
  if (r.prompt && janela_.prompt) janela_.prompt(*r.prompt);
  if (r.exibe) exibe(*r.exibe);
  mostra(painel_, r.painel);
  if (r.redesenhar && janela_.redesenha) janela_.redesenha();
}

bool PainelVinculos::eventFilter(QObject* objeto, QEvent* evento) {
  // Acts only when Panel24 itself hides while a context exists and the drawing area is visible.
  // limpaDestaquesVinculos is called only then, and the redraw happens only when it returns true.
  if (objeto == painel_ && evento->type() == QEvent::Hide && ctx_ && area_->isVisible() &&
      limpaDestaquesVinculos(ctx_->desenho) && janela_.redesenha)
    janela_.redesenha();
  // The event is passed on and never consumed.
  return QObject::eventFilter(objeto, evento);
}
