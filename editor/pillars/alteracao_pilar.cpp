// Pillar alteration (Panel10): the selection, the move arrows, the
// nickname, the flag of a pillar that starts on this floor and the point
// load.
#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/beams/divisao_viga.h"
#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/vista.h"
#include "platform/numbers.h"

using namespace pilares;

namespace {

// Panel10: 50 px right of and below the click, or 275 px left of / 259 px
// above it where it would pass the surface's edge.
Lugar lugarAlteracao(const Clique& c, const Vista& vista) {
  // The click's pixel position is rounded; a value that toIntOr cannot convert becomes 0.
  const int x = platform::toIntOr(std::round(c.px), 0);
  const int y = platform::toIntOr(std::round(c.py), 0);
  Lugar l{x + 50, y + 50};
  // Panel10 needs 225 x 209 px. Example: on a surface 1000 px wide, a click at x 800 gives 850 +
  // 225 = 1075, which passes 1000, so the panel moves to x 525.
  if (l.x + 225 > vista.larguraTela) l.x = x - 275;
  if (l.y + 209 > vista.alturaTela) l.y = y - 259;
  return l;
}

// The moved pillar over the picture of the view as the last redraw left it.
void desenhaSobreVista(ContextoPilares& ctx, const Pilar& p) {
  Canvas& t = ctx.tela;
  const Vista& v = ctx.vista;
  t.iniciaCena();
  // The reserved picture is restored before drawing, so each arrow press draws the outline over
  // that saved picture.
  t.restauraReserva();
  t.corTraco(corPaleta(ctx.cores.corPilar));
  t.espessura(2);
  t.estiloTraco(EstiloTraco::solido);
  if (p.forma == kFormaCircular) {
    // bw holds the diameter in cm, so the radius in drawing units is bw * 0.005: a 30 cm pillar
    // gives r = 0.15.
    const double r = p.bw * 0.005;
    const double cx = p.xVertice[1], cy = p.yVertice[1];
    t.elipse({double(MundoParaTelaX(v, cx - r)), double(MundoParaTelaY(v, cy - r)),
              double(MundoParaTelaX(v, cx + r)), double(MundoParaTelaY(v, cy + r))});
  } else {
    // The corner count is clamped to the 12 vertex entries. Each corner k joins corner k % n + 1,
    // so with 4 corners the last side runs from 4 back to 1. With 0 corners nothing is drawn.
    const int n = std::clamp(p.nCantos, 0, 12);
    for (int k = 1; k <= n; ++k) {
      const int s = k % n + 1;
      t.linha(MundoParaTelaX(v, p.xVertice[k]), MundoParaTelaY(v, p.yVertice[k]),
              MundoParaTelaX(v, p.xVertice[s]), MundoParaTelaY(v, p.yVertice[s]));
    }
  }
  t.espessura(1);
  t.terminaCena();
}

// The pillar Panel10 shows, while the alteration is on (pontoAux2 names a
// point, not a pillar, in the other pillar commands).
int selecionado(const ContextoPilares& ctx) {
  // When modoAtivo does not report the alteration, 0 is returned, and every action below that
  // depends on the selection returns an empty response.
  if (!modoAtivo(ctx.comandos, &EstadoComandos::modoAlteraPilar, ComandoSuspenso::alteraPilar))
    return 0;
  return pilarSelecionado(ctx);
}

int repeticoesPisoAtivo(const ObraAtiva& obra) {
  // An active floor outside 1 .. kMaxPisos counts as having no repetitions.
  if (obra.pisoAtivo < 1 || obra.pisoAtivo > kMaxPisos) return 0;
  return obra.pisos[obra.pisoAtivo].repeticoes;
}

}  // namespace

bool cliqueAlteraPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r) {
  // The click picks the pillar whose vertex is nearest to it; 0 means there is no pillar to pick.
  const int i = pilarMaisProximoVertice(ctx.piso, clique.x, clique.y);
  if (i == 0) {
    aviso(ctx.porta, kTituloAlteraPilares, kTextoSemPilares);
    return false;
  }
  // pontoAux2 holds the selection for the later panel actions. Setting passoMover to 0 keeps the
  // arrows inert until a new step is accepted.
  ctx.comandos.escolhas.pontoAux2 = i;
  ctx.pilares.passoMover = 0;
  const Pilar& p = ctx.piso.pilares[i];
  marca(ctx, p.xVertice[1], p.yVertice[1]);
  r.alteracao = true;
  r.lugarAlteracao = lugarAlteracao(clique, ctx.vista);
  r.setas = false;
  r.numero = std::to_string(i);
  r.apelido = std::to_string(p.apelido);
  r.carga = textoCarga(p.cargaPonto);
  // The new-pillar box is ticked exactly when pilarContinuo is 0.
  r.pilarNovo = p.pilarContinuo == 0;
  return true;
}

RespostaPilar botaoMover(ContextoPilares& ctx, const CamposPilar& campos) {
  RespostaPilar r;
  if (selecionado(ctx) == 0) return r;
  double passo = 0;
  // A blank step field leaves passo at 0, so it is refused below as invalid rather than as
  // non-numeric.
  const bool vazio = campos.deltaMov.find_first_not_of(" \t") == std::string::npos;
  if (!vazio && !converteDecimal(campos.deltaMov, passo)) {
    aviso(ctx.porta, kTituloAlteraPilares, kTextoPassoNaoNumero);
    return r;
  }
  if (passo <= 0) {
    aviso(ctx.porta, kTituloAlteraPilares, kTextoPassoInvalido);
    return r;
  }
  ctx.pilares.passoMover = passo;
  r.setas = true;
  return r;
}

RespostaPilar movePilarSelecionado(ContextoPilares& ctx, SetaMover seta) {
  RespostaPilar r;
  const int i = selecionado(ctx);
  if (i == 0 || ctx.pilares.passoMover <= 0) return r;
  // The step is taken in cm: a step of 5 moves the pillar 0.05 per arrow press.
  const double d = ctx.pilares.passoMover * 0.01;
  Pilar& p = ctx.piso.pilares[i];
  switch (seta) {
    case SetaMover::acima: movePilar(p, 0, d); break;
    case SetaMover::abaixo: movePilar(p, 0, -d); break;
    case SetaMover::esquerda: movePilar(p, -d, 0); break;
    case SetaMover::direita: movePilar(p, d, 0); break;
  }
  desenhaSobreVista(ctx, p);
  naoSalvo(ctx, r);
  return r;
}

RespostaPilar salvaPilar(ContextoPilares& ctx, const CamposPilar& campos) {
  RespostaPilar r;
  const int i = selecionado(ctx);
  if (i == 0) return r;
  int apelido = 0;
  // The nickname must parse as an integer; if it does not, nothing about the pillar changes.
  if (!leInteiro(campos.apelido, apelido)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoApelidoNaoNumero);
    return r;
  }
  double carga = 0;
  // A blank load field stores a load of 0.
  const bool semCarga = campos.carga.find_first_not_of(" \t") == std::string::npos;
  if (!semCarga && !converteDecimal(campos.carga, carga)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoCargaNaoNumero);
    return r;
  }

  Pilar& p = ctx.piso.pilares[i];
  p.apelido = apelido;
  // Unticking new-pillar always makes the pillar continuous. Ticking it is accepted only when the
  // active floor repeats at most once. Otherwise a warning is shown, pilarContinuo keeps its
  // value, and the box is reset to match it.
  if (!campos.pilarNovo) {
    p.pilarContinuo = 1;
  } else if (repeticoesPisoAtivo(ctx.obra) <= 1) {
    p.pilarContinuo = 0;
  } else {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoPilarNovoRepeticao);
    r.pilarNovo = p.pilarContinuo == 0;
  }
  // The nickname and the load are stored even when the new-pillar change was refused. A load above
  // kCargaMaxima is kept as well and only adds a warning.
  p.cargaPonto = carga;
  if (carga > kCargaMaxima) aviso(ctx.porta, kTituloCriticaEntrada, kTextoCargaInvalida);
  naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaPilar capturaViga(ContextoPilares& ctx) {
  RespostaPilar r;
  const int i = selecionado(ctx);
  if (i == 0) return r;
  // The floor is marked unsaved only when incluiPilarEmViga reports a change, but the view is
  // redrawn either way.
  if (incluiPilarEmViga(ctx.piso, i, ctx.porta)) naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaPilar fimAlteracao(ContextoPilares& ctx) {
  RespostaPilar r;
  EstadoComandos& c = ctx.comandos;
  // Clearing the mode, a suspended alteration, pontoAux2 and passoMover makes selecionado return
  // 0, so later Panel10 actions do nothing.
  c.modoAlteraPilar = 0;
  if (c.suspenso == ComandoSuspenso::alteraPilar) c.suspenso = ComandoSuspenso::nenhum;
  c.escolhas.pontoAux2 = 0;
  ctx.pilares.passoMover = 0;
  r.alteracao = false;
  r.setas = false;
  r.redesenhar = true;
  return r;
}
