// TForm2014a: the beam panel tied to the floor, the view and the drawing
// surface; the beam tool picture opens it.
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelVigas.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"

// Builds the beam panel's context from the form's shared state and hands the panel callbacks into
// the form. It then ties the beam tool picture to opening the panel. Qt::UniqueConnection keeps a
// repeated call from adding a second click connection.
void TForm2014a::ligaVigas() {
  const ContextoVigas ctx{*piso_, obra_, comandos_, nav_, vigas_->estado(), linhasAux_, desenho_,
                          inicio_.listas, superficie_->canvas(), vista_, inicio_.cores, *porta_};
  PaineisVigas::Janela janela;
  janela.oculta = [this](const PaineisOcultos& p) { ocultaPaineis(p); };
  janela.prompt = [this](const std::string& t) { mostraPrompt(t); };
  janela.redesenha = [this] { redesenha(); };
  janela.naoSalvo = [this] { marcaNaoSalvo(); };
  janela.recarrega = [this] { return abreOPiso(); };
  janela.fecha = [this] { close(); };
  // The lambda reads inicio_.padroes at each call, so the panel gets the wall and application
  // defaults as they are at that moment.
  janela.padroesListas = [this] {
    return std::pair{inicio_.padroes.paredeViga, inicio_.padroes.aplicacaoViga};
  };
  vigas_->liga(ctx, std::move(janela), tratadores_);
  connect(barra_->imagem("Image61"), &ImagemBotao::clicked, vigas_, &PaineisVigas::abre,
          Qt::UniqueConnection);
}
