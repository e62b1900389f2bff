// TForm2014a: the slab panels tied to the floor and the view; the slab tool
// picture opens them.
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelLajes.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/Unit2014v8de.h"

// The context is built once and refers to the window's members, so it stays valid as long as the
// window does. The Janela callbacks are how the slab panels ask the window to hide panels, prompt,
// redraw or mark the floor unsaved.
void TForm2014a::ligaLajes() {
  const ContextoLajes ctx{*piso_,  obra_,           comandos_, nav_,  lajes_->estado(),
                          desenho_, inicio_.listas, inicio_.padroes, vista_, *porta_};
  PaineisLajes::Janela janela;
  janela.oculta = [this](const PaineisOcultos& p) { ocultaPaineis(p); };
  janela.prompt = [this](const std::string& t) { mostraPrompt(t); };
  janela.redesenha = [this] { redesenha(); };
  janela.naoSalvo = [this] { marcaNaoSalvo(); };
  janela.ocultaPortas = [this] {
    // The door panel is looked up by object name; if none is found, nothing is hidden.
    if (QWidget* p = findChild<QWidget*>(QStringLiteral("PainelPortaJanela"))) p->hide();
  };
  lajes_->liga(ctx, std::move(janela), tratadores_);
  // Qt::UniqueConnection keeps Image76 from opening the panels twice if ligaLajes runs again.
  connect(barra_->imagem("Image76"), &ImagemBotao::clicked, lajes_, &PaineisLajes::abre, Qt::UniqueConnection);
}
