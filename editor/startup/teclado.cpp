/*
 * Holds the keypad's fixed table of 31 targets and the plain functions the window calls when a
 * field takes the focus or a keypad button is pressed. The table is listed in value order, so
 * alvoTeclado indexes it directly while alvoDoCampo searches it by field name. focaAlvo writes the
 * target into EstadoComandos.tecladoAlvo and fechaTeclado clears it. teclaTeclado reads that
 * target and modoEscala to decide which of the two texts each button edits, and returns the
 * changed copies for the window to write back.
 */
#include "editor/startup/teclado.h"

#include <utility>

#include "editor/startup/comandos.h"

namespace {

// Panels of the targets.
constexpr std::string_view kPainelPilar = "Panel4";
constexpr std::string_view kPainelLinhaAux = "Panel9";
constexpr std::string_view kPainelViga = "Panel12";
constexpr std::string_view kPainelLaje = "Panel14";
constexpr std::string_view kPainelAlteraPilar = "Panel10";
constexpr std::string_view kPainelPortaJanela = "";  // the door and window panel has no name
constexpr std::string_view kPainelLajeMista = "Panel20";

// The window heights: the window field is listed first everywhere, so it is
// taken as Edit37. The mixed-slab fields in the panel's order are Edit40,
// Edit41, Edit42, Edit44, Edit43 (the order of the slab's nervura values).
constexpr AlvoTeclado kAlvos[kAlvosTeclado] = {
    {kAlvoBwPilar, "Edit6", kPainelPilar, false},
    {kAlvoHPilar, "Edit7", kPainelPilar, false},
    {kAlvoDiametroPilar, "Edit17", kPainelPilar, false},
    {kAlvoX1LinhaAux, "Edit16", kPainelLinhaAux, true},
    {kAlvoY1LinhaAux, "Edit18", kPainelLinhaAux, true},
    {kAlvoRebaixoViga, "Edit25", kPainelViga, false},
    {kAlvoBwViga, "Edit20", kPainelViga, false},
    {kAlvoHViga, "Edit21", kPainelViga, false},
    {kAlvoBwAbaViga, "Edit22", kPainelViga, false},
    {kAlvoHAbaViga, "Edit23", kPainelViga, false},
    {kAlvoRebaixoLaje, "rebaixotxt", kPainelLaje, false},
    {kAlvoAlturaLaje, "alturalajetxt", kPainelLaje, false},
    {kAlvoCargaLaje, "cargaadilajetxt", kPainelLaje, false},
    {kAlvoBwLajeEquivalente, "bwequitxt", kPainelLaje, false},
    {kAlvoHLajeEquivalente, "hequitxt", kPainelLaje, false},
    {kAlvoApelidoLaje, "apelidolaje", kPainelLaje, false},
    {kAlvoApelidoPilar, "apelidopilar", kPainelAlteraPilar, false},
    {kAlvoApelidoViga, "apelidoviga", kPainelViga, false},
    {kAlvoDeltaMovPilar, "Edit19", kPainelAlteraPilar, true},
    {kAlvoAlturaParede, "Edit28", kPainelViga, false},
    {kAlvoAlturaJanelas, "Edit37", kPainelPortaJanela, true},
    {kAlvoAlturaPortas, "Edit38", kPainelPortaJanela, true},
    {kAlvoNervura1, "Edit40", kPainelLajeMista, false},
    {kAlvoNervura2, "Edit41", kPainelLajeMista, false},
    {kAlvoNervura5, "Edit43", kPainelLajeMista, false},
    {kAlvoNervura3, "Edit42", kPainelLajeMista, false},
    {kAlvoNervura4, "Edit44", kPainelLajeMista, false},
    {kAlvoCargaPilar, "Edit67", kPainelAlteraPilar, false},
    {kAlvoCargaViga, "Edit52", kPainelViga, false},
    {kAlvoX2LinhaAux, "Edit68", kPainelLinhaAux, true},
    {kAlvoY2LinhaAux, "Edit69", kPainelLinhaAux, true},
};

// Any comma already in the text counts, so a second press of "," adds nothing: "1,2" stays "1,2".
bool temVirgula(const std::string& texto) { return texto.find(',') != std::string::npos; }

}  // namespace

std::span<const AlvoTeclado> alvosTeclado() { return kAlvos; }

const AlvoTeclado* alvoTeclado(int valor) {
  // Values start at 1 and the array at 0: value 5 (Y1 of the auxiliary line) is entry 4. This
  // holds only while the table's entries stay in value order, including the nervura entries
  // 23..27.
  if (valor < 1 || valor > kAlvosTeclado) return nullptr;
  return &kAlvos[valor - 1];
}

int alvoDoCampo(std::string_view campo) {
  // Each field name appears once in the table, so the match is unique. Panel names are not
  // compared.
  for (const AlvoTeclado& a : kAlvos)
    if (a.campo == campo) return a.valor;
  return kAlvoNenhum;
}

LugarTeclado focaAlvo(EstadoComandos& estado, int alvo, int xPainel, int yPainel, int largura) {
  if (alvoTeclado(alvo) == nullptr) return {};
  // The target is stored before the place is returned. The keypad goes to the panel's right edge
  // at the panel's y: a panel at x 400 and 250 wide puts it at x 650. Only X1 asks for the
  // auxiliary-line panel, not Y1, X2 or Y2.
  estado.tecladoAlvo = alvo;
  return {true, xPainel + largura, yPainel, alvo == kAlvoX1LinhaAux};
}

void fechaTeclado(EstadoComandos& estado) { estado.tecladoAlvo = kAlvoNenhum; }

std::string digitoTeclado(std::string texto, char digito) {
  // Any other character returns the text unchanged.
  if (digito >= '0' && digito <= '9') texto += digito;
  return texto;
}

std::string virgulaTeclado(std::string texto) {
  if (!temVirgula(texto)) texto += ',';
  return texto;
}

std::string limpaTeclado() { return {}; }

TextosTeclado teclaTeclado(const EstadoComandos& estado, char tecla, TextosTeclado textos) {
  const AlvoTeclado* alvo = alvoTeclado(estado.tecladoAlvo);
  // Any nonzero modoEscala counts as on. The scaling text then gets the key even when there is no
  // target.
  const bool escala = estado.modoEscala != 0;
  if (tecla >= '0' && tecla <= '9') {
    if (alvo) textos.alvo = digitoTeclado(std::move(textos.alvo), tecla);
    if (escala) textos.escala = digitoTeclado(std::move(textos.escala), tecla);
  } else if (tecla == ',') {
    // The comma reaches the target only when the target accepts it: the auxiliary-line
    // coordinates, the pillar move and the door and window heights. The scaling text always takes
    // it.
    if (alvo && alvo->aceitaVirgula) textos.alvo = virgulaTeclado(std::move(textos.alvo));
    if (escala) textos.escala = virgulaTeclado(std::move(textos.escala));
  } else if (tecla == 'C') {
    // Only an uppercase 'C' clears; a 'c' falls through and changes nothing.
    if (alvo) textos.alvo = limpaTeclado();
    if (escala) textos.escala = limpaTeclado();
  }
  return textos;
}
