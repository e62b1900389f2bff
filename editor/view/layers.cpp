/*
 * Builds what the layer panel shows and applies its buttons. Each handler changes layer flags or
 * the page position in PaginaLayers, then rebuilds a whole TelaLayers through mostraPaginaLayers,
 * which the window copies to its controls. Rows show layers primeiraLinhaLayer to
 * primeiraLinhaLayer + 4, and rows past the layer count stay blank. Visibility and lock changes
 * mark the work unsaved through marcaPisoAlterado. The kind switches, the colour-by-layer mode and
 * the label mode change only EstadoDesenho or CoresPapeis, and OK writes the colours through
 * gravaCores.
 */
#include "editor/view/layers.h"

#include <algorithm>
#include <cstring>

#include "editor/model/piso.h"
#include "editor/startup/configuracao.h"
#include "editor/view/redesenha.h"
#include "platform/text_file.h"

const ControlesLinhaLayer kControlesLinhasLayers[kLinhasPaginaLayers] = {
    {"Edit8", "Image19", "Image24", "Image43", "Image52"},
    {"Edit9", "Image20", "Image25", "Image44", "Image51"},
    {"Edit10", "Image21", "Image26", "Image45", "Image50"},
    {"Edit11", "Image22", "Image27", "Image46", "Image49"},
    {"Edit12", "Image23", "Image28", "Image47", "Image48"},
};

namespace {

// Clamping to the capacity keeps every layer index the panel uses within the stored array.
int nLayers(const Piso& piso) { return std::clamp(piso.layers.n, 0, piso.layers.capacidade); }

// The layer a row shows; 0 when the row is empty.
int layerDaLinha(const Piso& piso, const PaginaLayers& pagina, int linha) {
  if (linha < 1 || linha > kLinhasPaginaLayers) return 0;
  // Example: with primeiraLinhaLayer 6, row 3 shows layer 8, and with only 7 layers that row is
  // empty (0).
  const int k = pagina.primeiraLinhaLayer + linha - 1;
  return k >= 1 && k <= nLayers(piso) ? k : 0;
}

}  // namespace

TelaLayers mostraPaginaLayers(const Piso& piso, const PaginaLayers& pagina) {
  TelaLayers t;
  for (int r = 1; r <= kLinhasPaginaLayers; ++r) {
    const int k = layerDaLinha(piso, pagina, r);
    if (k == 0) continue;
    const Layer& l = piso.layers[k];
    LinhaLayer& linha = t.linhas[r - 1];
    linha.mostraNome = true;
    // Names are fixed char arrays that may fill the array with no terminator, so strnlen stops at
    // the array size.
    linha.nome = platform::cp1252ToUtf8(std::string_view(l.nome, strnlen(l.nome, sizeof l.nome)));
    // Each row shows one button of each pair: "make invisible" when the layer is visible, "unlock"
    // when it is locked. Any visivel other than 1 counts as invisible.
    linha.tornaInvisivel = l.visivel == 1;
    linha.tornaVisivel = !linha.tornaInvisivel;
    linha.desbloqueia = l.bloqueado == 1;
    linha.bloqueia = !linha.desbloqueia;
  }
  // The paging pictures appear only from six layers on.
  t.paginacao = nLayers(piso) >= kLayersParaPaginar;
  return t;
}

TelaLayers abrePainelLayers(const Piso& piso, PaginaLayers& pagina) {
  pagina.primeiraLinhaLayer = 1;
  return mostraPaginaLayers(piso, pagina);
}

TelaLayers clicaLinhaLayer(Piso& piso, ObraAtiva& obra, const PaginaLayers& pagina, int linha,
                           AcaoLinhaLayer acao) {
  if (const int k = layerDaLinha(piso, pagina, linha)) {
    Layer& l = piso.layers[k];
    // Comparing with the copy leaves the work unmarked when a click repeats the current state.
    const Layer antes = l;
    switch (acao) {
      case AcaoLinhaLayer::tornaInvisivel: l.visivel = 0; break;
      case AcaoLinhaLayer::tornaVisivel: l.visivel = 1; break;
      case AcaoLinhaLayer::bloqueia: l.bloqueado = 1; break;
      case AcaoLinhaLayer::desbloqueia: l.bloqueado = 0; break;
    }
    if (l.visivel != antes.visivel || l.bloqueado != antes.bloqueado) marcaPisoAlterado(obra);
  }
  return mostraPaginaLayers(piso, pagina);
}

TelaLayers proximaPaginaLayers(const Piso& piso, PaginaLayers& pagina) {
  const int anterior = pagina.primeiraLinhaLayer;
  const int n = nLayers(piso);
  pagina.primeiraLinhaLayer += kLinhasPaginaLayers;
  // When the next page would not be full, the last five layers are shown instead. Example: from 1
  // with 7 layers the page goes to 3 (layers 3..7). With 12 layers it goes from 1 to 6, then to 8.
  if (n < anterior + 9) pagina.primeiraLinhaLayer = n - 4;
  // Fewer than five layers (the pictures are hidden then): stay on page 1.
  pagina.primeiraLinhaLayer = std::max(pagina.primeiraLinhaLayer, 1);
  return mostraPaginaLayers(piso, pagina);
}

TelaLayers paginaAnteriorLayers(const Piso& piso, PaginaLayers& pagina) {
  if (pagina.primeiraLinhaLayer != 1) {
    // Back moves four rows, not five, and stops at layer 1: from 8 it goes to 4, and from 3 to 1.
    pagina.primeiraLinhaLayer -= 4;
    if (pagina.primeiraLinhaLayer <= 1) pagina.primeiraLinhaLayer = 1;
  }
  return mostraPaginaLayers(piso, pagina);
}

TelaLayers clicaTodosLayers(Piso& piso, ObraAtiva& obra, PaginaLayers& pagina,
                            AcaoTodosLayers acao) {
  // Each layer is compared on its own, so marcaPisoAlterado may run once for every layer that
  // changed.
  for (int k = 1; k <= nLayers(piso); ++k) {
    Layer& l = piso.layers[k];
    const Layer antes = l;
    switch (acao) {
      case AcaoTodosLayers::visiveis: l.visivel = 1; break;
      case AcaoTodosLayers::invisiveis: l.visivel = 0; break;
      case AcaoTodosLayers::desbloqueados: l.bloqueado = 0; break;
      case AcaoTodosLayers::bloqueados: l.bloqueado = 1; break;
    }
    if (l.visivel != antes.visivel || l.bloqueado != antes.bloqueado) marcaPisoAlterado(obra);
  }
  // After a bulk change the panel returns to page 1.
  return abrePainelLayers(piso, pagina);
}

void alternaCorPorLayer(EstadoDesenho& estado) {
  // Any value other than 1 turns the mode on.
  estado.modoCorPorLayer = estado.modoCorPorLayer == 1 ? 0 : 1;
}

namespace {

// The switch of a kind, const or not with the state.
template <class Estado>
auto campoTipo(Estado& e, TipoDesenhado tipo) -> decltype(&e.mostraLinhas) {
  // One switch serves both callers: with a const state, Estado is deduced const and the result is
  // a const bool pointer.
  switch (tipo) {
    case TipoDesenhado::linhas: return &e.mostraLinhas;
    case TipoDesenhado::polilinhas: return &e.mostraPolilinhas;
    case TipoDesenhado::circulos: return &e.mostraCirculos;
    case TipoDesenhado::arcos: return &e.mostraArcos;
    case TipoDesenhado::textos: return &e.mostraTextos;
    case TipoDesenhado::pontos: return &e.mostraPontos;
    case TipoDesenhado::linhasAux: return &e.mostraLinhasAux;
  }
  // A kind outside the listed ones gives nullptr; the setter then writes nothing and the getter
  // reports false.
  return nullptr;
}

}  // namespace

void marcaTipoDesenhado(EstadoDesenho& estado, TipoDesenhado tipo, bool marcado) {
  if (bool* campo = campoTipo(estado, tipo)) *campo = marcado;
}

bool tipoDesenhado(const EstadoDesenho& estado, TipoDesenhado tipo) {
  const bool* campo = campoTipo(estado, tipo);
  return campo && *campo;
}

void escolheModoRotulo(CoresPapeis& cores, int modo) {
  // Modes outside 1..3 are ignored and the previous mode stays.
  if (modo >= 1 && modo <= 3) cores.modoRotulo = modo;
}

// Only colours and the label mode go to cor.par; the layer flags are kept with the floor. The
// result of gravaCores is returned unchanged.
bool okPainelLayers(const CoresPapeis& cores, Porta& porta) { return gravaCores(porta, cores); }
