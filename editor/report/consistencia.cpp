/*
 * Collects what is still wrong with a floor before export. verificaConsistencia runs each check
 * over the Piso in turn, read-only; every check appends Achado entries through adiciona, each with
 * a Portuguese line, the element number to highlight, and a centre and half-size to zoom to.
 * Counts read from the data (bars of a beam, contour nodes, junction lists) are clamped before
 * indexing, and element numbers are range-checked, so corrupt values are skipped rather than read.
 * enquadraAchado turns a finding into a view window, and continuaComAchados asks whether export
 * should go on when the list is not empty.
 */
#include "editor/report/consistencia.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/export/modelo_calculo.h"
#include "editor/slabs/tabela_lajes.h"
#include "platform/text_file.h"

namespace {

constexpr double kBalancoCurto = 0.1;     // a loose end bar up to this is trimmed by the slab tool
constexpr double kEncontroBarras = 0.005;  // consecutive bars meet within this (m)
constexpr double kVaoDeViga = 1.0;         // the gap a met beam may leave between two bars (m)
constexpr double kMargem = 1.0;            // around the element when zooming (m)

std::string num(int n) { return std::to_string(n); }

double distancia(XY a, XY b) { return std::hypot(b.x - a.x, b.y - a.y); }
XY meio(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

bool pilarExiste(const Piso& piso, int p) {
  return p >= 1 && p <= contagem(piso.pilares) && piso.pilares[p].presente();
}
bool vigaExiste(const Piso& piso, int v) { return v >= 1 && v <= contagem(piso.vigas) && piso.vigas[v].presente(); }

// Caps the stored bar count at 59, and a negative count acts as zero, so loops over k stay within
// that bound.
int nBarrasDe(const Viga& v) { return std::clamp(v.nBarras, 0, 59); }

// The bar at position k of the beam; nullptr for a number outside the table.
const BarraViga* barraDe(const Piso& piso, const Viga& v, int k) {
  const int b = v.barra[k];
  // A bar number of 0, or one past the table's count, gives nullptr, and every caller skips that
  // position.
  return b >= 1 && b <= contagem(piso.barras) ? &piso.barras[b] : nullptr;
}

void adiciona(std::vector<Achado>& achados, TipoAchado tipo, int numero, std::string texto, XY centro,
              double extensao) {
  Achado a;
  a.tipo = tipo;
  a.numero = numero;
  a.texto = std::move(texto);
  a.centro = centro;
  a.extensao = extensao;
  achados.push_back(std::move(a));
}

XY centroPilar(const Pilar& p) {
  // The average of the four corners at indices 1 to 4.
  return {(p.xCanto[1] + p.xCanto[2] + p.xCanto[3] + p.xCanto[4]) / 4,
          (p.yCanto[1] + p.yCanto[2] + p.yCanto[3] + p.yCanto[4]) / 4};
}

void pilaresSemViga(const Piso& piso, std::vector<Achado>& achados) {
  const int np = contagem(piso.pilares);
  // Sized np + 1 for the 1-based pillar numbers. marca ignores 0 and any number outside the table,
  // so a beam naming a removed high slot does no harm.
  std::vector<bool> apoiado(np + 1, false);
  auto marca = [&](int p) {
    if (p >= 1 && p <= np) apoiado[p] = true;
  };
  for (int v = 1; v <= contagem(piso.vigas); ++v) {
    const Viga& viga = piso.vigas[v];
    if (!viga.presente()) continue;
    marca(viga.pilarInicio);
    marca(viga.pilarFim);
    for (int k = 1; k <= nBarrasDe(viga); ++k) {
      if (const BarraViga* b = barraDe(piso, viga, k)) {
        marca(b->pilarInicio);
        marca(b->pilarFim);
      }
    }
  }
  for (int p = 1; p <= np; ++p) {
    const Pilar& pilar = piso.pilares[p];
    if (!pilar.presente() || apoiado[p]) continue;
    adiciona(achados, TipoAchado::pilarSemViga, p, "Pilar " + num(p) + ": nenhuma viga se apoia neste pilar",
             centroPilar(pilar), std::max(pilar.bw, pilar.h) / 100.0 + kMargem);
    achados.back().pilar = p;
  }
}

// The node of a bar where it rests on a pillar or on other beams.
bool apoiado(const Piso& piso, int pilar, int nVigas) { return pilarExiste(piso, pilar) || nVigas > 0; }

// A free end is a cantilever as the beam commands make it when the bar that
// reaches it rests, at its other node, on a pillar or a beam, and is not
// one of the loose bars under 10 cm beyond a beam that the slab tool trims.
void extremosLivres(const Piso& piso, int v, std::vector<Achado>& achados) {
  const Viga& viga = piso.vigas[v];
  const int nb = nBarrasDe(viga);
  for (const bool inicio : {true, false}) {
    // The start end uses bar 1 and that bar's far node (pilarFim, nVigasFim). The end uses the
    // last bar and its start node, which is the node facing into the beam.
    if ((inicio ? viga.inicioLivre : viga.fimLivre) != 1) continue;
    const BarraViga* b = barraDe(piso, viga, inicio ? 1 : nb);
    if (!b) continue;
    int pilarInterno = inicio ? b->pilarFim : b->pilarInicio;
    int vigasInternas = inicio ? b->nVigasFim : b->nVigasInicio;
    // Only a single-bar beam falls back to the beam's own opposite end when the bar's inner node
    // has no support.
    if (nb == 1 && !apoiado(piso, pilarInterno, vigasInternas)) {
      // One bar: its other node is the beam's other end.
      pilarInterno = inicio ? viga.pilarFim : viga.pilarInicio;
      vigasInternas = inicio ? viga.nVigasFim : viga.nVigasInicio;
    }
    const XY ponta = inicio ? b->eixoIni : b->eixoFim;
    const std::string lado = inicio ? "início" : "fim";
    std::string texto;
    if (!apoiado(piso, pilarInterno, vigasInternas)) {
      texto = "Viga " + num(v) + ": " + lado + " livre que não é um balanço (a barra não se apoia em pilar nem viga)";
    } else if (!pilarExiste(piso, pilarInterno) && distancia(b->eixoIni, b->eixoFim) <= kBalancoCurto) {
      texto = "Viga " + num(v) + ": balanço no " + lado + " com menos de 10 cm";
    } else {
      continue;
    }
    adiciona(achados, TipoAchado::extremoLivre, v, texto, ponta, kMargem + 0.5);
    achados.back().viga = v;
  }
}

void barrasCurtas(const Piso& piso, int v, std::vector<Achado>& achados) {
  const Viga& viga = piso.vigas[v];
  for (int k = 1; k <= nBarrasDe(viga); ++k) {
    const BarraViga* b = barraDe(piso, viga, k);
    // kBarraMinima is 0.01 m, so a bar whose axis is under 1 cm is reported.
    if (!b || distancia(b->eixoIni, b->eixoFim) >= kBarraMinima) continue;
    adiciona(achados, TipoAchado::barraCurta, v,
             "Viga " + num(v) + ": a barra " + num(k) + " (nº " + num(viga.barra[k]) + ") tem menos de 1 cm",
             meio(b->eixoIni, b->eixoFim), kMargem);
    achados.back().viga = v;
  }
}

bool listasComuns(const BarraViga& a, const BarraViga& b) {
  // Each junction list is clamped to 5 entries. Any beam number shared between a's end list and
  // b's start list counts as a beam met between the two bars.
  const int na = std::clamp(a.nVigasFim, 0, 5), nb = std::clamp(b.nVigasInicio, 0, 5);
  for (int i = 1; i <= na; ++i)
    for (int j = 1; j <= nb; ++j)
      if (a.vigasFim[i] == b.vigasInicio[j]) return true;
  return false;
}

// Consecutive bars meet at one point, except across a pillar (the part
// inside it belongs to no bar) or a met beam (its width lies between them).
void barrasSeparadas(const Piso& piso, int v, std::vector<Achado>& achados) {
  const Viga& viga = piso.vigas[v];
  for (int k = 1; k < nBarrasDe(viga); ++k) {
    const BarraViga* a = barraDe(piso, viga, k);
    const BarraViga* b = barraDe(piso, viga, k + 1);
    if (!a || !b) continue;
    // The tests run in order: a gap within 5 mm passes; the same existing pillar on both sides
    // passes at any gap; otherwise the gap must be at most 1 m with a shared met beam. For
    // example, 0.3 m with a common beam passes, but 1.2 m is reported. The zoom grows with the
    // gap.
    const double vao = distancia(a->eixoFim, b->eixoIni);
    if (vao <= kEncontroBarras) continue;
    if (a->pilarFim > 0 && a->pilarFim == b->pilarInicio && pilarExiste(piso, a->pilarFim)) continue;
    if (vao <= kVaoDeViga && listasComuns(*a, *b)) continue;
    adiciona(achados, TipoAchado::barrasSeparadas, v,
             "Viga " + num(v) + ": as barras " + num(k) + " e " + num(k + 1) + " não se encontram",
             meio(a->eixoFim, b->eixoIni), std::max(kMargem, vao));
    achados.back().viga = v;
  }
}

// True when beam v reaches the contour node: one of its bars starts or ends
// at the pillar, or it is one of the junction's two beams.
bool vigaNoNo(const Piso& piso, int v, int no) {
  // Node numbers from kLimitePilarContorno upward are read as two beam numbers, the quotient and
  // remainder by kCodigoJuncao. Lower numbers are pillar numbers.
  if (no >= kLimitePilarContorno) return no / kCodigoJuncao == v || no % kCodigoJuncao == v;
  const Viga& viga = piso.vigas[v];
  if (viga.pilarInicio == no || viga.pilarFim == no) return true;
  for (int k = 1; k <= nBarrasDe(viga); ++k) {
    const BarraViga* b = barraDe(piso, viga, k);
    if (b && (b->pilarInicio == no || b->pilarFim == no)) return true;
  }
  return false;
}

// A side is supported only when a single present beam reaches both of its nodes. Two different
// beams, one at each node, do not count.
bool ladoComViga(const Piso& piso, int noA, int noB) {
  for (int v = 1; v <= contagem(piso.vigas); ++v)
    if (piso.vigas[v].presente() && vigaNoNo(piso, v, noA) && vigaNoNo(piso, v, noB)) return true;
  return false;
}

// What the slab's contour names that no longer exists: a pillar, a beam of
// a junction, or the beam of a side (no beam left that reaches both of the
// side's nodes). Empty when the contour is whole.
std::string faltaNoContorno(const Piso& piso, const Laje& l) {
  // Clamped to 19 nodes. Nodes of 0 or less are skipped here and in the side loop below.
  const int n = std::clamp(l.nContorno, 0, 19);
  for (int j = 1; j <= n; ++j) {
    const int no = l.no[j];
    if (no <= 0) continue;
    if (no < kLimitePilarContorno) {
      if (!pilarExiste(piso, no)) return "o pilar " + num(no) + ", que não existe mais";
      continue;
    }
    for (const int vg : {no / kCodigoJuncao, no % kCodigoJuncao})
      if (!vigaExiste(piso, vg)) return "a viga " + num(vg) + ", que não existe mais";
  }
  // Only consecutive pairs j, j+1 are tested, with no pair from the last node back to the first. A
  // repeated node is skipped. The first problem found is returned, so each slab gets at most one
  // finding.
  for (int j = 1; j < n; ++j) {
    if (l.no[j] <= 0 || l.no[j + 1] <= 0 || l.no[j] == l.no[j + 1]) continue;
    if (!ladoComViga(piso, l.no[j], l.no[j + 1]))
      return "lado sem viga, entre os nós " + num(l.no[j]) + " e " + num(l.no[j + 1]);
  }
  return {};
}

void lajesSemApoio(const Piso& piso, std::vector<Achado>& achados) {
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    const Laje& l = piso.lajes[i];
    if (!l.presente()) continue;
    const std::string falta = faltaNoContorno(piso, l);
    if (falta.empty()) continue;
    // The box starts at the label and grows over the contour points. The zoom half-size is the
    // larger half-extent plus the margin.
    double x0 = l.xRotulo, y0 = l.yRotulo, x1 = l.xRotulo, y1 = l.yRotulo;
    for (int j = 1; j <= std::clamp(l.nContorno, 0, 19); ++j) {
      x0 = std::min(x0, l.xContornoLaje[j]), x1 = std::max(x1, l.xContornoLaje[j]);
      y0 = std::min(y0, l.yContornoLaje[j]), y1 = std::max(y1, l.yContornoLaje[j]);
    }
    adiciona(achados, TipoAchado::lajeSemApoio, i, "Laje " + num(i) + ": o contorno tem " + falta,
             {(x0 + x1) / 2, (y0 + y1) / 2}, std::max(x1 - x0, y1 - y0) / 2 + kMargem);
    achados.back().laje = i;
  }
}

// The label's text between "Laje (" and the last ") : ".
std::string rotuloDaLinha(const std::string& linha) {
  const std::string abre = "Laje (";
  const std::size_t fim = linha.rfind(") : ");
  // `rfind(abre, 0)` tests that the line starts with "Laje (". The `fim < abre.size()` test keeps
  // the substring length from wrapping.
  if (linha.rfind(abre, 0) != 0 || fim == std::string::npos || fim < abre.size()) return {};
  return linha.substr(abre.size(), fim - abre.size());
}

void rotulosSemLaje(const Piso& piso, const std::vector<std::string>& naoFechadas, std::vector<Achado>& achados) {
  const int camada = piso.cabecalho.layerLaje;
  std::vector<bool> usado(contagem(piso.textos) + 1, false);
  for (const std::string& linha : naoFechadas) {
    const std::string rotulo = rotuloDaLinha(linha);
    int achou = 0;
    // A layer of 0 or less skips the search, so the finding is added with no place (extent 0, no
    // zoom) and numero 0.
    for (int t = 1; t <= contagem(piso.textos) && achou == 0 && camada > 0; ++t) {
      const Texto& tx = piso.textos[t];
      if (usado[t] || tx.layer != camada) continue;
      if (platform::cp1252ToUtf8({tx.texto, strnlen(tx.texto, sizeof tx.texto)}) == rotulo) achou = t;
    }
    // A matched text is marked used, so two identical lines point at two different texts.
    if (achou > 0) usado[achou] = true;
    const XY lugar = achou > 0 ? XY{piso.textos[achou].x, piso.textos[achou].y} : XY{0, 0};
    adiciona(achados, TipoAchado::rotuloSemLaje, achou, "Rótulo sem laje: " + linha, lugar,
             achou > 0 ? 2 * kMargem : 0);
  }
}

void aberturasSemBarra(const Piso& piso, std::vector<Achado>& achados) {
  for (int i = 1; i <= contagem(piso.portasJanelas); ++i) {
    const PortaJanela& pj = piso.portasJanelas[i];
    if (!pj.presente()) continue;
    std::string falta;
    if (!vigaExiste(piso, pj.viga)) {
      falta = "a viga " + num(pj.viga) + " não existe mais";
    } else if (pj.posicaoBarra < 1 || pj.posicaoBarra > nBarrasDe(piso.vigas[pj.viga])) {
      falta = "a viga " + num(pj.viga) + " não tem mais a barra " + num(pj.posicaoBarra);
    } else {
      continue;
    }
    // The centre of the opening's four points.
    const XY c{(pj.p1.x + pj.p2.x + pj.p3.x + pj.p4.x) / 4, (pj.p1.y + pj.p2.y + pj.p3.y + pj.p4.y) / 4};
    adiciona(achados, TipoAchado::aberturaSemBarra, i, "Porta/Janela " + num(i) + ": " + falta, c, kMargem + 0.5);
    achados.back().portaJanela = i;
  }
}

template <class R, int N>
void ocupacao(const Tabela<R, N>& t, const char* nome, std::vector<Achado>& achados) {
  const int n = contagem(t);
  // With N = 1000, a count of 901 or more is reported. The percentage shown is truncated integer
  // division, so 905 shows 90 %.
  if (n <= kLimiteOcupacao * N) return;
  adiciona(achados, TipoAchado::tabelaQuaseCheia, n,
           std::string("Tabela de ") + nome + ": " + num(n) + " de " + num(N) + " (" + num(n * 100 / N) + " %)",
           {0, 0}, 0);
}

void tabelasQuaseCheias(const Piso& piso, std::vector<Achado>& achados) {
  ocupacao(piso.layers, "layers", achados);
  ocupacao(piso.pontos, "pontos", achados);
  ocupacao(piso.linhas, "linhas", achados);
  ocupacao(piso.circulos, "círculos", achados);
  ocupacao(piso.arcos, "arcos", achados);
  ocupacao(piso.polilinhas, "polilinhas", achados);
  ocupacao(piso.textos, "textos", achados);
  ocupacao(piso.linhasAux, "linhas auxiliares", achados);
  ocupacao(piso.pilares, "pilares", achados);
  ocupacao(piso.vigas, "vigas", achados);
  ocupacao(piso.barras, "barras de vigas", achados);
  ocupacao(piso.portasJanelas, "portas e janelas", achados);
  ocupacao(piso.vinculos, "vínculos", achados);
  ocupacao(piso.lajes, "lajes", achados);
  ocupacao(piso.pares, "pares de junção", achados);
  ocupacao(piso.triplos, "nós de junção", achados);
}

void pilaresAcimaDoLimite(const Piso& piso, std::vector<Achado>& achados) {
  // Only slots numbered above kMaxPilaresModelo are scanned, and empty slots among them are
  // skipped.
  for (int p = kMaxPilaresModelo + 1; p <= contagem(piso.pilares); ++p) {
    const Pilar& pilar = piso.pilares[p];
    if (!pilar.presente()) continue;
    adiciona(achados, TipoAchado::pilarAcimaDoLimite, p,
             "Pilar " + num(p) + ": acima do limite de " + num(kMaxPilaresModelo) +
                 " pilares, a exportação o recusa",
             centroPilar(pilar), std::max(pilar.bw, pilar.h) / 100.0 + kMargem);
    achados.back().pilar = p;
  }
}

}  // namespace

std::vector<Achado> verificaConsistencia(const Piso& piso, const std::vector<std::string>& naoFechadas,
                                         bool pisoFundacao) {
  std::vector<Achado> achados;
  // The foundation floor is exported with its pillars only: its beams,
  // slabs and openings (if any are left) are not the export's.
  if (!pisoFundacao) {
    // The calls follow the order of TipoAchado, so findings come out grouped by kind, and by
    // element number within each kind.
    pilaresSemViga(piso, achados);
    for (int v = 1; v <= contagem(piso.vigas); ++v)
      if (piso.vigas[v].presente()) extremosLivres(piso, v, achados);
    for (int v = 1; v <= contagem(piso.vigas); ++v)
      if (piso.vigas[v].presente()) barrasCurtas(piso, v, achados);
    for (int v = 1; v <= contagem(piso.vigas); ++v)
      if (piso.vigas[v].presente()) barrasSeparadas(piso, v, achados);
    lajesSemApoio(piso, achados);
    rotulosSemLaje(piso, naoFechadas, achados);
    aberturasSemBarra(piso, achados);
  }
  tabelasQuaseCheias(piso, achados);
  pilaresAcimaDoLimite(piso, achados);
  return achados;
}

bool enquadraAchado(Vista& vista, const Achado& achado) {
  // The `!(> 0)` test also refuses a NaN extent.
  if (!(achado.extensao > 0)) return false;
  // An unset width gives a ratio of 1. The shorter screen side keeps the extent and the other side
  // is stretched. For example, with extent 2 and a ratio of 0.5, the half-width is 4 and the
  // half-height 2, an 8 × 4 window that matches the surface.
  double razao = vista.larguraTela > 0 ? vista.alturaTela / vista.larguraTela : 1;
  if (!(razao > 0)) razao = 1;
  double meiaLargura = achado.extensao, meiaAltura = achado.extensao;
  if (razao > 1)
    meiaAltura *= razao;
  else
    meiaLargura /= razao;
  DefineJanela(vista, achado.centro.x - meiaLargura, achado.centro.y - meiaAltura, achado.centro.x + meiaLargura,
               achado.centro.y + meiaAltura);
  return true;
}

bool continuaComAchados(Porta& porta, const std::vector<Achado>& achados) {
  if (achados.empty()) return true;
  return pergunta(porta, kTituloConsistencia,
                  " A verificação do piso encontrou " + num(int(achados.size())) +
                      " problema(s), listados no painel.\n CONTINUA a exportação ? Sim ou Não ");
}
