// TForm2014a: the architecture commands. Reading a DXF (Image2, Panel22),
// placing the drawing (the adjust and the base point), scaling it (Image17,
// Panel8), auxiliary lines (Image42, Panel9) and one colour per layer
// (Image7). The core decides; this file reads the controls and shows what
// the core's answers ask for.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editor/architecture/leitor_dxf.h"
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/FiltroDecimal.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelCamadas.h"
#include "editor/ui/PainelDxf.h"
#include "editor/ui/PainelEscala.h"
#include "editor/ui/PainelLinhasAux.h"
#include "editor/ui/PainelNavegacao.h"
#include "editor/ui/PainelSelecaoPiso.h"
#include "editor/ui/PainelTeclado.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/view/layers.h"

namespace {

// Left edge of Panel22 in area_'s coordinates; mostraPainelDxf takes only the panel's top from
// where Image87 is.
constexpr int kEsquerdaPainelDxf = 35;
// leDxf shows this before the file dialog opens; a refused reading clears it with an empty prompt.
constexpr std::string_view kPromptAguarde = "AGUARDE .............";
// While reading, pending events (the progress bar's paint) are processed at
// most this often, so that they cost the reading nothing noticeable.
constexpr int kIntervaloEventosMs = 50;

// QString::fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ligaArquitetura connects to every object made here, so this must run first, after area_ and
// topo_ exist; the three panels start hidden and only the core's answers or the tool pictures show
// them.
void TForm2014a::constroiArquitetura() {
  painelDxf_ = new PainelDxf(area_);
  painelEscala_ = new PainelEscala(area_);
  painelLinhasAux_ = new PainelLinhasAux(area_);
  // The casts give the initializer list one element type, so a single loop hides all three panels.
  for (QWidget* p : {static_cast<QWidget*>(painelDxf_), static_cast<QWidget*>(painelEscala_),
                     static_cast<QWidget*>(painelLinhasAux_)})
    p->hide();
  filtroDecimal_ = new FiltroDecimalQt(this);
  // The busy indicator of the main window, at the end of the prompt line.
  indicadorAtividade_ = new QProgressBar(topo_);
  indicadorAtividade_->setObjectName(QStringLiteral("IndicadorAtividade"));
  // A range of 0 to 0 makes the bar run without a percentage, since the busy state has no known
  // end.
  indicadorAtividade_->setRange(0, 0);
  indicadorAtividade_->setTextVisible(false);
  indicadorAtividade_->hide();
}

void TForm2014a::ligaArquitetura() {
  // Image2 asks for a file and reads it; Image87 only shows Panel22 as it stands.
  connect(barra_->imagem("Image2"), &ImagemBotao::clicked, this, &TForm2014a::leDxf);
  connect(barra_->imagem("Image87"), &ImagemBotao::clicked, this, &TForm2014a::mostraPainelDxf);
  connect(barra_->imagem("Image17"), &ImagemBotao::clicked, this, &TForm2014a::iniciaEscala);
  // Image7 flips the per-layer colour setting in desenho_; the redraw is what makes the change
  // visible.
  connect(barra_->imagem("Image7"), &ImagemBotao::clicked, this, [this] {
    alternaCorPorLayer(desenho_);
    redesenha();
  });

  // Panel22: placement and scale.
  connect(painelDxf_, &PainelDxf::fim, this, [this] {
    painelDxf_->hide();
    comandos_.modoPontoBase = 0;
  });
  connect(painelDxf_, &PainelDxf::ajustaDesenho, this,
          [this] { aplicaPosicionamento(botaoAjustaDesenho(comandos_, obra_)); });
  connect(painelDxf_, &PainelDxf::informaPontoBase, this,
          [this] { aplicaPosicionamento(botaoPontoBase(comandos_, obra_, *piso_, *porta_)); });
  connect(painelDxf_, &PainelDxf::ajustaEscala, this, &TForm2014a::iniciaEscala);
  // The X and Y fields go to the core as raw text; the core parses them, and its answer is applied
  // like any other placement answer.
  connect(painelDxf_, &PainelDxf::confirmaPontoBase, this, [this] {
    ContextoPosicionamento ctx = contextoPosicionamento();
    RespostaPosicionamento r;
    confirmaPontoBase(ctx, painelDxf_->xPontoBase().toStdString(), painelDxf_->yPontoBase().toStdString(), r);
    aplicaPosicionamento(r);
  });

  // Panel8.
  connect(painelEscala_, &PainelEscala::outroSegmento, this, [this] {
    ContextoEscala ctx = contextoEscala();
    aplicaEscala(escolheOutroSegmento(ctx));
  });
  // The indicator is visible only between these two calls, around the core's scaling; the measure
  // field's text is passed to the core unparsed.
  connect(painelEscala_, &PainelEscala::escalona, this, [this] {
    mostraOcupado(true);
    ContextoEscala ctx = contextoEscala();
    RespostaEscala r;
    escalonaDoPainel(ctx, painelEscala_->medida().toStdString(), r);
    aplicaEscala(r);
    mostraOcupado(false);
  });

  // Image42 and Panel9.
  auto linhas = [this](RespostaLinhasAux (*comando)(ContextoLinhasAux&)) {
    return [this, comando] {
      ContextoLinhasAux ctx = contextoLinhasAux();
      aplicaLinhasAux(comando(ctx));
    };
  };
  connect(barra_->imagem("Image42"), &ImagemBotao::clicked, this, linhas(&abreLinhasAux));
  connect(painelLinhasAux_, &PainelLinhasAux::umPonto, this, linhas(&selecionaUmPonto));
  connect(painelLinhasAux_, &PainelLinhasAux::segundoPonto, this, linhas(&selecionaSegundoPonto));
  connect(painelLinhasAux_, &PainelLinhasAux::fim, this, linhas(&fimLinhasAux));
  // Same as linhas, but the command also gets the panel's fields; its bool result is dropped and
  // the answer r is applied whatever it holds.
  auto gera = [this](bool (*comando)(ContextoLinhasAux&, const CamposLinhasAux&, RespostaLinhasAux&)) {
    return [this, comando] {
      ContextoLinhasAux ctx = contextoLinhasAux();
      RespostaLinhasAux r;
      comando(ctx, painelLinhasAux_->campos(), r);
      aplicaLinhasAux(r);
    };
  };
  connect(painelLinhasAux_, &PainelLinhasAux::geraLinha, this, gera(&geraALinha));
  connect(painelLinhasAux_, &PainelLinhasAux::linhaDxf, this, gera(&geraLinhaDxf));
  connect(painelLinhasAux_, &PainelLinhasAux::limpa, this, linhas(&limpaLinhasAux));
  connect(painelLinhasAux_, &PainelLinhasAux::opcaoMouse, this, [this] { clicaOpcaoMouse(comandos_); });
  connect(painelLinhasAux_, &PainelLinhasAux::seta, this, [this](SetaPainel seta) {
    // The core gets the arrow, the panel's place and size and the surface size, and returns the
    // panel's new top-left corner.
    const Lugar l = movePainelLinhasAux(seta, {painelLinhasAux_->x(), painelLinhasAux_->y()},
                                        painelLinhasAux_->width(), painelLinhasAux_->height(),
                                        superficie_->width(), superficie_->height());
    painelLinhasAux_->move(l.x, l.y);
  });
  // Focusing "X1 (m)" shows its panel too.
  connect(teclado_, &PainelTeclado::mostraPainelLinhaAux, this, [this] {
    painelLinhasAux_->show();
    painelLinhasAux_->raise();
  });

  // The presses on the drawing that these commands take.
  tratadores_.escala = [this](const Clique& c) {
    // The indicator stays up only while pressaoEscala and aplicaEscala run.
    mostraOcupado(true);
    ContextoEscala ctx = contextoEscala();
    RespostaEscala r;
    const bool ok = pressaoEscala(ctx, c, r);
    aplicaEscala(r);
    mostraOcupado(false);
    return ok;
  };
  tratadores_.linhaAux = [this](const Clique& c) {
    ContextoLinhasAux ctx = contextoLinhasAux();
    RespostaLinhasAux r;
    const bool ok = pressaoLinhaAux(ctx, painelLinhasAux_->campos(), c, r);
    aplicaLinhasAux(r);
    return ok;
  };
  // The adjust and base point presses share contextoPosicionamento and aplicaPosicionamento with
  // the Panel22 buttons.
  tratadores_.ajustaDesenho = [this](const Clique& c) {
    ContextoPosicionamento ctx = contextoPosicionamento();
    RespostaPosicionamento r;
    const bool ok = pressaoAjustaDesenho(ctx, c, r);
    aplicaPosicionamento(r);
    return ok;
  };
  tratadores_.pontoBase = [this](const Clique& c) {
    ContextoPosicionamento ctx = contextoPosicionamento();
    RespostaPosicionamento r;
    const bool ok = pressaoPontoBase(ctx, c, r);
    aplicaPosicionamento(r);
    return ok;
  };
}

// The panel goes back to its default size here, undoing any height aplicaPosicionamento set
// earlier.
void TForm2014a::mostraPainelDxf() {
  // At x = 35, level with Image87, without the base point rows.
  const int y = barra_->imagem("Image87")->mapTo(this, QPoint(0, 0)).y() - area_->y();
  painelDxf_->move(kEsquerdaPainelDxf, std::max(0, y));
  painelDxf_->resize(PainelDxf::kLargura, PainelDxf::kAltura);
  painelDxf_->mostraLinhasPontoBase(false);
  painelDxf_->show();
  painelDxf_->raise();
}

void TForm2014a::leDxf() {
  mostraPrompt(std::string(kPromptAguarde));
  // The adjust mode is cleared before the dialog, so a press during the wait does not adjust the
  // old drawing.
  comandos_.modoAjustaDesenho = 0;
  selecao_->hide();
  mostraPainelDxf();
  std::string caminho;
  // On cancel only the panel is hidden; the prompt set above stays.
  if (!escolheArquivoDxf(*porta_, caminho)) {
    painelDxf_->hide();
    return;
  }
  leDxfDe(caminho);
}

// Also callable without the dialog. limpaComandos runs before the reading touches the floor, so no
// running command keeps state about the old drawing.
void TForm2014a::leDxfDe(const std::string& caminho) {
  limpaComandos();
  mostraPainelDxf();
  painelDxf_->iniciaProgresso();
  painelDxf_->mostraCaminho(q(caminho));

  QElapsedTimer relogio;
  relogio.start();
  // The progress bar is updated on every call, but pending events run at most once per
  // kIntervaloEventosMs. Example: calls at 10, 30 and 55 ms process events only at 55, then the
  // clock restarts. relogio is captured by reference and lives until this function returns.
  const ProgressoDxf progresso = [this, &relogio](double fracao) {
    painelDxf_->mostraProgresso(fracao);
    if (relogio.elapsed() >= kIntervaloEventosMs) {
      relogio.restart();
      porta_->processaEventos();
    }
  };
  const ResultadoDxf r = leArquivoDxf(caminho, *piso_, *porta_, painelDxf_->elimina(), progresso);
  // Every state other than recusado goes on as a completed reading.
  if (r.estado == EstadoLeituraDxf::recusado) {
    // Nothing was read and the floor is as it was: no wait is left to tell.
    painelDxf_->hide();
    mostraPrompt("");
    return;
  }
  painelDxf_->terminaProgresso();
  painelDxf_->mostraContagem(r.contagem);
  camadas_->mostraAgrupados(r.contagem.layersAgrupados);
  // The scale points and the beam entry of the floor that was there.
  escala_ = {r.pontoEscala1, r.pontoEscala2};
  desenho_.entradaViga = false;
  desenho_.linhaAuxViga = 0;
  // A drawing read already scaled counts as having its point table ordered.
  linhasAux_.pontosOrdenados = r.escalonado ? 1 : 0;

  obra_.desenhoCarregado = 1;
  // The images are rebuilt first, then DefineTela sets the view to the current surface size, so
  // that VistaInicial fits the floor's header to that size.
  superficie_->recriaImagens();
  DefineTela(vista_, superficie_->width(), superficie_->height());
  VistaInicial(vista_, piso_->cabecalho, inicio_.tela.razaoTela);
  painelEscala_->defineMedida(q(r.textoEscala));
  redesenha();
  painelDxf_->hide();
  // A freshly read drawing counts as saved; mostraIndicador shows that state.
  obra_.pisoNaoSalvo = 0;
  mostraIndicador();
}

// The context holds references to the window's state; the surface width and height are copied when
// it is built, so each call site builds a new one.
ContextoPosicionamento TForm2014a::contextoPosicionamento() {
  return {*piso_, obra_, comandos_, nav_, linhasAux_, vista_, superficie_->width(), superficie_->height(),
          inicio_.tela.razaoTela, superficie_->canvas(), inicio_.cores, *porta_};
}

// Each optional field of the answer acts only when set. Panels are hidden first and the images
// rebuilt before any redraw; the prompt comes last so it is not overwritten by what comes before
// it.
void TForm2014a::aplicaPosicionamento(const RespostaPosicionamento& r) {
  ocultaPaineis(r.ocultos);
  if (r.redimensionaBitmaps) {
    superficie_->recriaImagens();
    // Rebuilt images mean the point table was rebuilt, so the old scale points no longer apply.
    escala_ = {};  // the point table was rebuilt
  }
  if (r.textoEscala) painelEscala_->defineMedida(q(*r.textoEscala));
  if (r.alturaPainelDxf > 0) painelDxf_->resize(PainelDxf::kLargura, r.alturaPainelDxf);
  if (r.linhasPontoBase) painelDxf_->mostraLinhasPontoBase(*r.linhasPontoBase);
  // The chosen point is shown when either coordinate has text; the other may be empty.
  if (!r.xEscolhido.empty() || !r.yEscolhido.empty())
    painelDxf_->mostraPontoEscolhido(q(r.xEscolhido), q(r.yEscolhido));
  if (r.painelDxf) {
    painelDxf_->setVisible(*r.painelDxf);
    if (*r.painelDxf) painelDxf_->raise();
  }
  if (r.mostraNaoSalvo) mostraIndicador();
  if (r.redesenhar) redesenha();
  if (r.prompt) mostraPrompt(*r.prompt);
  // The surface repaints even when the answer asked for nothing else.
  superficie_->update();
}

ContextoEscala TForm2014a::contextoEscala() {
  return {*piso_,       obra_,    comandos_, nav_, escala_, linhasAux_, vista_, superficie_->width(),
          superficie_->height(), inicio_.tela.razaoTela, superficie_->canvas(), inicio_.cores, *porta_};
}

void TForm2014a::iniciaEscala() {
  ContextoEscala ctx = contextoEscala();
  // The leading :: reaches the core's free function, which has the same name as this member.
  aplicaEscala(::iniciaEscala(ctx));
}

void TForm2014a::aplicaEscala(const RespostaEscala& r) {
  // Going back to the default cursor also refreshes the navigation panel with the current
  // navigation state.
  if (r.cursorPadrao) {
    superficie_->unsetCursor();
    navegacaoPainel_->mostraEstado(nav_.estadoNavegacao);
  }
  if (r.mostraNaoSalvo) mostraIndicador();
  if (r.redimensionaBitmaps) superficie_->recriaImagens();
  if (r.lugarPainel) painelEscala_->move(r.lugarPainel->x, r.lugarPainel->y);
  if (r.painel) {
    painelEscala_->setVisible(*r.painel);
    if (*r.painel) painelEscala_->raise();
  }
  if (r.lugarTeclado) teclado_->move(r.lugarTeclado->x, r.lugarTeclado->y);
  if (r.teclado) {
    teclado_->setVisible(*r.teclado);
    if (*r.teclado) teclado_->raise();
  }
  // The focus is set after the panel has been made visible above.
  if (r.focoMedida) painelEscala_->focaMedida();
  if (r.redesenhar) redesenha();
  if (r.prompt) mostraPrompt(*r.prompt);
  superficie_->update();
}

ContextoLinhasAux TForm2014a::contextoLinhasAux() {
  return {*piso_, obra_, comandos_, nav_, linhasAux_, desenho_, superficie_->canvas(), vista_, inicio_.cores, *porta_};
}

// The panel applies its own part of the answer first; the window then handles the keyboard, the
// cursor, the indicator, the redraw and the prompt, in that order.
void TForm2014a::aplicaLinhasAux(const RespostaLinhasAux& r) {
  ocultaPaineis(r.ocultos);
  painelLinhasAux_->aplica(r);
  if (r.lugarTeclado) teclado_->move(r.lugarTeclado->x, r.lugarTeclado->y);
  if (r.teclado) {
    teclado_->setVisible(*r.teclado);
    if (*r.teclado) teclado_->raise();
  }
  if (r.cursorPadrao) superficie_->unsetCursor();
  mostraIndicador();  // a generation or "Limpa" may have changed the floor
  if (r.redesenhar) redesenha();
  if (r.prompt) mostraPrompt(*r.prompt);
  superficie_->update();
}

void TForm2014a::mostraOcupado(bool ocupado) { indicadorAtividade_->setVisible(ocupado); }
