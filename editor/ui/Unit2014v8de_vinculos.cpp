// TForm2014a: the beam links panel tied to the floor and the view; the
// links tool picture opens it.
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelVinculos.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/Unit2014v8de.h"

void TForm2014a::ligaVinculos() {
  const ContextoVinculos ctx{*piso_, obra_, comandos_, nav_, vinculos_->estado(), desenho_, *porta_};
  PainelVinculos::Janela janela;
  janela.oculta = [this](const PaineisOcultos& p) { ocultaPaineis(p); };
  janela.prompt = [this](const std::string& t) { mostraPrompt(t); };
  janela.redesenha = [this] { redesenha(); };
  janela.naoSalvo = [this] { marcaNaoSalvo(); };
  vinculos_->liga(ctx, std::move(janela));
  connect(barra_->imagem("Image88"), &ImagemBotao::clicked, vinculos_, &PainelVinculos::abre,
          Qt::UniqueConnection);
}
