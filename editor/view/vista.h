#pragma once
// The view window: which rectangle of the floor's world plane (metres, y
// upward) the drawing surface (pixels, rows downward) shows, the conversions
// between the two, and the commands that change the window. Every change of
// the window is followed by a full redraw, which the caller asks for.
#include <string>

struct CabecalhoPiso;

struct Vista {
  double xMinJanela = 0, yMinJanela = 0;  // lower-left corner of the window, m
  double xMaxJanela = 1, yMaxJanela = 1;  // upper-right corner, m
  double larguraJanela = 1, alturaJanela = 1;
  double escalaX = 1, escalaY = 1;        // metres per pixel
  double larguraTela = 1, alturaTela = 1; // surface size, pixels
};

// Surface size in pixels. The scales follow, so the same window fills the
// new surface. A size of 0 or less (a minimised window) is ignored.
void DefineTela(Vista& vista, int largura, int altura);

// Sets the window; ignored (the window stays) when inverted, when a side is
// under 0.00001 m, or when a value is not a finite number.
void DefineJanela(Vista& vista, double x1, double y1, double x2, double y2);

double TelaParaMundoX(const Vista& vista, double px);
double TelaParaMundoY(const Vista& vista, double py);
// floor((x - xMinJanela) / escalaX); a result past +-2^30 pixels (a point far
// off screen at a deep zoom) is held there, so it always fits an int.
int MundoParaTelaX(const Vista& vista, double x);
int MundoParaTelaY(const Vista& vista, double y);

// Window at start-up, before any drawing: 10000 m high, razaoTela times wider.
void vistaPartida(Vista& vista, CabecalhoPiso& cabecalho, double razaoTela);
// Fits the drawing's extents (xMax, yMax of the floor header) with the
// screen ratio, stores the size in larguraVista, alturaVista and shows it.
// Extents that give no window (nothing read yet) change nothing.
void VistaInicial(Vista& vista, CabecalhoPiso& cabecalho, double razaoTela);

// "+" and "-": each side moves in (out) by 1/divisorZoom of the window.
void zoomMais(Vista& vista, double divisorZoom);
void zoomMenos(Vista& vista, double divisorZoom);
// Zoom at a press: centred on the pressed point, the window becomes
// (1 - 2/passo) as large for sinalZoom > 0, (1 + 2/passo) otherwise.
void zoomNoPonto(Vista& vista, double passo, int sinalZoom, double px, double py);
// Zoom window from two pressed pixels, any two opposite corners; the
// window's shape is taken as it is (the drawing may stretch).
void zoomJanela(Vista& vista, int px1, int py1, int px2, int py2);

// The arrow pictures: the window steps by 1/passo of its size.
void janelaAcima(Vista& vista, double passo);     // Image62: the drawing goes down
void janelaAbaixo(Vista& vista, double passo);    // Image63: the drawing goes up
void janelaDireita(Vista& vista, double passo);   // Image64: the drawing goes left
void janelaEsquerda(Vista& vista, double passo);  // Image65: the drawing goes right

// The mouse wheel: each notch (positive towards zoom in) is one "+" or "-"
// step, about the pointer, so the world point under it stays under it.
void zoomRoda(Vista& vista, double divisorZoom, int entalhes, double px, double py);
// Middle-button drag: the drawing follows the pointer by (dx, dy) pixels.
void arrastaVista(Vista& vista, double dx, double dy);

// Step divisor buttons: +2 up to 50 (Image5), -2 down to 4 (Image6).
double aumentaPasso(double passo);
double diminuiPasso(double passo);
// " Passo = Vão/" and the divisor in its shortest decimal form (comma).
std::string textoPasso(double passo);

// Pointer read-out: world X and Y "%0.4f", pixel X and Y "%0.1f".
struct LeituraPonteiro {
  std::string xMundo, yMundo, xTela, yTela;
};
LeituraPonteiro leituraPonteiro(const Vista& vista, double px, double py);
