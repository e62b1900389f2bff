// TForm2014a: the consistency report, its tool picture ImagemConsistencia
// and panel PainelConsistencia, and the report the export shows first.
#include "editor/report/consistencia.h"
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelConsistencia.h"
#include "editor/ui/PainelLajes.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/Unit2014v8de.h"

void TForm2014a::ligaConsistencia() {
  consistencia_ = new PainelConsistencia(area_);
  connect(barra_->imagem("ImagemConsistencia"), &ImagemBotao::clicked, this, &TForm2014a::mostraConsistencia);
  connect(consistencia_, &PainelConsistencia::escolhido, this, &TForm2014a::mostraAchado);
  connect(consistencia_, &PainelConsistencia::fim, this, &TForm2014a::fimConsistencia);
}

std::vector<Achado> TForm2014a::achadosDoPiso() const {
  return verificaConsistencia(*piso_, lajes_->estado().naoFechadas, noPisoFundacao(obra_));
}

void TForm2014a::mostraConsistencia() {
  limpaComandos();
  consistencia_->mostra(achadosDoPiso());
}

// The element of the line clicked: any running command ends (its selection
// must not be taken for the report's highlight), the view zooms to it.
void TForm2014a::mostraAchado(const Achado& achado) {
  limpaComandos();
  desenho_.vigaSelecionada = achado.viga;
  desenho_.lajeRetirada = achado.laje;
  desenho_.portaJanelaSelecionada = achado.portaJanela;
  desenho_.pilarDestacado = achado.pilar;
  enquadraAchado(vista_, achado);
  redesenha();
}

void TForm2014a::fimConsistencia() {
  desenho_.vigaSelecionada = desenho_.lajeRetirada = desenho_.portaJanelaSelecionada = 0;
  desenho_.pilarDestacado = 0;
  redesenha();
}

bool TForm2014a::consistenciaAntesDaExportacao() {
  const std::vector<Achado> achados = achadosDoPiso();
  if (achados.empty()) return true;
  consistencia_->mostra(achados);
  return continuaComAchados(*porta_, achados);
}
