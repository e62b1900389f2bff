// Runs the built VortanaV10laje on projects planted in a scratch root.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "obra_laje_teste.h"
#include "platform/program.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

constexpr double kKgf = 101.97;

struct Saida {
  int status = -1;
  std::string texto;
};

// soErros: only the standard error is kept.
Saida roda(const std::string& argumentos, bool soErros = false, const std::string& programa = VORTANA_LAJE) {
  Saida s;
  std::string cmd = "'" + programa + "' " + argumentos + (soErros ? " 2>&1 >/dev/null" : " 2>&1");
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return s;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.texto.append(buf, n);
  int st = pclose(p);
  s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

std::set<std::string> arquivosDaObra(const RaizTemporaria& raiz) {
  std::set<std::string> nomes;
  for (const auto& e : fs::directory_iterator(raiz.caminho() + "/obras/OBRA"))
    nomes.insert(e.path().filename().string());
  return nomes;
}

std::vector<double> valores(const std::string& bytes) {
  std::vector<double> v;
  platform::TextReader r(bytes);
  double x;
  while (!r.atEnd() && r.real(x)) v.push_back(x);
  return v;
}

// Three slabs: the 4 x 5 m slab fixed on its left and bottom edges (tall, so
// the editor keeps its +y edge first), the same slab turned on its side
// (wide), and a wide slab with a free top edge, another usage and an
// additional load.
struct Piso {
  std::vector<std::pair<int, int>> pontos;
  std::vector<LajeTeste> lajes;
  Piso() {
    // condicaoBorda of the tall slab: +y (right), -x (top), -y (left), +x (bottom).
    lajes.push_back(lajeRetangular(pontos, 1000, 1000, 5000, 6000, {0, 0, 1, 1}));
    // Of the wide one: +x (bottom), +y (right), -x (top), -y (left).
    lajes.push_back(lajeRetangular(pontos, 5000, 1000, 10000, 5000, {1, 0, 0, 1}));
    LajeTeste livre = lajeRetangular(pontos, 0, 6000, 6000, 9000, {0, 0, 2, 0});
    livre.numero = 7;
    livre.uso = 2;
    livre.altura = 10;
    livre.cargaAdicional = 100;
    lajes.push_back(livre);
  }
};

TEST(ProgramaLaje, GravaAsReacoesDeCadaLajeNaOrdemDoArquivo) {
  RaizTemporaria raiz;
  Piso piso;
  plantaObra(raiz, 2, piso.lajes, piso.pontos);
  raiz.escreve("obras/OBRA/OBRARLLA.2", "reações antigas\r\n");
  const std::set<std::string> antes = arquivosDaObra(raiz);

  Saida s = roda("2 cad");
  ASSERT_EQ(s.status, 0) << s.texto;
  EXPECT_NE(s.texto.find("reações de 3 lajes gravadas em " + raiz.caminho() + "/obras/OBRA/OBRARLLA.2"),
            std::string::npos)
      << s.texto;
  EXPECT_EQ(arquivosDaObra(raiz), antes);  // RLLA replaced, nothing else left

  const std::string rlla = raiz.le("obras/OBRA/OBRARLLA.2");
  std::vector<double> v = valores(rlla);
  ASSERT_EQ(v.size(), 36u);
  std::size_t linhas = 0;
  for (std::size_t i = rlla.find('\n'); i != std::string::npos; i = rlla.find('\n', i + 1)) {
    EXPECT_EQ(rlla[i - 1], '\r');
    ++linhas;
  }
  EXPECT_EQ(linhas, 36u);

  // p = 25 x 0.12 + 21 x 0.03 + 19 x 0.015 + 1.5 = 5.415 kN/m², q = 1.5.
  // R1..R4 go to the edges along +x, +y, -x, -y: bottom, right, top, left.
  const double esperado[2][12] = {
      {6.866, 4.757, 3.964, 8.239, 1.902, 1.318, 1.098, 2.282, 5.415, 1.5, 4, 5},
      {8.239, 3.964, 4.757, 6.866, 2.282, 1.098, 1.318, 1.902, 5.415, 1.5, 5, 4},
  };
  for (int l = 0; l < 2; ++l)
    for (int k = 0; k < 12; ++k) {
      const double fator = k < 10 ? kKgf : 1.0;
      EXPECT_NEAR(v[12 * l + k] / fator, esperado[l][k], 5e-4) << "laje " << l + 1 << " valor " << k + 1;
    }

  // The free top edge takes nothing and the rest still carries the whole
  // load: p = (25 x 0.10 + 0.63 + 0.285 + 2.0) kN/m² + 100 kgf/m², 6 x 3 m.
  const double* r = &v[24];
  const double p = (2.5 + 0.63 + 0.285 + 2.0) * kKgf + 100, q = 2.0 * kKgf;
  EXPECT_NEAR(r[8], p, 1e-6);
  EXPECT_NEAR(r[9], q, 1e-6);
  EXPECT_EQ(r[2], 0.0);
  EXPECT_EQ(r[6], 0.0);
  EXPECT_NEAR(r[0] * 6 + r[1] * 3 + r[3] * 3, p * 18, 1e-4);
  EXPECT_NEAR(r[4] * 6 + r[5] * 3 + r[7] * 3, q * 18, 1e-4);
  EXPECT_NEAR(r[1], r[3], 1e-6);
}

// The export's command line finds the program where run.sh links it into
// the installation, and the floor's reactions arrive.
TEST(ProgramaLaje, LinhaDeComandoDaExportacaoChegaAoPrograma) {
  RaizTemporaria raiz;
  Piso piso;
  plantaObra(raiz, 3, piso.lajes, piso.pontos);
  fs::create_symlink(VORTANA_LAJE, raiz.caminho() + "/VortanaV10laje");
  platform::Command c = platform::resolveCommand("c:\\vortana.v10\\VortanaV10laje.exe 3 cad");
  ASSERT_EQ(c.executable, raiz.caminho() + "/VortanaV10laje") << c.missing;
  ASSERT_EQ(c.arguments, (std::vector<std::string>{"3", "cad"}));
  Saida s = roda(c.arguments[0] + " " + c.arguments[1], false, c.executable);
  ASSERT_EQ(s.status, 0) << s.texto;
  EXPECT_EQ(valores(raiz.le("obras/OBRA/OBRARLLA.3")).size(), 36u);
}

TEST(ProgramaLaje, PisoSemLajesGravaArquivoVazio) {
  RaizTemporaria raiz;
  plantaObra(raiz, 1, {}, {});
  Saida s = roda("1 cad");
  ASSERT_EQ(s.status, 0) << s.texto;
  EXPECT_EQ(raiz.le("obras/OBRA/OBRARLLA.1"), "");
}

// Bad input: a message on standard error, status 1, and no reaction file,
// neither a half-written one nor the one of an earlier run.
TEST(ProgramaLaje, EntradaDefeituosaNaoDeixaArquivoDeReacoes) {
  struct Caso {
    const char* nome;
    std::function<void(const RaizTemporaria&, Piso&)> estraga;
    const char* trecho;
  };
  const Caso casos[] = {
      {"sem LA", [](const RaizTemporaria& r, Piso&) { fs::remove(r.caminho() + "/obras/OBRA/OBRALA.2"); },
       "O arquivo de lajes "},
      {"LA curto",
       [](const RaizTemporaria& r, Piso& p) {
         r.escreve("obras/OBRA/OBRALA.2", bytesLA(p.lajes).substr(0, 1500));
       },
       "tem 1500 bytes"},
      {"laje sem cantos",
       [](const RaizTemporaria& r, Piso& p) {
         p.lajes[1].cantos = {0, 0, 0, 0};
         r.escreve("obras/OBRA/OBRALA.2", bytesLA(p.lajes));
       },
       "Laje 1 (registro 2 de "},
      {"sem Pt", [](const RaizTemporaria& r, Piso&) { fs::remove(r.caminho() + "/obras/OBRA/OBRAPt.2"); },
       "O arquivo de pontos "},
      {"uso fora da lista",
       [](const RaizTemporaria& r, Piso& p) {
         p.lajes[2].uso = 9;
         r.escreve("obras/OBRA/OBRALA.2", bytesLA(p.lajes));
       },
       "uso 9 da lista "},
      {"sem lista de usos",
       [](const RaizTemporaria& r, Piso&) { fs::remove(r.caminho() + "/obras/OBRA/vort_usolaje.dbN"); },
       "A lista de usos "},
      {"laje sem apoio",
       [](const RaizTemporaria& r, Piso& p) {
         p.lajes[0].condicao = {2, 2, 2, 2};
         r.escreve("obras/OBRA/OBRALA.2", bytesLA(p.lajes));
       },
       "todos os bordos livres"},
  };
  for (const Caso& c : casos) {
    RaizTemporaria raiz;
    Piso piso;
    plantaObra(raiz, 2, piso.lajes, piso.pontos);
    raiz.escreve("obras/OBRA/OBRARLLA.2", "reações antigas\r\n");
    c.estraga(raiz, piso);
    Saida s = roda("2 cad", true);
    EXPECT_EQ(s.status, 1) << c.nome;
    EXPECT_EQ(s.texto.rfind("VortanaV10laje: ", 0), 0u) << c.nome << ": " << s.texto;
    EXPECT_NE(s.texto.find(c.trecho), std::string::npos) << c.nome << ": " << s.texto;
    for (const std::string& nome : arquivosDaObra(raiz))
      EXPECT_EQ(nome.find("RLLA"), std::string::npos) << c.nome << ": " << nome;
  }

  // Without the active project nothing names a floor's files.
  RaizTemporaria raiz;
  Saida s = roda("2 cad", true);
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.texto.find("O arquivo da obra ativa " + raiz.caminho() +
                         "/tabelas/ObraAtiva.par não encontrado"),
            std::string::npos)
      << s.texto;
  // A code that would name a folder outside the projects is refused.
  raiz.escreve("tabelas/ObraAtiva.par", "../OBRA\r\n1\r\n1\r\n");
  s = roda("2 cad", true);
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.texto.find("Código de obra inválido em "), std::string::npos) << s.texto;
}

TEST(ProgramaLaje, LinhaDeComandoInvalidaMostraOUso) {
  RaizTemporaria raiz;
  Piso piso;
  plantaObra(raiz, 2, piso.lajes, piso.pontos);
  for (const char* argumentos : {"", "x cad", "0 cad", "2 desenho", "2 cad mais", "-3"}) {
    Saida s = roda(argumentos, true);
    EXPECT_EQ(s.status, 2) << argumentos;
    EXPECT_EQ(s.texto.rfind("uso: VortanaV10laje PISO cad", 0), 0u) << argumentos;
  }
  EXPECT_FALSE(fs::exists(raiz.caminho() + "/obras/OBRA/OBRARLLA.2"));
  Saida ajuda = roda("--help");
  EXPECT_EQ(ajuda.status, 0);
  EXPECT_NE(ajuda.texto.find("R1..R4"), std::string::npos);
  EXPECT_EQ(roda("2").status, 0);  // the word cad may be left out
}

}  // namespace
