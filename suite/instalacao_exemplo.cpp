// Contents of the sample installation: a table of what to write and small
// functions that turn each entry into the bytes of its file.
#include "suite/instalacao_exemplo.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/binary_file.h"
#include "platform/text_file.h"
#include "suite/laje/registro_uso.h"

namespace instalacao {

namespace {

constexpr const char* kTabelas = "c:\\vortana.v10\\tabelas\\";
constexpr const char* kObra = "c:\\vortana.v10\\obras\\DEMO\\";
constexpr const char* kCodigo = "DEMO";

// ---- shared tables

// Background, the eight role colours (palette indexes), the real kept by the
// editor, the label mode (1 number).
constexpr int kCores[] = {1, 13, 7, 12, 1, 3, 6, 2, 5};
constexpr double kValorGuardadoCores = 0.0;
constexpr int kModoRotulo = 1;

// Window height and width (pixels), screen ratio, step and zoom divisors.
constexpr int kAlturaJanela = 800, kLarguraJanela = 1280;
constexpr double kRazaoTela = 1.6, kPasso = 10.0, kDivisorZoom = 8.0;

// ---- the project

constexpr const char* kLinhasObra[] = {
    "Residência Unifamiliar - Projeto de Exemplo",
    "João da Silva Pereira",  // owner, printed by the segment report
    "Rua das Acácias, 120 - Centro",
    "V10",
};

struct Piso {
  const char* nome;
  double peDireito;  // m
  int repeticoes;
};
// The foundation is always the last floor of the project.
constexpr Piso kPisos[] = {
    {"TERREO", 2.88, 1}, {"PAV 1", 2.88, 1}, {"PAV 2", 2.88, 2},
    {"COBERTURA", 2.60, 1}, {"FUNDACAO", 1.50, 1},
};
constexpr int kBlocosPiso = 24;

// The project's lists. Record 0 is not browsed by the editor.
constexpr const char* kRevestimentos[] = {
    "(reservado)", "Sem revestimento", "Cerâmica", "Porcelanato", "Piso laminado",
    "Taco de madeira", "Granito", "Cimentado", "Carpete",
};
constexpr const char* kAplicacoes[] = {
    "(reservado)", "Sem reboco", "Reboco comum 1,5 cm", "Reboco e gesso",
    "Gesso liso", "Forro de gesso", "Chapisco e emboço",
};
// Record numbers are the usage numbers that the slab capture gives from a
// room's name: 1 bedrooms, living rooms; 2 kitchens, bathrooms; 3 pantry and
// service area; 4 laundry; 8 corridor and hall; 18 library; 24 ceiling and
// roof; 27 garage; 29 terrace; 31 shop; 32 restaurant. Each record holds the
// usage's name and, in its last four bytes, its live load in kN/m² (layout
// in suite/laje/registro_uso.h), which the slab calculation adds to the
// slab's own loads.
struct Uso {
  const char* nome;
  double sobrecarga;  // kN/m²
};
constexpr Uso kUsos[] = {
    {"(reservado)", 0.0},                 // 0
    {"Dormitório, sala e copa", 1.5},     // 1
    {"Cozinha e banheiro", 1.5},          // 2
    {"Despensa e área de serviço", 2.0},  // 3
    {"Lavanderia", 2.0},                  // 4
    {"Escritório", 2.0},
    {"Sala de reuniões", 3.0},
    {"Escada", 2.5},
    {"Corredor e hall", 3.0},             // 8
    {"Sala de aula", 3.0},
    {"Auditório", 4.0},                   // 10
    {"Academia de ginástica", 5.0},
    {"Arquivo", 5.0},
    {"Casa de máquinas", 7.5},
    {"Depósito", 5.0},
    {"Salão de festas", 5.0},             // 15
    {"Consultório", 2.0},
    {"Laboratório", 3.0},
    {"Biblioteca", 2.5},                  // 18
    {"Enfermaria", 2.0},
    {"Vestiário", 2.0},                   // 20
    {"Sacada", 2.0},
    {"Rampa", 3.0},
    {"Cinema e teatro", 4.0},
    {"Forro e cobertura", 0.5},           // 24
    {"Casa de bombas", 7.5},
    {"Caixa d'água", 10.0},
    {"Garagem e estacionamento", 3.0},    // 27
    {"Escada de uso público", 3.0},
    {"Terraço", 2.0},                     // 29
    {"Área de lazer", 3.0},               // 30
    {"Loja", 4.0},                        // 31
    {"Restaurante", 3.0},                 // 32
};
constexpr const char* kParedes[] = {
    "(reservado)", "Sem parede", "Tijolo cerâmico 9 cm", "Tijolo cerâmico 14 cm",
    "Tijolo cerâmico 19 cm", "Bloco de concreto 9 cm", "Bloco de concreto 14 cm",
    "Bloco de concreto 19 cm", "Bloco de concreto celular 10 cm",
};
constexpr std::size_t kRegistroLista = 104, kRegistroParede = 116;

// Default records: finish, application for beams, application for slabs,
// slab usage, wall for beams, wall for ribbed slabs.
constexpr int kPadroes[] = {2, 2, 4, 1, 2, 2};

constexpr double kAlturaJanelaPadrao = 1.20, kAlturaPortaPadrao = 2.10;  // m

// Pillar parameters: value 21 width, 23 depth (cm). Beam parameters: value 20
// depth, 28 width (cm). The other values belong to the calculation programs.
constexpr int kValoresPilar = 24, kLarguraPilar = 20, kProfundidadePilar = 40;
constexpr int kValoresViga = 31, kAlturaViga = 50, kLarguraViga = 14;

// ---- bytes of each file

std::string corPar() {
  platform::TextWriter w;
  for (int c : kCores) w.integer(c);
  w.fixed(kValorGuardadoCores, 0, 6);
  w.integer(kModoRotulo);
  return w.bytes();
}

std::string resotelaPar() {
  platform::TextWriter w;
  w.integer(kAlturaJanela);
  w.integer(kLarguraJanela);
  for (double v : {kRazaoTela, kPasso, kDivisorZoom}) w.fixed(v, 10, 5);
  return w.bytes();
}

std::string obraAtivaPar() {
  platform::TextWriter w;
  w.text(kCodigo);
  w.integer(1);
  w.integer(1);
  return w.bytes();
}

std::string edi() {
  platform::TextWriter w;
  for (const char* l : kLinhasObra) w.text(platform::utf8ToCp1252(l));
  w.integer(static_cast<int>(std::size(kPisos)));
  for (int i = 0; i < kBlocosPiso; ++i) {
    Piso p = i < static_cast<int>(std::size(kPisos)) ? kPisos[i] : Piso{"(null)", 0.0, 0};
    w.text(p.nome);
    w.fixed(p.peDireito, 0, 2);
    w.integer(p.repeticoes);
    w.integer(0);
  }
  return w.bytes();
}

// Fixed-size records, each a NUL-terminated name followed by zeros.
std::string lista(std::span<const char* const> nomes, std::size_t tamanho) {
  std::string b(nomes.size() * tamanho, '\0');
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    std::string nome = platform::utf8ToCp1252(nomes[i]);
    b.replace(i * tamanho, std::min(nome.size(), tamanho - 1), nome, 0, tamanho - 1);
  }
  return b;
}

// The usage list: name records with the live load at the end of each.
std::string listaUsos() {
  std::string b(std::size(kUsos) * laje::kRegistroUso, '\0');
  for (std::size_t i = 0; i < std::size(kUsos); ++i) {
    const std::size_t inicio = i * laje::kRegistroUso;
    std::string nome = platform::utf8ToCp1252(kUsos[i].nome).substr(0, laje::kMaxNomeUso);
    b.replace(inicio, nome.size(), nome);
    platform::encodeFloat32(static_cast<float>(kUsos[i].sobrecarga),
                            reinterpret_cast<unsigned char*>(&b[inicio + laje::kPosicaoSobrecarga]));
  }
  return b;
}

std::string padroes() {
  platform::TextWriter w;
  for (int v : kPadroes) w.integer(v);
  return w.bytes();
}

std::string portaJanela() {
  platform::TextWriter w;
  w.fixed(kAlturaJanelaPadrao, 0, 6);
  w.fixed(kAlturaPortaPadrao, 0, 6);
  return w.bytes();
}

// count values one a line, all 0 except the given (position, value) pairs.
std::string parametros(int count, std::initializer_list<std::pair<int, int>> valores) {
  platform::TextWriter w;
  for (int i = 1; i <= count; ++i) {
    int v = 0;
    for (auto [pos, val] : valores)
      if (pos == i) v = val;
    w.integer(v);
  }
  return w.bytes();
}

std::string naObra(const char* nome) { return std::string(kObra) + nome; }

std::string decimal(double v) {  // as the windows show it: "2,88"
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  std::string s = b;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

const char* const kCaminhoPlanta = "c:\\vortana.v10\\obras\\DEMO\\planta_exemplo.dxf";

std::vector<std::string> pastas() {
  return {std::string(kTabelas), naObra("projeto"), naObra("dxfs")};
}

std::vector<Arquivo> arquivos(const std::string& plantaDxf) {
  return {
      {std::string(kTabelas) + "cor.par", corPar()},
      {std::string(kTabelas) + "resotela.par", resotelaPar()},
      {naObra("DEMO.edi"), edi()},
      {naObra("PadUsoReboReves.par"), padroes()},
      {naObra("vort_aplica.dbN"), lista(kAplicacoes, kRegistroLista)},
      {naObra("vort_reveste.dbN"), lista(kRevestimentos, kRegistroLista)},
      {naObra("vort_usolaje.dbN"), listaUsos()},
      {naObra("Vort_Parede.dbN"), lista(kParedes, kRegistroParede)},
      {naObra("PortaJanela.par"), portaJanela()},
      {naObra("DEMO.PPI"), parametros(kValoresPilar, {{21, kLarguraPilar}, {23, kProfundidadePilar}})},
      {naObra("DEMO.PVI"), parametros(kValoresViga, {{20, kAlturaViga}, {28, kLarguraViga}})},
      {kCaminhoPlanta, plantaDxf},
      // Last, so that the active project names a project that is complete.
      {std::string(kTabelas) + "ObraAtiva.par", obraAtivaPar()},
  };
}

std::vector<std::string> resumo(std::string (*mapeia)(std::string_view)) {
  std::string pisos;
  for (const Piso& p : kPisos) {
    if (!pisos.empty()) pisos += ", ";
    pisos += std::string(p.nome) + " (" + decimal(p.peDireito) + " m";
    if (p.repeticoes > 1) pisos += ", " + std::to_string(p.repeticoes) + " repetições";
    pisos += ")";
  }
  auto registros = [](std::size_t n) { return std::to_string(n) + " registros"; };
  return {
      "Instalação de exemplo criada em " + mapeia("c:\\vortana.v10"),
      "  tabelas:  cor.par, resotela.par, ObraAtiva.par (obra ativa " + std::string(kCodigo) + ")",
      "  obra DEMO em " + mapeia(kObra),
      "    DEMO.edi, " + std::to_string(std::size(kPisos)) + " pisos: " + pisos,
      "    listas: vort_aplica.dbN (" + registros(std::size(kAplicacoes)) + "), vort_reveste.dbN (" +
          registros(std::size(kRevestimentos)) + "), vort_usolaje.dbN (" + registros(std::size(kUsos)) +
          ", com a sobrecarga de cada uso), Vort_Parede.dbN (" + registros(std::size(kParedes)) + ")",
      "    PadUsoReboReves.par, PortaJanela.par (janelas " + decimal(kAlturaJanelaPadrao) + " m, portas " +
          decimal(kAlturaPortaPadrao) + " m), DEMO.PPI (pilar " + std::to_string(kLarguraPilar) + " x " +
          std::to_string(kProfundidadePilar) + " cm), DEMO.PVI (viga " + std::to_string(kLarguraViga) +
          " x " + std::to_string(kAlturaViga) + " cm)",
      "    pastas projeto e dxfs, para os arquivos dos pisos",
      "  planta de exemplo: " + mapeia(kCaminhoPlanta),
  };
}

}  // namespace instalacao
