// Helpers the beam commands share.
#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/architecture/limites_edicao.h"
#include "editor/beams/vigas_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/selecao.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"

namespace vigas {

namespace {

// An empty field becomes "0"; false after a message when it is no number.
bool campo(const std::string& texto, std::string_view nome, Porta& porta, double& valor,
           std::optional<std::string>& novo) {
  // A field of only spaces or tabs reads as 0, and the answer writes "0" back into it.
  if (texto.find_first_not_of(" \t") == std::string::npos) {
    valor = 0;
    novo = "0";
    return true;
  }
  if (converteDecimal(texto, valor)) return true;
  aviso(porta, kTituloCriticaEntrada, " " + std::string(nome) + " da Viga não é um número.");
  return false;
}

}  // namespace

bool leValores(const CamposViga& c, Porta& porta, ValoresViga& v, RespostaViga& r) {
  // The && chain stops at the first bad field, so only one message shows; the later fields are not
  // read and their answer texts stay unset.
  return campo(c.bw, "bw", porta, v.bw, r.bw) && campo(c.h, "h", porta, v.h, r.h) &&
         campo(c.bwAba, "bw'", porta, v.bwAba, r.bwAba) && campo(c.hAba, "h'", porta, v.hAba, r.hAba) &&
         campo(c.alturaParede, "Altura da parede", porta, v.alturaParede, r.alturaParede) &&
         campo(c.rebaixo, "Rebaixo", porta, v.rebaixo, r.rebaixo) &&
         campo(c.reboco, "Reboco", porta, v.reboco, r.reboco);
}

bool vigaUtil(const Piso& piso, int i) {
  if (i < 1 || i > contagem(piso.vigas)) return false;
  const Viga& v = piso.vigas[i];
  // The bar count must fit entries 1..59 of barra, and each bar number must lie in the bar table.
  if (v.nBarras < 1 || v.nBarras > kMaxBarrasViga) return false;
  for (int k = 1; k <= v.nBarras; ++k)
    if (v.barra[k] < 1 || v.barra[k] > contagem(piso.barras)) return false;
  return true;
}

void mostraListas(ContextoVigas& ctx, RespostaViga& r) {
  r.parede = nomeRegistroUtf8(ctx.listas.parede, ctx.vigas.entrada.tipoParede);
  r.aplica = nomeRegistroUtf8(ctx.listas.aplica, ctx.vigas.entrada.tipoAplica);
}

void esqueceSelecao(ContextoVigas& ctx, RespostaViga& r) {
  ctx.desenho.vigaSelecionada = ctx.desenho.barraAtual = ctx.desenho.vigaApontada = 0;
  r.alteracao = false;
  r.retirada = false;
}

void naoSalvo(ContextoVigas& ctx, RespostaViga& r) {
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
}

void apagaLinhasEntrada(ContextoVigas& ctx) {
  EntradaViga& e = ctx.vigas.entrada;
  Tabela<LinhaAux, 199>& linhas = ctx.piso.linhasAux;
  // This always removes one more than nAuxEntrada, and never goes below none. For example, 10
  // lines with nAuxEntrada 2 leave 7. The floor is marked changed only when the count moves.
  const int restam = std::max(0, contagem(linhas) - (e.nAuxEntrada + 1));
  if (restam != linhas.n) marcaPisoAlterado(ctx.obra);
  linhas.n = restam;
  e.nAuxEntrada = 0;
  e.linhaDirecao = 0;
}

void limpaCaminho(EntradaViga& e) {
  // Every slot is reset, index 0 included; the panel choices such as tipoParede and ladoFixacao
  // are kept.
  for (PontoEntrada& p : e.pontos) p = {};
  for (ReferenciaPilar& r : e.referencias) r = {};
  e.nPontosViga = e.nReferencias = e.nPontosArco = 0;
  e.segmentoR = e.segmentoP = 0;
  e.picksAux = 0;
}

void marcaPontoViga(ContextoVigas& ctx, double x, double y) {
  marcaPonto(ctx.tela, ctx.vista, x, y, corPaleta(ctx.cores.corViga));
}

bool linhaAuxEntrePontos(ContextoVigas& ctx, XY a, XY b) {
  const CabecalhoPiso& c = ctx.piso.cabecalho;
  LinhaAux l{};
  // The 0.006 m tolerance keeps a nearly vertical pick from giving a huge slope.
  if (std::fabs(b.x - a.x) < 0.006) {
    l = {b.x, 0, b.x, c.yMax, 0};
  } else if (std::fabs(b.y - a.y) < 0.006) {
    l = {0, b.y, c.xMax, b.y, 0};
  } else {
    const double m = (b.y - a.y) / (b.x - a.x);
    // The sloped line is given by its y at x 0 and at xMax, through a. For example, a (1,1) and b
    // (3,2) give m 0.5 and start at (0, 0.5).
    l = {0, a.y - m * a.x, c.xMax, a.y + m * (c.xMax - a.x), 0};
  }
  // The sum is not finite when any end is inf or NaN, so a single check covers all four.
  if (!std::isfinite(l.x1 + l.y1 + l.x2 + l.y2)) return false;
  if (!adicionaLinhaAux(ctx.piso, ctx.porta, l)) return false;
  marcaPisoAlterado(ctx.obra);
  return true;
}

void pontosDasNovasLinhas(ContextoVigas& ctx, RespostaViga& r) {
  // The auxiliary-line context is built from the same references, so the crossings work on this
  // floor.
  ContextoLinhasAux aux{ctx.piso, ctx.obra,  ctx.comandos, ctx.nav,   ctx.linhasAux,
                        ctx.desenho, ctx.tela, ctx.vista,   ctx.cores, ctx.porta};
  RespostaLinhasAux ra;
  if (!GeraPontosIntersecao(aux, ra)) {
    // No room for the crossings: the new lines go too.
    ctx.piso.linhasAux.n = ctx.linhasAux.auxAntes;
  }
  // These use OR, so a panel that either answer hides stays hidden.
  r.ocultos.linhasAux = r.ocultos.linhasAux || ra.ocultos.linhasAux;
  r.ocultos.teclado = r.ocultos.teclado || ra.ocultos.teclado;
  r.redesenhar = true;
}

}  // namespace vigas
