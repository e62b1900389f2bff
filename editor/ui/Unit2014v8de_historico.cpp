// TForm2014a: undo and redo. Each time the event loop runs out of work, the
// user's last action is over: the history closes it as one step when it
// changed the floor. Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the two tool pictures
// take steps back and forth.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QShortcut>

#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelLajes.h"
#include "editor/ui/Unit2014v8de.h"

void TForm2014a::ligaHistorico() {
  iniciaHistorico(historico_, *piso_);
  if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
    connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &TForm2014a::fechaPassoOcioso);
  auto atalho = [this](QKeySequence tecla, void (TForm2014a::*faz)()) {
    auto* s = new QShortcut(tecla, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, faz);
  };
  atalho(QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm2014a::desfaz);
  atalho(QKeySequence(Qt::CTRL | Qt::Key_Y), &TForm2014a::refaz);
  atalho(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm2014a::refaz);
  connect(barra_->imagem("ImagemDesfazer"), &ImagemBotao::clicked, this, &TForm2014a::desfaz);
  connect(barra_->imagem("ImagemRefazer"), &ImagemBotao::clicked, this, &TForm2014a::refaz);
}

void TForm2014a::reiniciaHistorico() { iniciaHistorico(historico_, *piso_); }

void TForm2014a::fechaPassoOcioso() {
  // A message box waits for its answer in the middle of a command: the
  // command's step is not over yet.
  if (encerrado_ || QApplication::activeModalWidget()) return;
  fechaAcao();
}

// Only what a command counted as a change of the floor (it showed the
// unsaved indicator) is a step; the rest (a table sorted for a search)
// joins the last one.
void TForm2014a::fechaAcao() {
  if (obra_.pisoNaoSalvo != 0)
    fechaPasso(historico_, *piso_);
  else
    absorveMudancas(historico_, *piso_);
}

void TForm2014a::desfazOuRefaz(bool desfazer) {
  if (encerrado_ || QApplication::activeModalWidget()) return;
  // What the last action changed becomes its step before going back.
  fechaAcao();
  if (!(desfazer ? desfazPasso(historico_, *piso_) : refazPasso(historico_, *piso_))) return;
  // Selections and pending picks may name what is gone: every command ends.
  limpaComandos();
  desenho_.vigaSelecionada = desenho_.vigaApontada = desenho_.barraAtual = 0;
  desenho_.lajeRetirada = desenho_.portaJanelaSelecionada = desenho_.pilarDestacado = 0;
  lajes_->estado().selecionada = 0;
  // The point table as the step left it may be in another order.
  linhasAux_.pontosOrdenados = 0;
  obra_.pisoNaoSalvo = noEstadoSalvo(historico_) ? 0 : 1;
  mostraIndicador();
  redesenha();
}

void TForm2014a::desfaz() { desfazOuRefaz(true); }
void TForm2014a::refaz() { desfazOuRefaz(false); }
