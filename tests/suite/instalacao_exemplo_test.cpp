// Runs vortana_instalacao into scratch folders and checks what it leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "editor/startup/inicio.h"
#include "editor/startup/listas_projeto.h"
#include <memory>
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// The status stays -1 when popen fails or the child does not exit normally, so a crash never
// passes as a real exit code.
struct Saida {
  int status = -1;
  std::string texto;  // standard output and error together
};

// The tool's path goes in single quotes and 2>&1 folds the error stream into the same pipe. Output
// is read in 4096-byte chunks until end of file, and only then is the process closed.
Saida roda(const std::string& argumentos) {
  Saida s;
  std::string cmd = std::string("'") + VORTANA_INSTALACAO + "' " + argumentos + " 2>&1";
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) return s;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.texto.append(buf, n);
  int st = pclose(p);
  // WEXITSTATUS is read only after WIFEXITED confirms a normal exit; a signal gives -1.
  s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

std::string aspas(const std::string& s) { return "'" + s + "'"; }

// Splits on CR LF only. Any tail without a final CR LF keeps a "<sem CR LF>" marker, so a missing
// terminator makes comparisons fail visibly. For example, "a\r\nb" gives {"a", "b<sem CR LF>"},
// while "a\r\n" gives just {"a"}.
std::vector<std::string> linhasCrLf(const std::string& bytes) {
  std::vector<std::string> linhas;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t f = bytes.find("\r\n", i);
    if (f == std::string::npos) {
      linhas.push_back(bytes.substr(i) + "<sem CR LF>");
      break;
    }
    linhas.push_back(bytes.substr(i, f - i));
    i = f + 2;
  }
  return linhas;
}

// Reads integers until the end or the first failure. The final check then fails the test on any
// stray token, reporting the reader's error and line.
std::vector<int> inteiros(const std::string& bytes) {
  platform::TextReader r(bytes);
  std::vector<int> v;
  int x;
  while (!r.atEnd() && r.integer(x)) v.push_back(x);
  EXPECT_TRUE(r.atEnd()) << r.error() << " na linha " << r.line();
  return v;
}

// The names of a list file; every record must be a NUL-terminated name
// followed by zeros only, up to `fimNome` bytes of the record when given.
std::vector<std::string> nomes(const std::string& bytes, std::size_t tamanho, std::size_t fimNome = 0) {
  // A trailing partial record is flagged here, and the loop condition then skips it.
  EXPECT_EQ(bytes.size() % tamanho, 0u);
  std::vector<std::string> r;
  for (std::size_t k = 0; k + tamanho <= bytes.size(); k += tamanho) {
    // With fimNome, only the first fimNome bytes are checked for zero padding, so the float stored
    // at byte 100 of usage records is not taken as garbage.
    std::string rec = bytes.substr(k, fimNome ? fimNome : tamanho);
    std::size_t fim = rec.find('\0');
    EXPECT_NE(fim, std::string::npos) << "registro " << r.size();
    EXPECT_EQ(rec.find_first_not_of('\0', fim), std::string::npos) << "registro " << r.size();
    // The stored names are code page 1252; converting them lets them be compared with the UTF-8
    // literals below.
    r.push_back(platform::cp1252ToUtf8(rec.substr(0, fim)));
  }
  return r;
}

TEST(InstalacaoExemplo, CriaCadaArquivoComOsBytesPrevistos) {
  RaizTemporaria r;
  // The target folder does not exist yet and is given with a trailing slash. The message must
  // still show it without the slash.
  const std::string raiz = r.caminho() + "/nova/vortana.v10";
  Saida s = roda(aspas(raiz + "/"));
  ASSERT_EQ(s.status, 0) << s.texto;
  EXPECT_NE(s.texto.find("Instalação de exemplo criada em " + raiz + "\n"), std::string::npos) << s.texto;
  EXPECT_NE(s.texto.find("TERREO (2,88 m), PAV 1 (2,88 m), PAV 2 (2,88 m, 2 repetições)"), std::string::npos);
  EXPECT_NE(s.texto.find(raiz + "/obras/DEMO/planta_exemplo.dxf"), std::string::npos) << s.texto;

  auto le = [&](const std::string& rel) {
    std::string b;
    EXPECT_TRUE(platform::readFile(raiz + "/" + rel, b)) << rel;
    return b;
  };
  // These four files must match byte for byte, including the CR LF endings and the fixed decimal
  // widths.
  const std::map<std::string, std::string> exatos = {
      {"tabelas/cor.par", "1\r\n13\r\n7\r\n12\r\n1\r\n3\r\n6\r\n2\r\n5\r\n0.000000\r\n1\r\n"},
      {"tabelas/resotela.par", "800\r\n1280\r\n   1.60000\r\n  10.00000\r\n   8.00000\r\n"},
      {"tabelas/ObraAtiva.par", "DEMO\r\n1\r\n1\r\n"},
      {"obras/DEMO/PortaJanela.par", "1.200000\r\n2.100000\r\n"},
  };
  for (const auto& [rel, bytes] : exatos) EXPECT_EQ(le(rel), bytes) << rel;

  // The project file: 3 text lines, a short line, nPisos, 24 blocks of 4.
  std::vector<std::string> edi = linhasCrLf(le("obras/DEMO/DEMO.edi"));
  // 3 text lines, the short line, the floor count, then 24 blocks of 4 lines: 5 + 96 = 101.
  ASSERT_EQ(edi.size(), 5u + 96u);
  EXPECT_EQ(edi[1], "Jo\xE3o da Silva Pereira");  // code page 1252
  for (int i = 0; i < 3; ++i) EXPECT_LE(edi[i].size(), 79u);
  EXPECT_LE(edi[3].size(), 9u);
  EXPECT_EQ(edi[4], "5");
  const char* pisos[] = {"TERREO", "PAV 1", "PAV 2", "COBERTURA", "FUNDACAO"};
  for (int b = 0; b < 24; ++b) {
    const std::size_t l = 5 + 4 * static_cast<std::size_t>(b);
    EXPECT_EQ(edi[l], b < 5 ? pisos[b] : "(null)") << "bloco " << b + 1;
    EXPECT_LE(edi[l].size(), 19u);
    double peDireito = std::stod(edi[l + 1]);
    EXPECT_EQ(peDireito > 0, b < 5) << "bloco " << b + 1;
    EXPECT_EQ(edi[l + 2], b == 2 ? "2" : b < 5 ? "1" : "0") << "bloco " << b + 1;
    EXPECT_EQ(edi[l + 3], "0");
  }
  EXPECT_EQ(edi[6], "2.88");

  // The lists, and the defaults that point into them.
  std::vector<std::string> reveste = nomes(le("obras/DEMO/vort_reveste.dbN"), 104);
  std::vector<std::string> aplica = nomes(le("obras/DEMO/vort_aplica.dbN"), 104);
  const std::string bytesUsos = le("obras/DEMO/vort_usolaje.dbN");
  std::vector<std::string> usos = nomes(bytesUsos, 104, 100);
  std::vector<std::string> paredes = nomes(le("obras/DEMO/Vort_Parede.dbN"), 116);
  // Record 0 may be empty; every record from 1 on must carry a name.
  for (const auto* lista : {&reveste, &aplica, &usos, &paredes}) {
    ASSERT_GE(lista->size(), 2u);
    for (std::size_t k = 1; k < lista->size(); ++k) EXPECT_FALSE((*lista)[k].empty()) << k;
  }
  EXPECT_EQ(paredes[2], "Tijolo cerâmico 9 cm");
  // The slab capture gives these usage numbers from a room's name.
  const std::pair<std::size_t, const char*> usoDoComodo[] = {
      {1, "Dormitório"}, {1, "sala"}, {2, "Cozinha"}, {2, "banheiro"}, {3, "área de serviço"},
      {4, "Lavanderia"}, {8, "Corredor"}, {18, "Biblioteca"}, {24, "cobertura"},
      {27, "Garagem"}, {29, "Terraço"}, {31, "Loja"}, {32, "Restaurante"}};
  for (auto [n, palavra] : usoDoComodo) {
    ASSERT_LT(n, usos.size());
    EXPECT_NE(usos[n].find(palavra), std::string::npos) << n << " " << usos[n];
  }
  // Each usage record ends with its live load (kN/m², float at byte 100); the editor's
  // list reader still finds only the name.
  ListaProjeto listaUsos;
  // The editor's reader must see the same number of records as the raw parse, maiorRegistro being
  // the last index, and the same names.
  ASSERT_TRUE(abreLista(listaUsos, raiz + "/obras/DEMO/vort_usolaje.dbN", kRegistroUsoLaje));
  EXPECT_EQ(listaUsos.maiorRegistro, static_cast<int>(usos.size()) - 1);
  for (std::size_t k = 0; k < usos.size(); ++k) {
    EXPECT_EQ(nomeRegistroUtf8(listaUsos, static_cast<int>(k)), usos[k]) << k;
    const float carga = platform::decodeFloat32(
        reinterpret_cast<const unsigned char*>(bytesUsos.data() + k * 104 + 100));
    // Record 0 is skipped because its load is not held to the 0.5 to 10 range.
    if (k > 0) {
      EXPECT_TRUE(carga >= 0.5f && carga <= 10.0f) << k << " " << carga;
    }
  }
  fechaLista(listaUsos);
  const std::pair<std::size_t, float> sobrecargas[] = {
      {1, 1.5f}, {2, 1.5f}, {4, 2.0f}, {24, 0.5f}, {27, 3.0f}};
  for (auto [n, carga] : sobrecargas) {
    const auto* registro = reinterpret_cast<const unsigned char*>(bytesUsos.data() + n * 104);
    EXPECT_EQ(platform::decodeFloat32(registro + 100), carga) << n;
  }

  // Each of the six defaults indexes the list beside it in listaDoPadrao, and must be at least 1
  // so it never points at record 0.
  std::vector<int> padroes = inteiros(le("obras/DEMO/PadUsoReboReves.par"));
  ASSERT_EQ(padroes.size(), 6u);
  const std::vector<std::string>* listaDoPadrao[] = {&reveste, &aplica, &aplica, &usos, &paredes, &paredes};
  for (int i = 0; i < 6; ++i) {
    EXPECT_GE(padroes[i], 1) << "padrão " << i + 1;
    EXPECT_LT(padroes[i], static_cast<int>(listaDoPadrao[i]->size())) << "padrão " << i + 1;
  }

  // ppi[20] = 20 and ppi[22] = 40 reappear below as the pillar width and height the editor starts
  // with. pvi[19] = 50 and pvi[27] = 14 reappear as the beam height and width.
  std::vector<int> ppi = inteiros(le("obras/DEMO/DEMO.PPI"));
  ASSERT_EQ(ppi.size(), 24u);
  EXPECT_EQ(ppi[20], 20);
  EXPECT_EQ(ppi[22], 40);
  std::vector<int> pvi = inteiros(le("obras/DEMO/DEMO.PVI"));
  ASSERT_EQ(pvi.size(), 31u);
  EXPECT_EQ(pvi[19], 50);
  EXPECT_EQ(pvi[27], 14);

  for (const char* pasta : {"obras/DEMO/projeto", "obras/DEMO/dxfs"}) {
    EXPECT_TRUE(fs::is_directory(raiz + "/" + pasta)) << pasta;
    EXPECT_TRUE(fs::is_empty(raiz + "/" + pasta)) << pasta;
  }
  std::string original;
  ASSERT_TRUE(platform::readFile(std::string(VORTANA_SUITE_DATA) + "/planta_exemplo.dxf", original));
  EXPECT_EQ(le("obras/DEMO/planta_exemplo.dxf"), original);

  // Nothing else: no temporary file left behind.
  int arquivos = 0;
  for (const auto& e : fs::recursive_directory_iterator(raiz)) arquivos += e.is_regular_file();
  // 4 exact files, the .edi, 4 lists, the defaults, PPI, PVI and the plan make 13.
  EXPECT_EQ(arquivos, 13);
}

// The first run on an empty root succeeds. After the active project is changed and a user file is
// added, a plain run must refuse with status 1 and touch nothing. --if-missing exits 0 silently.
// --force rewrites the tool's own files but keeps the user's floor file.
TEST(InstalacaoExemplo, SoRegravaInstalacaoExistenteComForce) {
  RaizTemporaria r;  // the default root: VORTANA_ROOT
  ASSERT_EQ(roda("").status, 0);
  r.escreve("tabelas/ObraAtiva.par", "OUTRA\r\n1\r\n1\r\n");
  r.escreve("obras/DEMO/projeto/piso1.plev10", "meu piso");

  Saida recusa = roda("");
  EXPECT_EQ(recusa.status, 1);
  EXPECT_NE(recusa.texto.find("Já existe uma instalação em " + r.caminho()), std::string::npos) << recusa.texto;
  EXPECT_NE(recusa.texto.find("--force"), std::string::npos);
  EXPECT_EQ(r.le("tabelas/ObraAtiva.par"), "OUTRA\r\n1\r\n1\r\n");

  Saida quieta = roda("--if-missing");
  EXPECT_EQ(quieta.status, 0);
  EXPECT_EQ(quieta.texto, "");
  EXPECT_EQ(r.le("tabelas/ObraAtiva.par"), "OUTRA\r\n1\r\n1\r\n");

  Saida forcada = roda("--force");
  EXPECT_EQ(forcada.status, 0) << forcada.texto;
  EXPECT_EQ(r.le("tabelas/ObraAtiva.par"), "DEMO\r\n1\r\n1\r\n");
  EXPECT_EQ(r.le("obras/DEMO/projeto/piso1.plev10"), "meu piso");
}

// Status 2 covers an unknown option, --force together with --if-missing, and two positional
// arguments. None of them may create anything under the root.
TEST(InstalacaoExemplo, FalhasDizemOQueHouveENaoDeixamMeiaInstalacao) {
  RaizTemporaria r;
  Saida opcao = roda("--forca");
  EXPECT_EQ(opcao.status, 2);
  EXPECT_NE(opcao.texto.find("uso: vortana_instalacao"), std::string::npos);
  EXPECT_EQ(roda("--force --if-missing").status, 2);
  EXPECT_EQ(roda("a b").status, 2);
  EXPECT_TRUE(fs::is_empty(r.caminho()));

  // A file named obras where the projects folder should be: the tables
  // folder made on the way is removed again and the file is kept.
  r.escreve("obras", "não é pasta");
  Saida s = roda("");
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.texto.find("Não foi possível criar a pasta " + r.caminho() + "/obras/DEMO"), std::string::npos)
      << s.texto;
  EXPECT_FALSE(fs::exists(r.caminho() + "/tabelas"));
  EXPECT_EQ(r.le("obras"), "não é pasta");
  // With --if-missing the same failure is still reported.
  EXPECT_EQ(roda("--if-missing").status, 1);
}

// The sample plan keeps the layout the editor's DXF reader expects.
TEST(InstalacaoExemplo, PlantaNoFormatoDoLeitor) {
  std::string dxf;
  ASSERT_TRUE(platform::readFile(std::string(VORTANA_SUITE_DATA) + "/planta_exemplo.dxf", dxf));
  std::vector<std::string> l = linhasCrLf(dxf);
  ASSERT_GE(l.size(), 2u);
  ASSERT_EQ(l.size() % 2, 0u);
  std::map<std::string, int> porLayer;  // "TYPE LAYER" -> count
  std::vector<std::string> escala;      // ESCALA entities, in order
  std::string tipo;
  // DXF alternates a right-aligned 3-character group code line with its value line. Code 0 starts
  // an entity and code 8 names its layer. VERTEX and SEQEND are left out so a polyline counts
  // once.
  for (std::size_t i = 0; i < l.size(); i += 2) {
    const std::string& g = l[i];
    ASSERT_EQ(g.size(), 3u) << "linha " << i + 1 << ": \"" << g << "\"";
    const std::string& v = l[i + 1];
    if (g == "  0") tipo = v;
    if (g == "  8" && tipo != "VERTEX" && tipo != "SEQEND") {
      ++porLayer[tipo + " " + v];
      if (v == "ESCALA") escala.push_back(tipo);
    }
  }
  EXPECT_EQ(l.back(), "EOF");
  EXPECT_EQ(l[l.size() - 2], "  0");
  for (const char* k : {"LINE PAREDE", "LINE PORTAS", "ARC PORTAS", "LINE JANELA", "POLYLINE PILAR",
                        "CIRCLE PILAR", "TEXT LAJES", "LINE ESCALA", "TEXT ESCALA"})
    EXPECT_GT(porLayer[k], 0) << k;
  EXPECT_EQ(porLayer.count("LINE JANELAS"), 0u);  // would be taken for the slabs layer
  // The ESCALA layer must hold exactly a LINE followed by a TEXT, in that order.
  EXPECT_EQ(escala, (std::vector<std::string>{"LINE", "TEXT"}));

  // The scale line measures 500 drawing units and its text reads 5,00 (m).
  std::size_t p = dxf.find("LINE\r\n  8\r\nESCALA\r\n");
  ASSERT_NE(p, std::string::npos);
  double x1, y1, z1, x2, y2;
  // Codes 10, 20 and 30 are the start x, y and z; codes 11 and 21 are the end x and y. All five
  // must parse.
  ASSERT_EQ(std::sscanf(dxf.c_str() + p, "LINE\r\n  8\r\nESCALA\r\n 10\r\n%lf\r\n 20\r\n%lf\r\n 30\r\n%lf\r\n"
                        " 11\r\n%lf\r\n 21\r\n%lf", &x1, &y1, &z1, &x2, &y2), 5);
  EXPECT_DOUBLE_EQ(std::hypot(x2 - x1, y2 - y1), 500.0);
  EXPECT_NE(dxf.find("TEXT\r\n  8\r\nESCALA\r\n"), std::string::npos);
  // Group code 1 carries the text's value, here with a decimal comma.
  EXPECT_NE(dxf.find("\r\n  1\r\n5,00\r\n"), std::string::npos);
}

}  // namespace

// The editor's start-up reads the sample installation as it is: no message,
// every field from the project's own files.
TEST(InstalacaoExemplo, InicioDoEditorLeTudoSemAvisos) {
  RaizTemporaria r;
  ASSERT_EQ(roda(aspas(r.caminho()) + " --force").status, 0);
  PortaGravadora porta;
  auto obra = std::make_unique<ObraAtiva>();
  EstadoInicio estado;
  iniciaEditor(porta, *obra, estado);
  // gtest evaluates the streamed message only when the expectation fails, so index 0 is read only
  // when there is at least one line.
  EXPECT_TRUE(porta.linhas("message").empty()) << porta.linhas("message")[0];
  EXPECT_STREQ(obra->codigoObra, "DEMO");
  EXPECT_EQ(obra->nPisos, 5);
  // Floors are indexed from 1 here: the .edi's fifth block, FUNDACAO, is pisos[5].
  EXPECT_STREQ(obra->pisos[5].nomePiso, "FUNDACAO");
  // 288 is the 2.88 m floor height from the .edi, in centimetres.
  EXPECT_EQ(estado.alturaParede, 288);
  EXPECT_EQ(estado.campos.larguraPilar, "20");
  EXPECT_EQ(estado.campos.alturaPilar, "40");
  EXPECT_EQ(estado.campos.alturaViga, "50");
  EXPECT_EQ(estado.campos.larguraViga, "14");
  // PortaJanela.par holds 1.200000; the field shows it with two decimals and a comma.
  EXPECT_EQ(estado.campos.alturaJanelas, "1,20");
  EXPECT_FALSE(estado.campos.usoLaje.empty());
  EXPECT_FALSE(estado.campos.paredeViga.empty());
  fechaListas(estado.listas);
}
