// The slab panel's opening and its capture commands: the checks, the
// segment table, the report, automatic capture and inclusion by a click.
#include "editor/beams/edicao_viga.h"
#include "editor/beams/vigas.h"
#include "editor/slabs/captura_laje.h"
#include "editor/slabs/lajes.h"
#include "editor/slabs/lajes_interno.h"
#include "editor/slabs/segmentos_laje.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"
#include "platform/text_file.h"

namespace {

// The model a new slab copies: the panel's values, the lists at the
// project's defaults (its usage then comes from its label).
bool modeloDoPainel(ContextoLajes& ctx, const CamposLaje& campos, Laje& modelo) {
  // Reset first, so fields that neither the panel nor the project defaults set start from a fresh
  // slab.
  modelo = Laje{};
  // When the panel's fields give no slab, every caller returns an empty response and nothing is
  // captured.
  if (!lajeDosCampos(ctx, campos, modelo)) return false;
  modelo.uso = ctx.padroes.usoLaje;
  modelo.revestimento = ctx.padroes.revestimento;
  modelo.aplicacao = ctx.padroes.aplicacaoLaje;
  modelo.paredeMista = ctx.padroes.paredeLajeMista;
  return true;
}

}  // namespace

RespostaLaje abrePainelLajes(ContextoLajes& ctx) {
  RespostaLaje r;
  // A floor that cannot take slabs leaves the panel closed, with an empty response.
  if (!estruturaLancavel(ctx.piso, ctx.obra, ctx.porta, kTextoFundacaoSemLajes, true)) return r;
  if (ajustaBalancoCurto(ctx.piso, ctx.obra)) r.mostraNaoSalvo = true;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.ocultos.lajes = false;
  r.ocultaPortas = true;
  // The capture graph is built from this segment table; when it is full the panel still opens,
  // after the warning.
  if (!montaSegmentos(ctx.piso)) aviso(ctx.porta, kTituloSegmentosCheios, kTextoSegmentosCheios);
  // No slab stays selected or marked as removed from an earlier session.
  ctx.lajes.selecionada = ctx.desenho.lajeRetirada = 0;
  r.painel = true;
  r.botoesAlteracao = false;
  r.retiraTodas = true;
  r.retirada = false;
  r.numeroSlot = std::to_string(contagem(ctx.piso.lajes));
  mostraListas(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaLaje verificaVigas(ContextoLajes& ctx) {
  RespostaLaje r;
  // The project file's texts are code page 1252; the report is UTF-8.
  r.linhasRelatorio = linhasVerificaVigas(ctx.piso, platform::cp1252ToUtf8(ctx.obra.codigoObra),
                                          platform::cp1252ToUtf8(ctx.obra.proprietario));
  // Filled by capturaAutomaticaLajes; the labels that made no slab follow the beam report after a
  // blank line.
  if (!ctx.lajes.naoFechadas.empty()) {
    r.linhasRelatorio.emplace_back();
    r.linhasRelatorio.emplace_back("Rótulos que não fecharam uma Laje:");
    for (const std::string& l : ctx.lajes.naoFechadas) r.linhasRelatorio.push_back(l);
  }
  r.relatorio = true;
  return r;
}

RespostaLaje capturaAutomaticaLajes(ContextoLajes& ctx, const CamposLaje& campos) {
  RespostaLaje r;
  Laje modelo;
  if (!modeloDoPainel(ctx, campos, modelo)) return r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  const int antes = contagem(ctx.piso.lajes);
  const ResultadoCaptura resultado = capturaAutomatica(ctx.piso, modelo, ctx.porta);
  // A refused capture (slabs already there) keeps the previous list; any other run replaces it,
  // with an empty list when every label made a slab.
  if (!resultado.recusada) ctx.lajes.naoFechadas = linhasRecusados(resultado);
  // Only a change in the slab count marks the floor unsaved, so a run that creates nothing leaves
  // it saved.
  if (contagem(ctx.piso.lajes) != antes) naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaLaje incluirLaje(ContextoLajes& ctx) {
  RespostaLaje r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoIncluiLaje = 1;
  r.prompt = std::string(kPromptIncluiLaje);
  return r;
}

RespostaLaje cliqueIncluiLaje(ContextoLajes& ctx, const CamposLaje& campos, double x, double y) {
  RespostaLaje r;
  Laje modelo;
  if (!modeloDoPainel(ctx, campos, modelo)) return r;
  // Zero when the point gave no slab or the slab repeated one already there and was removed.
  const int slot = incluiLajeNoPonto(ctx.piso, x, y, modelo, ctx.porta);
  if (slot > 0) {
    naoSalvo(ctx, r);
    // numero was set by the capture to the table count at insertion.
    r.apelido = std::to_string(ctx.piso.lajes[slot].numero);
  }
  // Refreshed even when nothing was added.
  r.numeroSlot = std::to_string(contagem(ctx.piso.lajes));
  r.painel = true;
  r.redesenhar = true;
  return r;
}
