/*
 * Builds four hidden frames on the drawing area: the pillar panel, the inclusion confirmation, the
 * removal confirmation and the alteration panel. Each button, radio and picture is wired to a
 * pillar command that takes a ContextoPilares and returns a RespostaPilar. Nothing runs until
 * liga() has stored a copy of the context; executa() then runs the command on that copy and passes
 * the answer to aplica(), the one place that changes visibility, field texts and positions. Field
 * values travel the other way through campos(), which reads them at each click. Two flags remember
 * the visibility of Panel4's buttons, so answers that touch either flag combine in mostraBotoes().
 */
#include "editor/ui/PainelPilares.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "editor/pillars/captura_pilares.h"
#include "editor/pillars/filtros_pilar.h"
#include "editor/ui/Construcao.h"
#include "editor/ui/FiltroCampo.h"
#include "editor/ui/ImagemBotao.h"

namespace {

// The QString is built from the view's data and size, so the view does not need a terminating
// null; the bytes are read as UTF-8.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The pictures of the fixing-point selector, all in one place: the one of
// the current value shows.
constexpr const char* kFigurasFixacao[] = {
    "Image9",  "ImagemPilarEmPe1",     "ImagemPilarEmPe2",     "ImagemPilarEmPe3",
    "Image13", "ImagemPilarDeitado1",  "ImagemPilarDeitado2",  "ImagemPilarDeitado3",
    "Image37", "ImagemPilarCircular1", "ImagemPilarCircular2", "ImagemPilarCircular3",
    "ImagemPilarCircular4"};

// Panel4's buttons, hidden while it stands beside Panel7 (Button146 apart).
constexpr const char* kBotoesPainel[] = {"Button2", "Button10", "Button6", "Button9", "Button3",
                                         "PilarEncostaCima", "PilarEncostaEsquerda",
                                         "PilarEncostaDireita", "PilarEncostaBaixo"};

// The order matches the marks, tips and SetaMover values in constroiAlteracao, which index all
// four arrays with the same i; aplica shows or hides the four arrows together.
constexpr const char* kSetasMover[] = {"ImagemMovePilarCima", "ImagemMovePilarBaixo",
                                       "ImagemMovePilarEsquerda", "ImagemMovePilarDireita"};

// The sizes the commands place the panels by.
constexpr int kLarguraConfirmacao = 158, kAlturaConfirmacao = 113;
constexpr int kLarguraAlteracao = 225, kAlturaAlteracao = 209;

// Each panel is a child of the drawing area with a fixed size, and it is created hidden; it
// appears only when mostra() in aplica() is told to show it.
QFrame* criaPainel(QWidget* area, const char* nome, int largura, int altura) {
  auto* p = new QFrame(area);
  p->setObjectName(QString::fromLatin1(nome));
  estilizaPainel(p);
  p->setFixedSize(largura, altura);
  p->hide();
  return p;
}

// A picture loaded from the resource `figura` under its own objectName
// (the dock arrows share their drawings with other panels).
ImagemBotao* criaSeta(QWidget* pai, const char* figura, const char* nome, const QString& dica,
                      const QString& marca, const QRect& lugar) {
  // The objectName that criaImagem set is replaced, so mostraBotoes finds the arrows under the
  // PilarEncosta names listed in kBotoesPainel.
  ImagemBotao* b = criaImagem(pai, figura, dica, marca, lugar);
  b->setObjectName(QString::fromLatin1(nome));
  return b;
}


}  // namespace

// The four panels are built before any context exists; their controls do nothing until liga(),
// because executa() returns early while ctx_ is null.
PaineisPilares::PaineisPilares(QWidget* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("PaineisPilares"));
  constroiPainelPilares();
  constroiConfirmacao();
  constroiRetirada();
  constroiAlteracao();
}

PaineisPilares::~PaineisPilares() = default;

void PaineisPilares::constroiPainelPilares() {
  // The 262-pixel height holds the last row of buttons, which ends at 222 + 28 = 250.
  painel_ = criaPainel(area_, "Panel4", 258, 262);
  painel_->setWindowTitle(QStringLiteral("Te Ele Duplo Te"));
  auto* grupo = new QButtonGroup(painel_);
  struct Forma {
    const char* nome;
    const char* texto;
    FormaPilar forma;
  };
  // The three radios are stacked 26 pixels apart, at y 8, 34 and 60.
  int y = 8;
  for (const Forma& f : {Forma{"PilarEmPe", "Em Pé", FormaPilar::emPe},
                         Forma{"PilarDeitado", "Deitado", FormaPilar::deitado},
                         Forma{"PilarCircular", "Circular", FormaPilar::circular}}) {
    auto* r = new QRadioButton(QString::fromUtf8(f.texto), painel_);
    r->setObjectName(QString::fromLatin1(f.nome));
    r->setGeometry(8, y, 84, 22);
    r->setFocusPolicy(Qt::NoFocus);
    // Only "Em Pé" starts checked, and the QButtonGroup keeps the three radios exclusive.
    r->setChecked(f.forma == FormaPilar::emPe);
    grupo->addButton(r);
    // forma is copied out of the loop variable because the braced list of Forma ends with the
    // loop, while the lambda lives as long as the connection.
    const FormaPilar forma = f.forma;
    connect(r, &QRadioButton::clicked, this, [this, forma] {
      // escolheForma is given estado_ rather than the context argument; its answer still goes
      // through aplica like every other command.
      executa([this, forma](ContextoPilares&) { return escolheForma(estado_, forma); });
    });
    y += 26;
  }
  for (const char* nome : kFigurasFixacao) {
    // All thirteen pictures are stacked on the same 72x72 spot. Each picture's mark is the last
    // character of its name, so "ImagemPilarEmPe2" gets "2" and "Image9" gets "9".
    ImagemBotao* figura = criaImagem(painel_, nome, QStringLiteral("Clique para mudar o ponto de fixação"),
                                     QString::fromLatin1(nome).right(1), QRect(100, 8, 72, 72));
    // Only Image9 starts visible. Later, aplica shows the picture named in the answer's figura and
    // hides the others.
    figura->setVisible(QByteArray(nome) == "Image9");
    connect(figura, &ImagemBotao::clicked, this,
            [this] { executa([this](ContextoPilares&) { return avancaFixacao(estado_); }); });
  }
  struct Seta {
    const char* figura;
    const char* nome;
    const char* marca;
    SetaPainel seta;
    QRect lugar;
  };
  // The arrows form a cross: up at (206, 8), left at (184, 30), right at (228, 30) and down at
  // (206, 52), each 20x20.
  for (const Seta& s : {Seta{"ImagemEncostaCima", "PilarEncostaCima", "▲", SetaPainel::acima, {206, 8, 20, 20}},
                        Seta{"ImagemEncostaEsquerda", "PilarEncostaEsquerda", "◀", SetaPainel::esquerda,
                             {184, 30, 20, 20}},
                        Seta{"ImagemEncostaDireita", "PilarEncostaDireita", "▶", SetaPainel::direita,
                             {228, 30, 20, 20}},
                        Seta{"ImagemEncostaBaixo", "PilarEncostaBaixo", "▼", SetaPainel::abaixo,
                             {206, 52, 20, 20}}}) {
    ImagemBotao* b = criaSeta(painel_, s.figura, s.nome, QStringLiteral("Encosta o painel"),
                              QString::fromUtf8(s.marca), s.lugar);
    const SetaPainel seta = s.seta;
    // Docking moves only the panel and does not pass through executa, so it works even before
    // liga().
    connect(b, &ImagemBotao::clicked, this, [this, seta] { encosta(seta); });
  }

  criaRotulo(painel_, "RotuloBw", QStringLiteral("bw"), QRect(8, 92, 22, 24));
  bw_ = criaEdit(painel_, "Edit6", QString(), QRect(30, 92, 44, 24), false);
  criaRotulo(painel_, "RotuloH", QStringLiteral("h"), QRect(84, 92, 14, 24));
  h_ = criaEdit(painel_, "Edit7", QString(), QRect(98, 92, 44, 24), false);
  criaRotulo(painel_, "RotuloFi", QStringLiteral("Fi"), QRect(152, 92, 18, 24));
  // Fi starts filled with "22", while bw and h start empty.
  diametro_ = criaEdit(painel_, "Edit17", QStringLiteral("22"), QRect(172, 92, 44, 24), false);
  criaRotulo(painel_, "RotuloCm", QStringLiteral("cm"), QRect(222, 92, 30, 24));
  aparente_ = new QCheckBox(QStringLiteral("Pilar Concreto Aparente"), painel_);
  aparente_->setObjectName(QStringLiteral("pilarconcretoaparente"));
  aparente_->setGeometry(8, 124, 240, 22);
  aparente_->setFocusPolicy(Qt::NoFocus);

  struct Botao {
    const char* nome;
    const char* texto;
    QRect lugar;
    // A std::function lets lambdas that capture this and lambdas that capture nothing share one
    // array.
    std::function<RespostaPilar(ContextoPilares&)> comando;
  };
  const Botao botoes[] = {
      {"Button2", "Incluir", {8, 154, 118, 28}, [this](ContextoPilares& c) { return botaoIncluir(c, campos()); }},
      {"Button10", "Retirar", {132, 154, 118, 28}, [](ContextoPilares& c) { return botaoRetirar(c); }},
      {"Button6", "Alterar", {8, 188, 118, 28}, [](ContextoPilares& c) { return botaoAlterar(c); }},
      {"Button9", "Captura Pilares", {132, 188, 118, 28},
       [this](ContextoPilares& c) { return capturaPilares(c, campos()); }},
      {"Button146", "Desfazer Pilar", {8, 222, 118, 28}, [](ContextoPilares& c) { return desfazerPilar(c); }},
      {"Button3", "Fim", {132, 222, 118, 28}, [](ContextoPilares& c) { return fimPilares(c); }},
  };
  for (const Botao& b : botoes) {
    QPushButton* botao = criaBotao(painel_, b.nome, QString::fromUtf8(b.texto), b.lugar);
    // The command is copied so the connection owns its own std::function after botoes goes out of
    // scope at the end of this method.
    auto comando = b.comando;
    connect(botao, &QPushButton::clicked, this, [this, comando] { executa(comando); });
  }
  // Button146 starts hidden, in step with desfazerVisivel_ being false; mostraBotoes shows it only
  // when both flags are true.
  painel_->findChild<QPushButton*>(QStringLiteral("Button146"))->hide();
  filtraCampo(bw_, CampoPilar::bw);
  filtraCampo(h_, CampoPilar::h);
  filtraCampo(diametro_, CampoPilar::diametro);
}

void PaineisPilares::constroiConfirmacao() {
  confirmacao_ = criaPainel(area_, "Panel7", kLarguraConfirmacao, kAlturaConfirmacao);
  // The captions are long for the panel's fixed width.
  QFont fonte = confirmacao_->font();
  // The font is scaled by 0.85, so a 10-point font becomes 8.5 points.
  fonte.setPointSizeF(fonte.pointSizeF() * 0.85);
  confirmacao_->setFont(fonte);
  auto* inclui = criaBotao(confirmacao_, "Button13", QStringLiteral("Inclui Pilar neste Ponto"),
                           QRect(5, 5, 148, 32));
  // direcao_ is kept as a member because aplica shows or hides it through botaoDirecao.
  direcao_ = criaBotao(confirmacao_, "Button15", QStringLiteral("Informa direção do Pilar"),
                       QRect(5, 40, 148, 32));
  auto* cancela = criaBotao(confirmacao_, "Button14", QStringLiteral("Cancela Inclusao do Pilar"),
                            QRect(5, 75, 148, 32));
  connect(inclui, &QPushButton::clicked, this,
          [this] { executa([this](ContextoPilares& c) { return incluiPilarNestePonto(c, campos()); }); });
  connect(direcao_, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return informaDirecao(c); }); });
  connect(cancela, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return cancelaInclusao(c); }); });
}

void PaineisPilares::constroiRetirada() {
  retirada_ = criaPainel(area_, "Panel6", 176, 70);
  // The label starts with kTextoConfirmaRetirada; an answer carrying textoRetirada replaces that
  // text.
  textoRetirada_ = criaRotulo(retirada_, "RotuloRetiradaPilar", q(kTextoConfirmaRetirada), QRect(8, 6, 160, 22));
  auto* sim = criaBotao(retirada_, "Button11", QStringLiteral("Sim"), QRect(8, 34, 76, 28));
  auto* nao = criaBotao(retirada_, "Button12", QStringLiteral("Não"), QRect(92, 34, 76, 28));
  connect(sim, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return confirmaRetirada(c); }); });
  connect(nao, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return recusaRetirada(c); }); });
}

void PaineisPilares::constroiAlteracao() {
  alteracao_ = criaPainel(area_, "Panel10", kLarguraAlteracao, kAlturaAlteracao);
  QLabel* titulo = criaRotulo(alteracao_, "RotuloAlteracaoPilares", QStringLiteral("Alteração de Pilares"),
                              QRect(6, 4, 213, 20));
  titulo->setAlignment(Qt::AlignCenter);
  criaRotulo(alteracao_, "RotuloNumeroPilar", QStringLiteral("NÚMERO"), QRect(6, 28, 58, 24));
  numero_ = criaEdit(alteracao_, "Edit30", QString(), QRect(64, 28, 40, 24), true);
  criaRotulo(alteracao_, "RotuloApelidoPilar", QStringLiteral("Apelido"), QRect(112, 28, 52, 24));
  apelido_ = criaEdit(alteracao_, "apelidopilar", QString(), QRect(166, 28, 53, 24), false);
  criaRotulo(alteracao_, "RotuloCargaPilar", QStringLiteral("Carga no Ponto Kg:"), QRect(6, 56, 124, 24));
  carga_ = criaEdit(alteracao_, "Edit67", QString(), QRect(132, 56, 87, 24), false);
  pilarNovo_ = new QCheckBox(QStringLiteral("Pilar Nasce Neste Piso"), alteracao_);
  pilarNovo_->setObjectName(QStringLiteral("PilarNovo"));
  pilarNovo_->setGeometry(6, 84, 213, 22);
  pilarNovo_->setFocusPolicy(Qt::NoFocus);
  criaRotulo(alteracao_, "RotuloDeltaMov", QStringLiteral("Delta Mov."), QRect(6, 112, 64, 24));
  // The default uses a comma as the decimal separator, like the other numeric defaults.
  deltaMov_ = criaEdit(alteracao_, "Edit19", QStringLiteral("0,00"), QRect(70, 112, 52, 24), false);
  auto* mover = criaBotao(alteracao_, "Button7", QStringLiteral("Mover"), QRect(128, 110, 91, 28));
  connect(mover, &QPushButton::clicked, this,
          [this] { executa([this](ContextoPilares& c) { return botaoMover(c, campos()); }); });

  const char* marcas[] = {"▲", "▼", "◀", "▶"};
  const SetaMover setas[] = {SetaMover::acima, SetaMover::abaixo, SetaMover::esquerda, SetaMover::direita};
  const char* dicas[] = {"Move o pilar para cima", "Move o pilar para baixo", "Move o pilar para a esquerda",
                         "Move o pilar para a direita"};
  // i indexes the four parallel arrays, and the arrows sit 26 pixels apart at x 6, 32, 58 and 84.
  for (int i = 0; i < 4; ++i) {
    ImagemBotao* b = criaImagem(alteracao_, kSetasMover[i], QString::fromUtf8(dicas[i]),
                                QString::fromUtf8(marcas[i]), QRect(6 + i * 26, 144, 24, 24));
    // The arrows stay hidden until an answer's setas shows them.
    b->hide();
    const SetaMover seta = setas[i];
    connect(b, &ImagemBotao::clicked, this,
            [this, seta] { executa([seta](ContextoPilares& c) { return movePilarSelecionado(c, seta); }); });
  }
  auto* salva = criaBotao(alteracao_, "Button59", QStringLiteral("Salva Pilar"), QRect(112, 142, 107, 28));
  auto* viga = criaBotao(alteracao_, "Button145", QStringLiteral("Captura A Viga"), QRect(6, 174, 124, 28));
  auto* fim = criaBotao(alteracao_, "Button22", QStringLiteral("Fim"), QRect(136, 174, 83, 28));
  connect(salva, &QPushButton::clicked, this,
          [this] { executa([this](ContextoPilares& c) { return salvaPilar(c, campos()); }); });
  connect(viga, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return capturaViga(c); }); });
  connect(fim, &QPushButton::clicked, this,
          [this] { executa([](ContextoPilares& c) { return fimAlteracao(c); }); });
  filtraCampo(apelido_, CampoPilar::apelido);
  filtraCampo(carga_, CampoPilar::carga);
  filtraCampo(deltaMov_, CampoPilar::deltaMov);
}

void PaineisPilares::liga(const ContextoPilares& ctx, Janela janela, TratadoresComandos& tratadores) {
  // The context is copied into ctx_, and that copy is what every command runs on; the handlers
  // registered next are also given *ctx_.
  ctx_ = std::make_unique<ContextoPilares>(ctx);
  janela_ = std::move(janela);
  // The two lambdas let handlers registered elsewhere read the current fields and send their
  // answers through the same aplica as the panel's own buttons.
  registraTratadoresPilares(tratadores, *ctx_, [this] { return campos(); },
                            [this](const RespostaPilar& r) { aplica(r); });
}

void PaineisPilares::abre() {
  // A hidden panel still at (0, 0) is placed at (40, 10) before the command runs; a panel that was
  // moved or docked elsewhere keeps its place.
  if (!painel_->isVisible() && painel_->pos() == QPoint(0, 0)) painel_->move(40, 10);
  executa([](ContextoPilares& c) { return abrePainelPilares(c); });
}

void PaineisPilares::executa(const std::function<RespostaPilar(ContextoPilares&)>& comando) {
  // Before liga() there is no context, so a click is ignored and aplica is not called.
  if (!ctx_) return;
  aplica(comando(*ctx_));
}

// All eight controls are read, on Panel4 and Panel10, whether or not they are visible; texts are
// converted to UTF-8 std::string as typed.
CamposPilar PaineisPilares::campos() const {
  CamposPilar c;
  c.bw = bw_->text().toStdString();
  c.h = h_->text().toStdString();
  c.diametro = diametro_->text().toStdString();
  c.concretoAparente = aparente_->isChecked();
  c.apelido = apelido_->text().toStdString();
  c.carga = carga_->text().toStdString();
  c.pilarNovo = pilarNovo_->isChecked();
  c.deltaMov = deltaMov_->text().toStdString();
  return c;
}

void PaineisPilares::mostraBotoes() {
  // Names that are not found are skipped; Button146 is handled separately because it also depends
  // on desfazerVisivel_.
  for (const char* nome : kBotoesPainel)
    if (QWidget* w = painel_->findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(botoesVisiveis_);
  // For example, botoesVisiveis_ true with desfazerVisivel_ false leaves Button146 hidden.
  painel_->findChild<QPushButton*>(QStringLiteral("Button146"))->setVisible(botoesVisiveis_ && desfazerVisivel_);
}

void PaineisPilares::encosta(SetaPainel seta) {
  const Lugar l = encostaPainelPilares(seta, Lugar{painel_->x(), painel_->y()}, painel_->width(),
                                       painel_->height(), area_->width(), area_->height());
  // The place comes from encostaPainelPilares, given the panel's and the area's sizes, and is
  // applied as returned.
  painel_->move(l.x, l.y);
}


void PaineisPilares::aplica(const RespostaPilar& r) {
  // oculta is called for every answer, whatever ocultos holds.
  if (janela_.oculta) janela_.oculta(r.ocultos);
  if (r.mostraNaoSalvo && janela_.naoSalvo) janela_.naoSalvo();
  if (r.prompt && janela_.prompt) janela_.prompt(*r.prompt);

  // Only the picture whose name equals figura is shown and all others are hidden, so a name that
  // matches none hides them all.
  if (r.figura)
    for (const char* nome : kFigurasFixacao)
      painel_->findChild<QWidget*>(QString::fromLatin1(nome))->setVisible(*r.figura == nome);
  // The two flags are updated separately, so an answer that carries only one keeps the other's
  // last value, and mostraBotoes runs only if either was present.
  if (r.botoesPainel) botoesVisiveis_ = *r.botoesPainel;
  if (r.desfazerPilar) desfazerVisivel_ = *r.desfazerPilar;
  if (r.botoesPainel || r.desfazerPilar) mostraBotoes();
  if (r.bw) bw_->setText(q(*r.bw));
  if (r.h) h_->setText(q(*r.h));
  if (r.caixaPontos)
    if (auto* caixa = area_->window()->findChild<QCheckBox*>(QStringLiteral("CheckBoxponto"))) {
      const QSignalBlocker bloqueio(caixa);
      caixa->setChecked(*r.caixaPontos);
    }
  if (r.teclado)
    if (QWidget* teclado = area_->findChild<QWidget*>(QStringLiteral("Panel11"))) mostra(teclado, r.teclado);

  // Places and texts are set before the four mostra() calls below, so a panel appears already
  // filled and in position.
  if (r.lugarConfirmacao) confirmacao_->move(r.lugarConfirmacao->x, r.lugarConfirmacao->y);
  if (r.botaoDirecao) direcao_->setVisible(*r.botaoDirecao);
  if (r.lugarRetirada) retirada_->move(r.lugarRetirada->x, r.lugarRetirada->y);
  if (r.textoRetirada) textoRetirada_->setText(q(*r.textoRetirada));
  if (r.lugarAlteracao) alteracao_->move(r.lugarAlteracao->x, r.lugarAlteracao->y);
  if (r.setas)
    for (const char* nome : kSetasMover)
      alteracao_->findChild<QWidget*>(QString::fromLatin1(nome))->setVisible(*r.setas);
  if (r.numero) numero_->setText(q(*r.numero));
  if (r.apelido) apelido_->setText(q(*r.apelido));
  if (r.carga) carga_->setText(q(*r.carga));
  if (r.pilarNovo) pilarNovo_->setChecked(*r.pilarNovo);

  // mostra() is called for all four panels on every answer, unlike the optional fields above,
  // which change only when present.
  mostra(painel_, r.painel);
  mostra(confirmacao_, r.confirmacao);
  mostra(retirada_, r.retirada);
  mostra(alteracao_, r.alteracao);

  // A full redraw takes precedence; otherwise atualiza runs after every answer that does not ask
  // for a redraw, provided it is set.
  if (r.redesenhar && janela_.redesenha)
    janela_.redesenha();
  else if (janela_.atualiza)
    janela_.atualiza();
}
