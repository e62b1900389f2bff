/*
 * Builds and runs the editor's main window. It lays out a top strip with the prompt line and four
 * coordinate read-outs, the toolbar at the left, and a drawing area with the surface and the tool
 * panels. Button and panel signals are tied to handlers that call core functions on the shared
 * piso_, obra_, inicio_, vista_, comandos_, nav_ and historico_, then refresh the prompt, the
 * indicator and the drawing. The construction order is constructor, then ligaJanelas, which
 * creates porta_ and wires the command panels, then inicia. Many handlers dereference porta_, so
 * they rely on ligaJanelas having run first.
 */
#include "editor/ui/Unit2014v8de.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "editor/export/espera_reacoes.h"
#include "editor/export/modelo_calculo.h"
#include "editor/export/registro_laje.h"
#include "editor/model/abre_piso.h"
#include "editor/model/comando_salvar.h"
#include "editor/model/resumo_piso.h"
#include "editor/model/troca_piso.h"
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/Construcao.h"
#include "editor/ui/FiltroDecimal.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelCalibracao.h"
#include "editor/ui/PainelCamadas.h"
#include "editor/ui/PainelConsistencia.h"
#include "editor/ui/PainelCores.h"
#include "editor/ui/PainelManipulaPiso.h"
#include "editor/ui/PainelNavegacao.h"
#include "editor/ui/PainelPilares.h"
#include "editor/ui/PainelSelecaoPiso.h"
#include "editor/ui/PainelLajes.h"
#include "editor/ui/PainelTeclado.h"
#include "editor/ui/PainelVigas.h"
#include "editor/ui/PainelPortas.h"
#include "editor/ui/PainelVinculos.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/script_driver.h"
#include "editor/view/ajustes_tela.h"
#include "editor/view/layers.h"

// The tool pictures are compiled in when the program has them.
static void carregaImagens() {
#ifdef VORTANA_IMAGENS_EDITOR
  // Registers the compiled-in resource bundle so the pictures load by resource path; without this
  // call nothing is registered.
  Q_INIT_RESOURCE(editor_imagens);
#endif
}

namespace {

constexpr int kAlturaTopo = 30;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Where the start-up values go: the fields of the panels that hold them
// (the panels of later commands take theirs when they exist).
struct CampoInicio {
  const char* nome;
  // A pointer to member lets one table fill every field. Edit24 and Edit45 both take paredeViga.
  std::string CamposInicio::*valor;
};
constexpr CampoInicio kCamposInicio[] = {
    {"Edit6", &CamposInicio::larguraPilar},     {"Edit7", &CamposInicio::alturaPilar},
    {"Edit17", &CamposInicio::diametroPilar},   {"Edit20", &CamposInicio::larguraViga},
    {"Edit21", &CamposInicio::alturaViga},      {"Edit28", &CamposInicio::alturaParede},
    {"Edit37", &CamposInicio::alturaJanelas},   {"Edit38", &CamposInicio::alturaPortas},
    {"Edit24", &CamposInicio::paredeViga},      {"Edit26", &CamposInicio::aplicacaoViga},
    {"Edit33", &CamposInicio::revestimentoLaje}, {"Edit34", &CamposInicio::aplicacaoLaje},
    {"Edit36", &CamposInicio::usoLaje},          {"Edit45", &CamposInicio::paredeViga},
};

// Pictures of the commands that the architecture mode does without.
constexpr const char* kOcultasArquitetura[] = {"Image8",  "Image61", "Image78",      "Image76",           "Image88",
                                               "Image89", "ImagemModelo", "ImagemConsistencia"};

}  // namespace

// piso_ is created before constroi because PainelCamadas keeps a reference to *piso_.
// carregaImagens runs before the toolbar is built.
TForm2014a::TForm2014a(const QStringList& argumentos, QWidget* pai)
    : QWidget(pai), piso_(std::make_unique<Piso>()), argumentos_(argumentos) {
  carregaImagens();
  limpaPiso(*piso_);
  setObjectName(QStringLiteral("Form2014a"));
  constroi();
  ligaControles();
}

TForm2014a::~TForm2014a() = default;

void TForm2014a::constroi() {
  topo_ = new QWidget(this);
  topo_->setObjectName(QStringLiteral("PainelTopo"));
  edit1_ = criaEdit(topo_, "Edit1", QString(), QRect(), true);
  struct Leitura {
    const char* nome;
    const char* nomeRotulo;
    const char* rotulo;
    QLineEdit** campo;
  };
  // i fills rotulosLeitura_ in the order X, Y, px, py, the same order dispoe uses for the fields.
  int i = 0;
  for (const Leitura& l : {Leitura{"ilEdit3", "RotuloXMundo", "X", &xMundo_},
                           Leitura{"ilEdit2", "RotuloYMundo", "Y", &yMundo_},
                           Leitura{"Edit13", "RotuloXTela", "px", &xTela_},
                           Leitura{"Edit14", "RotuloYTela", "py", &yTela_}}) {
    rotulosLeitura_[i] = criaRotulo(topo_, l.nomeRotulo, QString::fromLatin1(l.rotulo), QRect());
    rotulosLeitura_[i++]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    *l.campo = criaEdit(topo_, l.nome, QString(), QRect(), true);
  }

  barra_ = new BarraFerramentas(this);
  area_ = new QWidget(this);
  area_->setObjectName(QStringLiteral("AreaDesenho"));
  superficie_ = new SuperficieDesenho(vista_, area_);
  navegacaoPainel_ = new PainelNavegacao(area_);
  pilares_ = new PaineisPilares(area_);
  vigas_ = new PaineisVigas(area_, navegacaoPainel_);
  vinculos_ = new PainelVinculos(area_);
  lajes_ = new PaineisLajes(area_);
  portas_ = new PainelPortas(area_);
  selecao_ = new PainelSelecaoPiso(area_);
  calibracao_ = new PainelCalibracao(area_);
  camadas_ = new PainelCamadas(*piso_, obra_, inicio_.cores, desenho_, area_);
  coresPainel_ = new PainelCores(inicio_.cores, area_);
  constroiArquitetura();
  constroiPisos();
  teclado_ = new PainelTeclado(comandos_, area_);
  // The fields built so far take the keypad and the decimal key filter by name.
  teclado_->registraCampos(this);
  filtroDecimal_->instala(this);

  // The subroutine button that other commands invoke by name.
  auto* limpa = criaBotao(this, "LimpaComandos", QString(), QRect(0, 0, 1, 1));
  connect(limpa, &QPushButton::clicked, this, &TForm2014a::limpaComandos);

  setMinimumSize(kLarguraMinimaJanela, kAlturaMinimaJanela);
  // This size comes from inicio_ before the settings are read; inicia resizes again after
  // iniciaEditor.
  resize(inicio_.tela.largura, inicio_.tela.altura);
}

// Example with w = 1000: the fields start at 938, 856, 740 and 624, with their captions 24 pixels
// to the left of each. x ends at 600, so the prompt is 516 wide and the activity indicator spans
// 526 to 588. On narrow windows the prompt keeps a width of at least 100.
void TForm2014a::dispoe() {
  const int w = width(), h = height();
  topo_->setGeometry(0, 0, w, kAlturaTopo);
  // Read-outs at the right, each a caption and a field; the prompt line takes the rest.
  QLineEdit* const campos[4] = {xMundo_, yMundo_, xTela_, yTela_};
  constexpr int kLarguras[4] = {92, 92, 58, 58};
  int x = w - 4;
  for (int i = 3; i >= 0; --i) {
    x -= kLarguras[i];
    campos[i]->setGeometry(x, 3, kLarguras[i], 24);
    x -= 24;
    rotulosLeitura_[i]->setGeometry(x, 3, 20, 24);
  }
  const int larguraPrompt = std::max(100, x - 84);
  edit1_->setGeometry(4, 3, larguraPrompt, 24);
  indicadorAtividade_->setGeometry(larguraPrompt + 10, 9, 62, 12);

  // The toolbar has a fixed width under the top strip; the area takes the rest, and the surface
  // fills the area.
  barra_->setGeometry(0, kAlturaTopo, BarraFerramentas::kLargura, h - kAlturaTopo);
  area_->setGeometry(BarraFerramentas::kLargura, kAlturaTopo, w - BarraFerramentas::kLargura,
                     h - kAlturaTopo);
  superficie_->setGeometry(area_->rect());
  // The second strip is as high as the first.
  navegacaoPainel_->setGeometry(0, 0, PainelNavegacao::kLargura, barra_->height());
}

void TForm2014a::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  dispoe();
}

void TForm2014a::ligaControles() {
  connect(barra_->imagem("Image3"), &ImagemBotao::clicked, this, &TForm2014a::redesenha);
  for (const char* nome : {"Image35", "Image101", "ImagemSalvo"})
    connect(barra_->imagem(nome), &ImagemBotao::clicked, this, [this] { salva(); });
  connect(barra_->imagem("ImagemSelecionaPiso"), &ImagemBotao::clicked, this, [this] {
    selecao_->show();
    selecao_->raise();
  });
  connect(barra_->imagem("Image98"), &ImagemBotao::clicked, this,
          [this] { ocultaPaineis(cancelaComandos(comandos_, nav_, *porta_)); });
  connect(barra_->imagem("Image18"), &ImagemBotao::clicked, this, [this] {
    navegacaoPainel_->hide();
    camadas_->move(kEsquerdaPainelLayers, 10);
    camadas_->abre();
    camadas_->show();
    camadas_->raise();
  });
  connect(barra_->botao("BotaoPisoMais"), &QPushButton::clicked, this, [this] { passaPisoBarra(+1); });
  connect(barra_->botao("BotaoPisoMenos"), &QPushButton::clicked, this, [this] { passaPisoBarra(-1); });
  connect(barra_->botao("BotaoAjuda"), &QPushButton::clicked, this, [this] { mostraAjuda(*porta_, obra_); });
  connect(barra_->botao("BotaoFim"), &QPushButton::clicked, this, &QWidget::close);
  connect(barra_->botao("ColorButton1"), &QPushButton::clicked, this, &TForm2014a::alternaFundo);

  connect(selecao_, &PainelSelecaoPiso::pisoAcima, this, [this] { passaPisoPainel(+1); });
  connect(selecao_, &PainelSelecaoPiso::pisoAbaixo, this, [this] { passaPisoPainel(-1); });
  connect(selecao_, &PainelSelecaoPiso::abre, this, [this] { abreDaSelecao(false); });
  connect(selecao_, &PainelSelecaoPiso::recuperaArquitetura, this, [this] { abreDaSelecao(true); });
  connect(selecao_, &PainelSelecaoPiso::lerOutraObra, this, &TForm2014a::lerOutraObra);

  connect(camadas_, &PainelCamadas::alteraCores, this, [this] {
    camadas_->hide();
    coresPainel_->move(camadas_->pos());
    coresPainel_->pintaAmostras();
    coresPainel_->show();
    coresPainel_->raise();
  });
  connect(camadas_, &PainelCamadas::clicado, this, &TForm2014a::mostraIndicador);
  connect(camadas_, &PainelCamadas::ok, this, [this] {
    camadas_->hide();
    redesenha();
    okPainelLayers(inicio_.cores, *porta_);
  });
  connect(coresPainel_, &PainelCores::teste, this, &TForm2014a::redesenha);
  connect(coresPainel_, &PainelCores::fim, this, &TForm2014a::fimCores);

  connect(calibracao_, &PainelCalibracao::desenhaPadrao, this, &TForm2014a::redesenha);
  connect(calibracao_, &PainelCalibracao::aumentaRazao, this, [this] { ajustaRazao(true); });
  connect(calibracao_, &PainelCalibracao::diminuiRazao, this, [this] { ajustaRazao(false); });
  connect(calibracao_, &PainelCalibracao::confirma, this, &TForm2014a::confirmaCalibracao);

  connect(superficie_, &SuperficieDesenho::redimensionado, this, &TForm2014a::superficieRedimensionada);
  connect(superficie_, &SuperficieDesenho::pressionado, this, &TForm2014a::pressao);
  connect(superficie_, &SuperficieDesenho::solto, this, &TForm2014a::soltura);
  connect(superficie_, &SuperficieDesenho::movido, this, &TForm2014a::movimento);
  connect(superficie_, &SuperficieDesenho::rodou, this, &TForm2014a::roda);
  connect(superficie_, &SuperficieDesenho::arrastado, this, &TForm2014a::arraste);

  // Each number names its button through nomeAlterna and is passed unchanged to alternaVista.
  for (int botao : {44, 5, 45, 47}) {
    connect(navegacaoPainel_->botao(PainelNavegacao::nomeAlterna(botao)), &QPushButton::clicked, this,
            [this, botao] { alternaVista(botao); });
  }
  connect(navegacaoPainel_->botao("ilBt9"), &QPushButton::clicked, this, [this] {
    // Zoom steps use the open floor's divisorZoom, so they change when another floor is opened.
    zoomMais(vista_, piso_->cabecalho.divisorZoom);
    mostraPrompt("");
    redesenha();
  });
  connect(navegacaoPainel_->botao("ilBt10"), &QPushButton::clicked, this, [this] {
    zoomMenos(vista_, piso_->cabecalho.divisorZoom);
    mostraPrompt("");
    redesenha();
  });
  connect(navegacaoPainel_->botao("ilBt46"), &QPushButton::clicked, this, &TForm2014a::vistaInicial);
  connect(barra_->imagem("Image4"), &ImagemBotao::clicked, this, &TForm2014a::fimComandoVista);
  connect(barra_->imagem("Image5"), &ImagemBotao::clicked, this, [this] {
    piso_->cabecalho.passo = aumentaPasso(piso_->cabecalho.passo);
    mostraPrompt(textoPasso(piso_->cabecalho.passo));
  });
  connect(barra_->imagem("Image6"), &ImagemBotao::clicked, this, [this] {
    piso_->cabecalho.passo = diminuiPasso(piso_->cabecalho.passo);
    mostraPrompt(textoPasso(piso_->cabecalho.passo));
  });
  // The direction number is the picture's number, Image62 to Image65, and is passed to passoVista.
  for (int direcao : {62, 63, 64, 65}) {
    const QByteArray nome = "Image" + QByteArray::number(direcao);
    connect(barra_->imagem(nome.constData()), &ImagemBotao::clicked, this, [this, direcao] { passoVista(direcao); });
  }
  ligaArquitetura();
  ligaPisos();
}

// porta_ exists only from here on. The command panels are wired after it because their callbacks
// reach the user through it. This must run before inicia, which dereferences porta_.
void TForm2014a::ligaJanelas(TForm3* caixa, TSalvalancamento* salvamento) {
  caixa_ = caixa;
  salvamento_ = salvamento;
  PortaQt::Ligacoes l;
  l.janela = this;
  l.caixa = caixa;
  l.salvamento = salvamento;
  // The core's prompt and redraw requests come back to this window.
  l.prompt = [this](const std::string& t) { mostraPrompt(t); };
  l.redesenha = [this] { redesenha(); };
  porta_ = std::make_unique<PortaQt>(std::move(l));
  connect(salvamento_, &TSalvalancamento::salvaPedido, this, [this] { salva(); });
  ligaPilares();
  ligaVigas();
  ligaVinculos();
  ligaLajes();
  ligaPortas();
  ligaExporta();
  ligaConsistencia();
  ligaHistorico();
}

void TForm2014a::inicia() {
  // 1. The start mode; the architecture mode does without the structure's tools.
  obra_.modoInicio = leModoInicio(argumentos_.value(0).toStdString());
  if (obra_.modoInicio == kModoArquitetura) {
    for (const char* nome : kOcultasArquitetura) barra_->imagem(nome)->hide();
    barra_->ocultaIndicador();
  }
  // 2. Subroutine buttons and tool panels hidden; the floor selection shown.
  findChild<QPushButton*>(QStringLiteral("LimpaComandos"))->hide();
  for (QWidget* p : {static_cast<QWidget*>(navegacaoPainel_), static_cast<QWidget*>(calibracao_),
                     static_cast<QWidget*>(camadas_), static_cast<QWidget*>(coresPainel_),
                     static_cast<QWidget*>(teclado_)})
    p->hide();
  selecao_->move(290, 10);
  selecao_->show();

  // 3, 5, 6, 7. cor.par, resotela.par, the active project and its files.
  iniciaEditor(*porta_, obra_, inicio_);
  camadas_->mostraModoRotulo();
  // Only the value 1 shows the white background.
  barra_->mostraFundo(inicio_.cores.fundoBranco == 1);
  // The window fits the screen's available room (the core bounds it).
  QRect disponivel;
  // With no primary screen the rectangle stays invalid. Its width and height of 0 go to the core,
  // and the window is not moved.
  if (QScreen* tela = QGuiApplication::primaryScreen()) disponivel = tela->availableGeometry();
  if (corrigeTamanhoJanela(*porta_, inicio_.tela, disponivel.width(), disponivel.height()))
    inicio_.telaRecusada = true;
  if (disponivel.isValid()) move(disponivel.topLeft());
  resize(inicio_.tela.largura, inicio_.tela.altura);
  dispoe();
  piso_->cabecalho.passo = inicio_.tela.passo;
  piso_->cabecalho.divisorZoom = inicio_.tela.divisorZoom;

  // 4. The surface and the initial world window.
  superficie_->recriaImagens();
  DefineTela(vista_, superficie_->width(), superficie_->height());
  vistaPartida(vista_, piso_->cabecalho, inicio_.tela.razaoTela);

  mostraObraEPiso();
  preencheCampos();
  mostraIndicador();
  // Screen settings that were missing or refused: the calibration is offered.
  if (inicio_.telaRecusada) {
    // The pattern is drawn before the calibration prompt is shown.
    redesenha();
    mostraPrompt(std::string(kPromptCalibracao));
  }
  reiniciaHistorico();
}

void TForm2014a::preencheCampos() {
  for (const CampoInicio& c : kCamposInicio)
    if (auto* campo = findChild<QLineEdit*>(QString::fromLatin1(c.nome)))
      campo->setText(q(inicio_.campos.*c.valor));
  lajes_->reiniciaListas();
}

void TForm2014a::mostraObraEPiso() {
  setWindowTitle(q(legendaJanela(obra_)));
  selecao_->mostraObra(q(inicio_.campos.codigoObra));
  selecao_->mostraPiso(q(nomePiso(obra_, obra_.pisoAtivo)),
                       q(textoResumoPiso(resumoPiso(obra_, obra_.pisoAtivo))));
  if (manipula_->isVisible()) mostraManipulacao();
}

void TForm2014a::mostraPrompt(const std::string& texto) {
  // Repeated texts are dropped, so the script driver hears each prompt once per change. Clearing
  // an already empty prompt does nothing.
  if (texto == prompt_) return;
  prompt_ = texto;
  edit1_->setText(q(texto));
  script::ScriptDriver& driver = script::ScriptDriver::instance();
  if (driver.active()) driver.prompt(q(texto));
}

void TForm2014a::marcaNaoSalvo() {
  marcaPisoAlterado(obra_);
  mostraIndicador();
}

void TForm2014a::mostraIndicador() {
  // In architecture mode the indicator was hidden in inicia and is never updated.
  if (obra_.modoInicio != kModoArquitetura) barra_->mostraNaoSalvo(obra_.pisoNaoSalvo != 0);
}

void TForm2014a::lerOutraObra() {
  // On failure nothing changes in this window.
  if (!::lerOutraObra(*porta_, obra_, inicio_)) return;
  reiniciaHistorico();
  // The manipulation destination goes back to the active floor of the work just read.
  obra_.pisoDestino = obra_.pisoAtivo;
  mostraObraEPiso();
  preencheCampos();
}

bool TForm2014a::salva() {
  // Always the active floor, whatever destination the manipulation panel shows.
  salvamento_->preenche(q(inicio_.campos.codigoObra), q(nomePiso(obra_, obra_.pisoAtivo)));
  const bool salvo = salvaSobPisoAtivo(obra_, [this] { return comandoSalvar(*piso_, obra_, *porta_); });
  if (salvo) {
    // The dialog is hidden and the history updated only on success; on failure both stay as they
    // were.
    salvamento_->hide();
    // What the save itself recomputed (slab edges) is no step of its own.
    absorveMudancas(historico_, *piso_);
    marcaHistoricoSalvo(historico_);
  }
  mostraIndicador();
  if (salvo) mostraObraEPiso();
  return salvo;
}

void TForm2014a::passaPisoPainel(int delta) {
  // An unsaved floor is saved first; when it cannot be, the floor stays.
  if (obra_.pisoNaoSalvo && !salva()) return;
  // Only the selection changes here; the floor opens later from the panel's open button. The bar
  // path opens it at once.
  passaPiso(obra_, delta);
  mostraObraEPiso();
}

void TForm2014a::passaPisoBarra(int delta) {
  if (!::passaPisoBarra(*porta_, obra_, delta)) return;
  mostraObraEPiso();
  // Lets the new title paint before a possibly long open. While a script runs this returns at
  // once.
  porta_->processaEventos();
  abreOPiso();
}

void TForm2014a::abreDaSelecao(bool recuperaArquitetura) {
  // Opening replaces the floor in memory: an unsaved one is saved first.
  if (obra_.pisoNaoSalvo && !salva()) return;
  // 1 for the recover-architecture button, 0 for a plain open.
  obra_.lerArquitetura = recuperaArquitetura ? 1 : 0;
  abreOPiso();
  // Hidden whether or not the open succeeded.
  selecao_->hide();
}

bool TForm2014a::abreOPiso() {
  if (!abrePiso(*piso_, obra_, *porta_)) return false;
  CabecalhoPiso& c = piso_->cabecalho;
  // Steps that would break the view keep the screen settings' (as resotela.par's are refused).
  if (!(c.passo > 2)) c.passo = inicio_.tela.passo;
  if (!(c.divisorZoom > 2)) c.divisorZoom = inicio_.tela.divisorZoom;
  superficie_->recriaImagens();
  DefineTela(vista_, superficie_->width(), superficie_->height());
  // The world window runs from the origin to the floor's stored view width and height.
  DefineJanela(vista_, 0, 0, c.larguraVista, c.alturaVista);
  calibracao_->hide();
  selecao_->hide();
  portas_->oculta();  // its checks were made on the floor that was open
  if (consistencia_) consistencia_->hide();  // its findings are the other floor's
  // The points as the file holds them, in no known order; no scale picks.
  linhasAux_ = {};
  escala_ = {};
  camadas_->mostraAgrupados(0);
  // The floor was just read, so it is marked saved before the redraw and the indicator refresh.
  obra_.pisoNaoSalvo = 0;
  mostraIndicador();
  redesenha();
  terminaNavegacao(nav_);
  navegacaoPainel_->mostraEstado(0);
  superficie_->unsetCursor();
  limpaComandos();
  inicio_.alturaParede = alturaParedeCm(obra_.pisos[obra_.pisoAtivo].peDireito);
  // The number and its text are both set, and preencheCampos then puts the text into Edit28.
  inicio_.campos.alturaParede = std::to_string(inicio_.alturaParede);
  preencheCampos();
  // Undo history restarts, so no step can reach back into the previous floor.
  reiniciaHistorico();
  return true;
}

void TForm2014a::limpaComandos() { ocultaPaineis(LimpaComandos(comandos_, nav_)); }

void TForm2014a::ocultaPaineis(const PaineisOcultos& paineis) {
  // The panels of the commands that exist in this window.
  const std::pair<bool, const char*> kPaineis[] = {{paineis.linhasAux, "Panel9"}, {paineis.pilares, "Panel4"},
                                                   {paineis.teclado, "Panel11"}, {paineis.vigas, "Panel12"},
                                                   {paineis.lajes, "Panel14"},    {paineis.pilares, "Panel6"},
                                                   {paineis.pilares, "Panel7"},   {paineis.pilares, "Panel10"},
                                                   {paineis.vigas, "Panel15"},    {paineis.vinculos, "Panel24"},
                                                   {paineis.lajes, "Panel21"}};
  for (const auto& [oculta, nome] : kPaineis)
    if (oculta)
      if (QWidget* p = findChild<QWidget*>(QString::fromLatin1(nome))) p->hide();
  navegacaoPainel_->mostraEstado(nav_.estadoNavegacao);
}

void TForm2014a::closeEvent(QCloseEvent* e) {
  // After one accepted close, later close events pass without asking again.
  if (!encerrado_) {
    // With no porta_, because ligaJanelas never ran, the window closes without asking.
    // encerraEditor may call salva, and a false answer keeps the window open.
    if (porta_ && !encerraEditor(*porta_, obra_, inicio_, [this] { return salva(); })) {
      e->ignore();
      return;
    }
    encerrado_ = true;
    if (salvamento_) salvamento_->hide();
    if (caixa_) caixa_->hide();
  }
  e->accept();
}
