// Removing a beam: the slab check, the slot freed, and every other beam and
// the link table forgetting it; and the trim of short loose end bars.
#include <algorithm>

#include "editor/beams/criacao_interno.h"
#include "editor/beams/edicao_viga.h"
#include "editor/slabs/tabela_lajes.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"

namespace {

using namespace vigas;

constexpr int kBarraSemUso = 9999;       // pilarFim of a bar no beam uses any more
constexpr double kBalancoCurto = 0.1;    // m

// Takes beam b out of a node list (count n, entries 1..5); the later
// entries move up. True when it was there.
bool tira(int& n, int* lista, int b) {
  // A damaged count outside 0..5 is clamped first, so the loop never reads past entries 1..5.
  // Every copy of b goes. For example, n 3 with entries 3, 7, 3 and b 3 leaves 7 alone in entry 1,
  // n 1, and returns true.
  n = std::clamp(n, 0, kMaxVigasNo);
  int m = 0;
  bool achou = false;
  for (int j = 1; j <= n; ++j) {
    if (lista[j] == b) achou = true;
    else lista[++m] = lista[j];
  }
  // The freed tail is zeroed so no stale beam number stays past the new count.
  for (int j = m + 1; j <= kMaxVigasNo; ++j) lista[j] = 0;
  n = m;
  return achou;
}

// Beam i forgets beam r at its start, its end and its inner nodes.
void esqueceViga(Piso& piso, int i, int r) {
  Viga& v = piso.vigas[i];
  BarraViga& primeira = barraDe(piso, i, 1);
  // Both lists must be cleaned. The beam's own list is done first and kept in a variable, because
  // placed after the || it would be skipped whenever the bar's list already held r.
  const bool noInicio = tira(v.nVigasInicio, v.vigasInicio, r);
  if (tira(primeira.nVigasInicio, primeira.vigasInicio, r) || noInicio) {
    // The start becomes free only when the first bar's list is empty; its start is then rebuilt
    // from that bar's start section.
    if (primeira.nVigasInicio == 0) {
      v.inicioLivre = 1;
      poeExtremos(v, true, secaoInicio(primeira));
    }
  }
  BarraViga& ultima = barraDe(piso, i, v.nBarras);
  const bool noFim = tira(v.nVigasFim, v.vigasFim, r);
  if (tira(ultima.nVigasFim, ultima.vigasFim, r) || noFim) {
    if (ultima.nVigasFim == 0) {
      v.fimLivre = 1;
      poeExtremos(v, false, secaoFim(ultima));
    }
  }
  // Bar k's end and bar k+1's start are the same inner node. Both lists are cleaned, and when bar
  // k's end list empties its end is rebuilt from the next bar's start section.
  for (int k = 1; k < v.nBarras; ++k) {
    BarraViga& antes = barraDe(piso, i, k);
    BarraViga& depois = barraDe(piso, i, k + 1);
    const bool fim = tira(antes.nVigasFim, antes.vigasFim, r);
    const bool inicio = tira(depois.nVigasInicio, depois.vigasInicio, r);
    if ((fim || inicio) && antes.nVigasFim == 0) poeFim(antes, secaoInicio(depois));
  }
}

// The link records of beam r go, and r leaves every other record; a record
// left with no other beam is no junction any more and goes too.
void esqueceVinculos(Piso& piso, int r) {
  Tabela<VinculoViga, 99>& t = piso.vinculos;
  int m = 0;
  // The table is compacted in place; m never passes j, so a write never overwrites a record not
  // yet read.
  for (int j = 1; j <= contagem(t); ++j) {
    VinculoViga v = t[j];
    if (v.viga == r) continue;
    int n = 0;
    // The other beams are packed to the front, dropping r and empty slots. For example, 5, 0, 7
    // with r 5 becomes 7, 0, 0.
    for (int s = 0; s < 5; ++s)
      if (v.vigasLigadas[s] != r && v.vigasLigadas[s] != 0) v.vigasLigadas[n++] = v.vigasLigadas[s];
    for (int s = n; s < 5; ++s) v.vigasLigadas[s] = 0;
    if (n == 0) continue;
    t[++m] = v;
  }
  t.n = m;
}

}  // namespace

bool retiraVigaDoPiso(Piso& piso, int viga) {
  // Refusal comes before any change. A slab with a label position that uses the beam blocks the
  // removal.
  if (viga < 1 || viga > contagem(piso.vigas) || !vigaUtil(piso, viga)) return false;
  for (int j = 1; j <= contagem(piso.lajes); ++j) {
    const Laje& l = piso.lajes[j];
    if ((l.xRotulo != 0 || l.yRotulo != 0) && lajeUsaViga(piso, l, viga)) return false;
  }
  Viga& v = piso.vigas[viga];
  // The beam's bars are marked unused, and zero bars makes vigaUtil false for this slot from now
  // on.
  for (int k = 1; k <= v.nBarras; ++k) barraDe(piso, viga, k).pilarFim = kBarraSemUso;
  v.nBarras = 0;
  // Only the last slot shortens the table; an inner beam leaves an empty slot, so the later beams
  // keep their numbers.
  if (viga == piso.vigas.n) --piso.vigas.n;
  for (int i = 1; i <= contagem(piso.vigas); ++i)
    if (i != viga && vigaUtil(piso, i)) esqueceViga(piso, i, viga);
  esqueceVinculos(piso, viga);
  return true;
}

bool ajustaBalancoCurto(Piso& piso, ObraAtiva& obra) {
  bool mudou = false;
  for (int i = 1; i <= contagem(piso.vigas); ++i) {
    if (!vigaUtil(piso, i) || piso.vigas[i].nBarras < 2) continue;
    Viga& v = piso.vigas[i];
    const BarraViga& ultima = barraDe(piso, i, v.nBarras);
    // A last bar of at most 0.1 m, with no pillar or beam at its end but a beam at its start, is
    // dropped. The beam's end then takes the pillar, beam list and section of the bar before it.
    if (ultima.pilarFim == 0 && ultima.nVigasFim == 0 && ultima.nVigasInicio >= 1 &&
        distancia(ultima.eixoIni, ultima.eixoFim) <= kBalancoCurto) {
      barraDe(piso, i, v.nBarras).pilarFim = kBarraSemUso;
      v.barra[v.nBarras] = 0;
      --v.nBarras;
      const BarraViga& antes = barraDe(piso, i, v.nBarras);
      v.pilarFim = antes.pilarFim;
      v.nVigasFim = std::clamp(antes.nVigasFim, 0, kMaxVigasNo);
      // kMaxVigasNo + 1 entries are copied, slot 0 included, since the lists run 1..5.
      std::copy(antes.vigasFim, antes.vigasFim + kMaxVigasNo + 1, v.vigasFim);
      poeExtremos(v, false, secaoFim(antes));
      v.fimLivre = 0;
      mudou = true;
    }
    // This is tested again after the end trim, so a two-bar beam that lost its end bar keeps its
    // only bar.
    if (v.nBarras < 2) continue;
    const BarraViga& primeira = barraDe(piso, i, 1);
    if (primeira.pilarInicio == 0 && primeira.nVigasInicio == 0 && primeira.nVigasFim >= 1 &&
        distancia(primeira.eixoIni, primeira.eixoFim) <= kBalancoCurto) {
      barraDe(piso, i, 1).pilarFim = kBarraSemUso;
      // The bar list moves up one place, so the old second bar becomes position 1.
      for (int k = 1; k < v.nBarras; ++k) v.barra[k] = v.barra[k + 1];
      v.barra[v.nBarras] = 0;
      --v.nBarras;
      const BarraViga& segunda = barraDe(piso, i, 1);
      v.pilarInicio = segunda.pilarInicio;
      v.nVigasInicio = std::clamp(segunda.nVigasInicio, 0, kMaxVigasNo);
      std::copy(segunda.vigasInicio, segunda.vigasInicio + kMaxVigasNo + 1, v.vigasInicio);
      poeExtremos(v, true, secaoInicio(segunda));
      v.inicioLivre = 0;
      // Openings name their bar by its place in the beam.
      for (int j = 1; j <= contagem(piso.portasJanelas); ++j) {
        PortaJanela& p = piso.portasJanelas[j];
        if (p.viga == i && p.posicaoBarra > 1) --p.posicaoBarra;
      }
      mudou = true;
    }
  }
  // The floor is marked changed once, however many beams were trimmed.
  if (mudou) marcaPisoAlterado(obra);
  return mudou;
}

// ---- The removal commands ----

RespostaViga retirarViga(ContextoVigas& ctx) {
  RespostaViga r;
  // When semVigas is true, the answer comes back empty and no mode changes.
  if (semVigas(ctx)) return r;
  deixaEntrada(ctx);
  ctx.comandos.modoAlteraViga = 0;
  ctx.desenho.vigaSelecionada = 0;
  ctx.desenho.barraAtual = 0;
  r.prompt = std::string(kPromptRetiraViga);
  // Removal mode is switched on after the entry and the alteration are switched off, so only one
  // beam mode is active.
  ctx.comandos.modoRetiraViga = 1;
  r.painel = false;
  r.carga = "0";
  r.redesenhar = true;
  return r;
}

bool cliqueRetiraViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r) {
  // A result of 0 means no beam was near the click; nothing changes.
  const int i = vigaMaisProxima(ctx.piso, clique.x, clique.y);
  if (i == 0) return false;
  ctx.desenho.vigaSelecionada = i;
  ctx.desenho.barraAtual = 0;
  r.redesenhar = true;
  r.retirada = true;
  // The removal panel opens at the click's pixel position, truncated.
  r.xRetirada = int(clique.px);
  r.yRetirada = int(clique.py);
  return true;
}

RespostaViga passoRetirada(ContextoVigas& ctx, int delta) {
  RespostaViga r;
  const int n = contagem(ctx.piso.vigas);
  if (n == 0) return r;
  // The step stays within 1..n. For example, selection 0 with delta -1 gives 1, and 4 with +1 when
  // n is 4 stays 4.
  ctx.desenho.vigaSelecionada = std::clamp(ctx.desenho.vigaSelecionada + delta, 1, n);
  ctx.desenho.barraAtual = 0;
  mostraVigaSelecionada(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaViga confirmaRetirada(ContextoVigas& ctx) {
  RespostaViga r;
  const int i = ctx.desenho.vigaSelecionada;
  if (i < 1 || i > contagem(ctx.piso.vigas) || !vigaUtil(ctx.piso, i)) return r;
  // Range and use were checked just above, so a false here comes from the slab check.
  if (!retiraVigaDoPiso(ctx.piso, i)) {
    aviso(ctx.porta, kTituloRetiradaVigas, kTextoVigaEmLaje);
    return r;
  }
  naoSalvo(ctx, r);
  ctx.desenho.vigaSelecionada = 0;
  ctx.desenho.barraAtual = 0;
  r.redesenhar = true;
  return r;
}

RespostaViga desisteRetirada(ContextoVigas& ctx) {
  RespostaViga r;
  // Only the selection and the panel go; modoRetiraViga is left as it is.
  ctx.desenho.vigaSelecionada = 0;
  ctx.desenho.barraAtual = 0;
  r.retirada = false;
  r.redesenhar = true;
  return r;
}

RespostaViga fimRetirada(ContextoVigas& ctx) {
  // The answer of fimVigas is kept, and the removal panel is hidden as well.
  RespostaViga r = fimVigas(ctx);
  r.retirada = false;
  return r;
}
