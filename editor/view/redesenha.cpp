#include "editor/view/redesenha.h"

#include <algorithm>

#include "editor/export/modelo_calculo.h"
#include "editor/view/desenho_interno.h"
#include "platform/numbers.h"

namespace desenho {

namespace {

constexpr double kPi = 3.1416;  // the turn of architecture texts uses this value

// Capitals of the drawing font stand at this fraction of its size: a text at
// its real size gets the font whose capitals are as high as the text.
constexpr double kMaiusculaDaFonte = 0.73;
constexpr double kMenorTextoPixels = 3;    // smaller is an unreadable smudge
constexpr double kMaiorFontePixels = 400;  // a title block zoomed in must not cost seconds

int alturaPisoCm(const ObraAtiva& obra) {
  if (obra.pisoAtivo < 1 || obra.pisoAtivo > kMaxPisos) return 0;
  // In single precision, as the height is kept: 2.80 m gives 280, not 279.
  return platform::toIntOr(obra.pisos[obra.pisoAtivo].peDireito * 100.0f, 0);
}

// Colour of an architecture entity: corDxf, or its layer's palette entry in
// one-colour-per-layer mode; the background when its layer is hidden.
Cor corEntidade(const Desenho& d, const Piso& piso, int layer) {
  if (layerInvisivel(piso, layer)) return d.fundo;
  return paleta(d.estado.modoCorPorLayer == 1 ? layer : d.cores.corDxf);
}

bool tipoEm(int tipo, std::initializer_list<int> tipos) {
  for (int t : tipos)
    if (t == tipo) return true;
  return false;
}

// Colour of a point marker; the snap option of the beam entry hides the
// points it cannot take.
Cor corPonto(const Desenho& d, const Piso& piso, const Ponto& pt) {
  Cor cor = d.contraste;
  if (layerInvisivel(piso, pt.layer)) cor = d.fundo;
  if (pt.layer == 99) cor = d.contraste;
  if (d.estado.entradaViga) {
    if (d.estado.fontePonto == kFonteParede && !tipoEm(pt.tipo, {0, 1, 2, 4, 6, 7, 9, 11}))
      cor = d.fundo;
    if (d.estado.fontePonto == kFonteArco && !tipoEm(pt.tipo, {0, 2, 10, 11})) cor = d.fundo;
  }
  return cor;
}

// Font size of an architecture text in pixels, 0 when too small to draw.
// Scaled, a text's height is whole centimetres and it zooms with the plan;
// just read, its height is in the drawing's own unit, 10 pixels a unit.
double tamanhoTexto(const Desenho& d, const Piso& piso, const Texto& t) {
  if (piso.cabecalho.arquiteturaEscalonada != 1) return std::min(10.0 * t.altura, kMaiorFontePixels);
  const double pixels = t.altura * 0.01 / d.v.escalaY;
  if (!(pixels >= kMenorTextoPixels)) return 0;
  return std::min(pixels / kMaiusculaDaFonte, kMaiorFontePixels);
}

void desenhaTexto(Desenho& d, const Piso& piso, const Texto& t) {
  const double s = tamanhoTexto(d, piso, t);
  if (s == 0) return;
  Cor cor = corEntidade(d, piso, t.layer);
  d.p.preenche(cor);
  double ax = MundoParaTelaX(d.v, t.x), ay = MundoParaTelaY(d.v, t.y);
  Giro giro;
  if (t.angulo > 0) {
    // Turned exactly upright, the text is moved so that it starts at its point.
    if (t.angulo == 90) {
      ax += s + 5;
      ay += s + 5;
    }
    giro = {-t.angulo * kPi / 180, ax, ay};
  }
  std::size_t n = 0;  // the text ends at its NUL or at the end of its field
  while (n < sizeof t.texto && t.texto[n]) ++n;
  textoLargo(d, ax, ay, s, std::string_view(t.texto, n), giro);
}

}  // namespace

void desenhaLinhasAux(Desenho& d, const Piso& piso) {
  if (!d.estado.mostraLinhasAux) return;
  for (int k = 1; k <= contagem(piso.linhasAux); ++k) {
    const LinhaAux& l = piso.linhasAux[k];
    if (foraDaJanela(d, l.x1, l.y1, l.x2, l.y2)) continue;
    const bool daViga = d.estado.entradaViga && k == d.estado.linhaAuxViga;
    d.p.traco(paleta(daViga ? d.cores.corLinhaAux : kPaletaLima));
    linhaMundo(d, l.x1, l.y1, l.x2, l.y2);
  }
}

void desenhaPontos(Desenho& d, const Piso& piso) {
  if (!d.estado.mostraPontos) return;
  if (d.estado.entradaViga && d.estado.fontePonto == kFontePilar) {
    d.p.traco(paleta(d.cores.corPilar));
    for (int i = 1; i <= contagem(piso.pilares); ++i) {
      const Pilar& pilar = piso.pilares[i];
      if (!pilar.presente()) continue;
      for (int k = 1; k <= 8; ++k) marcaMundo(d, pilar.xContorno[k], pilar.yContorno[k], 1);
    }
  }
  for (int k = 1; k <= contagem(piso.pontos); ++k) {
    const Ponto& pt = piso.pontos[k];
    // A point repeating the one before it is not marked again.
    if (k > 1 && pt.x == piso.pontos[k - 1].x && pt.y == piso.pontos[k - 1].y) continue;
    if (foraDaJanela(d, pt.x, pt.y, pt.x, pt.y)) continue;
    d.p.traco(corPonto(d, piso, pt));
    marcaMundo(d, pt.x, pt.y, 1);
  }
}

void desenhaArquitetura(Desenho& d, Piso& piso) {
  d.p.espessura(1);
  d.p.estilo(EstiloTraco::solido);
  if (d.estado.mostraLinhas)
    for (int k = 1; k <= contagem(piso.linhas); ++k) {
      const Linha& l = piso.linhas[k];
      if (foraDaJanela(d, l.x1, l.y1, l.x2, l.y2)) continue;
      d.p.traco(corEntidade(d, piso, l.layer));
      linhaMundo(d, l.x1, l.y1, l.x2, l.y2);
    }
  if (d.estado.mostraCirculos)
    for (int k = 1; k <= contagem(piso.circulos); ++k) {
      const Circulo& c = piso.circulos[k];
      if (!circuloVisivel(d, c.xc, c.yc, c.raio)) continue;
      d.p.traco(corEntidade(d, piso, c.layer));
      elipseMundo(d, c.xc - c.raio, c.yc - c.raio, c.xc + c.raio, c.yc + c.raio);
    }
  if (d.estado.mostraArcos)
    for (int k = 1; k <= contagem(piso.arcos); ++k) {
      Arco& a = piso.arcos[k];
      if (a.anguloFinal < a.anguloInicial) a.anguloFinal += 360;
      if (!circuloVisivel(d, a.xc, a.yc, a.raio)) continue;
      d.p.traco(corEntidade(d, piso, a.layer));
      d.p.tela.arco(MundoParaTelaX(d.v, a.xc), MundoParaTelaY(d.v, a.yc), a.raio / d.v.escalaX,
                    a.raio / d.v.escalaY, -a.anguloFinal, a.anguloFinal - a.anguloInicial);
    }
  if (d.estado.mostraPolilinhas)
    for (int k = 1; k <= contagem(piso.polilinhas); ++k) {
      const Polilinha& pl = piso.polilinhas[k];
      const int n = pl.nVertices, v0 = pl.primeiroVertice;
      // Vertices outside the vertex table (a damaged file) are not followed.
      if (n < 1 || v0 < 1 || v0 > kLadosPoli - n + 1) continue;
      const Cor cor = corEntidade(d, piso, pl.layer);
      for (int j = 0; j < n; ++j) {
        const LadoPoli& a = piso.ladosPoli[v0 + j];
        const LadoPoli& b = piso.ladosPoli[v0 + (j + 1) % n];
        if (foraDaJanela(d, a.x, a.y, b.x, b.y)) continue;
        d.p.traco(cor);
        linhaMundo(d, a.x, a.y, b.x, b.y);
      }
    }
  if (d.estado.mostraTextos)
    for (int k = 1; k <= contagem(piso.textos); ++k) desenhaTexto(d, piso, piso.textos[k]);
}

}  // namespace desenho

bool Redesenha(Canvas& tela, Piso& piso, const ObraAtiva& obra, const Vista& vista,
               const CoresPapeis& cores, const EstadoDesenho& estado) {
  if (obra.desenhoCarregado == 0) {
    desenhaPadraoTeste(tela, vista);
    return false;
  }
  using namespace desenho;
  Desenho d(tela, vista, cores, estado);
  d.alturaPisoCm = alturaPisoCm(obra);

  tela.iniciaCena();
  tela.limpa();
  d.p.traco(d.fundo);
  d.p.preenche(d.fundo);
  d.p.espessura(1);
  tela.retangulo({0, 0, vista.larguraTela, vista.alturaTela}, true);

  d.p.traco(paleta(cores.corDxf));
  d.p.estilo(EstiloTraco::tracoPontoPonto);
  desenhaLinhasAux(d, piso);
  d.p.estilo(EstiloTraco::solido);
  d.p.traco(paleta(cores.corDxf));

  desenhaRotulosLajes(d, piso);
  desenhaVigas(d, piso);
  desenhaPontos(d, piso);
  desenhaArquitetura(d, piso);
  desenhaPilares(d, piso);
  desenhaPortasJanelas(d, piso);
  if (estado.modelo && modeloDoPiso(*estado.modelo, obra)) desenhaModelo(d, *estado.modelo);

  d.p.espessura(1);
  tela.terminaCena();
  tela.guardaReserva();
  return true;
}

void desenhaPadraoTeste(Canvas& tela, const Vista& vista) {
  tela.iniciaCena();
  tela.limpa();
  tela.corTraco(corPaleta(kPaletaVermelho));
  tela.espessura(1);
  tela.estiloTraco(EstiloTraco::solido);
  const double x0 = MundoParaTelaX(vista, 500), y0 = MundoParaTelaY(vista, 500);
  for (double lado : {5000.0, 10000.0})
    tela.retangulo({x0, y0, double(MundoParaTelaX(vista, lado)), double(MundoParaTelaY(vista, lado))},
                   false);
  tela.terminaCena();
  tela.guardaReserva();
}
