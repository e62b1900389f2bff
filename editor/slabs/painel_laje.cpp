// The slab panel's own controls: type buttons, list and thickness steppers,
// the dock arrows, "Fim", and the reading of its fields into a slab.
#include <algorithm>
#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/beams/vigas.h"
#include "editor/slabs/lajes.h"
#include "editor/slabs/lajes_interno.h"
#include "editor/startup/porta.h"

namespace {

constexpr double kMaiorValorCampo = 1e6;

// Two-way only for the ribbed types: 2 ticked, 1 not, 0 for Pré and Maciça.
int duasDirecoes(const CamposLaje& c) {
  // Pré (1) and Maciça (2) are below Mista (3), so they get 0. Mista and Treliça read the
  // checkbox.
  if (static_cast<int>(c.tipo) < static_cast<int>(TipoLaje::mista)) return 0;
  return c.duasDirecoes ? 2 : 1;
}

bool leDecimal(ContextoLajes& ctx, const std::string& texto, std::string_view nome, double& valor) {
  // A field left empty or holding only spaces and tabs reads as 0 and is accepted, so clearing a
  // field stores zero instead of refusing.
  if (texto.find_first_not_of(" \t") == std::string::npos) {
    valor = 0;
    return true;
  }
  // A number whose magnitude exceeds kMaiorValorCampo is refused with the same message as text
  // that is not a number; 2000000, for instance, fails.
  if (converteDecimal(texto, valor) && std::fabs(valor) <= kMaiorValorCampo) return true;
  aviso(ctx.porta, kTituloCriticaEntrada,
        " " + std::string(nome) + " da Laje não é um número: nada foi gravado.");
  return false;
}

ListaProjeto& listaDe(ContextoLajes& ctx, ListaLaje lista) {
  switch (lista) {
    case ListaLaje::uso: return ctx.listas.usoLaje;
    case ListaLaje::revestimento: return ctx.listas.reveste;
    case ListaLaje::aplicacao: return ctx.listas.aplica;
    default: return ctx.listas.parede;
  }
}

int& registroDe(EstadoLajes& e, ListaLaje lista) {
  switch (lista) {
    case ListaLaje::uso: return e.uso;
    case ListaLaje::revestimento: return e.revestimento;
    case ListaLaje::aplicacao: return e.aplicacao;
    // Any value other than the first three, parede included, selects the wall record.
    default: return e.parede;
  }
}

}  // namespace

void mostraListas(ContextoLajes& ctx, RespostaLaje& r) {
  r.uso = nomeRegistroUtf8(ctx.listas.usoLaje, ctx.lajes.uso);
  r.revestimento = nomeRegistroUtf8(ctx.listas.reveste, ctx.lajes.revestimento);
  r.aplicacao = nomeRegistroUtf8(ctx.listas.aplica, ctx.lajes.aplicacao);
  r.parede = nomeRegistroUtf8(ctx.listas.parede, ctx.lajes.parede);
}

void limitaRegistro(ContextoLajes& ctx, ListaLaje lista, int registro) {
  // The upper bound is at least 1, so a list whose maiorRegistro is 0 keeps record 1. Stepping
  // down from record 1 also stays at 1.
  registroDe(ctx.lajes, lista) = std::clamp(registro, 1, std::max(1, listaDe(ctx, lista).maiorRegistro));
}

void naoSalvo(ContextoLajes& ctx, RespostaLaje& r) {
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
}

bool lajeDosCampos(ContextoLajes& ctx, const CamposLaje& c, Laje& modelo) {
  double numero, rebaixo, altura, carga, hRev, hContra, nervura[5];
  static constexpr const char* kNomesNervura[5] = {"Nervura 1", "Nervura 2", "Nervura 3", "Nervura 4",
                                                   "Nervura 5"};
  // Because || short-circuits, the fields are read in this order and only the first bad one shows
  // a message. Nothing in modelo is written before all of them pass.
  if (!leDecimal(ctx, c.apelido, "Número", numero) || !leDecimal(ctx, c.rebaixo, "Rebaixo", rebaixo) || !leDecimal(ctx, c.altura, "Altura", altura) ||
      !leDecimal(ctx, c.cargaAdicional, "Carga Adicional", carga) ||
      !leDecimal(ctx, c.hRevestimento, "Espessura do revestimento", hRev) ||
      !leDecimal(ctx, c.hContrapiso, "Espessura do contrapiso", hContra))
    return false;
  // Only Mista reads the five rib fields. Every other type, Treliça included, keeps the rib values
  // already in modelo because of the copy below.
  const bool nervurada = c.tipo == TipoLaje::mista;
  for (int k = 0; k < 5; ++k) {
    nervura[k] = modelo.nervura[k];
    if (nervurada && !leDecimal(ctx, c.nervura[k], kNomesNervura[k], nervura[k])) return false;
  }
  // The number is rounded to the nearest integer, so 12.6 becomes 13 and 12.4 becomes 12.
  modelo.numero = static_cast<int>(std::lround(numero));
  modelo.rebaixo = static_cast<float>(rebaixo);
  modelo.altura = static_cast<float>(altura);
  modelo.cargaAdicional = static_cast<float>(carga);
  modelo.tipoLaje = static_cast<int>(c.tipo);
  modelo.duasDirecoes = duasDirecoes(c);
  modelo.hRevestimento = static_cast<float>(hRev);
  modelo.hContrapiso = static_cast<float>(hContra);
  modelo.contornoAutomatico = c.contornoAutomatico ? 1 : 0;
  for (int k = 0; k < 5; ++k) modelo.nervura[k] = static_cast<float>(nervura[k]);
  return true;
}

RespostaLaje fimLajes(ContextoLajes& ctx) {
  RespostaLaje r;
  // All three slab click modes are cleared together, so none stays active after "Fim".
  ctx.comandos.modoIncluiLaje = ctx.comandos.modoAlteraLaje = ctx.comandos.modoRetiraLaje = 0;
  // An empty prompt clears Edit1 rather than leaving it unchanged.
  r.prompt = std::string();
  r.bordas = false;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  return r;
}

void mostraNervuras(TipoLaje tipo, RespostaLaje& r) {
  const bool nervurada = tipo == TipoLaje::mista || tipo == TipoLaje::trelica;
  r.nervuras = nervurada;
  if (!nervurada) return;
  r.tituloNervuras = std::string(tipo == TipoLaje::mista ? kTituloMista : kTituloTrelica);
  r.duasDirecoesVisivel = tipo == TipoLaje::trelica;
}

RespostaLaje escolheTipoLaje(TipoLaje tipo) {
  RespostaLaje r;
  mostraNervuras(tipo, r);
  // The keyboard panel is hidden only when Panel20 goes away; for the ribbed types it is left as
  // it is.
  if (!*r.nervuras) r.teclado = false;
  return r;
}

RespostaLaje passoListaLaje(ContextoLajes& ctx, ListaLaje lista, int delta) {
  RespostaLaje r;
  // The step is added to the current record before clamping, so a step past the end keeps the last
  // record.
  limitaRegistro(ctx, lista, registroDe(ctx.lajes, lista) + delta);
  mostraListas(ctx, r);
  return r;
}

RespostaLaje passoEspessuraLaje(const CamposLaje& campos, bool revestimento, int sentido) {
  RespostaLaje r;
  if (revestimento)
    r.hRevestimento = passoMeioCentimetro(campos.hRevestimento, sentido);
  else
    r.hContrapiso = passoMeioCentimetro(campos.hContrapiso, sentido);
  return r;
}

RespostaLaje posicionaPainelLajes(int lado, int larguraTela, int alturaTela, int larguraPainel,
                                  int alturaPainel) {
  RespostaLaje r;
  r.painel = true;
  // Only the coordinate along the arrow's axis is set, and the unset one leaves the panel's other
  // position unchanged. Any lado other than 1, 2 or 3 docks at the bottom.
  switch (lado) {
    case 1: r.xPainel = 1; break;
    case 2: r.yPainel = 1; break;
    // Clamping to 1 keeps a panel that is wider than the screen at the left edge rather than at a
    // negative x.
    case 3: r.xPainel = std::max(1, larguraTela - larguraPainel); break;
    default: r.yPainel = std::max(1, alturaTela - alturaPainel); break;
  }
  return r;
}
