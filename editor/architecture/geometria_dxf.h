#pragma once
// Plane transformations that bring a DXF entity to the drawing's plane:
// its object coordinate system (extrusion direction) and the chain of block
// insertions it is drawn through, all projected on the world XY plane.
#include <vector>

// x' = a·x + b·y + e, y' = c·x + d·y + f.
struct Afim {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  double aplicaX(double x, double y) const { return a * x + b * y + e; }
  double aplicaY(double x, double y) const { return c * x + d * y + f; }
  double determinante() const { return a * d - b * c; }
  bool identidade() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
};

// First q, then p.
Afim compoe(const Afim& p, const Afim& q);
Afim translacao(double dx, double dy);
Afim rotacao(double graus);
Afim escala(double sx, double sy);

// From an entity's object coordinate system (extrusion nx, ny, nz and the
// elevation z of its plane) to world XY, by the arbitrary axis rule of the
// format. Extrusion (0, 0, -1) mirrors x; a tilted plane is projected.
Afim sistemaObjeto(double nx, double ny, double nz, double z);

// The direction of angle graus through the linear part of t, in degrees.
double anguloTransformado(const Afim& t, double graus);

// The points that replace a bulged polyline side from p to q (bulge =
// tangent of a quarter of the included angle, positive counter-clockwise):
// the inner points of the arc, one every 22.5 degrees at most; none for a
// straight side.
struct Ponto2 {
  double x, y;
};
void pontosDoBojo(Ponto2 p, Ponto2 q, double bojo, std::vector<Ponto2>& saida);
