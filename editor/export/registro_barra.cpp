/*
 * Builds and writes the 30-line bar records of the calculation bar files. registroBarraViga fills
 * a RegistroBarra from one beam bar and two model points: it takes the length from the points'
 * millimetres through comprimentoBarra and the wall height less openings from
 * alturaParedeReduzida. GravaBarra appends the record's lines to m.barras and keeps its ends and
 * reactions in barrasModelo for the drawing of the model.
 */
#include "editor/export/registro_barra.h"

#include <algorithm>
#include <cmath>

float comprimentoBarra(const ModeloCalculo& m, int ponto1, int ponto2) {
  const PontoModelo& a = m.pontos[ponto1];
  const PontoModelo& b = m.pontos[ponto2];
  // Millimetres to metres: points at (0, 0) and (3000, 4000) give 5.0.
  const double dx = (static_cast<double>(b.xMm) - a.xMm) * 0.001;
  const double dy = (static_cast<double>(b.yMm) - a.yMm) * 0.001;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool GravaBarra(ModeloCalculo& m, const RegistroBarra& r) {
  // The check comes before any line is written, so the text never holds a partial record.
  if (m.nBarras >= kMaxBarrasModelo) {
    m.estourou = true;
    return false;
  }
  platform::TextWriter& w = m.barras;
  auto real = [&w](double v) { w.fixed(v, 0, 6); };
  w.integer(r.ponto1);
  w.integer(r.ponto2);
  w.integer(0);
  w.integer(r.tipoParede);
  w.integer(r.tipoAplica);
  real(r.espessuraParede);
  real(r.alturaParede);
  real(r.reboco);
  real(r.alturaReduzida);
  w.integer(r.viga);
  w.integer(r.apelido);
  w.integer(r.rebaixo);
  for (int i = 13; i <= 15; ++i) w.integer(0);
  w.integer(r.posicao);
  w.integer(r.lajeReacao1);
  w.integer(r.lajeReacao2);
  w.integer(r.direcaoReacao1);
  w.integer(r.direcaoReacao2);
  w.fixed(r.comprimento, 0, 6);
  real(r.carga);
  for (int i = 23; i <= 26; ++i) real(0);
  real(r.reacao1);
  real(r.reacao2);
  real(0);
  real(0);
  ++m.nBarras;
  // barrasModelo is 1-based and uses the count just incremented, so entry k is bar record k.
  m.barrasModelo[m.nBarras] = BarraModelo{r.ponto1, r.ponto2, r.reacao1, r.reacao2};
  return true;
}

double alturaParedeReduzida(const Piso& piso, int viga, int posicao, double alturaParede, double comprimento) {
  if (alturaParede == 0) return 0;
  double g = 0;
  for (int i = 1; i <= contagem(piso.portasJanelas); ++i) {
    const PortaJanela& pj = piso.portasJanelas[i];
    if (pj.viga != viga || pj.posicaoBarra != posicao) continue;
    const double d = std::hypot(pj.p4.x - pj.p3.x, pj.p4.y - pj.p3.y);
    // Example: an opening 100 wide and 210 high adds 0.01 × 100 × 0.01 × 210 = 2.1. On a 5 m bar
    // this takes 2.1 / 50 = 0.042 off, so a wall height of 2.8 becomes 2.758.
    g += (0.01 * d) * 0.01 * pj.alturaAbertura;
  }
  // With no openings on the bar, or a length of 0, the full height is kept.
  if (g > 0 && comprimento > 0) return alturaParede - g / (comprimento * 10);
  return alturaParede;
}

RegistroBarra registroBarraViga(const ModeloCalculo& m, const Piso& piso, int viga, int posicao, int barra,
                                int ponto1, int ponto2) {
  const Viga& v = piso.vigas[viga];
  const BarraViga& b = piso.barras[barra];
  RegistroBarra r;
  r.ponto1 = ponto1;
  r.ponto2 = ponto2;
  const bool parede = b.alturaParede != 0;
  // The wall type, application, thickness and plaster are filled only for a bar with wall height.
  // The thickness is capped at 20.
  if (parede) {
    r.tipoParede = b.tipoParede;
    r.tipoAplica = b.tipoAplica;
    r.espessuraParede = std::min<double>(b.bw, 20.0);
    r.reboco = b.reboco;
  }
  r.alturaParede = b.alturaParede;
  r.viga = viga;
  r.apelido = v.apelido;
  // The drop is cut to a whole number.
  r.rebaixo = static_cast<int>(b.rebaixo);
  r.posicao = posicao;
  r.comprimento = comprimentoBarra(m, ponto1, ponto2);
  r.carga = b.carga;
  r.alturaReduzida = alturaParedeReduzida(piso, viga, posicao, b.alturaParede, r.comprimento);
  return r;
}
