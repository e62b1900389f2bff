// The door and window panel: its opening checks, the capture of openings
// from the door and window layers, the pairing of jambs shared with the
// picking, the default heights file and the docking.
#include "editor/slabs/portas_janelas.h"

#include <algorithm>

#include "editor/architecture/escala.h"
#include "editor/beams/geometria_plana.h"
#include "editor/beams/vigas.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/porta.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

// Every opening made by the automatic capture gets this mark.
constexpr int kMarcaPortaJanela = 999;

}  // namespace

// A jamb is a line that crosses both faces of the bar, and each crossing is accepted only with
// status 0. The result holds the face 1 point first and then the face 2 point.
std::optional<Ombreira> ombreiraDaBarra(const BarraViga& b, const Linha& l) {
  const Cruzamento c1 = CruzaSegmentos(b.face1Ini.x, b.face1Ini.y, b.face1Fim.x, b.face1Fim.y, l.x1, l.y1, l.x2, l.y2);
  if (c1.status != 0) return std::nullopt;
  const Cruzamento c2 = CruzaSegmentos(b.face2Ini.x, b.face2Ini.y, b.face2Fim.x, b.face2Fim.y, l.x1, l.y1, l.x2, l.y2);
  if (c2.status != 0) return std::nullopt;
  return Ombreira{{c1.ix, c1.iy}, {c2.ix, c2.iy}};
}

// Openings are built from consecutive jambs along each present beam, visiting its bars in list
// order and the lines in the given order for each bar. The first jamb is held as pending, and the
// next one closes an opening. Pending resets at each beam but carries across that beam's bars. The
// closing line decides whether the door or window height is used. The count made so far is
// returned when the table fills.
int pareiaOmbreiras(Piso& piso, const LinhaCandidata* linhas, int nLinhas, double alturaJanela,
                    double alturaPorta, bool& tabelaCheia) {
  tabelaCheia = false;
  int criadas = 0;
  for (int i = 1; i <= contagem(piso.vigas); ++i) {
    const Viga& viga = piso.vigas[i];
    if (!viga.presente()) continue;
    std::optional<Ombreira> pendente;
    // Bar positions beyond 59 are never read.
    const int nBarras = std::min(viga.nBarras, 59);
    for (int j = 1; j <= nBarras; ++j) {
      const int nb = viga.barra[j];
      // Bar indices outside the bar table are skipped, not treated as an error.
      if (nb < 1 || nb > contagem(piso.barras)) continue;
      const BarraViga& barra = piso.barras[nb];
      for (int k = 0; k < nLinhas; ++k) {
        const std::optional<Ombreira> o = ombreiraDaBarra(barra, *linhas[k].linha);
        if (!o) continue;
        if (!pendente) {
          pendente = o;
          continue;
        }
        PortaJanela* pj = piso.portasJanelas.adiciona();
        // When adiciona gives no slot, the openings already created stay, and the rest are
        // abandoned.
        if (!pj) {
          tabelaCheia = true;
          return criadas;
        }
        pj->p1 = pendente->face1;
        pj->p2 = pendente->face2;
        pj->p3 = o->face1;
        pj->p4 = o->face2;
        pj->alturaAbertura = float(linhas[k].porta ? alturaPorta : alturaJanela);
        pj->marca = kMarcaPortaJanela;
        pj->viga = i;
        pj->posicaoBarra = j;
        ++criadas;
        // Clearing the pending jamb makes the next jamb start a new pair. A single jamb left over
        // at a beam's end makes no opening.
        pendente.reset();
      }
    }
  }
  return criadas;
}

bool leAlturasPortas(Porta& porta, const CamposPortas& campos, double& alturaJanela, double& alturaPorta) {
  // The window height is checked first, so only the first bad field is reported.
  if (!converteDecimal(campos.alturaJanelas, alturaJanela)) {
    aviso(porta, kTituloCriticaJanelas, kTextoAlturaJanelasNaoNumero);
    return false;
  }
  if (!converteDecimal(campos.alturaPortas, alturaPorta)) {
    aviso(porta, kTituloCriticaJanelas, kTextoAlturaPortasNaoNumero);
    return false;
  }
  return true;
}

RespostaPortas abrePainelPortas(ContextoPortas& ctx) {
  RespostaPortas r;
  // When estruturaLancavel refuses, an empty answer returns and no command state is touched.
  if (!estruturaLancavel(ctx.piso, ctx.obra, ctx.porta, kTextoFundacaoSemPortas, true)) return r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  r.painel = true;
  r.lugar = kLugarPainelPortas;
  return r;
}

RespostaPortas capturaPortasJanelas(ContextoPortas& ctx, const CamposPortas& campos) {
  RespostaPortas r;
  Piso& piso = ctx.piso;
  // Capture runs only on a floor with no openings yet.
  if (piso.portasJanelas.n >= 1) {
    aviso(ctx.porta, kTituloCriticaJanelas, kTextoJaHaJanelas);
    return r;
  }
  double alturaJanela = 0, alturaPorta = 0;
  if (!leAlturasPortas(ctx.porta, campos, alturaJanela, alturaPorta)) return r;

  // The floor is marked altered before the scan, even if no pair of jambs is found.
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  piso.portasJanelas.n = 0;
  const int layerJanela = piso.cabecalho.layerJanela, layerPorta = piso.cabecalho.layerPorta;
  // The door and window lines in table order, visible or not.
  static LinhaCandidata candidatas[decltype(Piso::linhas)::capacidade];
  int n = 0;
  for (int k = 1; k <= contagem(piso.linhas); ++k) {
    const Linha& l = piso.linhas[k];
    // A line counts as a door when its layer is the door layer; this test is also used if both
    // layers share one number.
    if (l.layer == layerJanela || l.layer == layerPorta) candidatas[n++] = {&l, l.layer == layerPorta};
  }
  bool cheia = false;
  // The number created is not used here; only the full-table flag leads to a message.
  pareiaOmbreiras(piso, candidatas, n, alturaJanela, alturaPorta, cheia);
  if (cheia) aviso(ctx.porta, kTituloCriticaJanelas, kTextoTabelaPortasCheia);
  r.redesenhar = true;
  return r;
}

RespostaPortas incluirPortasJanelas(ContextoPortas& ctx) {
  RespostaPortas r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoIncluiPortaJanela = 1;
  r.prompt = std::string(kPromptIncluiPortaJanela);
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  return r;
}

RespostaPortas retirarPortasJanelas(ContextoPortas& ctx) {
  RespostaPortas r;
  r.ocultos = LimpaComandos(ctx.comandos, ctx.nav);
  ctx.comandos.modoRetiraPortaJanela = 1;
  marcaPisoAlterado(ctx.obra);
  r.mostraNaoSalvo = true;
  r.prompt = std::string(kPromptRetiraPortaJanela);
  return r;
}

bool salvaAlturasPortas(ContextoPortas& ctx, const CamposPortas& campos) {
  double alturaJanela = 0, alturaPorta = 0;
  if (!leAlturasPortas(ctx.porta, campos, alturaJanela, alturaPorta)) return false;
  const std::string caminho = platform::projectPath(ctx.obra.codigoObra, "PortaJanela.par");
  // An empty path from projectPath is reported as an invalid project code, and nothing is written.
  if (caminho.empty()) {
    aviso(ctx.porta, kTituloCriticaJanelas, kTextoCodigoObraInvalido);
    return false;
  }
  platform::TextWriter w;
  // The window height is written first and the door height second, each as a fixed-point line with
  // six decimals.
  w.fixed(alturaJanela, 0, 6);  // "%f\n"
  w.fixed(alturaPorta, 0, 6);
  // A failed write names the path in the message and returns false.
  if (platform::writeFileAtomically(caminho, w.bytes())) return true;
  avisaFalhaGravacao(ctx.porta, caminho);
  return false;
}

RespostaPortas fimPortas() {
  RespostaPortas r;
  r.painel = false;
  return r;
}

Lugar encostaPainelPortas(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                          int larguraTela, int alturaTela) {
  switch (seta) {
    case SetaPainel::acima: atual.y = 1; break;
    case SetaPainel::esquerda: atual.x = 1; break;
    // The far edges are aligned without the lower bound of 1 that posicionaPainelLajes applies,
    // and only the coordinate of the arrow's axis changes.
    case SetaPainel::abaixo: atual.y = alturaTela - alturaPainel; break;
    case SetaPainel::direita: atual.x = larguraTela - larguraPainel; break;
  }
  return atual;
}
