/*
 * Turns the outlines drawn on the floor's pillar layer into pillar records. capturaPilares refuses
 * when pillars already exist or when the outlines outnumber the table. Otherwise capturaDoLayer
 * adds one pillar per polyline, then one per circle, of that layer. Four-corner outlines are
 * shaped by pilarRetangular and circles by pilarCircular. The resulting tally is worded by
 * textoCaptura. situacaoLayerPilares decides whether the layer may be read at all, and both the
 * outline count and the capture depend on it.
 */
#include "editor/pillars/captura_pilares.h"

#include <cmath>

#include "editor/architecture/escala.h"
#include "editor/pillars/pilares_interno.h"
#include "editor/startup/porta.h"
#include "editor/startup/teclado.h"

using namespace pilares;

namespace {

constexpr int kMaxCantos = 12;  // vertex entries of a pillar
// The assertion ties the table's capacity to the 201 written in the refusal message of
// capturaPilares.
static_assert(decltype(Piso::pilares)::capacidade == 201, "the refusal names the limit");

XY gira(XY v, double angulo) {
  const double c = std::cos(angulo), s = std::sin(angulo);
  // Counter-clockwise rotation about the origin by angulo radians.
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

XY giraMilimetro(XY v, double angulo) {
  const XY g = gira(v, angulo);
  // Both the turn and the turn back in pilarRetangular round each coordinate with
  // arredondaMilimetro.
  return {arredondaMilimetro(g.x), arredondaMilimetro(g.y)};
}

// A length in cm, to a thousandth of a cm.
float centimetros(double metros) {
  // Example: 1.23456 m gives floor(123456 + 0.5) * 0.001 = 123.456 cm.
  return static_cast<float>(std::floor(metros * 100 * 1000 + 0.5) * 0.001);
}

bool noLayer(const Piso& piso, int layer) {
  // An entity matches only when the layer is readable (in range, visible and unlocked) and its
  // layer number equals layerPilar.
  return situacaoLayerPilares(piso) == LayerCaptura::lido && layer == piso.cabecalho.layerPilar;
}

// The vertices of a polyline, when they lie inside the vertex table.
bool verticesPolilinha(const Polilinha& pl, int& primeiro) {
  primeiro = pl.primeiroVertice;
  // The vertex run primeiro .. primeiro + nVertices - 1 must fit within 1 .. kLadosPoli; with 4
  // vertices, the last allowed start is kLadosPoli - 3.
  return pl.nVertices >= 1 && primeiro >= 1 && primeiro <= kLadosPoli - pl.nVertices + 1;
}

void comuns(Pilar& p, int numero) {
  // Every captured pillar starts continuous and unloaded, with its table number as its nickname.
  p.pilarContinuo = 1;
  p.apelido = numero;
  p.reservado = 0;
  p.cargaPonto = 0;
  p.marca = kMarcaPilar;
}

void capturaPolilinha(Piso& piso, const Polilinha& pl, bool aparente) {
  Pilar& p = *piso.pilares.adiciona();  // room checked by the caller
  comuns(p, piso.pilares.n);
  int primeiro = 0;
  // An outline of more corners than a pillar holds only uses up its number.
  if (!verticesPolilinha(pl, primeiro) || pl.nVertices > kMaxCantos) return;
  const int n = pl.nVertices;
  p.nCantos = n;
  for (int k = 1; k <= n; ++k) {
    p.xVertice[k] = piso.ladosPoli[primeiro + k - 1].x;
    p.yVertice[k] = piso.ladosPoli[primeiro + k - 1].y;
  }
  // Four corners become a dimensioned rectangle. Counts of 6, 8 and 12 get only a form code and
  // their vertices. Any other count keeps the form of the freshly zeroed record.
  switch (n) {
    case 4: {
      const XY cantos[4] = {{p.xVertice[1], p.yVertice[1]}, {p.xVertice[2], p.yVertice[2]},
                            {p.xVertice[3], p.yVertice[3]}, {p.xVertice[4], p.yVertice[4]}};
      pilarRetangular(cantos, aparente, p);
      break;
    }
    case 6: p.forma = kFormaSeisCantos; break;
    case 8: p.forma = kFormaOitoCantos; break;
    case 12: p.forma = kFormaDozeCantos; break;
    default: break;
  }
}

std::string contagemTexto(int n, std::string_view um, std::string_view varios) {
  return std::to_string(n) + " " + std::string(n == 1 ? um : varios);
}

}  // namespace

LayerCaptura situacaoLayerPilares(const Piso& piso) {
  const int lp = piso.cabecalho.layerPilar;
  // A layer number outside the layer table, including 0, makes the layer ausente.
  if (lp < 1 || lp > contagem(piso.layers)) return LayerCaptura::ausente;
  // The layer must have visivel exactly 1 and bloqueado exactly 0.
  if (piso.layers[lp].visivel != 1) return LayerCaptura::oculto;
  if (piso.layers[lp].bloqueado != 0) return LayerCaptura::bloqueado;
  return LayerCaptura::lido;
}

int contornosPilares(const Piso& piso) {
  if (situacaoLayerPilares(piso) != LayerCaptura::lido) return 0;
  // This count uses the same test as the capture, so the capacity check in capturaPilares matches
  // what capturaDoLayer adds. Polylines with unusable vertex runs are counted too, since they
  // still take a number.
  int n = 0;
  for (int i = 1; i <= contagem(piso.polilinhas); ++i)
    if (noLayer(piso, piso.polilinhas[i].layer)) ++n;
  for (int i = 1; i <= contagem(piso.circulos); ++i)
    if (noLayer(piso, piso.circulos[i].layer)) ++n;
  return n;
}

void pilarRetangular(const XY desenhados[4], bool aparente, Pilar& p) {
  XY c[4] = {desenhados[0], desenhados[1], desenhados[2], desenhados[3]};
  if (!aparente) {
    // Straightening: side 1-2 turned parallel to the y axis about the
    // origin, unless side 4-1 already lies along an axis.
    const bool alinhado = c[3].x == c[0].x || c[3].y == c[0].y;
    double angulo = 0;
    if (!alinhado) {
      const double dx = c[1].x - c[0].x, dy = c[1].y - c[0].y;
      // alfa is the angle of side 1-2 from the y axis, between 0 and pi/2. For example, dx 3 and
      // dy 4 give alfa ≈ 0.6435.
      const double alfa = std::atan2(std::fabs(dx), std::fabs(dy));
      angulo = dx * dy < 0 ? -alfa : alfa;  // clockwise : counter-clockwise
      for (XY& v : c) v = giraMilimetro(v, angulo);
    }
    // Plaster: each corner 1.5 cm inward in x and in y.
    const double cx = (c[0].x + c[1].x + c[2].x + c[3].x) / 4;
    const double cy = (c[0].y + c[1].y + c[2].y + c[3].y) / 4;
    for (XY& v : c) {
      if (v.x < cx) v.x += kReboco;
      else if (v.x > cx) v.x -= kReboco;
      if (v.y > cy) v.y -= kReboco;
      else if (v.y < cy) v.y += kReboco;
    }
    // The turn back restores the drawing's original orientation, now with plaster removed.
    if (!alinhado)
      for (XY& v : c) v = giraMilimetro(v, -angulo);
  }

  const double l12 = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
  const double l23 = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
  XY ordem[4];
  // The shorter side becomes bw. With l12 0.20 and l23 0.40 the order is kept. With l12 0.40 and
  // l23 0.20 the corners shift by one, and equal sides also take the shift.
  if (l12 < l23) {
    for (int k = 0; k < 4; ++k) ordem[k] = c[k];
    p.bw = centimetros(l12);
    p.h = centimetros(l23);
  } else {
    // Side 1-2 is always the bw side: the old corner 2 becomes corner 1.
    for (int k = 0; k < 4; ++k) ordem[k] = c[(k + 1) % 4];
    p.bw = centimetros(l23);
    p.h = centimetros(l12);
  }
  p.forma = kFormaRetangular;
  p.nCantos = 4;
  p.pontoFixacao = 1;
  for (int k = 1; k <= 4; ++k) {
    p.xVertice[k] = p.xCanto[k] = ordem[k - 1].x;
    p.yVertice[k] = p.yCanto[k] = ordem[k - 1].y;
  }
  contornoRetangulo(p, ordem);
}

void pilarCircular(double cx, double cy, double raio, bool aparente, Pilar& p) {
  // An unexposed circle loses kReboco from its radius. bw is then the diameter in cm, and h stays
  // 0.
  const double r = aparente ? raio : raio - kReboco;
  p.forma = kFormaCircular;
  // nCantos 0 with the centre in vertex 1 is how a circular pillar is stored and drawn.
  p.nCantos = 0;
  p.xVertice[1] = cx;
  p.yVertice[1] = cy;
  p.bw = centimetros(2 * r);
  p.h = 0;
  contornoCirculo(p, cx, cy, r);
}

ResultadoCaptura capturaDoLayer(Piso& piso, bool aparente) {
  ResultadoCaptura res;
  res.layer = situacaoLayerPilares(piso);
  // Nothing is added when the layer is unusable; the result then carries only the reason.
  if (res.layer != LayerCaptura::lido) return res;
  for (int i = 1; i <= contagem(piso.polilinhas); ++i) {
    const Polilinha& pl = piso.polilinhas[i];
    // Polylines come before circles. Once the table is full, the remaining outlines are skipped
    // without a message.
    if (noLayer(piso, pl.layer) && !piso.pilares.cheia()) capturaPolilinha(piso, pl, aparente);
  }
  for (int i = 1; i <= contagem(piso.circulos); ++i) {
    const Circulo& c = piso.circulos[i];
    if (!noLayer(piso, c.layer) || piso.pilares.cheia()) continue;
    Pilar& p = *piso.pilares.adiciona();
    comuns(p, piso.pilares.n);
    pilarCircular(c.xc, c.yc, c.raio, aparente, p);
  }
  // The tally covers the whole table after capture. Forms 6, 8 and 12 count as captured even when
  // presente() is false. Any other record whose presente() is false counts as a vacant number.
  for (int i = 1; i <= contagem(piso.pilares); ++i) {
    const Pilar& p = piso.pilares[i];
    const bool comForma = p.forma >= kFormaSeisCantos && p.forma <= kFormaDozeCantos;
    if (comForma) ++res.comForma;
    if (p.presente() || comForma) ++res.pilares;
    else ++res.vazios;
  }
  return res;
}

std::string textoCaptura(const ResultadoCaptura& c) {
  switch (c.layer) {
    case LayerCaptura::ausente:
      return "Pilares capturados: 0. Nenhum layer de pilares foi reconhecido no desenho.";
    case LayerCaptura::oculto:
      return "Pilares capturados: 0. O layer dos pilares está oculto.";
    case LayerCaptura::bloqueado:
      return "Pilares capturados: 0. O layer dos pilares está bloqueado.";
    case LayerCaptura::lido: break;
  }
  std::string s = "Pilares capturados: " + std::to_string(c.pilares) + ", dos quais " +
                  std::to_string(c.comForma) +
                  " com forma de 6, 8 ou 12 cantos, sem dimensões.";
  // The vacant count is appended only when it is non-zero, in singular or plural.
  if (c.vazios > 0)
    s += " " + contagemTexto(c.vazios, "contorno de outra forma ocupou um número vazio.",
                             "contornos de outra forma ocuparam números vazios.");
  return s;
}

RespostaPilar capturaPilares(ContextoPilares& ctx, const CamposPilar& campos) {
  RespostaPilar r;
  Piso& piso = ctx.piso;
  // Capture only fills an empty table; any existing pillar refuses it outright.
  if (piso.pilares.n > 0) {
    aviso(ctx.porta, kTituloEntradaPilares, kTextoJaHaPilaresCaptura);
    return r;
  }
  const int contornos = contornosPilares(piso);
  if (contornos > piso.pilares.capacidade) {
    aviso(ctx.porta, kTituloEntradaPilares,
          " O layer dos pilares tem " + std::to_string(contornos) +
              " contornos e a tabela comporta 201 pilares: nada foi capturado.");
    return r;
  }
  naoSalvo(ctx, r);
  fechaTeclado(ctx.comandos);
  r.teclado = false;
  // Keyboard entry and the include and remove pillar modes are closed before the table is filled.
  ctx.comandos.modoIncluiPilar = ctx.comandos.modoRetiraPilar = 0;
  // The count can only be zero or negative here; it is set to 0 so that numbering starts at 1.
  piso.pilares.n = 0;
  // concretoAparente selects exposed concrete, in which no plaster is taken off the drawn
  // outlines.
  const ResultadoCaptura res = capturaDoLayer(piso, campos.concretoAparente);
  r.prompt = textoCaptura(res);
  r.redesenhar = true;
  return r;
}
