// Helpers shared by the pillar commands.
#include <cmath>

#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/cores.h"
#include "platform/text_file.h"

namespace pilares {

// The member pointer picks which of the three mode fields is read, so one function serves
// inclusion, removal and alteration alike; each caller pairs it with that command's
// ComandoSuspenso value.
bool modoAtivo(const EstadoComandos& c, int EstadoComandos::*modo, ComandoSuspenso suspenso) {
  return c.*modo != 0 || c.suspenso == suspenso;
}

bool leInteiro(std::string_view t, int& valor) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.size() > 9) return false;  // no whole number of a field is that long
  // The nine-digit cap keeps v at most 999 999 999, so the accumulation cannot overflow an int. A
  // blank text skips the loop and is accepted as 0.
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  valor = v;
  return true;
}

// A blank field passes leInteiro as 0 and is then refused by the `<= 0` checks, so it gets the
// invalid-size warning, not the not-a-number one. A circular pillar reads only the diameter; any
// other shape reads both bw and h.
bool leDimensoes(ContextoPilares& ctx, const CamposPilar& campos, DadosInclusao& d) {
  d.forma = ctx.pilares.forma;
  if (d.forma == FormaPilar::circular) {
    if (!leInteiro(campos.diametro, d.diametro)) {
      aviso(ctx.porta, kTituloCriticaInclusaoPilares, kTextoDiametroNaoNumero);
      return false;
    }
    if (d.diametro <= 0) {
      aviso(ctx.porta, kTituloCriticaInclusaoPilares, kTextoDiametroInvalido);
      return false;
    }
    return true;
  }
  if (!leInteiro(campos.bw, d.bw) || !leInteiro(campos.h, d.h)) {
    aviso(ctx.porta, kTituloCriticaInclusaoPilares, kTextoBwHNaoNumero);
    return false;
  }
  if (d.bw <= 0 || d.h <= 0) {
    aviso(ctx.porta, kTituloCriticaInclusaoPilares, kTextoBwHInvalido);
    return false;
  }
  return true;
}

int pilarSelecionado(const ContextoPilares& ctx) {
  const int i = ctx.comandos.escolhas.pontoAux2;
  // The range is tested before the slot is indexed, so a stale or zero pontoAux2 never reads
  // outside the table.
  if (i < 1 || i > contagem(ctx.piso.pilares) || !ctx.piso.pilares[i].presente()) return 0;
  return i;
}

int pilarMaisProximoVertice(const Piso& piso, double x, double y) {
  int melhor = 0;
  // A pillar farther than kDistanciaInicial is never chosen. The strict `<` keeps the
  // lower-numbered pillar on a tie.
  double distancia = kDistanciaInicial;
  for (int i = 1; i <= contagem(piso.pilares); ++i) {
    const Pilar& p = piso.pilares[i];
    if (!p.presente()) continue;
    const double d = std::hypot(p.xVertice[1] - x, p.yVertice[1] - y);
    if (d < distancia) {
      distancia = d;
      melhor = i;
    }
  }
  return melhor;
}

void marca(ContextoPilares& ctx, double x, double y) {
  marcaPonto(ctx.tela, ctx.vista, x, y, corPaleta(ctx.cores.corPilar));
}

void naoSalvo(ContextoPilares& ctx, RespostaPilar& r) {
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
}

void soUmModo(EstadoComandos& c, int EstadoComandos::*modo) {
  // All three modes are cleared before the chosen one is set, so at most one of them is 1
  // afterwards.
  c.modoIncluiPilar = c.modoRetiraPilar = c.modoAlteraPilar = 0;
  c.*modo = 1;
}

std::string textoCarga(double carga) {
  std::string s;
  // Tries 0 to 3 decimal places and stops at the first one where the scaled load is whole within
  // 1e-6·p. For 12.5: with 0 places, |13 − 12.5| = 0.5 fails; with 1 place, 125 matches, so the
  // one-place text is kept. If no count matches, the 3-place text remains.
  for (int casas = 0; casas <= 3; ++casas) {
    s.clear();
    platform::appendFixed(s, carga, 0, casas);
    const double p = std::pow(10.0, casas);
    if (std::fabs(std::round(carga * p) - carga * p) < 1e-6 * p) break;
  }
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace pilares
