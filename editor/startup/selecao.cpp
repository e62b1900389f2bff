/*
 * Implements the picks over the floor's point and pillar tables, both scanned from index 1, and
 * the cross that marks a pick. Every scan is bounded by contagem. A candidate replaces the best
 * only when strictly nearer, starting from kDistanciaInicial. escolhePontoMarcado joins the
 * whole-table scan to marcaPonto, which converts world coordinates to screen coordinates before
 * marcaPixel draws the two strokes.
 */
#include "editor/startup/selecao.h"

#include <algorithm>
#include <cmath>

#include "editor/view/vista.h"

namespace {

template <class T>
int contagem(const T& tabela) {
  // n is clamped into 0..capacity, so a negative count means an empty scan and a count beyond
  // capacity cannot push the loops past it.
  return std::clamp(tabela.n, 0, tabela.capacidade);
}

double distancia(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

bool tipoAceito(std::span<const int> tipos, int tipo) {
  return tipos.empty() || std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

}  // namespace

Escolha pontoMaisProximo(const TabelaPontos& pontos, double x, double y) {
  Escolha e;
  const int n = contagem(pontos);
  for (int i = 1; i <= n; ++i) {
    const double d = distancia(x, y, pontos[i].x, pontos[i].y);
    if (d < e.distancia) e = {i, d};
  }
  return e;
}

EscolhaJanela pontoMaisProximoJanela(const TabelaPontos& pontos, double x, double y,
                                     std::span<const int> tipos) {
  const double inicio = x - kRaioEscolha, fim = x + kRaioEscolha;
  auto alcancou = [&](double px) {
    // Both window edges allow 1e-5 m, so a point lying exactly on an edge is kept despite
    // rounding.
    return px > inicio || std::fabs(px - inicio) <= kToleranciaJanela;
  };
  auto dentro = [&](double px) { return px < fim || std::fabs(px - fim) <= kToleranciaJanela; };

  // First index whose x has reached the window, in 1..n + 1.
  const int n = contagem(pontos);
  // The search relies on x ascending; alto starts at n + 1, so when no point reaches the window
  // the scan below runs zero times. Example: x = 3 gives the window 2.5..3.5; xs 1, 2.6, 3, 4 give
  // baixo = 2, and the scan checks 2.6 and 3, then stops at 4.
  int baixo = 1, alto = n + 1;
  while (baixo < alto) {
    const int meio = baixo + (alto - baixo) / 2;
    if (alcancou(pontos[meio].x))
      alto = meio;
    else
      baixo = meio + 1;
  }

  EscolhaJanela e;
  for (int i = baixo; i <= n && dentro(pontos[i].x); ++i) {
    const Ponto& p = pontos[i];
    if (!tipoAceito(tipos, p.tipo)) continue;
    const double d = distancia(x, y, p.x, p.y);
    if (d < e.distancia) {
      e.indice = i;
      e.distancia = d;
      if (std::fabs(p.y - y) <= kRaioEscolha) e.achou = true;
    }
  }
  return e;
}

AcertoPilar pilarMaisProximo(const TabelaPilares& pilares, double x, double y) {
  AcertoPilar a;
  const int n = contagem(pilares);
  for (int i = 1; i <= n; ++i) {
    const Pilar& p = pilares[i];
    if (!p.presente()) continue;
    // Only the first outline point decides whether the pillar is hit, and the negated test also
    // skips a NaN distance. All eight points then compete with the best over every pillar so far.
    if (!(distancia(x, y, p.xContorno[1], p.yContorno[1]) <= kRaioEscolha)) continue;
    for (int k = 1; k <= 8; ++k) {
      const double d = distancia(x, y, p.xContorno[k], p.yContorno[k]);
      if (d < a.distancia) a = {i, k, d};
    }
  }
  return a;
}

void marcaPixel(Canvas& tela, double px, double py, Cor cor) {
  // Colour, width 1 and a solid stroke are set on each call, so the cross does not take on the
  // state left by an earlier drawing.
  tela.iniciaCena();
  tela.corTraco(cor);
  tela.espessura(1);
  tela.estiloTraco(EstiloTraco::solido);
  tela.linha(px - kBracoMarca, py - kBracoMarca, px + kBracoMarca, py + kBracoMarca);
  tela.linha(px + kBracoMarca, py - kBracoMarca, px - kBracoMarca, py + kBracoMarca);
  tela.terminaCena();
}

void marcaPonto(Canvas& tela, const Vista& vista, double x, double y, Cor cor) {
  marcaPixel(tela, MundoParaTelaX(vista, x), MundoParaTelaY(vista, y), cor);
}

int escolhePontoMarcado(const TabelaPontos& pontos, double x, double y, Canvas& tela,
                        const Vista& vista, Cor cor, Porta& porta) {
  const Escolha e = pontoMaisProximo(pontos, x, y);
  // indice stays 0 when the table is empty and also when every point lies 99999 m or more from the
  // click.
  if (e.indice == 0) {
    aviso(porta, kTituloCriticaEntrada, kTextoPontoNaoEncontrado);
    return 0;
  }
  marcaPonto(tela, vista, pontos[e.indice].x, pontos[e.indice].y, cor);
  return e.indice;
}
