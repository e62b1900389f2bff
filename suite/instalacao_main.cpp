// vortana_instalacao [--force | --if-missing] [FOLDER]
// Creates the sample installation at FOLDER (default: the installation root).
// An existing installation is left alone unless --force is given; with
// --if-missing an existing one is left alone without a word.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "suite/instalacao_exemplo.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUso =
    "uso: vortana_instalacao [--force | --if-missing] [PASTA]\n"
    "  cria a instalação de exemplo em PASTA (sem PASTA: VORTANA_ROOT ou $HOME/vortana.v10)\n"
    "  --force       regrava os arquivos da instalação de exemplo numa instalação existente\n"
    "  --if-missing  não faz nada, sem mensagem, quando já há uma instalação\n";

struct Opcoes {
  bool forcar = false;
  bool seAusente = false;
  std::string raiz;
};

bool leOpcoes(int argc, char** argv, Opcoes& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--force") o.forcar = true;
    else if (a == "--if-missing") o.seAusente = true;
    else if (!a.empty() && a[0] == '-') return false;
    else if (o.raiz.empty()) o.raiz = a;
    else return false;
  }
  return !(o.forcar && o.seAusente);
}

// The root as an absolute path without a trailing separator.
std::string raizAbsoluta(const std::string& raiz) {
  std::error_code ec;
  fs::path p = fs::absolute(raiz, ec);
  if (ec) p = raiz;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool ehPasta(const std::string& programa) {
  std::error_code ec;
  return fs::is_directory(platform::mapPath(programa), ec);
}

// An installation is there when its shared tables or its projects are.
bool haInstalacao() {
  return ehPasta("c:\\vortana.v10\\tabelas") || ehPasta("c:\\vortana.v10\\obras");
}

int cria() {
  const std::string origem = std::string(VORTANA_SUITE_DATA) + "/planta_exemplo.dxf";
  std::string planta;
  if (!platform::readFile(origem, planta)) {
    std::cerr << "Não foi possível ler a planta de exemplo " << origem << "; nada foi criado.\n";
    return 1;
  }
  // The top folders made here are removed again if the files cannot be
  // written, so that a second try does not find a half installation.
  std::vector<std::string> novas;
  for (const char* topo : {"c:\\vortana.v10\\tabelas", "c:\\vortana.v10\\obras"}) {
    std::error_code ec;
    std::string real = platform::mapPath(topo);
    if (!fs::exists(fs::symlink_status(real, ec))) novas.push_back(real);
  }
  auto desfaz = [&novas] {
    std::error_code ec;
    for (const std::string& p : novas) fs::remove_all(p, ec);
  };
  for (const std::string& p : instalacao::pastas()) {
    std::error_code ec;
    std::string real = platform::mapPath(p);
    fs::create_directories(real, ec);
    if (ec || !fs::is_directory(real)) {
      std::cerr << "Não foi possível criar a pasta " << real << ": " << ec.message() << "\n";
      desfaz();
      return 1;
    }
  }
  // Every file goes under a temporary name first: a failure leaves the
  // files that were there as they were.
  platform::FileGroupWriter grupo;
  bool preparados = true;
  for (const instalacao::Arquivo& a : instalacao::arquivos(planta))
    if (!(preparados = grupo.add(platform::mapPath(a.caminho), a.bytes))) break;
  if (!preparados || !grupo.commit()) {
    desfaz();
    // Only a failed rename over files already there leaves a mix of old and new.
    bool misturado = preparados && novas.size() < 2;
    std::cerr << "Não foi possível gravar " << grupo.failedPath()
              << (misturado ? "; a instalação de exemplo ficou incompleta.\n" : "; nada foi alterado.\n");
    return 1;
  }
  for (const std::string& linha : instalacao::resumo(platform::mapPath)) std::cout << linha << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Opcoes o;
  if (!leOpcoes(argc, argv, o)) {
    std::cerr << kUso;
    return 2;
  }
  const std::string raiz = raizAbsoluta(o.raiz.empty() ? platform::installRoot() : o.raiz);
  // Every path below goes through the one mapping of the installation root.
  setenv("VORTANA_ROOT", raiz.c_str(), 1);
  if (haInstalacao()) {
    if (o.seAusente) return 0;
    if (!o.forcar) {
      std::cerr << "Já existe uma instalação em " << raiz << "; nada foi alterado.\n"
                << "Use --force para regravar nela os arquivos da instalação de exemplo "
                   "(os demais arquivos ficam como estão).\n";
      return 1;
    }
  }
  return cria();
}
