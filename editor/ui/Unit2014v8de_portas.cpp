// TForm2014a: the door and window panel tied to the floor, the view and
// the drawing surface; the door and window tool picture opens it.
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelPortas.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"

void TForm2014a::ligaPortas() {
  const ContextoPortas ctx{*piso_, obra_, comandos_, nav_, desenho_, superficie_->canvas(), vista_, inicio_.cores, *porta_};
  PainelPortas::Janela janela;
  janela.oculta = [this](const PaineisOcultos& p) { ocultaPaineis(p); };
  janela.prompt = [this](const std::string& t) { mostraPrompt(t); };
  janela.redesenha = [this] { redesenha(); };
  janela.atualiza = [this] { superficie_->update(); };
  janela.naoSalvo = [this] { marcaNaoSalvo(); };
  janela.alturasSalvas = [this](const CamposPortas& c) {
    inicio_.campos.alturaJanelas = c.alturaJanelas;
    inicio_.campos.alturaPortas = c.alturaPortas;
  };
  portas_->liga(ctx, std::move(janela), tratadores_);
  connect(barra_->imagem("Image78"), &ImagemBotao::clicked, portas_, &PainelPortas::abre, Qt::UniqueConnection);
}
