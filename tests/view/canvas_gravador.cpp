/*
 * Implements the recording canvas. Each drawing call appends one text line to linhas, naming the
 * primitive, its points and the current stroke or fill state, and the dumps join those lines for
 * comparison. The state setters only store colour, width and style, which later primitive lines
 * read, so a setter call prints nothing by itself.
 */
#include "view/canvas_gravador.h"

#include <cstdio>

namespace {

// %g gives at most six significant digits and drops trailing zeros, so 1.0 prints as 1.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string par(double x, double y) { return num(x) + "," + num(y); }

}  // namespace

std::string nomeCor(Cor cor) {
  struct Nome {
    Cor cor;
    const char* nome;
  };
  static const Nome nomes[] = {
      {{0, 0, 0}, "preto"},          {{165, 42, 42}, "marrom"},   {{0, 128, 0}, "verde"},
      {{128, 128, 0}, "oliva"},      {{0, 0, 128}, "marinho"},    {{128, 0, 128}, "roxo"},
      {{0, 128, 128}, "petroleo"},   {{128, 128, 128}, "cinza"},  {{192, 192, 192}, "prata"},
      {{255, 0, 0}, "vermelho"},     {{0, 255, 0}, "lima"},       {{255, 255, 0}, "amarelo"},
      {{0, 0, 255}, "azul"},         {{255, 0, 255}, "magenta"},  {{0, 255, 255}, "ciano"},
      {{255, 255, 255}, "branco"},   {{255, 255, 245}, "gelo"},   {{0, 0, 0, 0}, "transparente"},
  };
  for (const Nome& n : nomes)
    if (n.cor == cor) return n.nome;
  // A colour not in the palette prints r,g,b, adding alpha only when it is not 255.
  std::string s = std::to_string(cor.r) + "," + std::to_string(cor.g) + "," + std::to_string(cor.b);
  if (cor.a != 255) s += "," + std::to_string(cor.a);
  return s;
}

std::string CanvasGravador::traco() const {
  return nomeCor(traco_) + " e" + num(espessura_) +
         (estilo_ == EstiloTraco::solido ? " solido" : " tpp");
}

void CanvasGravador::linha(double x1, double y1, double x2, double y2) {
  linhas.push_back("linha " + par(x1, y1) + " " + par(x2, y2) + " " + traco());
}

void CanvasGravador::elipse(Caixa c) {
  linhas.push_back("elipse " + par(c.x1, c.y1) + " " + par(c.x2, c.y2) + " " + traco());
}

void CanvasGravador::arco(double cx, double cy, double rx, double ry, double inicio,
                          double varredura) {
  linhas.push_back("arco " + par(cx, cy) + " r" + par(rx, ry) + " de " + num(inicio) + " varre " +
                   num(varredura) + " " + traco());
}

void CanvasGravador::retangulo(Caixa c, bool preenche) {
  linhas.push_back("retangulo " + par(c.x1, c.y1) + " " + par(c.x2, c.y2) + " " + traco() +
                   (preenche ? " cheio " + nomeCor(preenche_) : ""));
}

void CanvasGravador::texto(Caixa c, std::string_view texto, double tamanho, Giro giro) {
  std::string l = "texto " + par(c.x1, c.y1) + " " + par(c.x2, c.y2) + " s" + num(tamanho) +
                  " \"" + std::string(texto) + "\" " + nomeCor(preenche_);
  // A rotation suffix is added only for a non-zero angle.
  if (giro.radianos != 0) l += " giro " + num(giro.radianos) + " em " + par(giro.px, giro.py);
  linhas.push_back(l);
}

std::string CanvasGravador::dump() const {
  std::string s;
  for (const std::string& l : linhas) s += l + "\n";
  return s;
}

std::string CanvasGravador::dump(const std::string& primitiva) const {
  std::string s;
  for (const std::string& l : linhas)
    if (l.compare(0, primitiva.size() + 1, primitiva + " ") == 0) s += l + "\n";
  return s;
}
