// The beam commands' slots in the drawing-surface dispatch.
#include "editor/beams/criacao_viga.h"
#include "editor/beams/vigas.h"

void registraTratadoresVigas(TratadoresComandos& t, ContextoVigas ctx,
                             std::function<CamposViga()> leCampos,
                             std::function<void(const RespostaViga&)> aplica) {
  auto campos = [leCampos] { return leCampos ? leCampos() : CamposViga{}; };
  t.incluiViga = [ctx, campos, aplica](const Clique& c) {
    ContextoVigas local = ctx;
    RespostaViga r;
    const bool feito = cliqueIncluiViga(local, campos(), c, r);
    if (aplica) aplica(r);
    return feito;
  };
  t.direcaoViga = [ctx, aplica](const Clique& c) {
    ContextoVigas local = ctx;
    RespostaViga r;
    const bool feito = cliqueDirecaoViga(local, c, r);
    if (aplica) aplica(r);
    return feito;
  };
  t.linhaAuxiliarViga = [ctx, aplica](const Clique& c) {
    ContextoVigas local = ctx;
    RespostaViga r;
    const bool feito = cliqueLinhaAuxiliarViga(local, c, r);
    if (aplica) aplica(r);
    return feito;
  };
  t.criaViga = [ctx, campos, aplica](const Clique&) {
    ContextoVigas local = ctx;
    const RespostaViga r = criaViga(local, campos());
    if (aplica) aplica(r);
    return r.vigaCriada > 0;
  };
}
