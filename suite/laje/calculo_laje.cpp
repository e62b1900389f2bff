/*
 * Runs the slab calculation for one floor. It reads the active project file to get the project
 * code and checks it. It then reads and parses the floor's LA and Pt files and the project's usage
 * list. For each slab, in LA order, it builds a rectangle, its live load, its edge areas and the
 * twelve RLLA values. RLLA is written atomically only after every slab succeeds. calcula stops at
 * the first error and returns its text; calculaPiso turns that into the result and removes the
 * floor's RLLA on failure.
 */
#include "suite/laje/calculo_laje.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/startup/configuracao.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "suite/laje/arquivos_laje.h"

namespace laje {

namespace {

namespace fs = std::filesystem;

// Builds names such as code "ABC", tipo "LA", floor 3 giving "ABCLA.3".
std::string nomeArquivo(const std::string& codigo, const char* tipo, int piso) {
  return codigo + tipo + "." + std::to_string(piso);
}

// Returns false with erro set, and an empty path is reported like a missing file. The caller
// reuses bytes, so it holds the last file read.
bool le(const std::string& caminho, const char* oQue, std::string& bytes, std::string& erro) {
  if (caminho.empty() || !platform::fileExists(caminho)) {
    erro = std::string(oQue) + " " + caminho + " não encontrado.";
    return false;
  }
  if (!platform::readFile(caminho, bytes)) {
    erro = "Não foi possível ler " + std::string(oQue) + " " + caminho + ".";
    return false;
  }
  return true;
}

void apagaRlla(const std::string& caminho) {
  std::error_code ec;
  // symlink_status keeps a symbolic link from being followed, so only a regular file at that path
  // is removed; errors stay in ec and are ignored.
  if (!caminho.empty() && fs::is_regular_file(fs::symlink_status(caminho, ec))) fs::remove(caminho, ec);
}

std::string calcula(int piso, ResultadoCalculo& res) {
  std::string erro, bytes;
  const std::string caminhoObra = platform::mapPath(kArquivoObraAtiva);
  if (!le(caminhoObra, "O arquivo da obra ativa", bytes, erro)) return erro;
  std::string codigo;
  if (ErroLeitura e = interpretaObraAtivaPar(bytes, codigo); !e.ok())
    return "Arquivo " + caminhoObra + ": " + e.texto + ".";
  if (std::string motivo = platform::checkProjectCode(codigo); !motivo.empty())
    return "Código de obra inválido em " + caminhoObra + ": " + motivo + ".";

  // Set before any later failure, so calculaPiso can still remove an RLLA left by an earlier run.
  res.caminhoRlla = platform::projectPath(codigo, nomeArquivo(codigo, "RLLA", piso));
  const std::string caminhoLA = platform::projectPath(codigo, nomeArquivo(codigo, "LA", piso));
  const std::string caminhoPt = platform::projectPath(codigo, nomeArquivo(codigo, "Pt", piso));
  const std::string caminhoUso = platform::projectPath(codigo, "vort_usolaje.dbN");

  std::vector<DadosLaje> lajes;
  if (!le(caminhoLA, "O arquivo de lajes", bytes, erro)) return erro;
  if (std::string e = interpretaLajes(bytes, lajes); !e.empty())
    return "Arquivo de lajes " + caminhoLA + ": " + e + ".";
  std::vector<PontoModelo> pontos;
  if (!le(caminhoPt, "O arquivo de pontos", bytes, erro)) return erro;
  if (std::string e = interpretaPontos(bytes, pontos); !e.empty())
    return "Arquivo de pontos " + caminhoPt + ", " + e + ".";
  std::string usos;
  // With no slabs the list is not needed, and an RLLA with no lines is written.
  if (!lajes.empty() && !le(caminhoUso, "A lista de usos", usos, erro)) return erro;

  std::vector<ValoresLaje> valores;
  for (std::size_t k = 0; k < lajes.size(); ++k) {
    const DadosLaje& l = lajes[k];
    const std::string nome =
        "Laje " + std::to_string(l.numero) + " (registro " + std::to_string(k + 1) + " de " + caminhoLA + ")";
    Retangulo r;
    if (std::string e = retanguloLaje(l, pontos, r); !e.empty()) return nome + ": " + e + ".";
    EspessurasCargas esp = l.cargas;
    if (std::string e = sobrecargaUso(usos, l.uso, esp.sobrecarga); !e.empty())
      return nome + ": uso " + std::to_string(l.uso) + " da lista " + caminhoUso + ": " + e + ".";
    std::array<double, 4> area{};
    if (!areasBordos(r, area)) return nome + ": todos os bordos livres, a laje não tem apoio.";
    valores.push_back(valoresLaje(r, area, cargasLaje(esp)));
  }
  if (!platform::writeFileAtomically(res.caminhoRlla, bytesRlla(valores)))
    return "Não foi possível gravar o arquivo de reações " + res.caminhoRlla + ".";
  res.lajes = static_cast<int>(valores.size());
  return {};
}

}  // namespace

ResultadoCalculo calculaPiso(int piso) {
  ResultadoCalculo res;
  res.mensagem = calcula(piso, res);
  res.ok = res.mensagem.empty();
  // An empty path, from a failure before the project code was known, removes nothing.
  if (!res.ok) apagaRlla(res.caminhoRlla);
  return res;
}

}  // namespace laje
