/*
 * Drives the beam links panel, which lists each junction between beams. abreVinculos checks the
 * floor, clears the other commands, builds the table in ctx.piso.vinculos when it is empty and
 * shows its first live record. passaVinculo, mudaEstadoVinculo and recriaVinculos then move
 * through the table, change a record or rebuild it, and each ends in mostraVinculo. mostraVinculo
 * turns ctx.vinculos.vinculoAtual into a live record and fills the panel fields and the drawing's
 * highlights. Every call returns a RespostaVinculos for the window to apply, and messages go
 * through ctx.porta; the state kept between calls is the record index and the highlight slots of
 * EstadoDesenho.
 */
#include "editor/beams/vinculos_viga.h"

#include <algorithm>

#include "editor/model/comando_salvar.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"

namespace {

// The x the panel takes on the left arrow; only that arrow uses it, in place of the shared
// auxiliary-line positioning.
constexpr int kEsquerdaPainelVinculos = 33;

// The range check comes before the table read, so a record that names beam 0, or a beam past the
// count, counts as absent instead of indexing outside the table.
bool vigaPresente(const Piso& piso, int viga) {
  return viga >= 1 && viga <= contagem(piso.vigas) && piso.vigas[viga].presente();
}

std::string nomeViga(int viga) { return "V" + std::to_string(viga); }

// The record to show from `registro` on: the first live one at or after
// it, else the last live one before it; 0 when none lives.
int registroVivo(const Piso& piso, int registro) {
  const int n = contagem(piso.vinculos);
  // The forward search starts at max(registro, 1), so 0 or a negative index starts at record 1.
  // For example, with records 1..5 where 4 and 5 are dead and registro 4, this loop finds nothing
  // and the backward loop returns 3.
  for (int i = std::max(registro, 1); i <= n; ++i)
    if (vinculoVivo(piso, i)) return i;
  // min(registro - 1, n) lets an index past the end, such as 9 with n 5, walk back from 5.
  for (int i = std::min(registro - 1, n); i >= 1; --i)
    if (vinculoVivo(piso, i)) return i;
  return 0;
}

// Shows vinculoAtual: the panel's fields, the beam selected and the others
// highlighted, a redraw.
void mostraVinculo(ContextoVinculos& ctx, RespostaVinculos& r) {
  // The previous highlights are cleared first, so beams of an earlier record do not stay lit when
  // the new record has fewer linked beams or none.
  limpaDestaquesVinculos(ctx.desenho);
  int& atual = ctx.vinculos.vinculoAtual;
  // The stored index is corrected in place, so after a beam is removed the next + or - step starts
  // from the record actually shown.
  atual = registroVivo(ctx.piso, atual);
  ExibicaoVinculo e;
  // With no live record, atual is 0, the panel reads 0 of the total and haRegistro stays false.
  e.atual = std::to_string(atual);
  e.total = std::to_string(contagem(ctx.piso.vinculos));
  if (atual > 0) {
    const VinculoViga& v = ctx.piso.vinculos[atual];
    e.haRegistro = true;
    e.viga = nomeViga(v.viga);
    // Any state other than kVinculoLigado is shown as released.
    e.liberado = v.estado != kVinculoLigado;
    ctx.desenho.vigaSelecionada = v.viga;
    int k = 0;
    for (int outra : v.vigasLigadas) {
      // Removed beams are skipped without taking a slot, so the shown names and highlights are
      // packed from slot 0 and the slots after k stay empty.
      if (!vigaPresente(ctx.piso, outra)) continue;
      e.ligadas[k] = nomeViga(outra);
      ctx.desenho.vigasDestacadas[k++] = outra;
    }
  }
  r.exibe = std::move(e);
  r.redesenhar = true;
}

void constroiTabela(ContextoVinculos& ctx) {
  // A warning appears only when some junctions found no room; the table keeps what fit.
  const int deFora = montaTabelaVinculos(ctx.piso);
  if (deFora > 0) aviso(ctx.porta, kTituloCriticaEntrada, textoVinculosDeFora(deFora));
}

// Marks the project's floor changed and tells the window to show the unsaved state.
void alterado(ContextoVinculos& ctx, RespostaVinculos& r) {
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
}

}  // namespace

std::string textoVinculosDeFora(int deFora) {
  // The count of leftovers chooses singular or plural; deFora 3 ends in "3 uniões ficaram de
  // fora."
  return " A Tabela de Vínculos tem lugar para " + std::to_string(decltype(Piso::vinculos)::capacidade) +
         " uniões: " + std::to_string(deFora) + (deFora == 1 ? " união ficou de fora." : " uniões ficaram de fora.");
}

int montaTabelaVinculos(Piso& piso) {
  // The count is reset before filling, so a rebuild drops every earlier record with its state;
  // each new record starts as kVinculoLigado.
  piso.vinculos.n = 0;
  int deFora = 0;
  // A node's list holds entries 1..n; its beams fill the record from the first slot.
  auto acrescenta = [&](int viga, int nLista, const int* lista) {
    VinculoViga v{kVinculoLigado, viga, {}};
    int k = 0;
    // Entries past kMaxVigasNo are not read, and zeros are skipped; a list {_, 7, 0, 9} with
    // nLista 3 gives vigasLigadas {7, 9}.
    for (int j = 1; j <= std::min(nLista, kMaxVigasNo); ++j)
      if (lista[j] != 0) v.vigasLigadas[k++] = lista[j];
    // A junction with no other beam makes no record.
    if (k == 0) return;
    // A null from adiciona means the table is full. The junction is counted and the walk goes on,
    // so every later junction is counted too.
    VinculoViga* novo = piso.vinculos.adiciona();
    if (!novo) {
      ++deFora;
      return;
    }
    *novo = v;
  };
  for (int i = 1; i <= contagem(piso.vigas); ++i) {
    const Viga& viga = piso.vigas[i];
    if (!viga.presente()) continue;
    // Capping the count keeps j inside the beam's bar array; the last-bar test below uses this
    // capped count.
    const int nBarras = std::min(viga.nBarras, kMaxBarrasViga);
    for (int j = 1; j <= nBarras; ++j) {
      const int b = viga.barra[j];
      // A bar index outside the table is skipped. j still counts positions in the beam, so a bad
      // last bar adds no end record.
      if (b < 1 || b > contagem(piso.barras)) continue;
      const BarraViga& barra = piso.barras[b];
      acrescenta(i, barra.nVigasInicio, barra.vigasInicio);
      // A bar's end list is read only for the beam's last bar.
      if (j == nBarras) acrescenta(i, barra.nVigasFim, barra.vigasFim);
    }
  }
  return deFora;
}

bool vinculoVivo(const Piso& piso, int registro) {
  return registro >= 1 && registro <= contagem(piso.vinculos) &&
         vigaPresente(piso, piso.vinculos[registro].viga);
}

bool limpaDestaquesVinculos(EstadoDesenho& desenho) {
  // havia tells the caller whether any highlight was set before clearing.
  bool havia = desenho.vigaSelecionada != 0;
  desenho.vigaSelecionada = 0;
  for (int& v : desenho.vigasDestacadas) {
    havia = havia || v != 0;
    v = 0;
  }
  return havia;
}

RespostaVinculos abreVinculos(ContextoVinculos& ctx) {
  RespostaVinculos r;
  // Each refusal returns an empty response: no panel, prompt or redraw.
  if (!ctx.piso.cabecalho.pontoBaseInformado) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoSemPontoBase);
    return r;
  }
  if (noPisoFundacao(ctx.obra)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoFundacaoSemVinculos);
    return r;
  }
  // LimpaComandos returns the panels to hide; the links panel is taken out of that set because it
  // is about to be shown.
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.ocultos.vinculos = false;
  // A change not yet saved stays pending: the next save must still mark
  // the beam calculation file.
  alterado(ctx, r);
  // An existing table keeps its released states; only an empty one is built here.
  if (contagem(ctx.piso.vinculos) == 0) constroiTabela(ctx);
  ctx.vinculos.vinculoAtual = 1;
  mostraVinculo(ctx, r);
  r.prompt = std::string(kPromptVinculos);
  r.painel = true;
  return r;
}

RespostaVinculos passaVinculo(ContextoVinculos& ctx, int delta) {
  RespostaVinculos r;
  int& atual = ctx.vinculos.vinculoAtual;
  // Only the sign of delta counts, so any positive value steps one record forward.
  const int passo = delta < 0 ? -1 : 1;
  // When no live record lies that way, atual is unchanged and the same record is shown again.
  for (int i = atual + passo; i >= 1 && i <= contagem(ctx.piso.vinculos); i += passo)
    if (vinculoVivo(ctx.piso, i)) {
      atual = i;
      break;
    }
  mostraVinculo(ctx, r);
  return r;
}

RespostaVinculos mudaEstadoVinculo(ContextoVinculos& ctx, int estado) {
  RespostaVinculos r;
  const int atual = ctx.vinculos.vinculoAtual;
  // The call is ignored when no live record is shown or the state is neither constant.
  if (!vinculoVivo(ctx.piso, atual) || (estado != kVinculoLigado && estado != kVinculoLiberado)) return r;
  ctx.piso.vinculos[atual].estado = estado;
  // This flag is kept apart from the floor-changed mark set just below.
  ctx.obra.vinculosAlterados = 1;
  alterado(ctx, r);
  mostraVinculo(ctx, r);
  return r;
}

RespostaVinculos recriaVinculos(ContextoVinculos& ctx) {
  RespostaVinculos r;
  // Released junctions become linked again: a change of state, as a click
  // on "Vincular esta União" would be.
  for (int i = 1; i <= contagem(ctx.piso.vinculos); ++i)
    if (ctx.piso.vinculos[i].estado != kVinculoLigado) ctx.obra.vinculosAlterados = 1;
  // The flag is set before the rebuild, because montaTabelaVinculos resets every state to linked
  // and no released record would be left to detect.
  constroiTabela(ctx);
  alterado(ctx, r);
  ctx.vinculos.vinculoAtual = 1;
  mostraVinculo(ctx, r);
  return r;
}

RespostaVinculos fimVinculos(ContextoVinculos& ctx) {
  RespostaVinculos r;
  limpaDestaquesVinculos(ctx.desenho);
  r.painel = false;
  // An empty string, not an unset field, so the window clears the prompt.
  r.prompt = std::string();
  r.redesenhar = true;
  return r;
}

Lugar posicionaPainelVinculos(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                              int larguraTela, int alturaTela) {
  if (seta == SetaPainel::esquerda) {
    // Only x changes; y keeps its current value.
    atual.x = kEsquerdaPainelVinculos;
    return atual;
  }
  return movePainelLinhasAux(seta, atual, larguraPainel, alturaPainel, larguraTela, alturaTela);
}
