#pragma once
// Shared by the parts of the full redraw: the stroke state sent to the
// canvas only when it changes, world drawing with cheap culling, labels.
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

struct ModeloCalculo;

namespace desenho {

// Forwards stroke and fill settings to the canvas only when they change.
class Pincel {
 public:
  explicit Pincel(Canvas& tela) : tela(tela) {}
  void traco(Cor cor) {
    if (temTraco_ && cor == traco_) return;
    traco_ = cor;
    temTraco_ = true;
    tela.corTraco(cor);
  }
  void preenche(Cor cor) {
    if (temPreenche_ && cor == preenche_) return;
    preenche_ = cor;
    temPreenche_ = true;
    tela.corPreenchimento(cor);
  }
  void espessura(double e) {
    if (temEspessura_ && e == espessura_) return;
    espessura_ = e;
    temEspessura_ = true;
    tela.espessura(e);
  }
  void estilo(EstiloTraco e) {
    if (temEstilo_ && e == estilo_) return;
    estilo_ = e;
    temEstilo_ = true;
    tela.estiloTraco(e);
  }
  Cor tracoAtual() const { return traco_; }
  Canvas& tela;

 private:
  Cor traco_, preenche_;
  double espessura_ = 1;
  EstiloTraco estilo_ = EstiloTraco::solido;
  bool temTraco_ = false, temPreenche_ = false, temEspessura_ = false, temEstilo_ = false;
};

struct Retangulo {
  double xMin, yMin, xMax, yMax;
};

// One redraw's working values.
struct Desenho {
  Desenho(Canvas& tela, const Vista& vista, const CoresPapeis& cores, const EstadoDesenho& estado);
  Pincel p;
  const Vista& v;
  const CoresPapeis& cores;
  const EstadoDesenho& estado;
  Retangulo visivel;   // the window and a margin for the widest stroke, m
  Retangulo recorte;   // lines are cut to this before conversion (three windows wide), m
  double tamanhoRotulo;  // label font size, pixels
  Cor fundo, contraste;
  int alturaPisoCm = 0;
  std::string texto;  // reused for every label
};

Cor paleta(int indice);

// World drawing: off-screen entities cost a few comparisons and reach no canvas.
// The box of two world points lies wholly off the window (and its margin).
inline bool foraDaJanela(const Desenho& d, double x1, double y1, double x2, double y2) {
  const Retangulo& r = d.visivel;
  return (x1 > x2 ? x1 : x2) < r.xMin || (x1 < x2 ? x1 : x2) > r.xMax ||
         (y1 > y2 ? y1 : y2) < r.yMin || (y1 < y2 ? y1 : y2) > r.yMax;
}
void linhaMundo(Desenho& d, double x1, double y1, double x2, double y2);
inline void linhaMundo(Desenho& d, XY a, XY b) { linhaMundo(d, a.x, a.y, b.x, b.y); }
// The ellipse inscribed in the box of two world corners, converted one by one.
void elipseMundo(Desenho& d, double x1, double y1, double x2, double y2);
// The circle outline; skipped when it cannot cross the window.
bool circuloVisivel(const Desenho& d, double xc, double yc, double raio);
// A small circle of r pixels at a world point.
void marcaMundo(Desenho& d, double x, double y, int r);
// A line in pixels, skipped when it lies wholly off the surface.
void linhaTela(Desenho& d, double x1, double y1, double x2, double y2);

// A label at pixel (ax, ay): the box (ax, ay - 5 - s)-(ax + 8s + 10, ay).
void rotulo(Desenho& d, int ax, int ay, std::string_view texto);
// Texts of the architecture (code page 1252): the wider box, to ax + 80s + 50,
// and a turn.
void textoLargo(Desenho& d, double ax, double ay, double s, std::string_view cp1252, Giro giro);

// Label name by label mode: number, nickname or both ("L1-7", "P1/7").
void nomeRotulo(std::string& s, char prefixo, const char* separador, int numero, int apelido,
                int modoRotulo);
void acrescentaInteiro(std::string& s, int v);

// Layer 1..count hidden: its entities take the background colour.
bool layerInvisivel(const Piso& piso, int layer);

// The parts of the redraw, in their order.
void desenhaLinhasAux(Desenho& d, const Piso& piso);
void desenhaRotulosLajes(Desenho& d, const Piso& piso);
void desenhaVigas(Desenho& d, const Piso& piso);
void desenhaPontos(Desenho& d, const Piso& piso);
void desenhaArquitetura(Desenho& d, Piso& piso);
void desenhaPilares(Desenho& d, const Piso& piso);
void desenhaPortasJanelas(Desenho& d, const Piso& piso);
// Over everything, when the calculation model is shown.
void desenhaModelo(Desenho& d, const ModeloCalculo& m);

}  // namespace desenho
