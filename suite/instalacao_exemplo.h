#pragma once
// The sample installation: the shared tables and one project, DEMO, as the
// suite's other programs would have left them, ready for the editor.
// The slab-usage list vort_usolaje.dbN carries each usage's live load after
// its name (record layout in suite/laje/registro_uso.h).
#include <string>
#include <string_view>
#include <vector>

namespace instalacao {

// One file, named as the programs name it ("c:\\vortana.v10\\tabelas\\cor.par").
struct Arquivo {
  std::string caminho;
  std::string bytes;
};

// The folders to create, named as the programs name them.
std::vector<std::string> pastas();

// Every file of the installation; plantaDxf is the sample plan's bytes.
std::vector<Arquivo> arquivos(const std::string& plantaDxf);

// Where the sample plan goes.
extern const char* const kCaminhoPlanta;

// What was made, one line each, in Portuguese; mapeia turns a program path
// into the real one.
std::vector<std::string> resumo(std::string (*mapeia)(std::string_view));

}  // namespace instalacao
