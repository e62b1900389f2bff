/*
 * Implements the manipulation panel's actions: copying the active floor to obra.pisoDestino, and
 * emptying one kind of element. A copy reuses salvaArquivosPiso, which writes under pisoDestino.
 * So a plain save is run with pisoDestino held on the active floor, and a finished copy puts
 * pisoDestino back there.
 */
#include "editor/model/copia_piso.h"

#include <cstring>
#include <string>

#include "editor/model/arquivos_piso.h"
#include "editor/model/comando_salvar.h"
#include "editor/model/resumo_piso.h"
#include "editor/model/salva_piso.h"
#include "editor/model/troca_piso.h"

void contagensCopia(const Piso& piso, ObraAtiva& obra, TipoCopia tipo) {
  // As the save: a project file not read whole leaves the last floor unknown.
  const bool ultimo = obra.pisoDestino == obra.nPisos && obra.defeitoArquivoObra.empty();
  const bool estrutura = tipo != TipoCopia::somentePilares && !ultimo;
  obra.nBarrasSalvar = estrutura ? piso.barras.n : 0;
  obra.nPortasJanelasSalvar = estrutura ? piso.portasJanelas.n : 0;
  obra.nVigasSalvar = estrutura ? piso.vigas.n : 0;
  obra.nVinculosSalvar = estrutura ? piso.vinculos.n : 0;
  // Slabs need both a copy that is not pillars-only and tudo, so pilaresEVigas writes beams and
  // bars but 0 slabs.
  obra.nLajesSalvar = estrutura && tipo == TipoCopia::tudo ? piso.lajes.n : 0;
}

bool abreManipulacao(const Piso& piso, ObraAtiva& obra, Porta& porta) {
  if (piso.cabecalho.pontoBaseInformado != 1) {
    aviso(porta, kTituloCriticaEntrada, kTextoSemPontoBase);
    return false;
  }
  obra.pisoDestino = obra.pisoAtivo;
  return true;
}

void fechaManipulacao(ObraAtiva& obra) { obra.pisoDestino = obra.pisoAtivo; }

bool salvaSobPisoAtivo(ObraAtiva& obra, const std::function<bool()>& salva) {
  // The panel's destination is restored after salva even when salva returns false.
  const int destino = obra.pisoDestino;
  obra.pisoDestino = obra.pisoAtivo;
  const bool salvo = salva();
  obra.pisoDestino = destino;
  return salvo;
}

ResultadoCopia copiaPiso(Piso& piso, ObraAtiva& obra, Porta& porta, TipoCopia tipo, bool copiaArquitetura,
                         const std::function<bool()>& salvaAtivo) {
  ResultadoCopia r = ResultadoCopia::nada;
  // If saving the unsaved active floor fails, nothing is copied and the result stays nada.
  if (obra.pisoNaoSalvo && !salvaSobPisoAtivo(obra, salvaAtivo)) return r;
  porta.processaEventos();
  contagensCopia(piso, obra, tipo);
  // Empty branch: with no drawing loaded, r stays nada and no message is shown.
  if (!obra.desenhoCarregado) {
  } else if (!piso.cabecalho.arquiteturaEscalonada) {
    aviso(porta, kTituloCriticaEntrada, kTextoNaoEscalonada);
    r = ResultadoCopia::recusado;
  } else if (!piso.cabecalho.pontoBaseInformado) {
    aviso(porta, kTituloCriticaEntrada, kTextoSemPontoBase);
    r = ResultadoCopia::recusado;
  } else if (obra.pisoDestino == obra.pisoAtivo) {
    aviso(porta, kTituloCriticaEntrada, kTextoOrigemIgualDestino);
    r = ResultadoCopia::recusado;
  } else {
    const ResumoPiso destino = resumoPiso(obra, obra.pisoDestino);
    if (destino.salvo && !pergunta(porta, kTituloCriticaEntrada, kTextoSubstituiDestino)) {
      r = ResultadoCopia::mantido;
    } else {
      // The destination has no architecture and the user did not ask for it, so it is written
      // anyway; the prompt below then says so.
      const bool semArquitetura = !copiaArquitetura && !destino.arquitetura;
      piso.cabecalho.pontoBaseInformado = 1;
      obra.gravaArquitetura = copiaArquitetura || semArquitetura ? 1 : 0;
      r = salvaArquivosPiso(piso, obra, porta, false) ? ResultadoCopia::copiado : ResultadoCopia::falhou;
      // Set after the write, whatever its result; the check above already required it to be
      // nonzero.
      piso.cabecalho.arquiteturaEscalonada = 1;
      if (r == ResultadoCopia::copiado) {
        const std::string nome = nomePiso(obra, obra.pisoDestino);
        porta.prompt(semArquitetura ? "Piso copiado para " + nome +
                                          ", com a arquitetura, que o Piso de Destino não tinha."
                                    : "Piso copiado para " + nome + ".");
      }
      // Reached after a write attempt whether or not it succeeded. A refusal or a kept destination
      // returns earlier and leaves the choice.
      obra.pisoDestino = obra.pisoAtivo;
    }
  }
  return r;
}

bool apagaElementos(Piso& piso, Porta& porta, ElementoApagado elemento) {
  switch (elemento) {
    case ElementoApagado::pilares:
      // Pillars go only once no beams remain, and beams only once no slabs remain. Only the counts
      // are zeroed.
      if (piso.vigas.n >= 1) {
        aviso(porta, kTituloCriticaEntrada, kTextoHaVigas);
        return false;
      }
      piso.pilares.n = 0;
      return true;
    case ElementoApagado::vigas:
      if (piso.lajes.n >= 1) {
        aviso(porta, kTituloCriticaEntrada, kTextoHaLajes);
        return false;
      }
      piso.vigas.n = 0;
      piso.vinculos.n = 0;
      piso.barras.n = 0;
      return true;
    case ElementoApagado::lajes:
      piso.lajes.n = 0;
      return true;
    case ElementoApagado::portasJanelas:
      piso.portasJanelas.n = 0;
      return true;
  }
  return false;
}
