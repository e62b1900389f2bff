#pragma once
// Picking conventions the commands share: the nearest point of the point
// table, its windowed form over the table sorted by x, the pillar hit, and
// the cross that marks a picked point on the drawing.
#include <span>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"
#include "editor/view/canvas.h"

struct Vista;

using TabelaPontos = decltype(Piso::pontos);
using TabelaPilares = decltype(Piso::pilares);

constexpr double kDistanciaInicial = 99999;    // m: a pick finds anything nearer
constexpr double kRaioEscolha = 0.5;           // m
constexpr double kToleranciaJanela = 0.00001;  // m, at the edges of the x window
constexpr int kBracoMarca = 10;                // pixels of each arm of the cross

struct Escolha {
  int indice = 0;  // 0 = nothing nearer than kDistanciaInicial
  double distancia = kDistanciaInicial;
};

// Scans 1..count; a point strictly nearer than the best so far replaces it,
// so of equal distances the first one wins.
Escolha pontoMaisProximo(const TabelaPontos& pontos, double x, double y);

inline constexpr std::string_view kTextoPontoNaoEncontrado = " Ponto não encontrado";

struct EscolhaJanela {
  int indice = 0;
  double distancia = kDistanciaInicial;
  // Some point that became the nearest so far lay within 0.5 m of y; the
  // final nearest is the one picked even when it lies farther.
  bool achou = false;
};

// The same over the points whose x lies within 0.5 m of x (1e-5 m of
// tolerance at both edges), which the table, sorted by ascending x, holds
// together: a binary search finds the first, the scan stops past the last.
// With tipos given, only points of those kinds are candidates.
EscolhaJanela pontoMaisProximoJanela(const TabelaPontos& pontos, double x, double y,
                                     std::span<const int> tipos = {});

struct AcertoPilar {
  int pilar = 0;  // 0 = no pillar hit
  int ponto = 0;  // outline point 1..8
  double distancia = kDistanciaInicial;
};

// A click hits a pillar (present, bw > 0) lying within 0.5 m of its first
// outline point; of the pillars hit, the outline point (1..8) nearest to
// the click is taken, ties to the lowest pillar and point.
AcertoPilar pilarMaisProximo(const TabelaPilares& pilares, double x, double y);

// The cross of a picked point: two strokes 10 pixels each way, in the
// colour given, drawn straight onto the surface in a scene of its own.
void marcaPixel(Canvas& tela, double px, double py, Cor cor);
// The same at a world point.
void marcaPonto(Canvas& tela, const Vista& vista, double x, double y, Cor cor);

// The pick of a command on the whole point table: the nearest point, marked
// with the cross; 0 and the message " Ponto não encontrado" when the table
// is empty.
int escolhePontoMarcado(const TabelaPontos& pontos, double x, double y, Canvas& tela,
                        const Vista& vista, Cor cor, Porta& porta);
