// The structure's labels and outlines: slabs, pillars, doors and windows.
#include <cmath>

#include "editor/view/desenho_interno.h"
#include "platform/text_file.h"

namespace desenho {

namespace {

// Maps slab type codes 1..4 to their names; any other code gives an empty string, and rotulosLaje
// then leaves out the type row.
const char* nomeTipoLaje(int tipo) {
  switch (tipo) {
    case 1: return "Pré Moldada";
    case 2: return "Maciça";
    case 3: return "Mista";
    case 4: return "Treliçada";
    default: return "";
  }
}

// "(%d)" with the condition of side 1..4.
void condicao(std::string& s, const Laje& laje, int lado) {
  s += '(';
  // Side 1..4 reads entry lado-1, so sides 1 to 4 map to entries 0 to 3.
  acrescentaInteiro(s, laje.condicaoBorda[lado - 1]);
  s += ')';
}

// Stacks the slab's label rows 10 pixels apart around the label point, 20 pixels to its left: name
// at -40, type at -30, height at -20, spans at -10, contour mode at +10, then the edge-condition
// cross at +20, +30 and +40. Each row is rebuilt in the shared d.texto.
void rotulosLaje(Desenho& d, int i, const Laje& laje) {
  const int ax = MundoParaTelaX(d.v, laje.xRotulo) - 20;
  const int py = MundoParaTelaY(d.v, laje.yRotulo);
  std::string& s = d.texto;
  // A nonzero orientation turns the cross. Top shows side 2 instead of 3, left side 1 instead of
  // 2, right side 3 instead of 4, bottom side 4 instead of 1.
  const bool girada = laje.orientacao != 0;

  nomeRotulo(s, 'L', "-", i, laje.numero, d.cores.modoRotulo);
  rotulo(d, ax, py - 40, s);
  if (const char* tipo = nomeTipoLaje(laje.tipoLaje); *tipo) rotulo(d, ax, py - 30, tipo);
  s = "h ";
  platform::appendFixed(s, laje.altura, 0, 0);
  s += " cm";
  rotulo(d, ax, py - 20, s);
  s = "(";
  // The spans are written with lado2 first and lado1 second.
  platform::appendFixed(s, laje.lado2, 5, 3);
  s += " - ";
  platform::appendFixed(s, laje.lado1, 5, 3);
  s += " m)";
  rotulo(d, ax, py - 10, s);
  rotulo(d, ax, py + 10, laje.contornoAutomatico == 1 ? "AUTO" : "Manual");
  // The edge conditions as a cross: top, left and right, bottom.
  s = "+_";
  condicao(s, laje, girada ? 2 : 3);
  s += "__+";
  rotulo(d, ax, py + 20, s);
  s.clear();
  condicao(s, laje, girada ? 1 : 2);
  s += "     ";
  condicao(s, laje, girada ? 3 : 4);
  rotulo(d, ax, py + 30, s);
  s = "+_";
  condicao(s, laje, girada ? 4 : 1);
  s += "__+";
  rotulo(d, ax, py + 40, s);
}

}  // namespace

void desenhaRotulosLajes(Desenho& d, const Piso& piso) {
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    const Laje& laje = piso.lajes[i];
    // A slab whose label point is exactly (0, 0) is skipped, so it gets neither its label nor its
    // marker.
    if (laje.xRotulo == 0 && laje.yRotulo == 0) continue;
    d.p.preenche(paleta(d.cores.corViga));
    // The slab chosen for removal is outlined in lime and the others in corDxf; the text fill is
    // corViga.
    d.p.traco(paleta(i == d.estado.lajeRetirada ? kPaletaLima : d.cores.corDxf));
    rotulosLaje(d, i, laje);
    const double x1 = laje.xContornoLaje[1], y1 = laje.yContornoLaje[1];
    d.p.espessura(4);
    // Draws a small thick ellipse 0.1 to 0.2 beside the first contour vertex. The width goes back
    // to 1 so that later strokes are not drawn at 4.
    elipseMundo(d, x1 + 0.1, y1 + 0.2, x1 + 0.2, y1 + 0.1);
    d.p.espessura(1);
  }
}

void desenhaPilares(Desenho& d, const Piso& piso) {
  for (int i = 1; i <= contagem(piso.pilares); ++i) {
    const Pilar& p = piso.pilares[i];
    // Shaped pillars (captured from a polyline) have corners but no width.
    const bool moldado = p.forma >= 2 && p.forma <= 4 && p.nCantos >= 3 && p.nCantos <= 12;
    // A shaped pillar is drawn even when presente() is false.
    if (!p.presente() && !moldado) continue;
    const double px = MundoParaTelaX(d.v, p.xVertice[1]), py = MundoParaTelaY(d.v, p.yVertice[1]);
    // A pillar with a point load gets an X 20 pixels across on its first vertex, in palette entry
    // 14 minus corDxf.
    if (p.cargaPonto > 0) {
      d.p.traco(paleta(14 - d.cores.corDxf));
      linhaTela(d, px - 10, py - 10, px + 10, py + 10);
      linhaTela(d, px - 10, py + 10, px + 10, py - 10);
    }
    d.p.preenche(paleta(d.cores.corPilar));
    // The highlighted pillar is lime; otherwise a pillar with pilarContinuo 0 is drawn in
    // corPilar-4, and the rest in corPilar.
    d.p.traco(paleta(i == d.estado.pilarDestacado ? kPaletaLima
                                                   : p.pilarContinuo == 0 ? d.cores.corPilar - 4 : d.cores.corPilar));
    // A circle has no second vertex: its label stays at the centre.
    const int k = p.pontoFixacao == 1 && p.forma != 5 ? 2 : 1;
    nomeRotulo(d.texto, 'P', "/", i, p.apelido, d.cores.modoRotulo);
    rotulo(d, MundoParaTelaX(d.v, p.xVertice[k]) - 5, MundoParaTelaY(d.v, p.yVertice[k]) - 5,
           d.texto);
    d.p.espessura(2);
    // The radius in world units is bw*0.005, so a 30 cm diameter gives 0.15.
    if (p.forma == 5) {
      const double r = p.bw * 0.005;  // bw is the diameter in cm
      const double cx = p.xVertice[1], cy = p.yVertice[1];
      elipseMundo(d, cx - r, cy - r, cx + r, cy + r);
    } else if (p.forma == 1 || moldado) {
      const int n = p.forma == 1 ? 4 : p.nCantos;
      for (int j = 1; j <= n; ++j) {
        // Wraps the last corner back to the first: with n 4, j 4 gives 4%4+1 = 1.
        const int seguinte = j % n + 1;
        linhaMundo(d, p.xVertice[j], p.yVertice[j], p.xVertice[seguinte], p.yVertice[seguinte]);
      }
    }
    d.p.espessura(1);
  }
}

void desenhaPortasJanelas(Desenho& d, const Piso& piso) {
  for (int i = 1; i <= contagem(piso.portasJanelas); ++i) {
    const PortaJanela& pj = piso.portasJanelas[i];
    if (!pj.presente()) continue;
    const int cor = d.cores.corPortaJanela;
    // The selected opening is stroked in palette entry 15 minus its usual colour.
    d.p.traco(paleta(i == d.estado.portaJanelaSelecionada ? 15 - cor : cor));
    d.p.espessura(2);
    linhaMundo(d, pj.p1, pj.p2);
    linhaMundo(d, pj.p3, pj.p4);
    linhaMundo(d, pj.p1, pj.p3);
    linhaMundo(d, pj.p2, pj.p4);

    d.p.preenche(paleta(cor));
    int ax, ay;
    // The label sits by the p1-p3 side, chosen by whether that side is level in y or in x within
    // 0.002.
    if (std::fabs(pj.p1.y - pj.p3.y) <= 0.002) {  // along a horizontal side
      ax = MundoParaTelaX(d.v, (pj.p1.x + pj.p3.x) / 2) - 35;
      ay = MundoParaTelaY(d.v, pj.p1.y) - 5;
    } else if (std::fabs(pj.p1.x - pj.p3.x) <= 0.002) {  // along a vertical side
      // The offset to the left of p1.x grows with the digits of the index: PJ7 0.3, PJ42 0.4,
      // PJ123 0.5.
      const double recuo = i < 10 ? 0.3 : i < 100 ? 0.4 : 0.5;
      ax = MundoParaTelaX(d.v, pj.p1.x - recuo);
      ay = MundoParaTelaY(d.v, (pj.p1.y + pj.p3.y) / 2) - 10;
    } else {
      // An oblique side puts the label just beside p1.
      ax = MundoParaTelaX(d.v, pj.p1.x) - 5;
      ay = MundoParaTelaY(d.v, pj.p1.y) - 5;
    }
    d.texto = "PJ";
    acrescentaInteiro(d.texto, i);
    rotulo(d, ax, ay, d.texto);
  }
}

}  // namespace desenho
