// TForm2014a: the drawing surface's events, the view commands, the
// calibration panel and the colours.
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/PainelCalibracao.h"
#include "editor/ui/PainelCamadas.h"
#include "editor/ui/PainelCores.h"
#include "editor/ui/PainelNavegacao.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/PainelVigas.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/view/ajustes_tela.h"

namespace {

constexpr int kBordaFaixa = 33;  // pointer x at which the second strip shows

// Maps the navigation state to the pointer shape that alternaVista sets. Every other state,
// including none, gets the pointing hand.
Qt::CursorShape cursorDaVista(int estado) {
  switch (estado) {
    case kNavegacaoMove: return Qt::SizeAllCursor;
    case kNavegacaoZoomPonto: return Qt::CrossCursor;
    case kNavegacaoZoomJanela: return Qt::BusyCursor;  // arrow with hourglass
    default: return Qt::PointingHandCursor;
  }
}

}  // namespace

// When Redesenha returns false, nothing was drawn: the calibration panel is shown and the beam
// sketch is skipped. The background picture and the surface update happen either way.
void TForm2014a::redesenha() {
  const bool desenho =
      Redesenha(superficie_->canvas(), *piso_, obra_, vista_, inicio_.cores, desenho_);
  if (!desenho) mostraCalibracao();
  // The beam being entered: its sketch over the floor, kept in the back buffer too.
  if (desenho && desenho_.entradaViga && vigas_) {
    desenhaEsbocoViga(superficie_->canvas(), *piso_, vigas_->estado().entrada, vista_, inicio_.cores);
    superficie_->canvas().guardaReserva();
  }
  barra_->mostraFundo(inicio_.cores.fundoBranco == 1);
  superficie_->update();
}

// The images and the view's screen size are reset before any redraw, so the redraw uses the new
// width and height. Without a loaded drawing or a visible calibration panel, nothing is drawn.
void TForm2014a::superficieRedimensionada() {
  if (!porta_) return;  // before start-up: inicia() sizes everything
  superficie_->recriaImagens();
  DefineTela(vista_, superficie_->width(), superficie_->height());
  if (obra_.desenhoCarregado || calibracao_->isVisible()) redesenha();
}

// The floor's step goes in with the press. The answer says whether to redraw, drop the view cursor
// and change the prompt, and this code acts on them in that order.
void TForm2014a::pressao(int px, int py, bool direito) {
  const RespostaPressao r = pressaoSuperficie(comandos_, nav_, vista_, piso_->cabecalho.passo,
                                              direito ? BotaoMouse::direito : BotaoMouse::esquerdo, px, py);
  if (r.redesenhar) redesenha();
  if (r.terminouVista) superficie_->unsetCursor();
  if (r.mudaPrompt) mostraPrompt(std::string(r.prompt));
}

// Passes facts the release handler cannot see itself: whether Panel7 and Panel6 are visible, and
// the number of beam points entered, which is zero when there is no beam panel.
void TForm2014a::soltura(int px, int py, bool direito) {
  FatosSoltura fatos;
  auto visivel = [this](const char* nome) {
    const QWidget* p = findChild<QWidget*>(QString::fromLatin1(nome));
    return p && p->isVisible();
  };
  fatos.confirmacaoPilarVisivel = visivel("Panel7");
  fatos.confirmacaoRetiradaVisivel = visivel("Panel6");
  fatos.nPontosViga = vigas_ ? vigas_->estado().entrada.nPontosViga : 0;
  soltaSuperficie(comandos_, nav_, vista_, tratadores_, fatos,
                  direito ? BotaoMouse::direito : BotaoMouse::esquerdo, px, py);
}

// The coordinate readouts come first, then navigation, then the beam panel's pointer check. The
// first one that asks for a redraw ends the call, and only otherwise are the guides drawn.
void TForm2014a::movimento(int px, int py) {
  const LeituraPonteiro l = leituraPonteiro(vista_, px, py);
  xMundo_->setText(QString::fromStdString(l.xMundo));
  yMundo_->setText(QString::fromStdString(l.yMundo));
  xTela_->setText(QString::fromStdString(l.xTela));
  yTela_->setText(QString::fromStdString(l.yTela));
  if (obra_.desenhoCarregado == 1 || ajuda_.modoAjuda == 1) {
    // With a drawing loaded or in help mode, the navigation strip shows only while px is at most
    // 33.
    navegacaoPainel_->setVisible(px <= kBordaFaixa);
    if (navegacaoPainel_->isVisible()) navegacaoPainel_->raise();
  }
  const RespostaNavegacao r = movimentoNavegacao(vista_, nav_, piso_->cabecalho.passo, px, py);
  if (r.redesenhar) {
    redesenha();
    return;
  }
  if (vigas_->aponta(px, py)) {
    redesenha();
    return;
  }
  // Guide lines and the rubber band: the last redraw copied back, a few lines over it.
  if (desenhaGuias(superficie_->canvas(), vista_, nav_, inicio_.cores, px, py)) superficie_->update();
}

void TForm2014a::roda(int entalhes, int px, int py) {
  if (obra_.desenhoCarregado != 1) return;  // the calibration pattern keeps its view
  zoomRoda(vista_, piso_->cabecalho.divisorZoom, entalhes, px, py);
  redesenha();
}

void TForm2014a::arraste(int dx, int dy) {
  if (obra_.desenhoCarregado != 1) return;
  arrastaVista(vista_, dx, dy);
  redesenha();
}

// Any running entity command is suspended first. Button 44 and button 5 toggle zoom at a point
// with +1 and -1, 45 toggles move, and any other code toggles zoom window.
void TForm2014a::alternaVista(int botao) {
  suspendeComando(comandos_);
  if (ajuda_.modoAjuda == 1) {
    // Help mode: the button only says what it does.
    navegacaoPainel_->mostraEstado(nav_.estadoNavegacao);
    mostraPrompt(std::string(promptCliqueAjuda(PainelNavegacao::nomeAlterna(botao))));
    return;
  }
  std::string_view prompt;
  switch (botao) {
    case 44: prompt = alternaZoomPonto(nav_, +1); break;
    case 5: prompt = alternaZoomPonto(nav_, -1); break;
    case 45: prompt = alternaMove(nav_); break;
    default: prompt = alternaZoomJanela(nav_); break;
  }
  navegacaoPainel_->mostraEstado(nav_.estadoNavegacao);
  superficie_->setCursor(cursorDaVista(nav_.estadoNavegacao));
  if (nav_.estadoNavegacao == kNavegacaoNenhuma) {
    // Switched off: the interrupted entity command goes on, with its prompt.
    mostraPrompt(std::string(retomaComando(comandos_)));
    return;
  }
  mostraPrompt(std::string(prompt));
}

// Ends navigation and resumes the suspended command. An empty prompt from retomaComando leaves the
// current prompt as it is.
void TForm2014a::fimComandoVista() {
  terminaNavegacao(nav_);
  superficie_->unsetCursor();
  const std::string_view prompt = retomaComando(comandos_);
  if (!prompt.empty()) mostraPrompt(std::string(prompt));
}

// Resets the view to the floor's starting window for the screen ratio, then clears navigation and
// the prompt. fimComandoVista may then bring a resumed command's prompt back.
void TForm2014a::vistaInicial() {
  VistaInicial(vista_, piso_->cabecalho, inicio_.tela.razaoTela);
  redesenha();
  terminaNavegacao(nav_);
  navegacaoPainel_->mostraEstado(kNavegacaoNenhuma);
  mostraPrompt("");
  fimComandoVista();
}

// Direction 62 is up, 63 down, 64 right, and any other value left. Each step uses the floor's
// passo.
void TForm2014a::passoVista(int direcao) {
  const double passo = piso_->cabecalho.passo;
  switch (direcao) {
    case 62: janelaAcima(vista_, passo); break;
    case 63: janelaAbaixo(vista_, passo); break;
    case 64: janelaDireita(vista_, passo); break;
    default: janelaEsquerda(vista_, passo); break;
  }
  redesenha();
}

void TForm2014a::mostraCalibracao() {
  calibracao_->move(33, 10);
  calibracao_->mostraRazao(QString::fromStdString(textoCurto(inicio_.tela.razaoTela)));
  calibracao_->show();
  calibracao_->raise();
  camadas_->hide();
}

// When enlarging, the window first moves to the primary screen's available top-left. A false
// return from ajustaRazaoTela leaves the shown ratio and the drawing untouched.
void TForm2014a::ajustaRazao(bool aumenta) {
  if (aumenta)
    if (QScreen* tela = QGuiApplication::primaryScreen()) move(tela->availableGeometry().topLeft());
  if (!ajustaRazaoTela(*porta_, inicio_.tela, piso_->cabecalho, vista_,
                       calibracao_->passoAjuste().toStdString(), aumenta))
    return;
  calibracao_->mostraRazao(QString::fromStdString(textoCurto(inicio_.tela.razaoTela)));
  redesenha();
}

// The panel hides only when the free function of the same name accepts the form's current height
// and width.
void TForm2014a::confirmaCalibracao() {
  if (::confirmaCalibracao(*porta_, inicio_.tela, piso_->cabecalho, height(), width()))
    calibracao_->hide();
}

void TForm2014a::alternaFundo() {
  if (ajuda_.modoAjuda == 1) {
    mostraPrompt(std::string(promptCliqueAjuda("ColorButton1")));
    return;
  }
  inicio_.cores.fundoBranco = ::alternaFundo(inicio_.cores.fundoBranco);
  redesenha();
}

// The colour panel is hidden and the floor redrawn before the colours are saved through the port.
void TForm2014a::fimCores() {
  coresPainel_->hide();
  redesenha();
  gravaCores(*porta_, inicio_.cores);
}
