// The beam commands' slots in the drawing-surface dispatch.
#include "editor/beams/criacao_viga.h"
#include "editor/beams/edicao_viga.h"
#include "editor/beams/vigas.h"

void registraTratadoresVigas(TratadoresComandos& t, ContextoVigas ctx,
                             std::function<CamposViga()> leCampos,
                             std::function<void(const RespostaViga&)> aplica) {
  // The panel fields are read again at every call; without a reader, the defaults of CamposViga
  // are used.
  auto campos = [leCampos] { return leCampos ? leCampos() : CamposViga{}; };
  // A click handled by f, its answer applied; true when it completed.
  auto clique = [ctx, aplica](auto f) {
    return [ctx, aplica, f](const Clique& c) {
      // Each click works on a copy. Its members are references, so the copy still changes the
      // editor's own state.
      ContextoVigas local = ctx;
      RespostaViga r;
      const bool feito = f(local, c, r);
      // The answer is applied even when the click did not complete.
      if (aplica) aplica(r);
      return feito;
    };
  };
  t.incluiViga = clique([campos](ContextoVigas& x, const Clique& c, RespostaViga& r) {
    return cliqueIncluiViga(x, campos(), c, r);
  });
  t.alteraViga = clique(cliqueAlteraViga);
  t.retiraViga = clique(cliqueRetiraViga);
  t.direcaoViga = clique(cliqueDirecaoViga);
  t.linhaAuxiliarViga = clique(cliqueLinhaAuxiliarViga);
  // The click position is unused; creation counts as completed only when criaViga returns a beam
  // number above 0.
  t.criaViga = clique([campos](ContextoVigas& x, const Clique&, RespostaViga& r) {
    r = criaViga(x, campos());
    return r.vigaCriada > 0;
  });
}
