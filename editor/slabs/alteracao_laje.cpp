// Alteration, edge conditions and removal of slabs.
#include <cstdio>
#include <limits>

#include "editor/slabs/lajes.h"
#include "editor/slabs/lajes_interno.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

namespace {

// Compared squared in lajeMaisProxima, so a slab whose label is farther than this from the click
// is never picked.
constexpr double kBuscaInicial = 99999;  // m
// Where the panel opens beside the clicked point (pixels).
constexpr int kAfastamentoPainel = 30;

bool selecaoValida(const ContextoLajes& ctx) {
  const int i = ctx.lajes.selecionada;
  return i >= 1 && i <= contagem(ctx.piso.lajes) && ctx.piso.lajes[i].presente();
}

// The selection and the drawing's removal highlight are always set together, so both name the same
// slab.
void seleciona(ContextoLajes& ctx, int i) { ctx.lajes.selecionada = ctx.desenho.lajeRetirada = i; }

// Fixed to three decimals; for example, 4.25 becomes "4.250".
std::string medida(float v) {
  char s[32];
  std::snprintf(s, sizeof s, "%.3f", static_cast<double>(v));
  return s;
}

// The panel filled from the slab being altered.
void carregaLaje(ContextoLajes& ctx, int i, RespostaLaje& r) {
  Laje& laje = ctx.piso.lajes[i];
  CamposLaje c;
  c.apelido = std::to_string(laje.numero);
  c.rebaixo = textoMedida(laje.rebaixo);
  c.altura = textoMedida(laje.altura);
  c.cargaAdicional = textoMedida(laje.cargaAdicional);
  // A stored type outside 1 to 4 loads as solid (macica). A stored duasDirecoes of 2 marks two
  // directions.
  c.tipo = laje.tipoLaje >= 1 && laje.tipoLaje <= 4 ? static_cast<TipoLaje>(laje.tipoLaje) : TipoLaje::macica;
  c.duasDirecoes = laje.duasDirecoes == 2;
  c.hRevestimento = textoMedida(laje.hRevestimento);
  c.hContrapiso = textoMedida(laje.hContrapiso);
  c.contornoAutomatico = laje.contornoAutomatico == 1;
  // Only a mixed slab has ribs of its own; any other keeps the fields' sizes,
  // so that turning it into a mixed one does not store ribs of 0 cm.
  if (c.tipo == TipoLaje::mista)
    for (int k = 0; k < 5; ++k) c.nervura[k] = textoMedida(laje.nervura[k]);
  // The panel's four edge groups are mapped to stored edges through the slab's orientation, the
  // same mapping guardaBordas uses to write them back.
  for (int g = 1; g <= 4; ++g) c.bordas[g - 1] = laje.condicaoBorda[bordaDoGrupo(laje.orientacao, g)];
  limitaRegistro(ctx, ListaLaje::uso, laje.uso);
  limitaRegistro(ctx, ListaLaje::revestimento, laje.revestimento);
  limitaRegistro(ctx, ListaLaje::aplicacao, laje.aplicacao);
  // Loading a mixed slab already writes the current wall setting into the stored slab, before
  // anything is saved.
  if (c.tipo == TipoLaje::mista) laje.paredeMista = ctx.lajes.parede;
  mostraListas(ctx, r);
  mostraNervuras(c.tipo, r);
  r.campos = c;
  r.numeroSlot = std::to_string(i);
  r.ladoEquivalente1 = medida(laje.lado1);
  r.ladoEquivalente2 = medida(laje.lado2);
  // The edge buttons are shown only when the contour is not automatic.
  r.bordas = laje.contornoAutomatico != 1;
}

void guardaBordas(Laje& laje, const CamposLaje& c) {
  for (int g = 1; g <= 4; ++g) {
    const int v = c.bordas[g - 1];
    // Edge values outside 0 to 2 are stored as 0.
    laje.condicaoBorda[bordaDoGrupo(laje.orientacao, g)] = v >= 0 && v <= 2 ? v : 0;
  }
}

void esqueceRetirada(ContextoLajes& ctx, RespostaLaje& r) {
  seleciona(ctx, 0);
  r.redesenhar = true;
  r.retirada = false;
}

}  // namespace

int lajeMaisProxima(const Piso& piso, double x, double y) {
  int melhor = 0;
  double menor = kBuscaInicial * kBuscaInicial;
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    const Laje& l = piso.lajes[i];
    if (!l.presente()) continue;
    const double dx = l.xRotulo - x, dy = l.yRotulo - y, d = dx * dx + dy * dy;
    if (d < menor) {
      menor = d;
      melhor = i;
    }
  }
  return melhor;
}

// With orientation 1, groups 1, 2, 3, 4 map to edges 3, 0, 1, 2. With any other orientation, group
// g maps to edge g − 1.
int bordaDoGrupo(int orientacao, int grupo) {
  if (orientacao != 1) return grupo - 1;
  return grupo == 1 ? 3 : grupo - 2;
}

RespostaLaje alterarLaje(ContextoLajes& ctx) {
  RespostaLaje r;
  if (!haPresente(ctx.piso.lajes)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoSemLajes);
    return r;
  }
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoAlteraLaje = 1;
  r.prompt = std::string(kPromptAlteraLaje);
  r.botoesAlteracao = true;
  naoSalvo(ctx, r);
  return r;
}

RespostaLaje cliqueAlteraLaje(ContextoLajes& ctx, double x, double y, int px, int py) {
  RespostaLaje r;
  const int i = lajeMaisProxima(ctx.piso, x, y);
  if (i == 0) return r;
  seleciona(ctx, i);
  carregaLaje(ctx, i, r);
  r.painel = true;
  r.xPainel = px + kAfastamentoPainel;
  r.yPainel = py;
  r.redesenhar = true;
  return r;
}

RespostaLaje salvaLaje(ContextoLajes& ctx, const CamposLaje& campos) {
  RespostaLaje r;
  r.teclado = false;
  if (!selecaoValida(ctx)) return r;
  Laje& laje = ctx.piso.lajes[ctx.lajes.selecionada];
  // The edit is made on a copy. If lajeDosCampos refuses the fields, the stored slab stays as it
  // was, and the copy is written back only after every field is in.
  Laje lida = laje;
  if (!lajeDosCampos(ctx, campos, lida)) return r;
  lida.uso = ctx.lajes.uso;
  lida.revestimento = ctx.lajes.revestimento;
  lida.aplicacao = ctx.lajes.aplicacao;
  if (campos.tipo == TipoLaje::mista) lida.paredeMista = ctx.padroes.paredeLajeMista;
  // Edges from the panel are saved only when the slab's contour is not automatic.
  if (lida.contornoAutomatico == 0) guardaBordas(lida, campos);
  laje = lida;
  naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaLaje mudaContornoAutomatico(ContextoLajes& ctx, bool marcado) {
  RespostaLaje r;
  // The edge buttons change only in alteration mode with a valid selection; otherwise the default
  // response leaves them as they are.
  if (ctx.comandos.modoAlteraLaje != 0 && selecaoValida(ctx)) r.bordas = !marcado;
  return r;
}

RespostaLaje salvaBordasLaje(ContextoLajes& ctx, const CamposLaje& campos) {
  RespostaLaje r;
  if (!selecaoValida(ctx)) return r;
  guardaBordas(ctx.piso.lajes[ctx.lajes.selecionada], campos);
  naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaLaje retirarLaje(ContextoLajes& ctx) {
  RespostaLaje r;
  if (!haPresente(ctx.piso.lajes)) {
    aviso(ctx.porta, kTituloRetiradaLajes, kTextoSemLajes);
    return r;
  }
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoRetiraLaje = 1;
  r.prompt = std::string(kPromptRetiraLaje);
  r.retiraTodas = false;
  r.painel = false;
  naoSalvo(ctx, r);
  return r;
}

RespostaLaje cliqueRetiraLaje(ContextoLajes& ctx, double x, double y) {
  RespostaLaje r;
  const int i = lajeMaisProxima(ctx.piso, x, y);
  if (i == 0) return r;
  seleciona(ctx, i);
  const Laje& laje = ctx.piso.lajes[i];
  r.retirada = true;
  // The confirmation opens at the label's screen position, not at the click.
  r.xRetirada = MundoParaTelaX(ctx.vista, laje.xRotulo);
  r.yRetirada = MundoParaTelaY(ctx.vista, laje.yRotulo);
  r.redesenhar = true;
  return r;
}

// The slot stays, its label at (0, 0), until the table is compacted; the
// last slot is given back at once. The selection is forgotten so that a
// second "Sim" cannot take another slot.
RespostaLaje confirmaRetiradaLaje(ContextoLajes& ctx) {
  RespostaLaje r;
  if (!selecaoValida(ctx)) return r;
  const int i = ctx.lajes.selecionada;
  Laje& laje = ctx.piso.lajes[i];
  laje.xRotulo = laje.yRotulo = 0;
  // For example, with 5 slots, removing slab 5 leaves n = 4, while removing slab 3 keeps n = 5
  // with slot 3 left at (0, 0).
  if (i == ctx.piso.lajes.n) --ctx.piso.lajes.n;
  naoSalvo(ctx, r);
  esqueceRetirada(ctx, r);
  return r;
}

RespostaLaje desisteRetiradaLaje(ContextoLajes& ctx) {
  RespostaLaje r;
  esqueceRetirada(ctx, r);
  r.prompt = std::string(kPromptOutraRetirada);
  return r;
}

RespostaLaje fimRetiradaLaje(ContextoLajes& ctx) {
  // Reuses desisteRetiradaLaje's clearing, then drops its prompt and leaves the command.
  RespostaLaje r = desisteRetiradaLaje(ctx);
  r.prompt = std::string();
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.retiraTodas = true;
  return r;
}

RespostaLaje retiraTodasLajes(ContextoLajes& ctx) {
  RespostaLaje r;
  // Zeroing the count drops every slot at once, without touching their contents.
  ctx.piso.lajes.n = 0;
  seleciona(ctx, 0);
  naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}
