/*
 * Prepares and performs a floor save. preparaContagensSalvamento fixes the five save counts in
 * ObraAtiva, which salvaArquivosPiso reads back through contagensSalvar. limpaVigasParaSalvar
 * tidies the beams just before the beam file is produced. salvaArquivosPiso builds each file of
 * kOrdemGravacao and hands it to a single FileGroupWriter, so the set is committed or abandoned as
 * a whole.
 */
#include "editor/model/salva_piso.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "editor/model/arquivos_piso.h"
#include "editor/model/diario_piso.h"
#include "platform/files.h"
#include "platform/paths.h"

bool preparaContagensSalvamento(Piso& piso, ObraAtiva& obra) {
  const bool ultimo = obra.pisoAtivo == obra.nPisos;
  // A non-empty defeitoArquivoObra means the project file was not read whole. In that case nPisos,
  // and with it the last-floor test, cannot be relied on.
  const bool contagemIncerta = !obra.defeitoArquivoObra.empty();
  if (ultimo && !contagemIncerta) {
    piso.vigas.n = piso.barras.n = piso.portasJanelas.n = 0;
    piso.vinculos.n = piso.lajes.n = 0;
  }
  obra.gravaArquitetura = 1;
  obra.nBarrasSalvar = piso.barras.n;
  obra.nPortasJanelasSalvar = piso.portasJanelas.n;
  obra.nVigasSalvar = piso.vigas.n;
  obra.nVinculosSalvar = piso.vinculos.n;
  obra.nLajesSalvar = piso.lajes.n;
  return ultimo && contagemIncerta;
}

static bool barraValida(const Piso& piso, int indice) {
  // Bar numbers stored in a beam are 1-based indices into the bar table. Any number outside 1 ..
  // capacidade is skipped rather than dereferenced.
  return indice >= 1 && indice <= piso.barras.capacidade;
}

static bool comprimentoNulo(const BarraViga& b) {
  // Ends closer than 0.0001 in both x and y count as the same point.
  return std::fabs(b.eixoIni.x - b.eixoFim.x) < 0.0001 &&
         std::fabs(b.eixoIni.y - b.eixoFim.y) < 0.0001;
}

void limpaVigasParaSalvar(Piso& piso, int nVigas) {
  nVigas = std::clamp(nVigas, 0, piso.vigas.capacidade);
  for (int i = 1; i <= nVigas; ++i) {
    Viga& v = piso.vigas[i];
    // At most 59 bar entries of a beam are examined.
    int n = std::clamp(v.nBarras, 0, 59);
    // For secao 1 the flange width and height of every valid bar in the beam are zeroed.
    if (v.secao == 1) {
      for (int k = 1; k <= n; ++k) {
        if (!barraValida(piso, v.barra[k])) continue;
        piso.barras[v.barra[k]].bwAba = 0;
        piso.barras[v.barra[k]].hAba = 0;
      }
    }
    // Drop the zero-length bars; the others move down, keeping their order.
    int k = 1;
    while (k <= n) {
      if (barraValida(piso, v.barra[k]) && comprimentoNulo(piso.barras[v.barra[k]])) {
        // Example: with bars [7, 9, 4] where bar 9 has zero length, the shift gives [7, 4]. k
        // stays at 2, so the entry that moved into place is tested next.
        for (int j = k; j < n; ++j) v.barra[j] = v.barra[j + 1];
        --n;
        --v.nBarras;
      } else {
        ++k;
      }
    }
  }
}

bool salvaArquivosPiso(Piso& piso, const ObraAtiva& obra, Porta& porta, bool gravaDxfs) {
  const std::string codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  if (std::string motivo = platform::checkProjectCode(codigo); !motivo.empty()) {
    aviso(porta, kTituloCriticaDados, " Não foi possível gravar o piso: " + motivo);
    return false;
  }
  const int numero = obra.pisoDestino;
  // A save of this floor cut short before is settled first: its journal
  // must not be mixed with this one.
  concluiSalvamentoPiso(porta, codigo, numero);
  porta.andamentoSalvamento("Aguarde... Salvando o Piso", true);
  porta.processaEventos();

  const ContagensSalvar contagens = contagensSalvar(obra);
  const bool paraDxfs = gravaDxfs && obra.modoInicio == kModoArquitetura;
  const bool paraProjeto = obra.gravaArquitetura == 1;
  platform::FileGroupWriter grupo(caminhoDiarioPiso(codigo, numero), pastaObra(codigo));
  auto grava = [&](ArquivoPiso arquivo, const std::string& bytes, bool dxfs) {
    return grupo.add(caminhoArquivoPiso(arquivo, codigo, numero, dxfs), bytes);
  };

  bool ok = true;
  for (ArquivoPiso arquivo : kOrdemGravacao) {
    // The cleanup runs just before the beam file is produced. That file and every later one see
    // the cleaned lists; files earlier in kOrdemGravacao were built from the uncleaned table.
    if (arquivo == ArquivoPiso::vigas) limpaVigasParaSalvar(piso, contagens.vigas);
    const std::string bytes = escreveArquivo(arquivo, piso, contagens);
    if (infoArquivo(arquivo).arquitetura) {
      ok = (!paraDxfs || grava(arquivo, bytes, true)) && (!paraProjeto || grava(arquivo, bytes, false));
    } else {
      ok = grava(arquivo, bytes, false);
    }
    if (!ok) break;
    // Events are processed only after these larger files, which keeps the interface responsive
    // during the save.
    if (arquivo == ArquivoPiso::piso || arquivo == ArquivoPiso::layer ||
        arquivo == ArquivoPiso::vinculos || arquivo == ArquivoPiso::vigas ||
        arquivo == ArquivoPiso::barrasViga)
      porta.processaEventos();
  }
  // commit is attempted only when every add succeeded; the loop stops at the first failed add.
  if (ok) ok = grupo.commit();
  if (!ok) {
    grupo.abandon();
    porta.andamentoSalvamento("Dados do Piso não foram salvos", false);
    // interrupted() separates a commit stopped part-way, which the journal lets a later open or
    // save complete, from a failure that left the old files untouched.
    aviso(porta, kTituloCriticaDados,
          " Não foi possível gravar o arquivo " + grupo.failedPath() +
              (grupo.interrupted()
                   ? ". O salvamento será completado quando o piso for aberto ou salvo de novo."
                   : ". Os arquivos anteriores do piso foram mantidos."));
    return false;
  }
  porta.andamentoSalvamento("Ok Dados do Piso Salvos ...", false);
  return true;
}
