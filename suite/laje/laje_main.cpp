// VortanaV10laje <piso> cad
// The slab calculation of a floor of the active project: the edge reactions
// of every slab, written to the floor's RLLA file for the editor.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

#include "suite/laje/calculo_laje.h"

namespace {

// Printed to standard output for a help request, and to standard error with exit code 2 for a bad
// command line.
constexpr const char* kAjuda =
    "uso: VortanaV10laje PISO cad\n"
    "  Calcula as reações de apoio das lajes do piso PISO da obra ativa\n"
    "  (tabelas\\ObraAtiva.par) pelo método das áreas: para cada laje do arquivo\n"
    "  <obra>LA.<piso>, o retângulo dos seus quatro cantos (<obra>Pt.<piso>), as\n"
    "  condições dos bordos (apoio, engaste, livre) e as cargas: peso próprio\n"
    "  (25 kN/m³), contrapiso (21 kN/m³), revestimento (19 kN/m³), carga adicional\n"
    "  e a sobrecarga do uso da laje (vort_usolaje.dbN).\n"
    "  Grava <obra>RLLA.<piso>, doze linhas por laje, na ordem do arquivo de lajes:\n"
    "    1-4   R1..R4: reação total nos bordos ao longo de +x, +y, -x e -y (kgf/m)\n"
    "    5-8   P1..P4: a parte da sobrecarga nessas reações (kgf/m)\n"
    "    9     carga total da laje (kgf/m²)\n"
    "    10    sobrecarga da laje (kgf/m²)\n"
    "    11    lx, vão ao longo de x (m)\n"
    "    12    ly, vão ao longo de y (m)\n"
    "  Saída 0: reações gravadas; 1: dados com erro (mensagem no erro padrão,\n"
    "  nenhum arquivo de reações fica no lugar); 2: linha de comando inválida.\n";

bool lePiso(std::string_view s, int& piso) {
  // The whole argument must be a decimal integer of at least 1, so "3x", "0" and values too large
  // for int are all rejected.
  auto [fim, ec] = std::from_chars(s.data(), s.data() + s.size(), piso);
  return ec == std::errc() && fim == s.data() + s.size() && piso >= 1;
}

bool ehCad(std::string_view s) {
  // Accepts the word cad in any mix of case, such as "Cad".
  return s.size() == 3 && std::strchr("cC", s[0]) && std::strchr("aA", s[1]) && std::strchr("dD", s[2]);
}

}  // namespace

int main(int argc, char** argv) {
  // Help is recognised only as the sole argument; "3 --help" fails the checks below and exits with
  // 2.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << kAjuda;
    return 0;
  }
  int piso = 0;
  // The floor is required and the cad word is optional; more than two arguments also fail.
  if (argc < 2 || argc > 3 || !lePiso(argv[1], piso) || (argc == 3 && !ehCad(argv[2]))) {
    std::cerr << kAjuda;
    return 2;
  }
  laje::ResultadoCalculo r = laje::calculaPiso(piso);
  // Exit 1 for a data error, reporting the message from calculaPiso.
  if (!r.ok) {
    std::cerr << "VortanaV10laje: " << r.mensagem << "\n";
    return 1;
  }
  std::cout << "VortanaV10laje: reações de " << r.lajes << (r.lajes == 1 ? " laje" : " lajes")
            << " gravadas em " << r.caminhoRlla << "\n";
  return 0;
}
