/*
 * Builds and drives the beam editor's widgets. These are Panel12 on the drawing area, an include
 * block and an alteration block placed in the same rectangle inside it, the removal confirmation
 * Panel15, and hooks on pictures of the second tool strip. Almost every control runs a beam
 * command through executa, which applies it to the ContextoVigas copied in by liga and hands the
 * returned RespostaViga to aplica. aplica is the one place that writes texts, checks, visibility
 * and positions back into the widgets before calling the window callbacks. Until liga has run,
 * executa and aponta do nothing. Field texts reach the commands only through campos().
 */
#include "editor/ui/PainelVigas.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "editor/beams/criacao_viga.h"
#include "editor/beams/edicao_viga.h"
#include "editor/ui/Construcao.h"
#include "editor/ui/FiltroCampo.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

namespace {

// Builds from the data pointer and the size, so a string_view need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Panel12's fixed size. The width also places the top-right picture buttons and sets the width of
// the include and alteration blocks.
constexpr int kLargura = 262, kAltura = 372;

// Object names of the fixing-side pictures; entry i belongs to side i + 1, as aplica matches them
// against r.ladoFixacao.
constexpr const char* kLados[] = {"tviga1", "tviga2", "tviga3"};

struct Fonte {
  const char* nome;
  const char* texto;
  int fonte;
};
// Read in both directions: constroi makes a radio per entry, and aplica finds the radio whose
// source equals r.fontePonto.
constexpr Fonte kFontes[] = {{"ptpilar", "Pilar", kFontePilar},
                             {"ptparede", "Parede", kFonteParede},
                             {"ptarcos", "Arco", kFonteArco}};

struct Secao {
  const char* nome;
  const char* texto;
  SecaoViga secao;
};
// Like kFontes, used by constroi to build the radios and by aplica to check the one matching
// r.secao.
constexpr Secao kSecoes[] = {{"secaoretangular", "Retangular", SecaoViga::retangular},
                             {"secaote", "Te", SecaoViga::te},
                             {"secaoele", "Ele", SecaoViga::ele}};

// The bw' and h' fields and their captions: shown for Te and Ele only.
constexpr const char* kAbas[] = {"Edit22", "Edit23", "RotuloBwAba", "RotuloHAba"};

}  // namespace

// The order matters: constroiAlteracao parents its block inside painel_, which constroi creates.
PaineisVigas::PaineisVigas(QWidget* area, QWidget* faixa) : QObject(area), area_(area), faixa_(faixa) {
  setObjectName(QStringLiteral("PaineisVigas"));
  constroi();
  constroiAlteracao();
  constroiRetirada();
}

PaineisVigas::~PaineisVigas() = default;

void PaineisVigas::constroi() {
  painel_ = new QFrame(area_);
  painel_->setObjectName(QStringLiteral("Panel12"));
  estilizaPainel(painel_);
  painel_->setFixedSize(kLargura, kAltura);
  painel_->hide();

  auto* grupoSecao = new QButtonGroup(painel_);
  int x = 8;
  for (const Secao& s : kSecoes) {
    auto* r = new QRadioButton(QString::fromUtf8(s.texto), painel_);
    r->setObjectName(QString::fromLatin1(s.nome));
    // Retangular is 96 px wide with a 100 px step, the others 46 px with a 50 px step, so the
    // radios start at x 8, 108 and 158.
    r->setGeometry(x, 4, s.secao == SecaoViga::retangular ? 96 : 46, 22);
    r->setFocusPolicy(Qt::NoFocus);
    // Retangular starts checked, matching the bw'/h' fields that are hidden further down.
    r->setChecked(s.secao == SecaoViga::retangular);
    grupoSecao->addButton(r);
    const SecaoViga secao = s.secao;
    connect(r, &QRadioButton::clicked, this,
            [this, secao] { executa([secao](ContextoVigas& c) { return escolheSecao(c, secao); }); });
    x += s.secao == SecaoViga::retangular ? 100 : 50;
  }
  // The panel's place: top, bottom, left, right of the drawing.
  for (int i = 0; i < 4; ++i) {
    const QByteArray nome = "Image" + QByteArray::number(67 + i);
    ImagemBotao* b = criaImagem(painel_, nome.constData(), QStringLiteral("Posição do painel"),
                                QString::fromUtf8(i == 0 ? "↑" : i == 1 ? "↓" : i == 2 ? "←" : "→"),
                                QRect(kLargura - 54 + (i % 2) * 26, 4 + (i / 2) * 26, 22, 22));
    const int posicao = i + 1;
    connect(b, &ImagemBotao::clicked, this, [this, posicao] {
      executa([this, posicao](ContextoVigas& c) {
        // The area's size is read when the picture is clicked, so a resized drawing is taken into
        // account.
        return posicionaPainel(c, posicao, area_->width(), area_->height());
      });
    });
  }

  criaRotulo(painel_, "RotuloBw", QStringLiteral("bw"), QRect(8, 30, 22, 20));
  bw_ = criaEdit(painel_, "Edit20", QStringLiteral("12"), QRect(30, 30, 40, 20), false);
  criaRotulo(painel_, "RotuloH", QStringLiteral("h"), QRect(76, 30, 14, 20));
  h_ = criaEdit(painel_, "Edit21", QStringLiteral("25"), QRect(90, 30, 40, 20), false);
  criaRotulo(painel_, "RotuloBwAba", QStringLiteral("bw'"), QRect(8, 54, 24, 20));
  bwAba_ = criaEdit(painel_, "Edit22", QStringLiteral("12"), QRect(30, 54, 40, 20), false);
  criaRotulo(painel_, "RotuloHAba", QStringLiteral("h'"), QRect(76, 54, 14, 20));
  hAba_ = criaEdit(painel_, "Edit23", QStringLiteral("12"), QRect(90, 54, 40, 20), false);
  // They stay hidden until aplica receives a section other than Retangular.
  for (const char* nome : kAbas) painel_->findChild<QWidget*>(QString::fromLatin1(nome))->hide();
  criaRotulo(painel_, "RotuloCmSecao", QStringLiteral("cm"), QRect(136, 30, 24, 20));

  naoDesloca_ = new QCheckBox(QStringLiteral("Não desloca da arquitetura"), painel_);
  naoDesloca_->setObjectName(QStringLiteral("vigaconcretoaparente"));
  naoDesloca_->setGeometry(8, 78, 240, 20);
  naoDesloca_->setFocusPolicy(Qt::NoFocus);

  criaRotulo(painel_, "RotuloAlturaParede", QStringLiteral("Altura da Parede"), QRect(8, 102, 110, 20));
  alturaParede_ = criaEdit(painel_, "Edit28", QStringLiteral("260"), QRect(120, 102, 50, 20), false);
  criaRotulo(painel_, "RotuloRebaixo", QStringLiteral("Rebaixo"), QRect(176, 102, 50, 20));
  rebaixo_ = criaEdit(painel_, "Edit25", QStringLiteral("0"), QRect(226, 102, 28, 20), false);

  reboco_ = criaEdit(painel_, "Edit27", QStringLiteral("3"), QRect(8, 126, 36, 20), false);
  criaBotao(painel_, "Button39", QStringLiteral("+"), QRect(46, 126, 22, 20));
  criaBotao(painel_, "Button40", QStringLiteral("-"), QRect(70, 126, 22, 20));
  criaRotulo(painel_, "RotuloReboco", QStringLiteral("cm Reboco total Viga"), QRect(98, 126, 160, 20));
  // The plaster steppers skip executa: passoReboco works on campos() alone and its answer goes
  // straight to aplica, so they act even before liga.
  connect(painel_->findChild<QPushButton*>(QStringLiteral("Button39")), &QPushButton::clicked, this,
          [this] { aplica(passoReboco(campos(), +1)); });
  connect(painel_->findChild<QPushButton*>(QStringLiteral("Button40")), &QPushButton::clicked, this,
          [this] { aplica(passoReboco(campos(), -1)); });

  struct Passo {
    const char* rotulo;
    const char* nomeRotulo;
    const char* campo;
    const char* mais;
    const char* menos;
    bool parede;
    int y;
  };
  // Two rows share one layout: the wall type at y 150 with Button35/Button36 and the finish at y
  // 174 with Button37/Button38. The conditional lvalue stores each row's field into parede_ or
  // aplica_.
  for (const Passo& p : {Passo{"Parede", "RotuloParede", "Edit24", "Button35", "Button36", true, 150},
                         Passo{"Aplica", "RotuloAplica", "Edit26", "Button37", "Button38", false, 174}}) {
    criaRotulo(painel_, p.nomeRotulo, QString::fromLatin1(p.rotulo), QRect(8, p.y, 46, 20));
    QLineEdit* e = criaEdit(painel_, p.campo, QString(), QRect(56, p.y, 146, 20), true);
    (p.parede ? parede_ : aplica_) = e;
    const bool parede = p.parede;
    // The "+" of each row sits at x 206 and the "-" at x 230. parede decides whether passoParede
    // or passoAplica runs.
    for (int delta : {+1, -1}) {
      QPushButton* b = criaBotao(painel_, delta > 0 ? p.mais : p.menos, delta > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                                 QRect(delta > 0 ? 206 : 230, p.y, 22, 20));
      connect(b, &QPushButton::clicked, this, [this, parede, delta] {
        executa([parede, delta](ContextoVigas& c) { return parede ? passoParede(c, delta) : passoAplica(c, delta); });
      });
    }
  }

  // The include fields: the fixing side and the point sources.
  camposInclusao_ = new QWidget(painel_);
  camposInclusao_->setObjectName(QStringLiteral("CamposInclusaoViga"));
  // Same rectangle (y 198, 70 high) as camposAlteracao_. aplica sets each block's visibility from
  // its own answer field.
  camposInclusao_->setGeometry(0, 198, kLargura, 70);
  for (int i = 0; i < 3; ++i) {
    ImagemBotao* b = criaImagem(camposInclusao_, kLados[i], QStringLiteral("Lado de fixação da viga"),
                                QStringLiteral("L%1").arg(i + 1), QRect(8, 2, 64, 64));
    // The three side pictures are stacked in one spot and only the first starts visible. A click
    // runs avancaLado, and aplica then shows the picture for the returned side.
    b->setVisible(i == 0);
    connect(b, &ImagemBotao::clicked, this, [this] { executa([](ContextoVigas& c) { return avancaLado(c); }); });
  }
  auto* grupoFonte = new QButtonGroup(camposInclusao_);
  int y = 2;
  for (const Fonte& f : kFontes) {
    auto* r = new QRadioButton(QString::fromLatin1(f.texto), camposInclusao_);
    r->setObjectName(QString::fromLatin1(f.nome));
    r->setGeometry(84, y, 90, 20);
    r->setFocusPolicy(Qt::NoFocus);
    // Parede is the source checked at start.
    r->setChecked(f.fonte == kFonteParede);
    grupoFonte->addButton(r);
    const int fonte = f.fonte;
    connect(r, &QRadioButton::clicked, this,
            [this, fonte] { executa([fonte](ContextoVigas& c) { return escolheFonte(c, fonte); }); });
    y += 22;
  }
  // This Fim runs the same fimVigas as Button51 below.
  criaBotao(camposInclusao_, "Button50", QStringLiteral("Fim"), QRect(186, 2, 68, 22));
  connect(camposInclusao_->findChild<QPushButton*>(QStringLiteral("Button50")), &QPushButton::clicked, this,
          [this] { executa([](ContextoVigas& c) { return fimVigas(c); }); });
  camposInclusao_->hide();

  bordoLivre_ = new QCheckBox(QStringLiteral("Fechamento de  Bordo Livre"), painel_);
  bordoLivre_->setObjectName(QStringLiteral("vigafalsa"));
  bordoLivre_->setGeometry(8, 272, 240, 20);
  bordoLivre_->setFocusPolicy(Qt::NoFocus);

  struct Comando {
    const char* nome;
    const char* texto;
    QRect lugar;
  };
  const Comando kComandos[] = {
      {"Button41", "Cria A Viga", QRect(8, 296, 80, 22)},   {"Button42", "Incluir", QRect(92, 296, 52, 22)},
      {"Button43", "Retirar", QRect(148, 296, 52, 22)},     {"Button44", "Alterar", QRect(204, 296, 52, 22)},
      {"Button52", "Direção da Viga", QRect(8, 322, 104, 22)}, {"paredeauxiliar", "Linha Auxiliar", QRect(116, 322, 88, 22)},
      {"Button53", "Desfaz Pt", QRect(8, 346, 70, 22)},     {"Button143", "Desfaz. Vg", QRect(82, 346, 76, 22)},
      {"Button51", "Fim", QRect(204, 346, 52, 22)},
  };
  for (const Comando& c : kComandos) criaBotao(painel_, c.nome, QString::fromUtf8(c.texto), c.lugar);
  auto botao = [this](const char* nome) { return painel_->findChild<QPushButton*>(QString::fromLatin1(nome)); };
  // Button143 starts hidden; aplica sets its visibility from r.desfazVg.
  botao("Button143")->hide();
  connect(botao("Button41"), &QPushButton::clicked, this,
          [this] { executa([this](ContextoVigas& c) { return criaViga(c, campos()); }); });
  connect(botao("Button42"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return incluirViga(c); }); });
  connect(botao("Button52"), &QPushButton::clicked, this,
          [this] { executa([](ContextoVigas& c) { return botaoDirecaoViga(c); }); });
  connect(botao("paredeauxiliar"), &QPushButton::clicked, this,
          [this] { executa([](ContextoVigas& c) { return botaoLinhaAuxiliarViga(c); }); });
  connect(botao("Button53"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return desfazPonto(c); }); });
  // "Desfaz. Vg" is tied straight to desfazVigas rather than to a beam command.
  connect(botao("Button143"), &QPushButton::clicked, this, &PaineisVigas::desfazVigas);
  connect(botao("Button43"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return retirarViga(c); }); });
  connect(botao("Button44"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return alterarViga(c); }); });
  connect(botao("Button51"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return fimVigas(c); }); });

  // The beam-entry pictures of the second strip.
  auto imagem = [this](const char* nome) { return faixa_->findChild<ImagemBotao*>(QString::fromLatin1(nome)); };
  struct Modo {
    const char* nome;
    bool pilar;
    int valor;
  };
  // Image71 and Image74 send pilarDireto 0 and 1; Image72 and Image73 send centroReto 0 and 1.
  // mostraModos shows Image71 while pilarDireto is 1 and Image74 while it is 0, and likewise for
  // the other pair. The visible picture therefore always asks for the other value.
  for (const Modo& m : {Modo{"Image71", true, 0}, Modo{"Image74", true, 1}, Modo{"Image72", false, 0},
                        Modo{"Image73", false, 1}}) {
    // A picture not found in the strip is simply left unconnected.
    if (ImagemBotao* b = imagem(m.nome)) {
      const bool pilar = m.pilar;
      const int valor = m.valor;
      connect(b, &ImagemBotao::clicked, this, [this, pilar, valor] {
        executa([pilar, valor](ContextoVigas& c) { return pilar ? mudaPilarDireto(c, valor) : mudaCentroReto(c, valor); });
      });
    }
  }
  if (ImagemBotao* b = imagem("Image75"))
    connect(b, &ImagemBotao::clicked, this, [this] { executa([](ContextoVigas& c) { return botaoDirecaoViga(c); }); });
}

// Built inside painel_, so it must run after constroi. It stays hidden until an answer sets
// r.alteracao.
void PaineisVigas::constroiAlteracao() {
  camposAlteracao_ = new QWidget(painel_);
  camposAlteracao_->setObjectName(QStringLiteral("CamposAlteracaoViga"));
  camposAlteracao_->setGeometry(0, 198, kLargura, 70);
  QWidget* g = camposAlteracao_;
  criaRotulo(g, "RotuloNumeroViga", QStringLiteral("NÚMERO"), QRect(8, 0, 52, 20));
  numero_ = criaEdit(g, "Edit31", QString(), QRect(60, 0, 34, 20), true);
  apelido_ = criaEdit(g, "apelidoviga", QStringLiteral("0"), QRect(98, 0, 40, 20), false);
  criaRotulo(g, "RotuloQtdBarras", QStringLiteral("Qtd Barras"), QRect(144, 0, 66, 20));
  nBarras_ = criaEdit(g, "Edit32", QString(), QRect(212, 0, 42, 20), true);
  criaRotulo(g, "RotuloBarraAtual", QStringLiteral("Barra"), QRect(8, 24, 40, 20));
  barraAtual_ = criaEdit(g, "Edit35", QString(), QRect(48, 24, 30, 20), true);
  criaRotulo(g, "RotuloCargaViga", QStringLiteral("Carga"), QRect(134, 24, 40, 20));
  carga_ = criaEdit(g, "Edit52", QStringLiteral("0"), QRect(174, 24, 46, 20), false);
  filtraCampo(carga_, CampoPilar::carga);
  criaRotulo(g, "Label83", QStringLiteral("Kg/m"), QRect(222, 24, 34, 20));
  struct Comando {
    const char* nome;
    const char* texto;
    QRect lugar;
  };
  const Comando kComandos[] = {{"Button74", "+", QRect(80, 24, 22, 20)},
                               {"Button75", "-", QRect(104, 24, 22, 20)},
                               {"Button93", "Salva", QRect(8, 48, 50, 22)},
                               {"Button108", "H Parede H Viga P/Todos", QRect(62, 48, 150, 22)},
                               {"Button142", "Dxf", QRect(216, 48, 40, 22)}};
  for (const Comando& c : kComandos) criaBotao(g, c.nome, QString::fromUtf8(c.texto), c.lugar);
  auto botao = [g](const char* nome) { return g->findChild<QPushButton*>(QString::fromLatin1(nome)); };
  connect(botao("Button74"), &QPushButton::clicked, this,
          [this] { executa([this](ContextoVigas& c) { return passoBarra(c, campos(), +1); }); });
  connect(botao("Button75"), &QPushButton::clicked, this,
          [this] { executa([this](ContextoVigas& c) { return passoBarra(c, campos(), -1); }); });
  connect(botao("Button93"), &QPushButton::clicked, this,
          [this] { executa([this](ContextoVigas& c) { return salvaAlteracao(c, campos()); }); });
  connect(botao("Button108"), &QPushButton::clicked, this,
          [this] { executa([this](ContextoVigas& c) { return alturasParaTodas(c, campos()); }); });
  connect(botao("Button142"), &QPushButton::clicked, this, [this] { executa([](ContextoVigas& c) { return dxfDaViga(c); }); });
  camposAlteracao_->hide();
}

void PaineisVigas::constroiRetirada() {
  retirada_ = new QFrame(area_);
  retirada_->setObjectName(QStringLiteral("Panel15"));
  estilizaPainel(retirada_);
  retirada_->setFixedSize(176, 86);
  retirada_->hide();
  criaRotulo(retirada_, "RotuloRetiradaViga", QStringLiteral("Confirma retirada Viga"), QRect(8, 4, 160, 20));
  struct Comando {
    const char* nome;
    const char* texto;
    QRect lugar;
    // Each entry holds its command as a std::function. The lambda at connect copies it, so the
    // command outlives this local table.
    std::function<RespostaViga(ContextoVigas&)> faz;
  };
  const Comando kComandos[] = {
      {"Button64", "Sim", QRect(8, 28, 50, 24), [](ContextoVigas& c) { return confirmaRetirada(c); }},
      {"Button65", "Não", QRect(62, 28, 50, 24), [](ContextoVigas& c) { return desisteRetirada(c); }},
      {"Button70", "Fim", QRect(116, 28, 52, 24), [](ContextoVigas& c) { return fimRetirada(c); }},
      {"Button138", "+", QRect(8, 56, 50, 24), [](ContextoVigas& c) { return passoRetirada(c, +1); }},
      {"Button139", "-", QRect(62, 56, 50, 24), [](ContextoVigas& c) { return passoRetirada(c, -1); }}};
  for (const Comando& c : kComandos) {
    QPushButton* b = criaBotao(retirada_, c.nome, QString::fromUtf8(c.texto), c.lugar);
    connect(b, &QPushButton::clicked, this, [this, faz = c.faz] { executa(faz); });
  }
}

void PaineisVigas::liga(const ContextoVigas& ctx, Janela janela, TratadoresComandos& tratadores) {
  // The context is copied, and the registered handlers are given this copy. Another call to liga
  // replaces it.
  ctx_ = std::make_unique<ContextoVigas>(ctx);
  janela_ = std::move(janela);
  // Commands from the handlers read the fields through campos and answer through aplica, just as
  // the panel's buttons do.
  registraTratadoresVigas(tratadores, *ctx_, [this] { return campos(); },
                          [this](const RespostaViga& r) { aplica(r); });
}

void PaineisVigas::abre() {
  // A hidden panel still at the origin is moved to (65, 10); a panel placed before keeps its
  // place.
  if (!painel_->isVisible() && painel_->pos() == QPoint(0, 0)) painel_->move(65, 10);
  // Without padroesListas, both the wall type and finish defaults are 1.
  const auto [parede, aplicaPadrao] = janela_.padroesListas ? janela_.padroesListas() : std::pair{1, 1};
  executa([parede, aplicaPadrao](ContextoVigas& c) { return abrePainelVigas(c, parede, aplicaPadrao); });
}

void PaineisVigas::executa(const std::function<RespostaViga(ContextoVigas&)>& comando) {
  // Before liga there is no context and the command is not run.
  if (!ctx_) return;
  aplica(comando(*ctx_));
}

bool PaineisVigas::aponta(int px, int py) {
  if (!ctx_) return false;
  // The result is true only when the pointed beam changes, so moving within one beam asks for no
  // redraw.
  const int antes = ctx_->desenho.vigaApontada;
  ctx_->desenho.vigaApontada =
      vigaApontada(*ctx_, TelaParaMundoX(ctx_->vista, px), TelaParaMundoY(ctx_->vista, py));
  return ctx_->desenho.vigaApontada != antes;
}

// A snapshot of the editable texts and checks. parede_, aplica_, numero_, nBarras_ and barraAtual_
// are not included.
CamposViga PaineisVigas::campos() const {
  CamposViga c;
  c.bw = bw_->text().toStdString();
  c.h = h_->text().toStdString();
  c.bwAba = bwAba_->text().toStdString();
  c.hAba = hAba_->text().toStdString();
  c.naoDesloca = naoDesloca_->isChecked();
  c.alturaParede = alturaParede_->text().toStdString();
  c.rebaixo = rebaixo_->text().toStdString();
  c.reboco = reboco_->text().toStdString();
  c.bordoLivre = bordoLivre_->isChecked();
  c.apelido = apelido_->text().toStdString();
  c.carga = carga_->text().toStdString();
  return c;
}

void PaineisVigas::mostraModos() {
  const EntradaViga& e = estado_.entrada;
  auto mostraImagem = [this](const char* nome, bool v) {
    if (QWidget* w = faixa_->findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(v);
  };
  // All five pictures are hidden unless a context exists and entradaViga is set.
  const bool ativo = ctx_ && ctx_->desenho.entradaViga;
  mostraImagem("Image71", ativo && e.pilarDireto == 1);
  mostraImagem("Image74", ativo && e.pilarDireto == 0);
  mostraImagem("Image72", ativo && e.centroReto == 1);
  mostraImagem("Image73", ativo && e.centroReto == 0);
  mostraImagem("Image75", ativo);
}

void PaineisVigas::aplica(const RespostaViga& r) {
  // oculta runs on every answer, whatever it holds.
  if (janela_.oculta) janela_.oculta(r.ocultos);
  if (r.mostraNaoSalvo && janela_.naoSalvo) janela_.naoSalvo();
  if (r.prompt && janela_.prompt) janela_.prompt(*r.prompt);

  // An unset text leaves the widget's current text unchanged.
  auto texto = [](QLineEdit* e, const std::optional<std::string>& t) {
    if (t) e->setText(q(*t));
  };
  texto(bw_, r.bw);
  texto(h_, r.h);
  texto(bwAba_, r.bwAba);
  texto(hAba_, r.hAba);
  texto(alturaParede_, r.alturaParede);
  texto(rebaixo_, r.rebaixo);
  texto(reboco_, r.reboco);
  texto(parede_, r.parede);
  texto(aplica_, r.aplica);
  texto(numero_, r.numero);
  texto(apelido_, r.apelido);
  texto(nBarras_, r.nBarras);
  texto(barraAtual_, r.barraAtual);
  texto(carga_, r.carga);
  if (r.secao) {
    for (const Secao& s : kSecoes)
      if (s.secao == *r.secao) {
        auto* b = painel_->findChild<QRadioButton*>(QString::fromLatin1(s.nome));
        // Signals are blocked while the answer is reflected, so checking the radio emits nothing
        // to its listeners.
        const QSignalBlocker bloqueio(b);
        b->setChecked(true);
      }
    // bw' and h' are shown for Te and Ele and hidden for Retangular.
    for (const char* nome : kAbas)
      painel_->findChild<QWidget*>(QString::fromLatin1(nome))->setVisible(*r.secao != SecaoViga::retangular);
  }
  if (r.ladoFixacao)
    for (int i = 0; i < 3; ++i)
      camposInclusao_->findChild<QWidget*>(QString::fromLatin1(kLados[i]))->setVisible(*r.ladoFixacao == i + 1);
  if (r.fontePonto)
    for (const Fonte& f : kFontes)
      if (f.fonte == *r.fontePonto) {
        auto* b = camposInclusao_->findChild<QRadioButton*>(QString::fromLatin1(f.nome));
        const QSignalBlocker bloqueio(b);
        b->setChecked(true);
      }
  if (r.bordoLivre) bordoLivre_->setChecked(*r.bordoLivre);
  if (r.caixaPontos)
    if (auto* caixa = area_->window()->findChild<QCheckBox*>(QStringLiteral("CheckBoxponto"))) {
      const QSignalBlocker bloqueio(caixa);
      caixa->setChecked(*r.caixaPontos);
    }
  if (r.teclado)
    if (QWidget* teclado = area_->findChild<QWidget*>(QStringLiteral("Panel11"))) mostra(teclado, r.teclado);
  mostra(camposInclusao_, r.camposInclusao);
  mostra(camposAlteracao_, r.alteracao);
  if (r.xRetirada || r.yRetirada) {
    // A missing coordinate keeps the current one. With an area 600 wide, x is clamped to [0, 424],
    // so a request of 500 lands at 424. std::max keeps the upper bound at 0 or more when the area
    // is narrower than the panel, so std::clamp's range stays valid.
    const int x = std::clamp(r.xRetirada.value_or(retirada_->x()), 0, std::max(0, area_->width() - retirada_->width()));
    const int y = std::clamp(r.yRetirada.value_or(retirada_->y()), 0, std::max(0, area_->height() - retirada_->height()));
    retirada_->move(x, y);
  }
  mostra(retirada_, r.retirada);
  // Raised only on an explicit true, so it stays above Panel12 when asked to show.
  if (r.retirada == true) retirada_->raise();
  if (r.direcao) painel_->findChild<QWidget*>(QStringLiteral("Button52"))->setVisible(*r.direcao);
  if (r.desfazVg) painel_->findChild<QWidget*>(QStringLiteral("Button143"))->setVisible(*r.desfazVg);
  if (r.xPainel || r.yPainel) {
    // Kept whole within the drawing, whatever its size.
    const int x = std::clamp(r.xPainel.value_or(painel_->x()), 0, std::max(0, area_->width() - painel_->width()));
    const int y = std::clamp(r.yPainel.value_or(painel_->y()), 0, std::max(0, area_->height() - painel_->height()));
    painel_->move(x, y);
  }
  mostra(painel_, r.painel);
  // Runs after every answer, so the strip pictures follow the entry state even when the answer
  // says nothing about them.
  mostraModos();

  // The redraw comes before the close request.
  if (r.redesenhar && janela_.redesenha) janela_.redesenha();
  if (r.fechaJanela && janela_.fecha) janela_.fecha();
}

void PaineisVigas::desfazVigas() {
  // Every change since the floor was saved is dropped: the floor is read
  // again from its files, then the editor closes by its normal path.
  if (!ctx_ || !janela_.recarrega || !janela_.recarrega()) return;
  // abre runs against the reloaded floor, then the auxiliary lines are emptied. The final answer
  // hides Button143 and asks the window to close.
  abre();
  ctx_->piso.linhasAux.n = 0;
  RespostaViga r;
  r.desfazVg = false;
  r.fechaJanela = true;
  aplica(r);
}
