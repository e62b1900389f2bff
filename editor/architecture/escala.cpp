/*
 * Holds the number parsing and rounding helpers used by the scale command, escalonaArquitetura and
 * the lookup of the scale layer's reference. escalonaArquitetura checks the typed length, the two
 * points and the scale factor before changing anything, so a refusal leaves the floor untouched.
 * It then scales every table in place, rounds to the millimetre, re-sorts points and lines, and
 * marks the header as scaled. buscaReferenciaEscala reads the scale layer's points and its first
 * text.
 */
#include "editor/architecture/escala.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "editor/architecture/pontos_arquitetura.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

bool converteDecimal(std::string_view t, double& valor) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  std::string s;
  int separadores = 0, digitos = 0;
  // Each comma or point becomes '.', and a minus sign is accepted only as the first character. So
  // " 3,25 " gives 3.25, while "1.000,5" and "5-" are refused.
  for (char c : t) {
    if (c == ',' || c == '.') {
      ++separadores;
      s += '.';
    } else if (c >= '0' && c <= '9') {
      ++digitos;
      s += c;
    } else if (c == '-' && s.empty()) {
      s += c;
    } else {
      return false;
    }
  }
  if (digitos == 0 || separadores > 1) return false;
  double v = 0;
  // from_chars does not depend on the locale. The end-pointer test below makes sure the whole
  // string was read.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

// For example, 1.2346 gives floor(1234.6 + 0.5) = 1235, which is 1.235.
double arredondaMilimetro(double v) { return std::floor(v * 1000 + 0.5) * 0.001; }

void ordenaPontosPorX(Piso& piso) {
  // The tables are 1-based, so the range runs from reg[1] to reg[n].
  std::stable_sort(piso.pontos.reg + 1, piso.pontos.reg + 1 + piso.pontos.n,
                   [](const Ponto& a, const Ponto& b) { return a.x < b.x; });
}

void ordenaLinhasPorX(Piso& piso) {
  std::stable_sort(piso.linhas.reg + 1, piso.linhas.reg + 1 + piso.linhas.n,
                   [](const Linha& a, const Linha& b) { return a.x1 < b.x1; });
}

namespace {

double escalaArredonda(double v, double f) { return arredondaMilimetro(v * f); }

void escalaPontoXY(double& x, double& y, double f) {
  x = escalaArredonda(x, f);
  y = escalaArredonda(y, f);
}

// The text's height in the drawing's current unit: as read when known,
// else from its stored height (whole centimetres once scaled).
double alturaAtual(const Texto& t, bool escalonada) {
  // A positive alturaReal is used first. Otherwise a scaled plan's stored height is in
  // centimetres, and the 0.01 turns it into metres.
  if (t.alturaReal > 0) return t.alturaReal;
  return escalonada ? t.altura * 0.01 : t.altura;
}

// Scaled, the model is in metres: the stored height becomes whole
// centimetres, at least 1.
void escalaTexto(Texto& t, bool escalonada, double f) {
  escalaPontoXY(t.x, t.y, f);
  const double h = alturaAtual(t, escalonada) * f;
  const double cm = std::round(h * 100);
  t.alturaReal = h;
  // A height of 0.234 m stores 23, and 0.004 m rounds to 0 but is stored as 1.
  t.altura = std::max(1, platform::toIntOr(std::min(cm, 1e6), 1));
}

}  // namespace

ResultadoEscala escalonaArquitetura(Piso& piso, Porta& porta, int ponto1, int ponto2,
                                    std::string_view medida) {
  double L = 0;
  if (!converteDecimal(medida, L)) {
    aviso(porta, kTituloCriticaEntrada, " Medida do segmento não é um número.");
    return ResultadoEscala::medidaNaoNumerica;
  }
  if (L <= 0) {
    aviso(porta, kTituloCriticaEntrada, " Medida do segmento deve ser maior que zero.");
    return ResultadoEscala::medidaNaoPositiva;
  }
  int n = piso.pontos.n;
  if (ponto1 < 1 || ponto1 > n || ponto2 < 1 || ponto2 > n) {
    aviso(porta, kTituloCriticaEntrada, " Selecione os dois pontos do segmento.");
    return ResultadoEscala::pontosAusentes;
  }
  const Ponto& a = piso.pontos[ponto1];
  const Ponto& b = piso.pontos[ponto2];
  double d = std::hypot(a.x - b.x, a.y - b.y);
  // For example, points 250 apart with "5" typed give f = 0.02.
  double f = L / d;
  CabecalhoPiso& c = piso.cabecalho;
  // This is the largest coordinate magnitude over the extents and all points. If multiplying it by
  // f*1000 would overflow, the scaling is refused.
  double maior = std::max({std::fabs(c.xMin), std::fabs(c.yMin), std::fabs(c.xMax), std::fabs(c.yMax)});
  for (int i = 1; i <= n; ++i)
    maior = std::max({maior, std::fabs(piso.pontos[i].x), std::fabs(piso.pontos[i].y)});
  // Coincident points make d zero and f infinite. A NaN distance also fails the !(d > 0) test.
  if (!(d > 0) || !std::isfinite(f) || !std::isfinite(maior * f * 1000)) {
    aviso(porta, kTituloCriticaEntrada,
          " Os dois pontos do segmento estão no mesmo lugar: escolha outro segmento.");
    return ResultadoEscala::pontosCoincidentes;
  }

  for (int i = 1; i <= piso.pontos.n; ++i) escalaPontoXY(piso.pontos[i].x, piso.pontos[i].y, f);
  // Sorting changes point indices, so ponto1 and ponto2 no longer name the same points afterwards.
  ordenaPontosPorX(piso);

  for (int i = 1; i <= piso.linhas.n; ++i) {
    Linha& l = piso.linhas[i];
    escalaPontoXY(l.x1, l.y1, f);
    escalaPontoXY(l.x2, l.y2, f);
    // numero is set before sorting, so it keeps each line's position from before the sort.
    l.numero = i;
    if (l.y1 > l.y2) {
      std::swap(l.x1, l.x2);
      std::swap(l.y1, l.y2);
    }
  }
  ordenaLinhasPorX(piso);

  for (int i = 1; i <= piso.circulos.n; ++i) {
    escalaPontoXY(piso.circulos[i].xc, piso.circulos[i].yc, f);
    // Radii are scaled but not rounded to the millimetre.
    piso.circulos[i].raio *= f;
  }
  for (int i = 1; i <= piso.arcos.n; ++i) {
    escalaPontoXY(piso.arcos[i].xc, piso.arcos[i].yc, f);
    piso.arcos[i].raio *= f;
  }
  // Ten entries beyond the last used vertex too, as the floor files keep them.
  int ultimo = std::min(ultimoVerticeUsado(piso) + 10, kLadosPoli);
  for (int i = 1; i <= ultimo; ++i) escalaPontoXY(piso.ladosPoli[i].x, piso.ladosPoli[i].y, f);
  // This is read before it is set below. A second scaling therefore treats stored text heights as
  // centimetres.
  const bool escalonada = c.arquiteturaEscalonada == 1;
  for (int i = 1; i <= piso.textos.n; ++i) escalaTexto(piso.textos[i], escalonada, f);
  // The extents are scaled and rounded, not recomputed from the tables.
  escalaPontoXY(c.xMin, c.yMin, f);
  escalaPontoXY(c.xMax, c.yMax, f);

  c.arquiteturaEscalonada = 1;
  porta.prompt("A Arquitetura foi Escalonada com sucesso.");
  return ResultadoEscala::escalonado;
}

ReferenciaEscala buscaReferenciaEscala(const Piso& piso) {
  ReferenciaEscala ref;
  const int layer = piso.cabecalho.layerEscala;
  // Layer 0 means no scale layer is set.
  if (layer == 0) return ref;
  ref.temLayer = true;
  for (int k = 1; k <= piso.pontos.n; ++k) {
    const Ponto& p = piso.pontos[k];
    // ponto1 is the first matching point and ponto2 the last. With a single match they are equal,
    // and no text is looked up.
    if (p.tipo != 0 || p.layer != layer) continue;
    if (ref.ponto1 == 0) ref.ponto1 = k;
    ref.ponto2 = k;
  }
  if (ref.ponto1 == 0 || ref.ponto1 == ref.ponto2) return ref;
  for (int k = 1; k <= piso.textos.n; ++k) {
    const Texto& t = piso.textos[k];
    if (t.layer != layer) continue;
    // strnlen allows for a text that fills the array without a NUL. The text is converted from
    // cp1252 to UTF-8.
    ref.texto = platform::cp1252ToUtf8(std::string_view(t.texto, strnlen(t.texto, sizeof t.texto)));
    break;
  }
  return ref;
}
