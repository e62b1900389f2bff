/*
 * Opens a floor by reading each file of its set, in read order, through a byte source: the
 * disk-backed overload supplies one, and tests can pass their own. Before reading, four values of
 * the floor and the work are saved and reset. A failure then either puts them back, when no table
 * was touched yet, or clears desenhoCarregado, when the tables already mix two floors. A missing
 * required file stops the opening, while a missing optional file only empties its tables.
 */
#include "editor/model/abre_piso.h"

#include <cstring>

#include "editor/model/arquivos_piso.h"
#include "editor/model/diario_piso.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

class FonteDisco : public FonteArquivos {
 public:
  bool le(const std::string& caminho, std::string& bytes) override {
    // A path that does not exist returns false without calling readFile.
    return platform::fileExists(caminho) && platform::readFile(caminho, bytes);
  }
};

// What the reset at the start of an opening changes, to put back when the
// opening fails before anything else was replaced.
struct EstadoAnterior {
  int pontoBaseInformado, nVinculos, vinculosAlterados, desenhoCarregado;
};

void restaura(const EstadoAnterior& e, Piso& piso, ObraAtiva& obra) {
  piso.cabecalho.pontoBaseInformado = e.pontoBaseInformado;
  piso.vinculos.n = e.nVinculos;
  obra.vinculosAlterados = e.vinculosAlterados;
  obra.desenhoCarregado = e.desenhoCarregado;
}

// A floor never saved has none of its files.
bool semArquivos(const std::string& codigo, const ObraAtiva& obra, FonteArquivos& fonte) {
  std::string bytes;
  // Any one file of the set that reads proves the floor was saved before, and the first one found
  // ends the search.
  for (ArquivoPiso arquivo : kOrdemLeitura)
    if (fonte.le(caminhoArquivoPiso(arquivo, codigo, obra.pisoAtivo, obra.lerArquitetura == 1), bytes))
      return false;
  return true;
}

}  // namespace

bool abrePiso(Piso& piso, ObraAtiva& obra, Porta& porta) {
  // codigoObra is a fixed array that may hold no terminating zero, so its length is bounded by the
  // array size.
  const std::string_view codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  concluiSalvamentoPiso(porta, codigo, obra.pisoAtivo);
  FonteDisco disco;
  return abrePiso(piso, obra, porta, disco);
}

bool abrePiso(Piso& piso, ObraAtiva& obra, Porta& porta, FonteArquivos& fonte) {
  const std::string codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  // The code is checked before any path is built from it, and a bad code fails before anything is
  // reset.
  if (std::string motivo = platform::checkProjectCode(codigo); !motivo.empty()) {
    aviso(porta, kTituloCriticaDados, " Não foi possível abrir o piso: " + motivo);
    return false;
  }
  // Taken before the reset so that falha can restore exactly these four values.
  const EstadoAnterior anterior{piso.cabecalho.pontoBaseInformado, piso.vinculos.n,
                                obra.vinculosAlterados, obra.desenhoCarregado};
  piso.cabecalho.pontoBaseInformado = 0;
  piso.vinculos.n = 0;
  obra.vinculosAlterados = 0;
  obra.desenhoCarregado = 1;
  porta.processaEventos();

  bool alterouTabelas = false;
  // Always returns false, so a failing step can return its result directly.
  auto falha = [&](const std::string& texto) {
    aviso(porta, kTituloCriticaDados, texto);
    if (alterouTabelas) obra.desenhoCarregado = 0;
    else restaura(anterior, piso, obra);
    return false;
  };

  std::string bytes;
  for (ArquivoPiso arquivo : kOrdemLeitura) {
    const InfoArquivoPiso& info = infoArquivo(arquivo);
    const std::string caminho =
        caminhoArquivoPiso(arquivo, codigo, obra.pisoAtivo, obra.lerArquitetura == 1);
    if (!fonte.le(caminho, bytes)) {
      if (info.mensagemFalta) {
        // A floor counts as new only if no table changed yet and no file of its set reads; the
        // prompt follows the message.
        const bool novo = !alterouTabelas && semArquivos(codigo, obra, fonte);
        falha(info.mensagemFalta);
        if (novo) porta.prompt("Piso novo: leia a arquitetura em DXF (botão DXF) para começar.");
        return false;
      }
      // A missing optional file still counts as a change, so a later failure clears
      // desenhoCarregado instead of restoring, since this table was emptied.
      esvaziaTabelas(arquivo, piso);
      alterouTabelas = true;
      continue;
    }
    ErroArquivoPiso erro;
    const bool lido = leArquivo(arquivo, bytes, piso, erro);
    // The header is stored only when read whole; any other file changes its tables.
    if (lido || arquivo != ArquivoPiso::piso) alterouTabelas = true;
    if (!lido)
      return falha(" Erro no arquivo " + caminho + ", linha " + std::to_string(erro.linha) + ": " +
                   erro.motivo + ". O piso não foi aberto por completo.");
    // Events are processed between reads only after the header, layers, beams and bars.
    if (arquivo == ArquivoPiso::piso || arquivo == ArquivoPiso::layer ||
        arquivo == ArquivoPiso::vigas || arquivo == ArquivoPiso::barrasViga)
      porta.processaEventos();
  }
  obra.lerArquitetura = 0;
  return true;
}
