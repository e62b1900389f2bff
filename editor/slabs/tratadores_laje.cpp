/*
 * Binds the dispatch's three slab click slots to the slab click functions. Each slot copies the
 * context, handles the click, passes the answer to aplica when it is set, and always returns true.
 */
#include "editor/slabs/lajes.h"

void registraTratadoresLajes(TratadoresComandos& t, ContextoLajes ctx,
                             std::function<CamposLaje()> leCampos,
                             std::function<void(const RespostaLaje&)> aplica) {
  auto campos = [leCampos] { return leCampos ? leCampos() : CamposLaje{}; };
  // A click handled by f, its answer applied.
  auto clique = [ctx, aplica](auto f) {
    return [ctx, aplica, f](const Clique& c) {
      ContextoLajes local = ctx;
      const RespostaLaje r = f(local, c);
      if (aplica) aplica(r);
      return true;
    };
  };
  // The fields are read anew at each inclusion click, and are empty when leCampos is unset.
  t.incluiLaje = clique([campos](ContextoLajes& x, const Clique& c) {
    return cliqueIncluiLaje(x, campos(), c.x, c.y);
  });
  t.alteraLaje = clique([](ContextoLajes& x, const Clique& c) {
    return cliqueAlteraLaje(x, c.x, c.y, static_cast<int>(c.px), static_cast<int>(c.py));
  });
  t.retiraLaje = clique([](ContextoLajes& x, const Clique& c) { return cliqueRetiraLaje(x, c.x, c.y); });
}
