// TForm2014a: the floor manipulation panel, "Reinicia a Consistência" and
// help mode with its bubble.
#include <QPushButton>

#include "editor/model/reinicia_consistencia.h"
#include "editor/model/resumo_piso.h"
#include "editor/model/troca_piso.h"
#include "editor/ui/AjudaDeCampo.h"
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelManipulaPiso.h"
#include "editor/ui/PainelNavegacao.h"
#include "editor/ui/PainelSelecaoPiso.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Usalvalancamento.h"

namespace {

// Builds the QString from data and size, so the view needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The manipulation panel's place in the window.
constexpr int kXManipulacao = 72, kYManipulacao = 0;

}  // namespace

// The help bubble exists from the start; ligaPisos then registers which controls it watches.
void TForm2014a::constroiPisos() {
  manipula_ = new PainelManipulaPiso(this);
  manipula_->hide();
  bolha_ = new AjudaDeCampo(this);
}

void TForm2014a::ligaPisos() {
  connect(barra_->imagem("Image97"), &ImagemBotao::clicked, this, [this] {
    // When abreManipulacao refuses, the panel stays as it was.
    if (!abreManipulacao(*piso_, obra_, *porta_)) return;
    mostraManipulacao();
    manipula_->move(kXManipulacao, kYManipulacao);
    manipula_->show();
    manipula_->raise();
  });
  connect(manipula_, &PainelManipulaPiso::destinoAcima, this, [this] {
    // The destination floor steps by one up or down, and both summaries are shown again.
    passaDestino(obra_, +1);
    mostraManipulacao();
  });
  connect(manipula_, &PainelManipulaPiso::destinoAbaixo, this, [this] {
    passaDestino(obra_, -1);
    mostraManipulacao();
  });
  connect(manipula_, &PainelManipulaPiso::copia, this, &TForm2014a::copiaPiso);
  connect(manipula_, &PainelManipulaPiso::apaga, this, &TForm2014a::apagaElementos);
  connect(manipula_, &PainelManipulaPiso::fim, this, [this] {
    fechaManipulacao(obra_);
    manipula_->hide();
  });
  // The restart is handed straight to the core with the project and the port.
  connect(selecao_, &PainelSelecaoPiso::reiniciaConsistencia, this,
          [this] { reiniciaConsistencia(obra_, *porta_); });

  connect(barra_->imagem("Image34"), &ImagemBotao::clicked, this, &TForm2014a::alternaAjuda);
  // The help state is closed before the bubble and cursors are cleared.
  connect(bolha_->fecha(), &QPushButton::clicked, this, [this] {
    fechaAjuda(ajuda_);
    encerraAjuda();
  });
  // Every control of the help table that this window has, and the help tool.
  bolha_->observa(barra_->imagem("Image34"));
  for (const LinhaAjuda& linha : tabelaAjuda())
    for (std::string_view nome : linha.controles)
      if (QWidget* w = nome.empty() ? nullptr : findChild<QWidget*>(q(nome))) bolha_->observa(w);
  connect(bolha_, &AjudaDeCampo::ponteiroSobre, this, &TForm2014a::ponteiroSobre);
}

void TForm2014a::mostraManipulacao() {
  // The active floor and the destination are each shown by name with their summary text.
  manipula_->mostraAtivo(q(nomePiso(obra_, obra_.pisoAtivo)),
                         q(textoResumoPiso(resumoPiso(obra_, obra_.pisoAtivo))));
  manipula_->mostraDestino(q(nomePiso(obra_, obra_.pisoDestino)),
                           q(textoResumoPiso(resumoPiso(obra_, obra_.pisoDestino))));
}

void TForm2014a::copiaPiso(TipoCopia tipo) {
  const QString codigo = q(inicio_.campos.codigoObra);
  const QString destino = q(nomePiso(obra_, obra_.pisoDestino));
  salvamento_->preenche(codigo, destino);
  // The core decides when to save through this callback; a copy that returns anything other than
  // copiado leaves the save dialog as it is.
  const ResultadoCopia r = ::copiaPiso(*piso_, obra_, *porta_, tipo, manipula_->copiaArquitetura(), [&] {
    const bool salvo = salva();
    salvamento_->preenche(codigo, destino);  // the copy's save shows the destination
    return salvo;
  });
  if (r == ResultadoCopia::copiado) salvamento_->hide();
  mostraIndicador();
  mostraObraEPiso();
}

void TForm2014a::apagaElementos(ElementoApagado elemento) {
  // Nothing is marked or redrawn when the core deletes nothing.
  if (!::apagaElementos(*piso_, *porta_, elemento)) return;
  marcaNaoSalvo();
  redesenha();
}

void TForm2014a::alternaAjuda() {
  // A false return means help mode just went off, so the cursors and bubble are cleared.
  if (!::alternaAjuda(ajuda_)) {
    encerraAjuda();
    return;
  }
  superficie_->setCursor(Qt::WhatsThisCursor);
  barra_->setCursor(Qt::WhatsThisCursor);
  // The beam-entry pictures show so that their help can be read.
  for (std::string_view nome : kImagensEntradaViga)
    if (QWidget* w = navegacaoPainel_->findChild<QWidget*>(q(nome))) w->show();
  mostraPrompt(std::string(kPromptModoAjuda));
}

void TForm2014a::encerraAjuda() {
  bolha_->hide();
  superficie_->unsetCursor();
  barra_->unsetCursor();
  for (std::string_view nome : kImagensEntradaViga)
    if (QWidget* w = navegacaoPainel_->findChild<QWidget*>(q(nome))) w->hide();
  navegacaoPainel_->hide();
}

void TForm2014a::ponteiroSobre(const QString& controle) {
  // Converts the four text lines of a help entry for the bubble.
  auto linhas = [](const std::array<std::string_view, 4>& l) {
    return std::array<QString, 4>{q(l[0]), q(l[1]), q(l[2]), q(l[3])};
  };
  // The help tool's own tip shows in or out of help mode, when mostraDicaAjuda allows it.
  if (controle == QLatin1String("Image34")) {
    if (!mostraDicaAjuda(ajuda_)) return;
    const QWidget* ajuda = barra_->imagem("Image34");
    bolha_->mostra(ajuda->x() + kDxDica, ajuda->y() + kDyBolha, linhas(kLinhasDica));
    return;
  }
  // Other controls show help only in mode 1 and only when their table entry names an anchor widget
  // that exists.
  if (ajuda_.modoAjuda != 1) return;
  const LinhaAjuda* linha = ajudaDoControle(controle.toStdString());
  const QWidget* ancora = linha ? findChild<QWidget*>(q(linha->ancora)) : nullptr;
  if (!ancora) return;
  // The anchor's place within its own panel, the bubble's in the window.
  bolha_->mostra(ancora->x() + linha->dx, ancora->y() + kDyBolha, linhas(linha->linhas));
}
