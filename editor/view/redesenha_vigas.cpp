// Beams: bar by bar, their faces, the axis coloured by the wall over it, the
// marks at the beam's ends and the beam's label.
#include <cmath>

#include "editor/view/desenho_interno.h"

namespace desenho {

namespace {

constexpr double kIgual = 0.00001;  // m
constexpr double kNo = 0.06;        // half-width of the node ellipse, m
constexpr int kMaxBarras = 59;      // the bar list holds entries 1..59

bool iguais(XY a, XY b) { return std::fabs(a.x - b.x) <= kIgual && std::fabs(a.y - b.y) <= kIgual; }

// The beam's marks, from the beam editing and beam link commands.
struct Marca {
  bool marcada = false;  // one of the up to six marked beams
  bool primeira = false; // the selected beam, the first of them
};

Marca marcaDaViga(const EstadoDesenho& e, int viga) {
  Marca m;
  m.primeira = e.vigaSelecionada > 0 && viga == e.vigaSelecionada;
  m.marcada = m.primeira;
  for (int v : e.vigasDestacadas)
    if (v > 0 && v == viga) m.marcada = true;
  if (e.vigaApontada > 0 && viga == e.vigaApontada) m.marcada = true;
  return m;
}

// The beam colour rule for the faces and the end marks of the bar at position j.
Cor corFaces(const Desenho& d, Marca m, bool barraAtual) {
  int cor = d.cores.corViga;
  if (m.marcada) {
    cor = m.primeira ? kPaletaVermelho : kPaletaLima;
    if (barraAtual) cor = kPaletaLima;
  }
  return paleta(cor);
}

void desenhaEixo(Desenho& d, const BarraViga& b, Marca m, bool barraAtual) {
  if (b.alturaParede <= 0) {
    d.p.traco(paleta(d.cores.corVigaSemParede));
    d.p.espessura(1);
  } else {
    int cor = b.alturaParede >= d.alturaPisoCm - 25 ? d.cores.corParede : d.cores.corParedeMenor;
    d.p.espessura(b.carga > 0 ? 8 : 1);
    if (m.marcada) {  // the last rule that applies wins
      cor = kPaletaLima;
      if (m.primeira) cor = kPaletaVermelho;
      if (barraAtual) cor = d.cores.corParede;
      if (b.carga > 0) cor = d.cores.corParede - 2;
    }
    d.p.traco(paleta(cor));
  }
  linhaMundo(d, b.eixoIni, b.eixoFim);
  d.p.espessura(1);
}

// S1, S2: the beam's own start face points; A1, A2: the first bar's.
void extremoInicio(Desenho& d, const Viga& v, const BarraViga& b, Cor cor) {
  const XY s1{v.xExtremos[0], v.yExtremos[0]}, eixo{v.xExtremos[1], v.yExtremos[1]};
  const XY s2{v.xExtremos[2], v.yExtremos[2]};
  const XY a1 = b.face1Ini, a2 = b.face2Ini;
  auto linha = [&](XY p, XY q) {
    d.p.traco(cor);
    linhaMundo(d, p, q);
  };
  d.p.traco(cor);
  if (v.pilarInicio > 0) {
    linha(a2, s1);
    linha(a1, s2);
    linha(s2, s1);
    if (v.cruzaFace1Ini == 0) linha(a1, s1);
    if (v.cruzaFace2Ini == 0) linha(a2, s2);
  }
  if (v.nVigasInicio > 0) {
    if (iguais(s1, a1) && iguais(eixo, b.eixoIni) && iguais(s2, a2)) {
      if (std::fabs(s1.y - s2.y) <= kIgual) {
        d.p.traco(cor);
        elipseMundo(d, a2.x, a2.y - kNo, s1.x, s1.y + kNo);
      } else {
        elipseMundo(d, a2.x + kNo, a2.y, s1.x - kNo, s1.y);
        d.p.traco(paleta(d.cores.corDxf));
      }
    } else {
      linha(a2, s1);
      linha(a1, s2);
    }
  }
  if (v.inicioLivre > 0) {
    linha(s2, s1);
    linha(a2, a1);
  }
}

// E1, E2: the beam's own end face points; B1, B2: the last bar's.
void extremoFim(Desenho& d, const Viga& v, const BarraViga& b, Cor cor) {
  const XY e1{v.xExtremos[3], v.yExtremos[3]}, eixo{v.xExtremos[4], v.yExtremos[4]};
  const XY e2{v.xExtremos[5], v.yExtremos[5]};
  const XY b1 = b.face1Fim, b2 = b.face2Fim;
  auto linha = [&](XY p, XY q) {
    d.p.traco(cor);
    linhaMundo(d, p, q);
  };
  d.p.traco(cor);
  if (v.pilarFim > 0) {
    linha(e2, b1);
    linha(e1, b2);
    linha(e2, e1);
    if (v.cruzaFace1Fim == 0) linha(e1, b1);
    if (v.cruzaFace2Fim == 0) linha(e2, b2);
  }
  if (v.nVigasFim > 0) {
    if (iguais(e1, b1) && iguais(eixo, b.eixoFim) && iguais(e2, b2)) {
      if (std::fabs(b1.y - b2.y) <= kIgual)
        elipseMundo(d, e2.x, e2.y + kNo, b1.x, b1.y - kNo);
      else
        elipseMundo(d, e2.x + kNo, e2.y, b1.x - kNo, b1.y);
      d.p.traco(paleta(d.cores.corDxf));
    } else {
      linha(e2, b1);
      linha(e1, b2);
    }
  }
  if (v.fimLivre > 0) {
    linha(e2, e1);
    linha(b2, b1);
  }
}

void desenhaViga(Desenho& d, const Piso& piso, int i) {
  const Viga& v = piso.vigas[i];
  const int nBarras = v.nBarras < kMaxBarras ? v.nBarras : kMaxBarras;
  const Marca m = marcaDaViga(d.estado, i);
  bool temRotulo = false;
  int xRotulo = 0, yRotulo = 0;
  for (int j = 1; j <= nBarras; ++j) {
    const int indice = v.barra[j];
    // A bar index outside the bar table (a damaged file) is skipped.
    if (indice < 1 || indice > piso.barras.capacidade) continue;
    const BarraViga& b = piso.barras[indice];
    const bool barraAtual = m.primeira && j == d.estado.barraAtual;
    const Cor cor = corFaces(d, m, barraAtual);
    if (j == 1) extremoInicio(d, v, b, cor);
    if (j == nBarras) extremoFim(d, v, b, cor);

    d.p.traco(cor);
    linhaMundo(d, b.face1Ini, b.face1Fim);
    d.p.traco(cor);
    linhaMundo(d, b.face2Ini, b.face2Fim);
    desenhaEixo(d, b, m, barraAtual);

    // A label near the bar's middle when the previous one is over 50 pixels
    // away, and always at the last bar.
    const int ax = MundoParaTelaX(d.v, (b.eixoIni.x + b.eixoFim.x) / 2);
    const int ay = MundoParaTelaY(d.v, (b.eixoIni.y + b.eixoFim.y) / 2);
    const double dx = ax - xRotulo, dy = ay - yRotulo;
    if (!temRotulo || dx * dx + dy * dy > 50.0 * 50.0 || j == nBarras) {
      d.p.preenche(paleta(d.cores.corViga));
      nomeRotulo(d.texto, 'V', "-", i, v.apelido, d.cores.modoRotulo);
      rotulo(d, ax, ay, d.texto);
      temRotulo = true;
      xRotulo = ax;
      yRotulo = ay;
    }
  }
}

}  // namespace

void desenhaVigas(Desenho& d, const Piso& piso) {
  for (int i = 1; i <= contagem(piso.vigas); ++i)
    if (piso.vigas[i].presente()) desenhaViga(d, piso, i);
}

}  // namespace desenho
