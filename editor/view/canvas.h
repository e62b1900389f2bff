#pragma once
// The drawing surface as the core sees it. The redraw and the pointer
// feedback call it; the window paints it on a bitmap, the tests record it.
// Coordinates are pixels of the surface: x to the right, y downward.
// Every stroke is fully opaque unless its colour says otherwise, with flat
// caps; texts are UTF-8.
#include <cstdint>
#include <string_view>

struct Cor {
  std::uint8_t r = 0, g = 0, b = 0;
  std::uint8_t a = 255;  // 0 transparent, 255 opaque
  bool operator==(const Cor&) const = default;
};

enum class EstiloTraco { solido, tracoPontoPonto };

// A box given by two opposite corners, in any order: the canvas normalises it.
struct Caixa {
  double x1, y1, x2, y2;
};

// Rotation of a text about a pivot pixel. Positive angles turn clockwise on
// the screen (y downward), as a rotation matrix applied to the surface does.
struct Giro {
  double radianos = 0;
  double px = 0, py = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void iniciaCena() = 0;
  virtual void terminaCena() = 0;
  // The whole surface becomes transparent.
  virtual void limpa() = 0;
  virtual void corTraco(Cor cor) = 0;
  virtual void corPreenchimento(Cor cor) = 0;
  virtual void espessura(double pixels) = 0;
  virtual void estiloTraco(EstiloTraco estilo) = 0;

  virtual void linha(double x1, double y1, double x2, double y2) = 0;
  // Outline of the ellipse inscribed in the box.
  virtual void elipse(Caixa caixa) = 0;
  // Outline of the arc of the ellipse of centre (cx, cy) and radii rx, ry:
  // from the angle inicio, sweeping varredura degrees; angles in degrees,
  // measured clockwise on the screen from the +x axis.
  virtual void arco(double cx, double cy, double rx, double ry, double inicio,
                    double varredura) = 0;
  // Outline in the stroke; with preenche, the inside too in the fill colour.
  virtual void retangulo(Caixa caixa, bool preenche) = 0;
  // Text in the fill colour, left- and top-aligned in the box, not wrapped,
  // with a font of tamanho pixels; the box is turned by giro first.
  virtual void texto(Caixa caixa, std::string_view texto, double tamanho, Giro giro) = 0;

  // The back buffer (the copy that pointer feedback draws over).
  virtual void guardaReserva() = 0;    // surface -> back buffer
  virtual void restauraReserva() = 0;  // back buffer -> surface
};

// A canvas that draws nothing, for runs without a surface (benchmarks,
// tests); a subclass overrides only what it wants to see.
class CanvasMudo : public Canvas {
 public:
  void iniciaCena() override {}
  void terminaCena() override {}
  void limpa() override {}
  void corTraco(Cor) override {}
  void corPreenchimento(Cor) override {}
  void espessura(double) override {}
  void estiloTraco(EstiloTraco) override {}
  void linha(double, double, double, double) override {}
  void elipse(Caixa) override {}
  void arco(double, double, double, double, double, double) override {}
  void retangulo(Caixa, bool) override {}
  void texto(Caixa, std::string_view, double, Giro) override {}
  void guardaReserva() override {}
  void restauraReserva() override {}
};
