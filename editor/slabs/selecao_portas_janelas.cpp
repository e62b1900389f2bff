// The clicks of the door and window commands: picking an opening jamb by
// jamb, and removing the opening at a click.
#include <cmath>

#include "editor/beams/geometria_plana.h"
#include "editor/slabs/portas_janelas.h"
#include "editor/startup/porta.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

namespace {

constexpr double kSemDistancia = 99999;

// The architecture line whose infinite line passes nearest (x, y); the
// first of equal ones. 0 when the table is empty.
int linhaMaisProxima(const Piso& piso, double x, double y) {
  int melhor = 0;
  double menor = kSemDistancia;
  for (int k = 1; k <= contagem(piso.linhas); ++k) {
    const Linha& l = piso.linhas[k];
    const double d = DistanciaReta(l.x1, l.y1, l.x2, l.y2, x, y);
    if (d < menor) {
      menor = d;
      melhor = k;
    }
  }
  return melhor;
}

// Distance from (x, y) to the segment a-b.
double distanciaSegmento(XY a, XY b, double x, double y) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double comprimento2 = dx * dx + dy * dy;
  double t = comprimento2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / comprimento2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(a.x + t * dx - x, a.y + t * dy - y);
}

void iniciaTraco(ContextoPortas& ctx) {
  ctx.tela.iniciaCena();
  ctx.tela.corTraco(corPaleta(ctx.cores.corPortaJanela));
  ctx.tela.espessura(2);
  ctx.tela.estiloTraco(EstiloTraco::solido);
}

void terminaTraco(ContextoPortas& ctx) {
  ctx.tela.espessura(1);
  ctx.tela.terminaCena();
}

void traco(ContextoPortas& ctx, XY a, XY b) {
  const Vista& v = ctx.vista;
  ctx.tela.linha(MundoParaTelaX(v, a.x), MundoParaTelaY(v, a.y), MundoParaTelaX(v, b.x), MundoParaTelaY(v, b.y));
}

// The picked line drawn over the surface at once.
void desenhaLinhaEscolhida(ContextoPortas& ctx, const Linha& l) {
  iniciaTraco(ctx);
  traco(ctx, {l.x1, l.y1}, {l.x2, l.y2});
  terminaTraco(ctx);
}

// The four sides of an opening: P1-P3, P3-P4, P4-P2, P2-P1.
void desenhaAbertura(ContextoPortas& ctx, const PortaJanela& pj) {
  iniciaTraco(ctx);
  traco(ctx, pj.p1, pj.p3);
  traco(ctx, pj.p3, pj.p4);
  traco(ctx, pj.p4, pj.p2);
  traco(ctx, pj.p2, pj.p1);
  terminaTraco(ctx);
}

}  // namespace

int portaJanelaNoClique(const Piso& piso, double x, double y) {
  int escolhida = 0;
  double menor = 0;
  for (int i = 1; i <= contagem(piso.portasJanelas); ++i) {
    const PortaJanela& pj = piso.portasJanelas[i];
    if (!pj.presente()) continue;
    double sx = x + 0.6, sy = y - 0.6;
    if (std::fabs(pj.p1.y - pj.p3.y) <= 0.0001) sx = x;
    else if (std::fabs(pj.p1.x - pj.p3.x) <= 0.0001) sy = y;
    if (CruzaRetaSegmento(pj.p1.x, pj.p1.y, pj.p3.x, pj.p3.y, x, y, sx, sy, 1.2).status != 0) continue;
    // Openings along one wall share the probe's line: the nearest side wins.
    const double d = distanciaSegmento(pj.p1, pj.p3, x, y);
    if (escolhida == 0 || d <= menor) {
      escolhida = i;
      menor = d;
    }
  }
  return escolhida;
}

bool cliqueIncluiPortaJanela(ContextoPortas& ctx, const CamposPortas& campos, const Clique& clique,
                             RespostaPortas& r) {
  Piso& piso = ctx.piso;
  auto& linhas = piso.linhas;
  const int ultima = contagem(linhas);
  // The two scratch entries after the last line must fit in the table.
  if (ultima + 2 > linhas.capacidade) {
    aviso(ctx.porta, kTituloCriticaJanelas, kTextoSemLugarOmbreiras);
    return false;
  }
  const int k = linhaMaisProxima(piso, clique.x, clique.y);
  if (k == 0) return false;
  desenhaLinhaEscolhida(ctx, linhas[k]);
  r.atualizar = true;

  const int layerPorta = piso.cabecalho.layerPorta, layerJanela = piso.cabecalho.layerJanela;
  int& pendente = ctx.comandos.escolhas.ombreiraPendente;
  // A jamb left pending before the line table changed is forgotten.
  if (pendente != 0 && pendente != ultima + 1) pendente = 0;
  const int rascunho = pendente == 0 ? ultima + 1 : ultima + 2;
  linhas[rascunho] = linhas[k];
  linhas[rascunho].layer = campos.porta ? layerPorta : layerJanela;
  if (pendente == 0) {
    pendente = rascunho;
    r.prompt = std::string(kPromptFimJanela);
    return true;
  }

  double alturaJanela = 0, alturaPorta = 0;
  if (!leAlturasPortas(ctx.porta, campos, alturaJanela, alturaPorta)) return true;
  // Without distinct door and window layers the radio button tells a door.
  auto ePorta = [&](const Linha& l) {
    return layerPorta != layerJanela ? l.layer == layerPorta : campos.porta;
  };
  LinhaCandidata candidatas[2];
  int n = 0;
  for (int e = ultima + 1; e <= ultima + 2; ++e)
    if (linhas[e].layer == layerJanela || linhas[e].layer == layerPorta)
      candidatas[n++] = {&linhas[e], ePorta(linhas[e])};
  bool cheia = false;
  pareiaOmbreiras(piso, candidatas, n, alturaJanela, alturaPorta, cheia);
  if (cheia) aviso(ctx.porta, kTituloCriticaJanelas, kTextoTabelaPortasCheia);
  const int ultimaAbertura = contagem(piso.portasJanelas);
  if (ultimaAbertura > 0 && piso.portasJanelas[ultimaAbertura].presente())
    desenhaAbertura(ctx, piso.portasJanelas[ultimaAbertura]);
  return true;
}

bool cliqueRetiraPortaJanela(ContextoPortas& ctx, const Clique& clique, RespostaPortas& r) {
  const int i = portaJanelaNoClique(ctx.piso, clique.x, clique.y);
  if (i == 0) return false;
  PortaJanela& pj = ctx.piso.portasJanelas[i];
  const int marca = pj.marca;
  pj = PortaJanela{};
  pj.marca = marca;
  ctx.desenho.portaJanelaSelecionada = 0;
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  r.redesenhar = true;
  return true;
}

void registraTratadoresPortas(TratadoresComandos& t, ContextoPortas ctx, std::function<CamposPortas()> leCampos,
                              std::function<void(const RespostaPortas&)> aplica) {
  t.incluiPortaJanela = [ctx, leCampos, aplica](const Clique& c) {
    ContextoPortas local = ctx;
    RespostaPortas r;
    const bool completo = cliqueIncluiPortaJanela(local, leCampos ? leCampos() : CamposPortas{}, c, r);
    if (aplica) aplica(r);
    return completo;
  };
  t.retiraPortaJanela = [ctx, aplica](const Clique& c) {
    ContextoPortas local = ctx;
    RespostaPortas r;
    const bool completo = cliqueRetiraPortaJanela(local, c, r);
    if (aplica) aplica(r);
    return completo;
  };
}
