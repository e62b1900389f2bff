/*
 * Holds the shared helpers of the full redraw. A Desenho is built once per redraw and carries the
 * world-space culling rectangles, the label size and the two role colours. Each helper tests its
 * entity against those rectangles before it converts world units to pixels and calls the canvas.
 * World lines are cut twice with Liang-Barsky: against visivel only to decide whether anything
 * shows, and against the wider recorte to keep pixel values small. Pixel-space helpers (lines,
 * labels, turned texts) cull against the surface size plus a ten-pixel margin.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "editor/view/desenho_interno.h"
#include "platform/text_file.h"

namespace desenho {

namespace {

constexpr double kMargemPixels = 10;  // half the widest stroke and more

// Liang-Barsky: cuts the segment to the rectangle; false when it misses it.
bool recorta(const Retangulo& r, double& x1, double& y1, double& x2, double& y2) {
  // The segment is treated as P(t) = start + t (dx, dy) with t in [0, 1]. Each p, q pair is one
  // edge (left, right, bottom, top), and q < 0 means the start lies outside that edge.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - r.xMin, r.xMax - x1, y1 - r.yMin, r.yMax - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly outside it when q < 0; otherwise this edge
    // cannot cut it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // When p < 0 the segment enters through this edge and t0 rises; when p > 0 it leaves and t1
    // falls. An empty interval means a miss. Example: x from -10 to 10 with xMin 0 gives t = 0.5,
    // so x1 becomes 0.
    if (p[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // The uncut start is saved so that both new ends are computed from the same original segment.
  const double ox = x1, oy = y1;
  if (t1 < 1) {
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
  }
  if (t0 > 0) {
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
  }
  return true;
}

bool dentro(const Retangulo& r, double x, double y) {
  return x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax;
}

bool caixaTelaFora(const Desenho& d, double x1, double y1, double x2, double y2) {
  return std::max(x1, x2) < -kMargemPixels || std::min(x1, x2) > d.v.larguraTela + kMargemPixels ||
         std::max(y1, y2) < -kMargemPixels || std::min(y1, y2) > d.v.alturaTela + kMargemPixels;
}

}  // namespace

Desenho::Desenho(Canvas& tela, const Vista& vista, const CoresPapeis& cores,
                 const EstadoDesenho& estado)
    : p(tela), v(vista), cores(cores), estado(estado) {
  // Ten pixels are turned into world units through escalaX and escalaY, so visivel grows by the
  // same screen margin at any zoom.
  const double mx = kMargemPixels * vista.escalaX, my = kMargemPixels * vista.escalaY;
  visivel = {vista.xMinJanela - mx, vista.yMinJanela - my, vista.xMaxJanela + mx,
             vista.yMaxJanela + my};
  // recorte extends one window width and height on each side, three windows across in total.
  recorte = {vista.xMinJanela - vista.larguraJanela, vista.yMinJanela - vista.alturaJanela,
             vista.xMaxJanela + vista.larguraJanela, vista.yMaxJanela + vista.alturaJanela};
  // The label font grows as escalaX shrinks and is capped at 15 pixels. Example: escalaX 0.02
  // gives 10.5, and 0.01 gives 21, which is capped to 15.
  tamanhoRotulo = std::min(0.21 / vista.escalaX, 15.0);
  fundo = corFundo(cores);
  contraste = corContraste(cores);
  texto.reserve(128);
}

Cor paleta(int indice) { return corPaleta(indice); }

void linhaMundo(Desenho& d, double x1, double y1, double x2, double y2) {
  // The cheap box test runs first. The cut on copies only decides whether the line shows; the
  // drawn ends stay uncut unless they lie past recorte.
  if (foraDaJanela(d, x1, y1, x2, y2)) return;
  double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
  if (!recorta(d.visivel, a1, b1, a2, b2)) return;
  // Far ends are cut three windows wide, so their pixels stay small numbers.
  if (!dentro(d.recorte, x1, y1) || !dentro(d.recorte, x2, y2)) recorta(d.recorte, x1, y1, x2, y2);
  d.p.tela.linha(MundoParaTelaX(d.v, x1), MundoParaTelaY(d.v, y1), MundoParaTelaX(d.v, x2),
                 MundoParaTelaY(d.v, y2));
}

void elipseMundo(Desenho& d, double x1, double y1, double x2, double y2) {
  if (foraDaJanela(d, x1, y1, x2, y2)) return;
  d.p.tela.elipse({double(MundoParaTelaX(d.v, x1)), double(MundoParaTelaY(d.v, y1)),
                   double(MundoParaTelaX(d.v, x2)), double(MundoParaTelaY(d.v, y2))});
}

bool circuloVisivel(const Desenho& d, double xc, double yc, double raio) {
  if (foraDaJanela(d, xc - raio, yc - raio, xc + raio, yc + raio)) return false;
  const Retangulo& r = d.visivel;
  // A window wholly inside the circle sees none of its outline.
  const double fx = std::max(std::abs(xc - r.xMin), std::abs(xc - r.xMax));
  const double fy = std::max(std::abs(yc - r.yMin), std::abs(yc - r.yMax));
  // fx and fy reach the farthest corner of visivel. If even that corner is nearer than the radius,
  // the whole rectangle is inside the circle. Example: centre in the middle of a 10 by 6 rectangle
  // with radius 6: the corner lies at about 5.83, so the circle is skipped.
  return fx * fx + fy * fy >= raio * raio;
}

void marcaMundo(Desenho& d, double x, double y, int r) {
  // Culling uses the centre only, so a mark whose centre is outside visivel is not drawn.
  if (!dentro(d.visivel, x, y)) return;
  const double px = MundoParaTelaX(d.v, x), py = MundoParaTelaY(d.v, y);
  d.p.tela.elipse({px - r, py - r, px + r, py + r});
}

void linhaTela(Desenho& d, double x1, double y1, double x2, double y2) {
  if (caixaTelaFora(d, x1, y1, x2, y2)) return;
  d.p.tela.linha(x1, y1, x2, y2);
}

void rotulo(Desenho& d, int ax, int ay, std::string_view texto) {
  const double s = d.tamanhoRotulo;
  // The box ends at ay and rises 5 + s pixels. Example: s = 10 gives (ax, ay - 15)-(ax + 90, ay).
  const Caixa c{double(ax), ay - 5 - s, ax + 8 * s + 10, double(ay)};
  if (caixaTelaFora(d, c.x1, c.y1, c.x2, c.y2)) return;
  d.p.tela.texto(c, texto, s, {});
}

void textoLargo(Desenho& d, double ax, double ay, double s, std::string_view cp1252, Giro giro) {
  const Caixa c{ax, ay - 5 - s, ax + 80 * s + 50, ay};
  if (giro.radianos == 0) {
    if (caixaTelaFora(d, c.x1, c.y1, c.x2, c.y2)) return;
  } else {
    // Turned about its pivot, the box stays within its diagonal of it.
    const double r = (c.x2 - c.x1) + (c.y2 - c.y1) + std::abs(ax - giro.px) + std::abs(ay - giro.py);
    // r adds the box width, the box height and the anchor's offset from the pivot. The square of
    // half-side r about the pivot therefore holds the box at any angle.
    if (caixaTelaFora(d, giro.px - r, giro.py - r, giro.px + r, giro.py + r)) return;
  }
  // The conversion to UTF-8 runs only for texts that passed the culling.
  d.p.tela.texto(c, platform::cp1252ToUtf8(cp1252), s, giro);
}

void acrescentaInteiro(std::string& s, int v) {
  char buf[16];
  // Sixteen bytes hold any int in decimal, sign included; no terminator is appended.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  s.append(buf, static_cast<std::size_t>(r.ptr - buf));
}

void nomeRotulo(std::string& s, char prefixo, const char* separador, int numero, int apelido,
                int modoRotulo) {
  // Clearing first lets one shared string, such as Desenho::texto, serve every label.
  s.clear();
  s += prefixo;
  // Mode 3 writes the number, the separator and the nickname; mode 2 the nickname; any other mode
  // the number. Example: 'P', "/", 1, 7, mode 3 gives "P1/7".
  if (modoRotulo == 3) {
    acrescentaInteiro(s, numero);
    s += separador;
    acrescentaInteiro(s, apelido);
  } else {
    acrescentaInteiro(s, modoRotulo == 2 ? apelido : numero);
  }
}

bool layerInvisivel(const Piso& piso, int layer) {
  // Layer 0 and numbers past the count or the capacity are never hidden; only visivel == 0 hides a
  // layer.
  return layer >= 1 && layer <= piso.layers.n && layer <= piso.layers.capacidade &&
         piso.layers[layer].visivel == 0;
}

}  // namespace desenho
