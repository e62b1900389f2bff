#pragma once
// What the calibration panel and the colour panel change: the screen ratio
// and the view steps kept in resotela.par, the role colours kept in cor.par,
// and the check of a main window size read from resotela.par.
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/porta.h"
#include "editor/view/vista.h"

// A typed decimal with a comma ("0,001"; a point is taken as well). False
// when the text is not a whole finite number.
bool leDecimal(std::string_view texto, double& valor);

// A value in its shortest decimal form with a comma: 1.6 -> "1,6".
std::string textoCurto(double valor);

inline constexpr std::string_view kTextoPassoAjusteInvalido =
    " Passo de Ajuste inválido: digite um número, por exemplo 0,001";
inline constexpr std::string_view kTextoRazaoInvalida =
    " A razão da tela precisa ficar maior que zero: use um Passo de Ajuste menor";

// Image95 (aumenta) and Image96: razaoTela moves by the adjusting step typed
// in Edit63, the initial view becomes 10000 x razaoTela wide and 10000 high
// and is shown. Image95 also sets passo 16 and divisorZoom 8 (the screen
// settings and the floor header's). A step that is not a number, or a ratio
// that would reach zero or less, shows a message and changes nothing; false
// then.
bool ajustaRazaoTela(Porta& porta, ConfiguracaoTela& tela, CabecalhoPiso& cabecalho, Vista& vista,
                     std::string_view passoAjuste, bool aumenta);

// Button125 "Ok": the main window's current size; passo = H x 16 / 1024 and
// divisorZoom = H x 8 / 1024 in whole numbers (also into the floor header);
// resotela.par written. False when the file could not be written (reported).
bool confirmaCalibracao(Porta& porta, ConfiguracaoTela& tela, CabecalhoPiso& cabecalho, int altura,
                        int largura);

// The prompt line when the calibration is offered at start-up.
inline constexpr std::string_view kPromptCalibracao =
    " Calibre a tela: ajuste a razão até os quadrados ficarem quadrados e clique Ok.";

// The smallest main window that holds the tool strips and panels.
inline constexpr int kAlturaMinimaJanela = 640;
inline constexpr int kLarguraMinimaJanela = 800;

// A main window size from resotela.par below that minimum, or larger than
// the screen's available size (larguraDisponivel x alturaDisponivel, pixels;
// 0 when the window system does not tell), is replaced by the default size,
// itself kept within the available size but never below the minimum, with a
// message; true when it was replaced. A window of the file's size could
// otherwise ask for gigabytes of drawing surface.
bool corrigeTamanhoJanela(Porta& porta, ConfiguracaoTela& tela, int larguraDisponivel,
                          int alturaDisponivel);

// The colour panel's "+" and "-": a palette index steps by one, 15 wraps to 0
// and 0 to 15; the background setting ("Fundo Tela") cycles 0 <-> 1.
int passoCor(int indice, int delta);
int alternaFundo(int fundoBranco);
