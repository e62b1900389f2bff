// TForm2014a: the calculation tool picture Image89 (the export of the
// floor's calculation files), the wait panel Panel23, the reactions
// timer that reads the slab calculation's result and the model toggle
// ImagemModelo that draws the exported model over the plan.
#include <QTimer>

#include "editor/export/espera_reacoes.h"
#include "editor/export/exporta_piso.h"
#include "editor/export/reacoes_lajes.h"
#include "editor/ui/BarraFerramentas.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/ui/PainelEspera.h"
#include "editor/ui/PortaQt.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/program_start.h"

void TForm2014a::ligaExporta() {
  modelo_ = std::make_unique<ModeloCalculo>();
  cantos_ = std::make_unique<CantosLajes>();
  espera_ = std::make_unique<EsperaReacoes>();
  painelEspera_ = new PainelEspera(area_);
  timerReacoes_ = new QTimer(this);
  timerReacoes_->setObjectName(QStringLiteral("TimerReacoes"));
  timerReacoes_->setSingleShot(true);
  timerReacoes_->setInterval(kEsperaInicialMs);
  connect(timerReacoes_, &QTimer::timeout, this, &TForm2014a::reacoesNoTempo);
  connect(barra_->imagem("Image89"), &ImagemBotao::clicked, this, &TForm2014a::exportaCalculo,
          Qt::UniqueConnection);
  connect(barra_->imagem("ImagemModelo"), &ImagemBotao::clicked, this, &TForm2014a::alternaModelo,
          Qt::UniqueConnection);
}

void TForm2014a::alternaModelo() {
  if (desenho_.modelo) {
    desenho_.modelo = nullptr;
    barra_->mostraModelo(false);
    redesenha();
    return;
  }
  if (!modeloDoPiso(*modelo_, obra_)) {
    mostraPrompt(std::string(kPromptSemModeloCalculo));
    return;
  }
  // Kept on from now on: the redraw shows the model whenever it is the
  // active floor's, and a new export replaces it.
  desenho_.modelo = modelo_.get();
  barra_->mostraModelo(true);
  mostraPrompt(std::string(kPromptModeloCalculo));
  redesenha();
}

void TForm2014a::exportaCalculo() {
  if (espera_->ativa) return;  // the reactions of the last export are still on their way
  limpaComandos();
  // The report first: "Não" stops before anything is saved or written.
  if (!consistenciaAntesDaExportacao()) return;
  if (obra_.pisoNaoSalvo && !salva()) return;
  mostraOcupado(true);
  const ResultadoExporta r = exportaPiso(*piso_, obra_, *porta_, *modelo_, *cantos_);
  mostraOcupado(false);
  mostraIndicador();
  if (desenho_.modelo) redesenha();  // the model shown is the new one
  if (r != ResultadoExporta::aguardandoReacoes) return;
  // The port has started the program or said "Programa não encontrado".
  if (script::installedExecutable(QString::fromStdString(linhaProgramaLajes(obra_.pisoAtivo))).empty()) {
    painelEspera_->esconde();
    return;
  }
  painelEspera_->mostra(std::string(kTextoObtendoReacoes));
  iniciaEspera(*espera_, obra_);
  timerReacoes_->start(kEsperaInicialMs);
}

void TForm2014a::reacoesNoTempo() {
  const int intervalo = timerReacoes_->interval();
  timerReacoes_->stop();
  switch (passoEspera(*espera_, obra_, intervalo)) {
    case PassoEspera::espera:
      timerReacoes_->start(kEsperaPassoMs);
      return;
    case PassoEspera::abandona:
      painelEspera_->esconde();
      return;
    case PassoEspera::desiste:
      painelEspera_->esconde();
      aviso(*porta_, " Crítica de Lajes", textoEsperaEsgotada(obra_));
      return;
    case PassoEspera::le:
      break;
  }
  painelEspera_->mostra(std::string(kTextoObtendoReacoes));
  porta_->processaEventos();
  reacoesDasLajes(*piso_, obra_, *porta_, *modelo_);
  painelEspera_->esconde();
  mostraIndicador();
  redesenha();
}
