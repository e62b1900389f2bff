#pragma once
// A canvas that writes each primitive as one line of text, with the stroke
// or fill state it is drawn in, so a redraw can be compared as a dump.
//   linha 10,20 30,40 preto e1 solido
//   elipse 9,19 11,21 lima e1 solido
//   texto 5,-20.75 133,0 s15.75 "V1" vermelho
// Colours of the palette print by name, others as r,g,b[,a].
#include <string>
#include <vector>

#include "editor/view/canvas.h"

class CanvasGravador : public Canvas {
 public:
  std::vector<std::string> linhas;

  void iniciaCena() override { linhas.push_back("inicia"); }
  void terminaCena() override { linhas.push_back("termina"); }
  void limpa() override { linhas.push_back("limpa"); }
  void corTraco(Cor cor) override { traco_ = cor; }
  void corPreenchimento(Cor cor) override { preenche_ = cor; }
  void espessura(double pixels) override { espessura_ = pixels; }
  void estiloTraco(EstiloTraco estilo) override { estilo_ = estilo; }
  void linha(double x1, double y1, double x2, double y2) override;
  void elipse(Caixa caixa) override;
  void arco(double cx, double cy, double rx, double ry, double inicio, double varredura) override;
  void retangulo(Caixa caixa, bool preenche) override;
  void texto(Caixa caixa, std::string_view texto, double tamanho, Giro giro) override;
  void guardaReserva() override { linhas.push_back("guarda"); }
  void restauraReserva() override { linhas.push_back("restaura"); }

  // Every line, joined with '\n' (a final '\n' too).
  std::string dump() const;
  // The lines that start with the word given ("linha", "texto"...).
  std::string dump(const std::string& primitiva) const;

 private:
  std::string traco() const;
  Cor traco_{}, preenche_{};
  double espessura_ = 1;
  EstiloTraco estilo_ = EstiloTraco::solido;
};

// "preto", "lima", ... for the palette's colours; "r,g,b" otherwise.
std::string nomeCor(Cor cor);
