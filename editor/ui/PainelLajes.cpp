/*
 * Owns five frames on the drawing area: the slab panel Panel14, the beam report Panel17, the edge
 * conditions Panel19, the ribbed-slab dimensions Panel20 and the removal confirmation Panel21.
 * Most buttons pass a function to executa, which runs it on the ContextoLajes copied in by liga
 * and hands the RespostaLaje to aplica. aplica alone writes fields, moves and shows frames and
 * calls the window through janela_. campos gathers the current field values for the commands that
 * need them. Before liga, executa does nothing, so those clicks are ignored.
 */
#include "editor/ui/PainelLajes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
// Reads a field's text as a std::string for CamposLaje.
std::string t(const QLineEdit* e) { return e->text().toStdString(); }

constexpr int kLargura = 262, kAltura = 372;
// Height of Panel19; the dock arrows add it to the slab panel's height while Panel19 is visible.
constexpr int kAlturaBordas = 132;

struct Tipo {
  const char* nome;
  const char* texto;
  TipoLaje tipo;
};
constexpr Tipo kTipos[] = {{"TipoLajePre", "Pré", TipoLaje::pre},
                           {"TipoLajeMacica", "Maciça", TipoLaje::macica},
                           {"TipoLajeMista", "Mista", TipoLaje::mista},
                           {"TipoLajeTrelica", "Treliça", TipoLaje::trelica}};

// Index k gives a condition's caption and name prefix; the edge number is appended, e.g.
// BordaEngaste3, and k is what campos stores in bordas.
constexpr const char* kCondicoes[] = {"Apoio", "Engaste", "Livre"};
constexpr const char* kNomesCondicao[] = {"BordaApoio", "BordaEngaste", "BordaLivre"};

// The ribbed-slab fields in the order of the slab's nervura values.
constexpr const char* kNervuras[] = {"Edit40", "Edit41", "Edit42", "Edit44", "Edit43"};
// Default texts for the fields in kNervuras order: Edit40 and Edit41 get 30, Edit42, Edit44 and
// Edit43 get 9.
constexpr const char* kPadroesNervura[] = {"30", "30", "9", "9", "9"};

// The buttons hidden while a slab is altered, and "Salva" shown instead.
constexpr const char* kBotoesComando[] = {"Button56", "Button57", "Button58", "Button73", "Retirar", "Button100"};

}  // namespace

// constroi must run first, because constroiComandos adds its buttons to painel_; the arrow lambdas
// read bordas_ only when clicked, after constroiBordas has run.
PaineisLajes::PaineisLajes(QWidget* area) : QObject(area), area_(area) {
  setObjectName(QStringLiteral("PaineisLajes"));
  constroi();
  constroiComandos();
  constroiRelatorio();
  constroiBordas();
  constroiNervuras();
  constroiRetirada();
}

PaineisLajes::~PaineisLajes() = default;

void PaineisLajes::constroi() {
  // Every frame is a child of the area, not of this QObject, and starts hidden until a response
  // shows it.
  painel_ = new QFrame(area_);
  painel_->setObjectName(QStringLiteral("Panel14"));
  estilizaPainel(painel_);
  painel_->setFixedSize(kLargura, kAltura);
  painel_->hide();
  QWidget* p = painel_;

  criaRotulo(p, "RotuloNumeroLaje", QStringLiteral("NÚMERO"), QRect(8, 4, 52, 20));
  slot_ = criaEdit(p, "nulajetxt", QString(), QRect(60, 4, 34, 20), true);
  criaRotulo(p, "RotuloBarraLaje", QStringLiteral("/"), QRect(98, 4, 8, 20));
  apelido_ = criaEdit(p, "apelidolaje", QStringLiteral("0"), QRect(108, 4, 40, 20), false);
  // The dock arrows: left, top, right, bottom.
  constexpr const char* kSetas[] = {"SetaLajeEsquerda", "SetaLajeTopo", "SetaLajeDireita", "SetaLajeBase"};
  constexpr const char* kMarcas[] = {"←", "↑", "→", "↓"};
  for (int i = 0; i < 4; ++i) {
    ImagemBotao* b = criaImagem(p, kSetas[i], QStringLiteral("Posição do painel"), QString::fromUtf8(kMarcas[i]),
                                QRect(156 + i * 26, 4, 22, 22));
    // Sides are 1 to 4: left, top, right, bottom.
    const int lado = i + 1;
    connect(b, &ImagemBotao::clicked, this, [this, lado] {
      // The edge panel's height is counted only while it is visible, e.g. 372 + 132 = 504, so the
      // pair fits the docked spot.
      const int alturaPainel = painel_->height() + (bordas_->isVisible() ? bordas_->height() : 0);
      aplica(posicionaPainelLajes(lado, area_->width(), area_->height(), painel_->width(), alturaPainel));
    });
  }

  criaRotulo(p, "RotuloRebaixoLaje", QStringLiteral("Rebaixo "), QRect(8, 30, 56, 20));
  rebaixo_ = criaEdit(p, "rebaixotxt", QStringLiteral("0"), QRect(64, 30, 40, 20), false);
  criaRotulo(p, "RotuloAlturaLaje", QStringLiteral("Altura"), QRect(120, 30, 44, 20));
  altura_ = criaEdit(p, "alturalajetxt", QStringLiteral("12"), QRect(166, 30, 40, 20), false);
  criaRotulo(p, "RotuloCmLaje", QStringLiteral("cm"), QRect(210, 30, 24, 20));
  criaRotulo(p, "RotuloCargaLaje", QStringLiteral("Carga Adicional"), QRect(8, 54, 100, 20));
  carga_ = criaEdit(p, "cargaadilajetxt", QStringLiteral("0"), QRect(110, 54, 50, 20), false);
  criaRotulo(p, "RotuloKgM2Laje", QStringLiteral("kg/m²"), QRect(164, 54, 44, 20));

  auto* grupoTipo = new QButtonGroup(p);
  for (int i = 0; i < 4; ++i) {
    const Tipo& k = kTipos[i];
    tipos_[i] = new QRadioButton(QString::fromUtf8(k.texto), p);
    tipos_[i]->setObjectName(QString::fromLatin1(k.nome));
    tipos_[i]->setGeometry(8 + i * 62, 78, 62, 20);
    tipos_[i]->setFocusPolicy(Qt::NoFocus);
    // Maciça starts selected.
    tipos_[i]->setChecked(k.tipo == TipoLaje::macica);
    grupoTipo->addButton(tipos_[i]);
    const TipoLaje tipo = k.tipo;
    // Connected to clicked, not toggled, so only a user click sends the type through aplica.
    connect(tipos_[i], &QRadioButton::clicked, this, [this, tipo] { aplica(escolheTipoLaje(tipo)); });
  }

  struct Lista {
    const char* rotulo;
    const char* nomeRotulo;
    const char* campo;
    const char* mais;
    const char* menos;
    ListaLaje lista;
    int y;
  };
  for (const Lista& l : {Lista{"Uso", "RotuloUsoLaje", "Edit36", "Button60", "Button61", ListaLaje::uso, 102},
                         Lista{"Revest.", "RotuloRevestimentoLaje", "Edit33", "Button62", "Button63",
                               ListaLaje::revestimento, 126},
                         Lista{"Aplica", "RotuloAplicaLaje", "Edit34", "Button66", "Button67", ListaLaje::aplicacao,
                               150}}) {
    criaRotulo(p, l.nomeRotulo, QString::fromUtf8(l.rotulo), QRect(8, l.y, 50, 20));
    QLineEdit* e = criaEdit(p, l.campo, QString(), QRect(58, l.y, 144, 20), true);
    (l.lista == ListaLaje::uso ? uso_ : l.lista == ListaLaje::revestimento ? revestimento_ : aplicacao_) = e;
    const ListaLaje lista = l.lista;
    // +1 is the "+" button at x 206 and −1 the "-" button at 230.
    for (int delta : {+1, -1}) {
      QPushButton* b = criaBotao(p, delta > 0 ? l.mais : l.menos, delta > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                                 QRect(delta > 0 ? 206 : 230, l.y, 22, 20));
      connect(b, &QPushButton::clicked, this,
              [this, lista, delta] { executa([lista, delta](ContextoLajes& c) { return passoListaLaje(c, lista, delta); }); });
    }
  }

  struct Espessura {
    const char* rotulo;
    const char* nomeRotulo;
    const char* campo;
    const char* padrao;
    const char* mais;
    const char* menos;
    bool revestimento;
    int y;
  };
  for (const Espessura& e :
       {Espessura{"Revestimento", "RotuloHRevestimento", "hrevesttxt", "1,5", "Button68", "Button71", true, 174},
        Espessura{"Contrapiso", "RotuloHContrapiso", "hcontrapisotxt", "3,0", "Button69", "Button72", false, 198}}) {
    criaRotulo(p, e.nomeRotulo, QString::fromUtf8(e.rotulo), QRect(8, e.y, 90, 20));
    QLineEdit* campo = criaEdit(p, e.campo, QString::fromLatin1(e.padrao), QRect(100, e.y, 40, 20), false);
    (e.revestimento ? hRevestimento_ : hContrapiso_) = campo;
    criaRotulo(p, e.revestimento ? "RotuloCmRevestimento" : "RotuloCmContrapiso", QStringLiteral("cm"),
               QRect(144, e.y, 24, 20));
    const bool revestimento = e.revestimento;
    for (int sentido : {+1, -1}) {
      QPushButton* b = criaBotao(p, sentido > 0 ? e.mais : e.menos,
                                 sentido > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                                 QRect(sentido > 0 ? 206 : 230, e.y, 22, 20));
      connect(b, &QPushButton::clicked, this,
              [this, revestimento, sentido] { aplica(passoEspessuraLaje(campos(), revestimento, sentido)); });
    }
  }

  contornoAutomatico_ = new QCheckBox(QStringLiteral("Contorno Automático"), p);
  contornoAutomatico_->setObjectName(QStringLiteral("ContornoAutomatico"));
  contornoAutomatico_->setGeometry(8, 222, 200, 20);
  contornoAutomatico_->setFocusPolicy(Qt::NoFocus);
  // Starts checked; clicked passes the new state to mudaContornoAutomatico.
  contornoAutomatico_->setChecked(true);
  connect(contornoAutomatico_, &QCheckBox::clicked, this, [this](bool marcado) {
    executa([marcado](ContextoLajes& c) { return mudaContornoAutomatico(c, marcado); });
  });

  criaRotulo(p, "RotuloLajeEquivalente", QStringLiteral("*** Laje Equivalente ***"), QRect(8, 244, 200, 18));
  // The two equivalent-slab sides are written only by aplica, from ladoEquivalente1 and
  // ladoEquivalente2.
  ladoEquivalente1_ = criaEdit(p, "bwequitxt", QString(), QRect(8, 262, 70, 20), false);
  ladoEquivalente2_ = criaEdit(p, "hequitxt", QString(), QRect(84, 262, 70, 20), false);
}

void PaineisLajes::constroiComandos() {
  struct Comando {
    const char* nome;
    const char* texto;
    QRect lugar;
    // std::function so entries with and without a this capture fit in one table.
    std::function<RespostaLaje(ContextoLajes&)> faz;
  };
  const Comando kComandos[] = {
      {"Button56", "Verifica Vigas", QRect(8, 290, 96, 22), [](ContextoLajes& c) { return verificaVigas(c); }},
      {"Button57", "Incluir", QRect(108, 290, 70, 22), [](ContextoLajes& c) { return incluirLaje(c); }},
      {"Button58", "Alterar", QRect(182, 290, 72, 22), [](ContextoLajes& c) { return alterarLaje(c); }},
      {"Button73", "Captura Automática", QRect(8, 316, 124, 22),
       [this](ContextoLajes& c) { return capturaAutomaticaLajes(c, campos()); }},
      {"Retirar", "Retirar", QRect(136, 316, 56, 22), [](ContextoLajes& c) { return retirarLaje(c); }},
      {"Button100", "Retira Todas", QRect(8, 342, 90, 22), [](ContextoLajes& c) { return retiraTodasLajes(c); }},
      {"Button111", "Salva", QRect(108, 342, 70, 22), [this](ContextoLajes& c) { return salvaLaje(c, campos()); }},
      {"Button55", "Fim", QRect(196, 316, 58, 48), [](ContextoLajes& c) { return fimLajes(c); }},
  };
  for (const Comando& c : kComandos) {
    QPushButton* b = criaBotao(painel_, c.nome, QString::fromUtf8(c.texto), c.lugar);
    // The function is copied into the lambda, since kComandos ends with this method.
    connect(b, &QPushButton::clicked, this, [this, faz = c.faz] { executa(faz); });
  }
  // Salva stays hidden until a response sets botoesAlteracao.
  painel_->findChild<QWidget*>(QStringLiteral("Button111"))->hide();
}

void PaineisLajes::constroiRelatorio() {
  relatorio_ = new QFrame(area_);
  relatorio_->setObjectName(QStringLiteral("Panel17"));
  estilizaPainel(relatorio_);
  relatorio_->setFixedSize(440, 340);
  relatorio_->hide();
  criaRotulo(relatorio_, "RotuloRelatorioVigas", QStringLiteral("Relatório de Verificação das Vigas"),
             QRect(8, 4, 300, 20));
  memo_ = new QPlainTextEdit(relatorio_);
  memo_->setObjectName(QStringLiteral("MemoRelatorioVigas"));
  memo_->setGeometry(8, 28, 424, 276);
  memo_->setReadOnly(true);
  // No wrap and a monospace font keep the report's columns lined up.
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixa(QStringLiteral("DejaVu Sans Mono"));
  fixa.setStyleHint(QFont::Monospace);
  memo_->setFont(fixa);
  QPushButton* fim = criaBotao(relatorio_, "Button94", QStringLiteral("Fim"), QRect(372, 310, 60, 24));
  // Fim hides the report directly, without a command or aplica.
  connect(fim, &QPushButton::clicked, relatorio_, &QWidget::hide);
}

void PaineisLajes::constroiBordas() {
  bordas_ = new QFrame(area_);
  bordas_->setObjectName(QStringLiteral("Panel19"));
  estilizaPainel(bordas_);
  bordas_->setFixedSize(kLargura, kAlturaBordas);
  bordas_->hide();
  // Four edges, each row at 4 + 24·g, each with its own QButtonGroup so every edge has exactly one
  // condition; Apoio starts checked.
  for (int g = 0; g < 4; ++g) {
    const int y = 4 + g * 24;
    criaRotulo(bordas_, QByteArray("RotuloBorda" + QByteArray::number(g + 1)).constData(),
               QStringLiteral("Borda %1").arg(g + 1), QRect(8, y, 56, 20));
    auto* grupo = new QButtonGroup(bordas_);
    for (int k = 0; k < 3; ++k) {
      auto* r = new QRadioButton(QString::fromLatin1(kCondicoes[k]), bordas_);
      r->setObjectName(QString::fromLatin1(kNomesCondicao[k]) + QString::number(g + 1));
      r->setGeometry(64 + k * 66, y, 66, 20);
      r->setFocusPolicy(Qt::NoFocus);
      r->setChecked(k == 0);
      grupo->addButton(r);
      // campos reads this table and mostraCampos sets it.
      bordasGrupo_[g][k] = r;
    }
  }
  QPushButton* salva = criaBotao(bordas_, "Button103", QStringLiteral("Salva"), QRect(8, 102, 70, 24));
  connect(salva, &QPushButton::clicked, this, [this] {
    executa([this](ContextoLajes& c) { return salvaBordasLaje(c, campos()); });
  });
}

void PaineisLajes::constroiNervuras() {
  nervuras_ = new QFrame(area_);
  nervuras_->setObjectName(QStringLiteral("Panel20"));
  estilizaPainel(nervuras_);
  nervuras_->setFixedSize(240, 206);
  nervuras_->hide();
  // Starts as kTituloMista; aplica replaces it when a response carries tituloNervuras.
  tituloNervuras_ = criaRotulo(nervuras_, "TituloNervuras", q(kTituloMista), QRect(8, 4, 220, 20));
  constexpr const char* kRotulos[] = {"Dimensão 1", "Dimensão 2", "Dimensão 3", "Dimensão 4", "Dimensão 5"};
  for (int k = 0; k < 5; ++k) {
    const int y = 28 + k * 24;
    criaRotulo(nervuras_, QByteArray("RotuloNervura" + QByteArray::number(k + 1)).constData(),
               QString::fromUtf8(kRotulos[k]), QRect(8, y, 80, 20));
    // k maps to Edit40, Edit41, Edit42, Edit44, Edit43, in the order of the slab's nervura values.
    nervura_[k] = criaEdit(nervuras_, kNervuras[k], QString::fromLatin1(kPadroesNervura[k]), QRect(90, y, 44, 20), false);
    criaRotulo(nervuras_, QByteArray("RotuloCmNervura" + QByteArray::number(k + 1)).constData(), QStringLiteral("cm"),
               QRect(138, y, 24, 20));
  }
  parede_ = criaEdit(nervuras_, "Edit45", QString(), QRect(8, 150, 176, 20), true);
  for (int delta : {+1, -1}) {
    QPushButton* b = criaBotao(nervuras_, delta > 0 ? "Button99" : "Button106",
                               delta > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                               QRect(delta > 0 ? 188 : 212, 150, 22, 20));
    connect(b, &QPushButton::clicked, this, [this, delta] {
      executa([delta](ContextoLajes& c) { return passoListaLaje(c, ListaLaje::parede, delta); });
    });
  }
  // No connection: its state is read only through campos.
  duasDirecoes_ = new QCheckBox(QStringLiteral("Duas Direções"), nervuras_);
  duasDirecoes_->setObjectName(QStringLiteral("DuasDirecoes"));
  duasDirecoes_->setGeometry(8, 176, 200, 20);
  duasDirecoes_->setFocusPolicy(Qt::NoFocus);
}

void PaineisLajes::constroiRetirada() {
  retirada_ = new QFrame(area_);
  retirada_->setObjectName(QStringLiteral("Panel21"));
  estilizaPainel(retirada_);
  retirada_->setFixedSize(176, 58);
  retirada_->hide();
  criaRotulo(retirada_, "RotuloRetiradaLaje", QStringLiteral("Confirma retirada Laje"), QRect(8, 4, 160, 20));
  struct Comando {
    const char* nome;
    const char* texto;
    QRect lugar;
    std::function<RespostaLaje(ContextoLajes&)> faz;
  };
  const Comando kComandos[] = {
      {"Button112", "Sim", QRect(8, 28, 50, 24), [](ContextoLajes& c) { return confirmaRetiradaLaje(c); }},
      {"Button113", "Não", QRect(62, 28, 50, 24), [](ContextoLajes& c) { return desisteRetiradaLaje(c); }},
      {"Button114", "Fim", QRect(116, 28, 52, 24), [](ContextoLajes& c) { return fimRetiradaLaje(c); }}};
  for (const Comando& c : kComandos) {
    QPushButton* b = criaBotao(retirada_, c.nome, QString::fromUtf8(c.texto), c.lugar);
    connect(b, &QPushButton::clicked, this, [this, faz = c.faz] { executa(faz); });
  }
}

void PaineisLajes::liga(const ContextoLajes& ctx, Janela janela, TratadoresComandos& tratadores) {
  // The context is copied and owned here; button commands and the handlers registered below all
  // run on this copy.
  ctx_ = std::make_unique<ContextoLajes>(ctx);
  janela_ = std::move(janela);
  // Registers the slab commands with campos and aplica, so handlers called from outside this panel
  // take the same path as its buttons.
  registraTratadoresLajes(tratadores, *ctx_, [this] { return campos(); },
                          [this](const RespostaLaje& r) { aplica(r); });
}

void PaineisLajes::abre() {
  // Only a hidden panel still at (0, 0) is moved to (65, 10); any other position is kept.
  if (!painel_->isVisible() && painel_->pos() == QPoint(0, 0)) painel_->move(65, 10);
  executa([](ContextoLajes& c) { return abrePainelLajes(c); });
}

void PaineisLajes::reiniciaListas() {
  // Without a linked context there are no defaults to copy.
  if (!ctx_) return;
  const PadroesListas& p = ctx_->padroes;
  estado_.uso = p.usoLaje;
  estado_.revestimento = p.revestimento;
  estado_.aplicacao = p.aplicacaoLaje;
  estado_.parede = p.paredeViga;
}

void PaineisLajes::executa(const std::function<RespostaLaje(ContextoLajes&)>& comando) {
  // Before liga the command is dropped and nothing is applied.
  if (!ctx_) return;
  aplica(comando(*ctx_));
}

CamposLaje PaineisLajes::campos() const {
  CamposLaje c;
  c.apelido = t(apelido_);
  c.rebaixo = t(rebaixo_);
  c.altura = t(altura_);
  c.cargaAdicional = t(carga_);
  for (int i = 0; i < 4; ++i)
    if (tipos_[i]->isChecked()) c.tipo = kTipos[i].tipo;
  c.duasDirecoes = duasDirecoes_->isChecked();
  c.hRevestimento = t(hRevestimento_);
  c.hContrapiso = t(hContrapiso_);
  c.contornoAutomatico = contornoAutomatico_->isChecked();
  for (int k = 0; k < 5; ++k) c.nervura[k] = t(nervura_[k]);
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < 3; ++k)
      if (bordasGrupo_[g][k]->isChecked()) c.bordas[g] = k;
  return c;
}

void PaineisLajes::mostraCampos(const CamposLaje& c) {
  apelido_->setText(q(c.apelido));
  rebaixo_->setText(q(c.rebaixo));
  altura_->setText(q(c.altura));
  carga_->setText(q(c.cargaAdicional));
  for (int i = 0; i < 4; ++i) {
    // Blocks this button's signals while setChecked runs.
    const QSignalBlocker bloqueio(tipos_[i]);
    tipos_[i]->setChecked(kTipos[i].tipo == c.tipo);
  }
  duasDirecoes_->setChecked(c.duasDirecoes);
  hRevestimento_->setText(q(c.hRevestimento));
  hContrapiso_->setText(q(c.hContrapiso));
  {
    const QSignalBlocker bloqueio(contornoAutomatico_);
    contornoAutomatico_->setChecked(c.contornoAutomatico);
  }
  for (int k = 0; k < 5; ++k) nervura_[k]->setText(q(c.nervura[k]));
  for (int g = 0; g < 4; ++g) {
    // Out-of-range values are clamped, e.g. 5 selects Livre and −1 Apoio.
    const int v = std::clamp(c.bordas[g], 0, 2);
    bordasGrupo_[g][v]->setChecked(true);
  }
}

// Panel19 directly below the slab panel; the report and the ribbed-slab
// panel beside it, on the side with room.
void PaineisLajes::colocaCompanheiros() {
  // Goes directly under the slab panel unless that would pass the area's bottom; e.g. area 600 and
  // panel y 300 give min(672, 468) = 468.
  bordas_->move(painel_->x(), std::min(painel_->y() + painel_->height(), std::max(0, area_->height() - bordas_->height())));
  const int direita = painel_->x() + painel_->width();
  auto aoLado = [this, direita](QWidget* w) {
    // On the right when it fits, else on the left but not past 0; e.g. x 65 with width 262 puts
    // the right edge at 327, so the 440-wide report fits there only in an area at least 767 wide.
    const int x = direita + w->width() <= area_->width() ? direita : std::max(0, painel_->x() - w->width());
    w->move(x, std::clamp(painel_->y(), 0, std::max(0, area_->height() - w->height())));
  };
  aoLado(relatorio_);
  aoLado(nervuras_);
}

void PaineisLajes::aplica(const RespostaLaje& r) {
  // Each field of the response acts only when set; the window callbacks run first and any unset
  // callback is skipped.
  if (janela_.oculta) janela_.oculta(r.ocultos);
  if (r.ocultaPortas && janela_.ocultaPortas) janela_.ocultaPortas();
  if (r.mostraNaoSalvo && janela_.naoSalvo) janela_.naoSalvo();
  if (r.prompt && janela_.prompt) janela_.prompt(*r.prompt);

  // All fields are written first, then the single texts below override any of them that are set.
  if (r.campos) mostraCampos(*r.campos);
  auto texto = [](QLineEdit* e, const std::optional<std::string>& s) {
    if (s) e->setText(q(*s));
  };
  texto(slot_, r.numeroSlot);
  texto(apelido_, r.apelido);
  texto(uso_, r.uso);
  texto(revestimento_, r.revestimento);
  texto(aplicacao_, r.aplicacao);
  texto(parede_, r.parede);
  texto(hRevestimento_, r.hRevestimento);
  texto(hContrapiso_, r.hContrapiso);
  texto(ladoEquivalente1_, r.ladoEquivalente1);
  texto(ladoEquivalente2_, r.ladoEquivalente2);
  // true hides the six command buttons and shows Salva, false does the reverse.
  if (r.botoesAlteracao) {
    for (const char* nome : kBotoesComando)
      painel_->findChild<QWidget*>(QString::fromLatin1(nome))->setVisible(!*r.botoesAlteracao);
    painel_->findChild<QWidget*>(QStringLiteral("Button111"))->setVisible(*r.botoesAlteracao);
  }
  // Applied after the step above, so it decides Button100's visibility when both are set.
  if (r.retiraTodas) painel_->findChild<QWidget*>(QStringLiteral("Button100"))->setVisible(*r.retiraTodas);
  if (r.teclado)
    if (QWidget* teclado = area_->findChild<QWidget*>(QStringLiteral("Panel11"))) mostra(teclado, r.teclado);

  // A missing coordinate keeps the current one, and the result is clamped so the whole panel stays
  // inside the area.
  if (r.xPainel || r.yPainel) {
    const int x = std::clamp(r.xPainel.value_or(painel_->x()), 0, std::max(0, area_->width() - painel_->width()));
    const int y = std::clamp(r.yPainel.value_or(painel_->y()), 0, std::max(0, area_->height() - painel_->height()));
    painel_->move(x, y);
  }
  mostra(painel_, r.painel);
  if (r.tituloNervuras) tituloNervuras_->setText(q(*r.tituloNervuras));
  if (r.duasDirecoesVisivel) duasDirecoes_->setVisible(*r.duasDirecoesVisivel);
  // An optional equals true only when set and true, so the report text is rebuilt only then.
  if (r.relatorio == true) {
    QStringList linhas;
    for (const std::string& l : r.linhasRelatorio) linhas << q(l);
    memo_->setPlainText(linhas.join(QLatin1Char('\n')));
  }
  // Placed after the slab panel has moved, so the other frames follow its new position.
  colocaCompanheiros();
  mostra(relatorio_, r.relatorio);
  mostra(bordas_, r.bordas);
  mostra(nervuras_, r.nervuras);
  if (r.xRetirada || r.yRetirada) {
    const int x = std::clamp(r.xRetirada.value_or(retirada_->x()), 0, std::max(0, area_->width() - retirada_->width()));
    const int y = std::clamp(r.yRetirada.value_or(retirada_->y()), 0, std::max(0, area_->height() - retirada_->height()));
    retirada_->move(x, y);
  }
  mostra(retirada_, r.retirada);

  // The redraw comes last, after every widget change of this response.
  if (r.redesenhar && janela_.redesenha) janela_.redesenha();
}
