/*
 * Converts between world coordinates and screen pixels for the plan view. Vista holds the visible
 * world window (its minimum corner, width and height), the screen size in pixels, and
 * escalaX/escalaY, the world units per pixel derived from both. Every change to the window goes
 * through DefineJanela, which ignores a non-finite, inverted or too small window and leaves the
 * view as it was. Because of that, the zoom and pan functions only work out a new rectangle and
 * pass it on. World y grows upward and screen y grows downward, so the Y conversions flip around
 * alturaTela.
 */
#include "editor/view/vista.h"

#include <charconv>
#include <cmath>

#include "editor/model/piso.h"
#include "platform/text_file.h"

namespace {

constexpr double kLadoMinimo = 0.00001;
// Clamp bound for pixel values, so that converting far-off points to int cannot overflow.
constexpr double kPixelLimite = 1073741824.0;  // 2^30

// Must run after any change of window or screen size; DefineTela and DefineJanela both call it.
void recalculaEscalas(Vista& v) {
  v.escalaX = v.larguraJanela / v.larguraTela;
  v.escalaY = v.alturaJanela / v.alturaTela;
}

int pixelInteiro(double p) {
  // Floor rounds toward minus infinity, so -0.5 becomes pixel -1 and not 0.
  p = std::floor(p);
  if (!(p > -kPixelLimite)) return static_cast<int>(-kPixelLimite);  // NaN too
  if (p > kPixelLimite) return static_cast<int>(kPixelLimite);
  return static_cast<int>(p);
}

void desloca(Vista& v, double dx, double dy) {
  DefineJanela(v, v.xMinJanela + dx, v.yMinJanela + dy, v.xMaxJanela + dx, v.yMaxJanela + dy);
}

}  // namespace

void DefineTela(Vista& vista, int largura, int altura) {
  // Ignores zero or negative sizes, which also keeps the scales from dividing by zero.
  if (largura <= 0 || altura <= 0) return;
  vista.larguraTela = largura;
  vista.alturaTela = altura;
  recalculaEscalas(vista);
}

void DefineJanela(Vista& vista, double x1, double y1, double x2, double y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  if (x2 < x1 || y2 < y1) return;
  if (std::fabs(x2 - x1) < kLadoMinimo || std::fabs(y2 - y1) < kLadoMinimo) return;
  vista.xMinJanela = x1;
  vista.yMinJanela = y1;
  vista.xMaxJanela = x2;
  vista.yMaxJanela = y2;
  vista.larguraJanela = x2 - x1;
  vista.alturaJanela = y2 - y1;
  recalculaEscalas(vista);
}

double TelaParaMundoX(const Vista& vista, double px) { return px * vista.escalaX + vista.xMinJanela; }

double TelaParaMundoY(const Vista& vista, double py) {
  // Flips the axis: py equal to alturaTela maps to yMinJanela, and py 0 maps to the top of the
  // window.
  return (vista.alturaTela - py) * vista.escalaY + vista.yMinJanela;
}

int MundoParaTelaX(const Vista& vista, double x) {
  return pixelInteiro((x - vista.xMinJanela) / vista.escalaX);
}

int MundoParaTelaY(const Vista& vista, double y) {
  // Example: alturaTela 600, escalaY 0.01 and yMinJanela 0 turn y 1 into pixel 600-100 = 500.
  return pixelInteiro(vista.alturaTela - (y - vista.yMinJanela) / vista.escalaY);
}

void vistaPartida(Vista& vista, CabecalhoPiso& cabecalho, double razaoTela) {
  // Sets a fixed start view 10000 high and 10000 times the screen ratio wide from the origin,
  // stored in the header as well.
  cabecalho.larguraVista = 10000 * razaoTela;
  cabecalho.alturaVista = 10000;
  DefineJanela(vista, 0, 0, cabecalho.larguraVista, cabecalho.alturaVista);
}

void VistaInicial(Vista& vista, CabecalhoPiso& cabecalho, double razaoTela) {
  const double xMax = cabecalho.xMax, yMax = cabecalho.yMax;
  double largura, altura;
  // Fits the extent while keeping the screen ratio. Example: ratio 1.5, xMax 30, yMax 10 give
  // 30/1.5 = 20 ≥ 10, so the view is 30 wide and 20 high.
  if (xMax / razaoTela < yMax) {
    altura = yMax;
    largura = razaoTela * yMax;
  } else {
    altura = xMax / razaoTela;
    largura = xMax;
  }
  // Nothing to fit (no drawing, a zero ratio): keep the view as it is.
  if (!(largura >= kLadoMinimo && altura >= kLadoMinimo) || !std::isfinite(largura) ||
      !std::isfinite(altura))
    return;
  cabecalho.larguraVista = largura;
  cabecalho.alturaVista = altura;
  DefineJanela(vista, 0, 0, largura, altura);
}

void zoomMais(Vista& vista, double divisorZoom) {
  // Takes dx off each side: divisor 10 on a window 100 wide gives a window 80 wide. zoomMenos
  // below adds it on each side, giving 120.
  const double dx = vista.larguraJanela / divisorZoom, dy = vista.alturaJanela / divisorZoom;
  DefineJanela(vista, vista.xMinJanela + dx, vista.yMinJanela + dy, vista.xMaxJanela - dx,
               vista.yMaxJanela - dy);
}

void zoomMenos(Vista& vista, double divisorZoom) {
  const double dx = vista.larguraJanela / divisorZoom, dy = vista.alturaJanela / divisorZoom;
  DefineJanela(vista, vista.xMinJanela - dx, vista.yMinJanela - dy, vista.xMaxJanela + dx,
               vista.yMaxJanela + dy);
}

void zoomNoPonto(Vista& vista, double passo, int sinalZoom, double px, double py) {
  const double cx = TelaParaMundoX(vista, px), cy = TelaParaMundoY(vista, py);
  // Centres the new window on the pointer's world point. With passo 10, zooming in gives k 4 and a
  // window 0.8 as wide; zooming out gives k 6 and 1.2. A step of 2 or less makes k zero or
  // negative, and DefineJanela refuses the window.
  const double k = sinalZoom > 0 ? passo * 0.5 - 1 : passo * 0.5 + 1;
  const double hx = (vista.larguraJanela / passo) * k, hy = (vista.alturaJanela / passo) * k;
  DefineJanela(vista, cx - hx, cy - hy, cx + hx, cy + hy);
}

void zoomJanela(Vista& vista, int px1, int py1, int px2, int py2) {
  const int pxMin = px1 < px2 ? px1 : px2, pxMax = px1 < px2 ? px2 : px1;
  const int pyMin = py1 < py2 ? py1 : py2, pyMax = py1 < py2 ? py2 : py1;
  const double x1 = TelaParaMundoX(vista, pxMin), x2 = TelaParaMundoX(vista, pxMax);
  // The larger screen y is lower on the screen, so it gives the smaller world y.
  const double y1 = TelaParaMundoY(vista, pyMax), y2 = TelaParaMundoY(vista, pyMin);
  DefineJanela(vista, x1, y1, x2, y2);
}

// Each pan moves the window by 1/passo of its own size.
void janelaAcima(Vista& vista, double passo) { desloca(vista, 0, vista.alturaJanela / passo); }
void janelaAbaixo(Vista& vista, double passo) { desloca(vista, 0, -vista.alturaJanela / passo); }
void janelaDireita(Vista& vista, double passo) { desloca(vista, vista.larguraJanela / passo, 0); }
void janelaEsquerda(Vista& vista, double passo) { desloca(vista, -vista.larguraJanela / passo, 0); }

void zoomRoda(Vista& vista, double divisorZoom, int entalhes, double px, double py) {
  const double wx = TelaParaMundoX(vista, px), wy = TelaParaMundoY(vista, py);
  // One notch scales the window as one "+" or "-" does.
  const double passoZoom = entalhes > 0 ? 1 - 2 / divisorZoom : 1 + 2 / divisorZoom;
  if (!(passoZoom > 0)) return;  // a divisor of 2 or less would close or mirror the window
  // Each side is scaled about the pointer's world point, so that point stays under the cursor.
  // With divisor 10, two notches in give f = 0.8² = 0.64.
  const double f = std::pow(passoZoom, entalhes > 0 ? entalhes : -entalhes);
  DefineJanela(vista, wx - (wx - vista.xMinJanela) * f, wy - (wy - vista.yMinJanela) * f,
               wx + (vista.xMaxJanela - wx) * f, wy + (vista.yMaxJanela - wy) * f);
}

void arrastaVista(Vista& vista, double dx, double dy) {
  // Dragging right moves the window left, so the plan follows the mouse; dy keeps its sign because
  // screen y grows downward.
  desloca(vista, -dx * vista.escalaX, dy * vista.escalaY);
}

// The step stays within 4..50 and moves in steps of 2.
double aumentaPasso(double passo) { return passo + 2 > 50 ? 50 : passo + 2; }
double diminuiPasso(double passo) { return passo - 2 < 4 ? 4 : passo - 2; }

std::string textoPasso(double passo) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, passo);
  std::string texto = " Passo = Vão/";
  // Uses to_chars' shortest form with a decimal comma, so 10.5 gives " Passo = Vão/10,5".
  for (const char* c = buf; c < r.ptr; ++c) texto += *c == '.' ? ',' : *c;
  return texto;
}

LeituraPonteiro leituraPonteiro(const Vista& vista, double px, double py) {
  LeituraPonteiro l;
  platform::appendFixed(l.xMundo, TelaParaMundoX(vista, px), 0, 4);
  platform::appendFixed(l.yMundo, TelaParaMundoY(vista, py), 0, 4);
  platform::appendFixed(l.xTela, px, 0, 1);
  platform::appendFixed(l.yTela, py, 0, 1);
  return l;
}
