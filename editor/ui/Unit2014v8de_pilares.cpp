// TForm2014a: the pillar panels tied to the floor, the view and the
// drawing surface; the pillar tool picture opens them.
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelPilares.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"

void TForm2014a::ligaPilares() {
  const ContextoPilares ctx{*piso_,     obra_, comandos_, nav_,   pilares_->estado(),     linhasAux_, desenho_,
                            superficie_->canvas(), vista_, inicio_.cores, *porta_};
  PaineisPilares::Janela janela;
  janela.oculta = [this](const PaineisOcultos& p) { ocultaPaineis(p); };
  janela.prompt = [this](const std::string& t) { mostraPrompt(t); };
  janela.redesenha = [this] { redesenha(); };
  janela.atualiza = [this] { superficie_->update(); };
  janela.naoSalvo = [this] { marcaNaoSalvo(); };
  pilares_->liga(ctx, std::move(janela), tratadores_);
  connect(barra_->imagem("Image8"), &ImagemBotao::clicked, pilares_, &PaineisPilares::abre,
          Qt::UniqueConnection);
}
