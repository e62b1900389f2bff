// Pillar removal with its confirmation, and the undo of the last pillar.
// A removed pillar leaves an empty slot: the other pillars keep their
// numbers and nothing else of the floor changes.
#include <cmath>

#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "platform/numbers.h"

using namespace pilares;

// The nearest pillar by first vertex is stored in pontoAux2 for confirmaRetirada, which checks it
// again through pilarSelecionado. The question is placed 15 px right of and below the click.
// toIntOr falls back to 0 when a rounded pixel does not fit an int.
bool cliqueRetiraPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r) {
  const int i = pilarMaisProximoVertice(ctx.piso, clique.x, clique.y);
  if (i == 0) {
    aviso(ctx.porta, kTituloRetiradaPilares, kTextoSemPilares);
    return false;
  }
  ctx.comandos.escolhas.pontoAux2 = i;
  const Pilar& p = ctx.piso.pilares[i];
  marca(ctx, p.xVertice[1], p.yVertice[1]);
  const int x = platform::toIntOr(std::round(clique.px), 0);
  const int y = platform::toIntOr(std::round(clique.py), 0);
  r.lugarRetirada = Lugar{x + 15, y + 15};
  r.textoRetirada = std::string(kTextoConfirmaRetirada);
  r.retirada = true;
  return true;
}

RespostaPilar confirmaRetirada(ContextoPilares& ctx) {
  RespostaPilar r;
  // Outside removal mode, whether active or suspended, a default response is returned and nothing
  // changes.
  if (!modoAtivo(ctx.comandos, &EstadoComandos::modoRetiraPilar, ComandoSuspenso::retiraPilar))
    return r;
  const int i = pilarSelecionado(ctx);
  if (i == 0) {
    r.retirada = false;
    return r;
  }
  if (pilarUsadoEmViga(ctx.piso, i)) {
    aviso(ctx.porta, kTituloRetiradaPilares, kTextoPilarEmViga);
    return r;
  }
  esvaziaPilar(ctx.piso.pilares[i]);
  // Clearing the selection makes a second confirmation find slot 0 and do nothing.
  ctx.comandos.escolhas.pontoAux2 = 0;
  r.retirada = false;
  r.redesenhar = true;
  naoSalvo(ctx, r);
  return r;
}

RespostaPilar recusaRetirada(ContextoPilares&) {
  RespostaPilar r;
  r.retirada = false;
  return r;
}

// Only the last slot n is undone, and the count shrinks by one. The undo is refused while a beam
// uses the pillar or it carries a point load above 0.
RespostaPilar desfazerPilar(ContextoPilares& ctx) {
  RespostaPilar r;
  Piso& piso = ctx.piso;
  const int n = contagem(piso.pilares);
  if (n == 0) {
    aviso(ctx.porta, kTituloRetiradaPilares, kTextoSemPilares);
    return r;
  }
  if (pilarUsadoEmViga(piso, n)) {
    aviso(ctx.porta, kTituloRetiradaPilares, kTextoPilarEmViga);
    return r;
  }
  if (piso.pilares[n].cargaPonto > 0) {
    aviso(ctx.porta, kTituloRetiradaPilares, kTextoPilarComCarga);
    return r;
  }
  esvaziaPilar(piso.pilares[n]);
  piso.pilares.n = n - 1;
  r.redesenhar = true;
  naoSalvo(ctx, r);
  return r;
}
