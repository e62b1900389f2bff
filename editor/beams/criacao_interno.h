#pragma once
// Shared by the files of beam creation: sections, lines and the bar lists
// of beams, with every addition checked for room.
#include <string>
#include <string_view>

#include "editor/beams/geometria_plana.h"
#include "editor/beams/vigas_interno.h"

namespace vigas {

inline constexpr std::string_view kTextoVigasCheias =
    " Tabela de vigas cheia (199 vigas): a viga não foi criada.";
inline constexpr std::string_view kTextoSemEspacoBarras =
    " A viga não cabe nas tabelas (no máximo 59 barras por viga e 1199 barras no piso): a viga "
    "não foi criada.";
inline constexpr std::string_view kTextoNoCheio =
    " Mais de 5 vigas num mesmo nó: a viga não foi criada.";
inline constexpr std::string_view kTextoTrechoNulo =
    " A viga tem um trecho sem comprimento ou sem esboço: a viga não foi criada.";

// The three lines of a bar at one node: first face, axis, second face.
struct Secao {
  XY f[3];  // 0 face1, 1 eixo, 2 face2
};

Secao secaoInicio(const BarraViga& b);
Secao secaoFim(const BarraViga& b);
void poeInicio(BarraViga& b, const Secao& s);
void poeFim(BarraViga& b, const Secao& s);
// The beam's own start (or end) values: xExtremos/yExtremos from a section.
void poeExtremos(Viga& v, bool inicio, const Secao& s);

// Line i (0 face1, 1 eixo, 2 face2) of a bar, start to end.
struct Segmento {
  XY a, b;
};
Segmento linhaBarra(const BarraViga& b, int i);

double distancia(XY a, XY b);
XY medio(XY a, XY b);

// The crossings of the plane-geometry operations, with the point as XY.
Cruzamento cruzaSegmentos(Segmento p, Segmento q);
Cruzamento cruzaRetas(Segmento p, Segmento q);
Cruzamento cruzaRetaSegmento(Segmento p, Segmento q, double tolerancia);

// Side j (1..4) of a pillar: corner j to corner j + 1, 4 closing to 1.
Segmento ladoPilar(const Pilar& p, int j);

// The work of one creation: the floor, the new beam, and the first
// shortage of room met (then nothing more is done and the floor is put
// back as it was).
struct Criacao {
  ContextoVigas& ctx;
  int viga = 0;  // the new beam
  std::string_view erro;

  Piso& piso() { return ctx.piso; }
  Viga& v(int i) { return ctx.piso.vigas[i]; }
  // The bar at position k of beam i.
  BarraViga& barraDe(int i, int k) { return ctx.piso.barras[ctx.piso.vigas[i].barra[k]]; }
  bool falhou() const { return !erro.empty(); }

  // A copy of the bar at position k of beam i inserted after it, as a new
  // bar after the floor's last; its position (k + 1), or 0 when there is
  // no room.
  int insereApos(int i, int k);
  // Bars k1 < k < k2 taken out of beam i's list.
  void retiraEntre(int i, int k1, int k2);
  // Appends beam b to a node's list (count n, entries 1..5), once.
  void acrescenta(int& n, int* lista, int b);
};

// Adjusts beam met (its bar at position k) to the new beam crossing it:
// the met end moved onto the new beam, or the met bar split on the new
// axis, with the free piece dropped. perto and longe: the crossings of the
// new bar's three lines with the met bar's two face lines, the nearer and
// the farther from each new line's start.
// nova: the new bar's lines (before any cut of it).
void ajustaVigaCortada(Criacao& c, int met, int k, const BarraViga& nova, const Secao& perto,
                       const Secao& longe);

}  // namespace vigas
