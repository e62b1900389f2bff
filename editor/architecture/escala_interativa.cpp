/*
 * Runs the interactive scale command: iniciaEscala sets modoEscala unless the floor already has
 * pillars, and pressaoEscala stores picked point indexes in EstadoEscala. Once a second point is
 * held, pressaoEscala also returns where Panel8 and the keypad go. escolheOutroSegmento clears
 * both points for a new pick, and escalonaDoPainel passes the two indexes and the typed length to
 * escalonaArquitetura, then refits the view. Every call reports its effect on the window through
 * RespostaEscala. FiltroDecimal and usaFiltroDecimal decide which keys the metre fields accept.
 */
#include "editor/architecture/escala_interativa.h"

#include <algorithm>

#include "editor/architecture/escala.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/vista.h"
#include "platform/numbers.h"

namespace {

// Both optionals are set to false so the window hides Panel8 and Panel11; leaving them unset would
// keep them as they were.
void ocultaPainel(RespostaEscala& r) {
  r.painel = false;
  r.teclado = false;
}

// Panel8 beside the press, drawn back inside the surface when it would pass
// its right or bottom edge.
Lugar lugarPainelEscala(const Clique& c, int larguraTela, int alturaTela) {
  const int px = platform::toIntOr(c.px, 0), py = platform::toIntOr(c.py, 0);
  Lugar l{px + kAfastamentoPainelEscala, py + kAfastamentoPainelEscala};
  // Example: on a surface 800 wide, a press at px 700 gives l.x 715, and 715+193 passes 800, so
  // the panel goes to 700-208 = 492 and ends at 685, left of the press.
  if (larguraTela < l.x + kLarguraPainelEscala) l.x = px - kRecuoXPainelEscala;
  if (alturaTela < l.y + kAlturaPainelEscala) l.y = py - kRecuoYPainelEscala;
  return l;
}

}  // namespace

RespostaEscala iniciaEscala(ContextoEscala& ctx) {
  RespostaEscala r;
  EstadoComandos& c = ctx.comandos;
  // The pillar modes are cleared before the pillar check, so they stay off even when the command
  // is refused.
  c.modoIncluiPilar = c.modoRetiraPilar = c.modoAlteraPilar = 0;
  terminaNavegacao(ctx.nav);
  r.cursorPadrao = true;
  // On refusal modoEscala and the held scale points are left as they were.
  if (ctx.piso.pilares.n > 0) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoJaHaPilaresEscala);
    return r;
  }
  c.modoEscala = 1;
  r.prompt = std::string(kPromptPrimeiroPontoEscala);
  ctx.escala = {};
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  return r;
}

bool pressaoEscala(ContextoEscala& ctx, const Clique& clique, RespostaEscala& r) {
  const int indice = escolhePontoMarcado(ctx.piso.pontos, clique.x, clique.y, ctx.tela, ctx.vista,
                                         corPaleta(ctx.cores.corDxf), ctx.porta);
  // Index 0 means no point was picked: the press is not taken and EstadoEscala is untouched.
  if (indice == 0) return false;
  // Once ponto1 is held, every later press overwrites ponto2, and the panel is placed again beside
  // that press.
  if (ctx.escala.ponto1 == 0) {
    ctx.escala.ponto1 = indice;
    r.prompt = std::string(kPromptSegundoPontoEscala);
  } else {
    ctx.escala.ponto2 = indice;
  }
  // Tested after the assignment so the panel opens on the same press that sets the second point.
  if (ctx.escala.ponto2 != 0) {
    const Lugar l = lugarPainelEscala(clique, ctx.larguraTela, ctx.alturaTela);
    r.lugarPainel = l;
    r.painel = true;
    r.focoMedida = true;
    // The keypad shares the panel's top edge, 185 pixels right of its left edge.
    r.lugarTeclado = Lugar{l.x + kDistanciaTecladoEscala, l.y};
    r.teclado = true;
  }
  return true;
}

RespostaEscala escolheOutroSegmento(ContextoEscala& ctx) {
  RespostaEscala r;
  ctx.comandos.modoEscala = 1;
  ctx.escala = {};
  r.prompt = std::string(kPromptPrimeiroPontoEscala);
  ocultaPainel(r);
  return r;
}

bool escalonaDoPainel(ContextoEscala& ctx, std::string_view medida, RespostaEscala& r) {
  // On any result but escalonado, r, the points, the mode and the view are left unchanged.
  if (escalonaArquitetura(ctx.piso, ctx.porta, ctx.escala.ponto1, ctx.escala.ponto2, medida) !=
      ResultadoEscala::escalonado)
    return false;
  ctx.escala = {};
  ctx.linhasAux.pontosOrdenados = 1;
  // The view is sized to the surface first, then fitted to the rescaled header, because the
  // floor's coordinates changed.
  DefineTela(ctx.vista, ctx.larguraTela, ctx.alturaTela);
  VistaInicial(ctx.vista, ctx.piso.cabecalho, ctx.razaoTela);
  r.redimensionaBitmaps = true;
  ctx.comandos.modoEscala = 0;
  ocultaPainel(r);
  r.redesenhar = true;
  return true;
}

namespace {

// Characters of a UTF-8 text (continuation bytes not counted).
int caracteres(std::string_view texto) {
  // Counts every byte not of the form 10xxxxxx, so ASCII and lead bytes count once; "1,5é" is 5
  // bytes but 4 characters.
  return static_cast<int>(std::count_if(texto.begin(), texto.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

constexpr int kMaximoCaracteres = 6;

}  // namespace

bool FiltroDecimal(std::string_view texto, TeclaFiltro tecla, char32_t caractere) {
  switch (tecla) {
    case TeclaFiltro::retrocesso:
    case TeclaFiltro::apaga:
    case TeclaFiltro::esquerda:
    case TeclaFiltro::direita:
    case TeclaFiltro::foco:
      return true;
    // Keys with no character are refused unless they are listed above.
    case TeclaFiltro::outra:
      return false;
    case TeclaFiltro::caractere:
      break;
  }
  // Example: with texto "12,5" a '3' passes (4 characters < 6), a second ',' is refused, and with
  // "123456" every digit is refused.
  const bool virgula = caractere == U',';
  if (!virgula && !(caractere >= U'0' && caractere <= U'9')) return false;
  if (virgula && texto.find(',') != std::string_view::npos) return false;
  // The length is counted before the key is added, so a field can reach 6 characters but not 7.
  return caracteres(texto) < kMaximoCaracteres;
}

// Exact match of the objectName against kCamposFiltroDecimal.
bool usaFiltroDecimal(std::string_view campo) {
  return std::find(std::begin(kCamposFiltroDecimal), std::end(kCamposFiltroDecimal), campo) !=
         std::end(kCamposFiltroDecimal);
}
