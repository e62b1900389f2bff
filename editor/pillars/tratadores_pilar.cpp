// The pillar commands' slots in the drawing-surface dispatch.
#include "editor/pillars/pilares.h"

namespace {

using Clicar = bool (*)(ContextoPilares&, const Clique&, RespostaPilar&);

}  // namespace

// Each handler works on a fresh copy of the captured context per call. A click handler returns
// whether the pick completed; the inclusion confirmation returns true when a pillar was created;
// the removal confirmation returns whether a redraw was asked. An empty aplica is skipped, and an
// empty leCampos gives default-constructed fields.
void registraTratadoresPilares(TratadoresComandos& t, ContextoPilares ctx,
                               std::function<CamposPilar()> leCampos,
                               std::function<void(const RespostaPilar&)> aplica) {
  auto clique = [ctx, aplica](Clicar f) {
    return [ctx, aplica, f](const Clique& c) {
      ContextoPilares local = ctx;
      RespostaPilar r;
      const bool completo = f(local, c, r);
      if (aplica) aplica(r);
      return completo;
    };
  };
  t.incluiPilar = clique(cliqueIncluiPilar);
  t.retiraPilar = clique(cliqueRetiraPilar);
  t.alteraPilar = clique(cliqueAlteraPilar);

  t.confirmaInclusaoPilar = [ctx, leCampos, aplica](const Clique&) {
    ContextoPilares local = ctx;
    const RespostaPilar r = incluiPilarNestePonto(local, leCampos ? leCampos() : CamposPilar{});
    if (aplica) aplica(r);
    return r.pilarCriado > 0;
  };
  t.confirmaRetiradaPilar = [ctx, aplica](const Clique&) {
    ContextoPilares local = ctx;
    const RespostaPilar r = confirmaRetirada(local);
    if (aplica) aplica(r);
    return r.redesenhar;
  };
}
