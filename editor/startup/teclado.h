#pragma once
// The on-screen numeric keypad (Panel11): which field it types into
// (tecladoAlvo) and what its buttons do to the texts. The window reads the
// texts from its fields, calls these, and writes the results back.
#include <span>
#include <string>
#include <string_view>

struct EstadoComandos;

// Values of tecladoAlvo.
constexpr int kAlvoNenhum = 0;
constexpr int kAlvoBwPilar = 1;
constexpr int kAlvoHPilar = 2;
constexpr int kAlvoDiametroPilar = 3;
constexpr int kAlvoX1LinhaAux = 4;
constexpr int kAlvoY1LinhaAux = 5;
constexpr int kAlvoRebaixoViga = 6;
constexpr int kAlvoBwViga = 7;
constexpr int kAlvoHViga = 8;
constexpr int kAlvoBwAbaViga = 9;
constexpr int kAlvoHAbaViga = 10;
constexpr int kAlvoRebaixoLaje = 11;
constexpr int kAlvoAlturaLaje = 12;
constexpr int kAlvoCargaLaje = 13;
constexpr int kAlvoBwLajeEquivalente = 14;
constexpr int kAlvoHLajeEquivalente = 15;
constexpr int kAlvoApelidoLaje = 16;
constexpr int kAlvoApelidoPilar = 17;
constexpr int kAlvoApelidoViga = 18;
constexpr int kAlvoDeltaMovPilar = 19;
constexpr int kAlvoAlturaParede = 20;
constexpr int kAlvoAlturaJanelas = 21;
constexpr int kAlvoAlturaPortas = 22;
constexpr int kAlvoNervura1 = 23;  // the mixed-slab sizes: first, second, fifth, third, fourth
constexpr int kAlvoNervura2 = 24;
constexpr int kAlvoNervura5 = 25;
constexpr int kAlvoNervura3 = 26;
constexpr int kAlvoNervura4 = 27;
constexpr int kAlvoCargaPilar = 28;
constexpr int kAlvoCargaViga = 29;
constexpr int kAlvoX2LinhaAux = 30;
constexpr int kAlvoY2LinhaAux = 31;
constexpr int kAlvosTeclado = 31;

// One keypad target: its field and the panel the keypad opens beside
// (objectNames; the door and window panel has none), and whether the ","
// button may type into it.
struct AlvoTeclado {
  int valor;
  std::string_view campo;
  std::string_view painel;
  bool aceitaVirgula;
};

// The 31 targets, in value order (entry i has valor i + 1).
std::span<const AlvoTeclado> alvosTeclado();
// The target of a value; nullptr outside 1..31.
const AlvoTeclado* alvoTeclado(int valor);
// The target whose field has this objectName; 0 when none.
int alvoDoCampo(std::string_view campo);

// The field `alvo` took the focus inside a panel at (x, y), `largura` wide:
// tecladoAlvo is set and the keypad goes to the panel's right edge. The
// auxiliary-line panel is shown too when its "X1 (m)" field is the one.
// An unknown target changes nothing and shows nothing.
struct LugarTeclado {
  bool mostra = false;
  int x = 0, y = 0;
  bool mostraPainelLinhaAux = false;
};
LugarTeclado focaAlvo(EstadoComandos& estado, int alvo, int xPainel, int yPainel, int largura);
// The switch: hides the keypad, no target.
void fechaTeclado(EstadoComandos& estado);

// The button texts themselves.
std::string digitoTeclado(std::string texto, char digito);  // appends a digit '0'..'9'
std::string virgulaTeclado(std::string texto);              // appends "," when none yet
std::string limpaTeclado();                                 // "C"

// The texts a keypad button acts on: the target's field and the scaling
// length (Edit15), which every button also reaches while modoEscala is on.
struct TextosTeclado {
  std::string alvo;
  std::string escala;
};
// One button: '0'..'9', ',' or 'C'; anything else changes nothing. The
// target text changes only when there is a target.
TextosTeclado teclaTeclado(const EstadoComandos& estado, char tecla, TextosTeclado textos);
