/*
 * Implements the shared test helpers. PortaGravadora turns each port call into one quoted text
 * line in registro and answers message boxes from the respostas queue before falling back to the
 * buttons shown. RaizTemporaria makes a fresh folder with mkdtemp, points VORTANA_ROOT at it while
 * it lives, and on destruction deletes the folder and puts back whatever VORTANA_ROOT held before.
 * escreve and le resolve their paths against that root, and pisoDeEdicao resets a floor and sizes
 * a view for the editing tests.
 */
#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Queued answers are taken front first; e.g. with respostas {kResposta3}, the first box returns
// kResposta3 and later boxes fall back. The fallback picks the first non-empty label, so buttons
// {"", "Ok", "", ""} give kResposta2.
int PortaGravadora::mensagem(std::string_view titulo, std::string_view texto, BotoesMensagem b) {
  registro.push_back("message \"" + std::string(titulo) + "\" \"" + std::string(texto) + "\"");
  if (!respostas.empty()) {
    int r = respostas.front();
    respostas.erase(respostas.begin());
    return r;
  }
  if (!b.b1.empty()) return kResposta1;
  if (!b.b2.empty()) return kResposta2;
  if (!b.b3.empty()) return kResposta3;
  return kResposta4;
}
void PortaGravadora::mensagemPlataforma(std::string_view t) {
  registro.push_back("platform \"" + std::string(t) + "\"");
}
void PortaGravadora::prompt(std::string_view t) { registro.push_back("prompt \"" + std::string(t) + "\""); }
void PortaGravadora::redesenha() { registro.push_back("redraw"); }
void PortaGravadora::processaEventos() {}
void PortaGravadora::iniciaPrograma(std::string_view l) {
  registro.push_back("start \"" + std::string(l) + "\"");
}
// When escolha is empty, caminho is still overwritten (with "") and the call reports a cancel.
bool PortaGravadora::escolheArquivo(std::string_view, std::string& caminho) {
  caminho = escolha;
  return !escolha.empty();
}
void PortaGravadora::andamentoSalvamento(std::string_view status, bool ocupado) {
  registro.push_back("status \"" + std::string(status) + "\"" + (ocupado ? " busy" : ""));
}
std::vector<std::string> PortaGravadora::linhas(std::string_view prefixo) const {
  std::vector<std::string> r;
  // rfind(prefixo, 0) == 0 is a prefix test; e.g. linhas("status") keeps only the lines from
  // andamentoSalvamento.
  for (const auto& l : registro)
    if (l.rfind(prefixo, 0) == 0) r.push_back(l);
  return r;
}

RaizTemporaria::RaizTemporaria() {
  std::string modelo = (fs::temp_directory_path() / "vortana-teste-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer of modelo in place, so the created path is read back
  // from its return value.
  caminho_ = mkdtemp(modelo.data());
  // The old value is kept so the destructor can restore it, or unset the variable if there was
  // none.
  if (const char* v = std::getenv("VORTANA_ROOT")) {
    anterior_ = v;
    tinhaAnterior_ = true;
  }
  setenv("VORTANA_ROOT", caminho_.c_str(), 1);
}

RaizTemporaria::~RaizTemporaria() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(caminho_, ec);
  if (tinhaAnterior_) setenv("VORTANA_ROOT", anterior_.c_str(), 1);
  else unsetenv("VORTANA_ROOT");
}

std::string RaizTemporaria::criaPasta(const std::string& relativo) const {
  fs::path p = fs::path(caminho_) / relativo;
  fs::create_directories(p);
  return p.string();
}

void RaizTemporaria::escreve(const std::string& relativo, const std::string& bytes) const {
  fs::path p = fs::path(caminho_) / relativo;
  // Parent folders are created first, so callers can write a nested path like obras/OBRA/x
  // directly; binary mode keeps bytes such as \r\n exactly as given.
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string RaizTemporaria::le(const std::string& relativo) const {
  std::ifstream f(fs::path(caminho_) / relativo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string dadosTeste(const std::string& relativo) {
  return std::string(VORTANA_TEST_DATA) + "/" + relativo;
}

// The floor is cleared before its header is set; 800/20 and 600/15 both give 40 pixels a metre.
void pisoDeEdicao(Piso& piso, Vista& vista) {
  limpaPiso(piso);
  CabecalhoPiso& c = piso.cabecalho;
  c.arquiteturaEscalonada = 1;
  c.pontoBaseInformado = 1;
  c.xMax = 20;
  c.yMax = 15;
  DefineTela(vista, 800, 600);
  DefineJanela(vista, 0, 0, 20, 15);
}
