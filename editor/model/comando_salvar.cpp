/*
 * Runs the save command in a fixed order. The save counts are prepared first, then the floor is
 * checked for a loaded drawing, scaled architecture and a base point. After that the beam
 * calculation file is updated, the slab edges are recomputed and the floor files are written.
 */
#include "editor/model/comando_salvar.h"

#include <string>

#include "editor/beams/vinculos_calculo.h"
#include "editor/model/bordas_laje.h"
#include "editor/model/salva_piso.h"

bool comandoSalvar(Piso& piso, ObraAtiva& obra, Porta& porta) {
  // Called before any check, so the counts are set even when the save is then refused. The flag
  // marks a floor that looks like the last one while the project file was not read whole.
  const bool ultimoIncerto = preparaContagensSalvamento(piso, obra);
  if (!obra.desenhoCarregado) return false;
  if (!piso.cabecalho.arquiteturaEscalonada) {
    aviso(porta, kTituloCriticaEntrada, kTextoNaoEscalonada);
    return false;
  }
  if (!piso.cabecalho.pontoBaseInformado) {
    aviso(porta, kTituloCriticaEntrada, kTextoSemPontoBase);
    return false;
  }
  if (obra.vinculosAlterados > 0) {
    // The floor is still saved when the calculation file cannot be updated;
    // the flag stays so the next save tries again.
    if (AlterouDadosCalculo(obra.codigoObra, obra.pisoAtivo, piso.vigas.n) ==
        ResultadoDadosCalculo::falhaGravacao) {
      aviso(porta, kTituloCriticaDados,
            " Não foi possível marcar as vigas alteradas no arquivo de cálculo das vigas deste Piso.");
    } else {
      obra.vinculosAlterados = 0;
    }
  }
  // The warning is given before the write, so it shows even when the write then fails.
  if (ultimoIncerto)
    aviso(porta, kTituloCriticaDados,
          " " + obra.defeitoArquivoObra + std::string(kTextoContagemIncerta));
  // Edges are recomputed on every save, just before the write, so the written slabs carry them.
  calculaBordasLajes(piso);
  if (!salvaArquivosPiso(piso, obra, porta)) return false;
  // Only a successful write clears the unsaved flag. vinculosAlterados was already reset above,
  // whatever this write returns.
  obra.pisoNaoSalvo = 0;
  return true;
}
