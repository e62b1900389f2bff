// Beam creation: the slot, the joints, the arcs as chords, the two end
// nodes, the walk along the beam for the pillars and beams it crosses, the
// finish. The met beams are adjusted by ajuste_viga.cpp.
#include "editor/beams/criacao_viga.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "editor/architecture/pontos_arquitetura.h"
#include "editor/beams/criacao_interno.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"

using namespace vigas;

namespace {

constexpr double kMesmaJunta = 1e-5;  // m
constexpr double kContinua = 0.005;   // m: a start this close to a met end continues it
constexpr double kPertoNo = 0.1;      // m: a beam end this close to another beam's axis rests on it
constexpr double kNaPonta = 0.05;     // m: a pillar this close to a bar's end sits at its end
constexpr double kCanto = 0.15;       // m: a beam crossing this close to a pillar corner is the pillar's
constexpr double kMesmoNo = 0.6;      // m: beams crossed this close along the beam share its node
// Bound on a crossing's distanciaQ when a met face line is crossed with status 2, in
// vigaMaisProxima and eventoViga.
constexpr double kPontaMet = 0.08;    // m
// How near that crossing must lie to an end of the met face line, in vigaMaisProxima.
constexpr double kPontaLinha = 0.06;  // m
constexpr double kPequeno = 1e-9;

// Absolute slope |dy/dx|. A segment with |dx| under 1e-9 gives 9999, so near-vertical segments
// compare equal.
double inclinacao(XY a, XY b) {
  const double dx = b.x - a.x;
  return std::fabs(dx) < kPequeno ? 9999 : std::fabs((b.y - a.y) / dx);
}

// Two sections within 5 mm in all six coordinates, faces as they are or swapped.
bool mesmaSecao(const Secao& a, const Secao& b) {
  auto perto = [](XY p, XY q) { return std::fabs(p.x - q.x) <= kContinua && std::fabs(p.y - q.y) <= kContinua; };
  return perto(a.f[1], b.f[1]) && ((perto(a.f[0], b.f[0]) && perto(a.f[2], b.f[2])) ||
                                   (perto(a.f[0], b.f[2]) && perto(a.f[2], b.f[0])));
}

// Pillar sides 1 to 4 are neighbours when their numbers differ by 1, or are 1 and 4.
bool adjacentes(int a, int b) { return std::abs(a - b) == 1 || std::abs(a - b) == 3; }

// The crossings of each of a bar's three lines with the two face lines of
// a met bar: the nearer and the farther from the line's start. False when
// the lines are parallel.
bool cruzaFaces(const BarraViga& nova, const BarraViga& met, Secao& perto, Secao& longe) {
  for (int i = 0; i < 3; ++i) {
    const Segmento l = linhaBarra(nova, i);
    const Cruzamento a = cruzaRetas(l, linhaBarra(met, 0));
    const Cruzamento b = cruzaRetas(l, linhaBarra(met, 2));
    if (a.status != 0 || b.status != 0) return false;
    XY pa{a.ix, a.iy}, pb{b.ix, b.iy};
    // pa becomes the face-line crossing nearer to the line's start.
    if (distancia(l.a, pb) < distancia(l.a, pa)) std::swap(pa, pb);
    perto.f[i] = pa;
    longe.f[i] = pb;
  }
  return true;
}

// ---- Joints and arcs ----

void juntas(Criacao& c) {
  // For each pair of consecutive bars whose first faces do not meet within 1e-5 m, one end moves
  // onto the other. When this bar starts with type 3, the next bar's start moves onto this bar's
  // end; otherwise this bar's end moves onto the next bar's start.
  Viga& v = c.v(c.viga);
  for (int k = 1; k < v.nBarras; ++k) {
    BarraViga& a = c.barraDe(c.viga, k);
    BarraViga& b = c.barraDe(c.viga, k + 1);
    if (distancia(a.face1Fim, b.face1Ini) <= kMesmaJunta) continue;
    // A bar ending with type 3 also pulls the previous bar's end onto its own start.
    if (a.tipoFim == 3 && k > 1) poeFim(c.barraDe(c.viga, k - 1), secaoInicio(a));
    if (a.tipoInicio == 3) poeInicio(b, secaoFim(a));
    else poeFim(a, secaoInicio(b));
  }
}

// Each bar with a type 3 end, read as an arc through arcoInicio or arcoFim, is replaced by
// straight pieces along the arc. Its type 3 ends become type 4, as do all joints between the
// pieces.
void cordas(Criacao& c) {
  Piso& p = c.piso();
  for (int k = 1; k <= c.v(c.viga).nBarras && !c.falhou(); ++k) {
    BarraViga& b = c.barraDe(c.viga, k);
    if (b.tipoInicio != 3 && b.tipoFim != 3) continue;
    const bool inicioArco = b.tipoInicio == 3;
    const int ia = inicioArco ? b.arcoInicio : b.arcoFim;
    const int tipoIni = b.tipoInicio == 3 ? 4 : b.tipoInicio;
    const int tipoFim = b.tipoFim == 3 ? 4 : b.tipoFim;
    // An arc index outside the table only changes the types.
    if (ia < 1 || ia > contagem(p.arcos)) {
      b.tipoInicio = tipoIni;
      b.tipoFim = tipoFim;
      continue;
    }
    const Arco& arco = p.arcos[ia];
    const XY centro{arco.xc, arco.yc};
    const Secao ini = secaoInicio(b), fim = secaoFim(b);
    const Secao& ref = inicioArco ? ini : fim;
    double raio[3];
    // Each line keeps its own radius, measured at the arc-side end.
    for (int i = 0; i < 3; ++i) raio[i] = distancia(centro, ref.f[i]);
    double a0 = b.anguloIni, a8 = b.anguloFim;
    // a0 becomes the angle whose axis point is nearer the bar's start, so the divisions run from
    // start to end.
    if (distancia(pontoNoArco(centro.x, centro.y, raio[1], a8), ini.f[1]) < distancia(pontoNoArco(centro.x, centro.y, raio[1], a0), ini.f[1]))
      std::swap(a0, a8);
    Secao div[9];
    for (int j = 0; j <= 8; ++j)
      for (int i = 0; i < 3; ++i) div[j].f[i] = pontoNoArco(centro.x, centro.y, raio[i], a0 + j * (a8 - a0) / 8);
    // The pieces: a straight lead-in when the bar does not start on the
    // division, the 8 chords, a straight lead-out likewise at its end.
    Secao de[10], ate[10];
    int n = 0;
    // A lead-in or lead-out is added only when the bar's face1 end lies more than 0.5 mm from the
    // division, so n is 8 to 10.
    if (distancia(ini.f[0], div[0].f[0]) > 0.0005) de[n] = ini, ate[n++] = div[0];
    for (int j = 0; j < 8; ++j) de[n] = div[j], ate[n++] = div[j + 1];
    if (distancia(fim.f[0], div[8].f[0]) > 0.0005) de[n] = div[8], ate[n++] = fim;
    // The first piece starts at the bar's own start and the last ends at its own end, so without a
    // lead-in the first chord starts there rather than at the division.
    de[0] = ini;
    ate[n - 1] = fim;
    for (int j = 0, pos = k; j < n; ++j) {
      // The first piece reuses bar k; each further one is a copy inserted after the previous
      // piece, and a refusal leaves the error set.
      if (j > 0 && (pos = c.insereApos(c.viga, pos)) == 0) return;
      BarraViga& peca = c.barraDe(c.viga, pos);
      poeInicio(peca, de[j]);
      poeFim(peca, ate[j]);
      peca.tipoInicio = j == 0 ? tipoIni : 4;
      peca.tipoFim = j == n - 1 ? tipoFim : 4;
    }
    // Skips the pieces just made. Example: bar 2 made into 10 pieces fills positions 2 to 11, and
    // the loop goes on at 12.
    k += n - 1;
  }
}

// ---- End nodes ----

struct CruzLado {
  XY p;
  // Distance to the point given to cruzaPilar, the sort key.
  double d;
  // Pillar side 1 to 4.
  int lado;
  int status;
};

// The crossings (status <= 2) of a bar's line with a pillar's four sides,
// nearest first to the point given.
int cruzaPilar(Segmento linha, const Pilar& pil, double tolerancia, XY origem, CruzLado* out) {
  // At most four entries, one per side; crossings with status above 2 are left out.
  int n = 0;
  for (int j = 1; j <= 4; ++j) {
    const Cruzamento cr = cruzaRetaSegmento(linha, ladoPilar(pil, j), tolerancia);
    if (cr.status > 2) continue;
    const XY p{cr.ix, cr.iy};
    out[n++] = {p, distancia(p, origem), j, cr.status};
  }
  std::sort(out, out + n, [](const CruzLado& a, const CruzLado& b) { return a.d < b.d; });
  return n;
}

// A point moved along dir onto the line of a side; unchanged when parallel.
XY projetaEmLado(XY p, XY dir, Segmento lado) {
  const Cruzamento cr = cruzaRetas({p, {p.x + dir.x, p.y + dir.y}}, lado);
  return cr.status == 0 ? XY{cr.ix, cr.iy} : p;
}

// The end's node and the beam's own extremes are fitted to pillar P, and both the beam and its end
// bar record P.
void pilarNaPonta(Criacao& c, int P, bool inicio) {
  Viga& v = c.v(c.viga);
  BarraViga& b = c.barraDe(c.viga, inicio ? 1 : v.nBarras);
  const Pilar& pil = c.piso().pilares[P];
  (inicio ? v.pilarInicio : v.pilarFim) = P;
  (inicio ? b.pilarInicio : b.pilarFim) = P;
  // The crossing tolerance is 1% of the bar width bw.
  const double tol = b.bw * 0.01;
  Secao no = inicio ? secaoInicio(b) : secaoFim(b), extremo = no;
  CruzLado cz[3][4];
  int n[3];
  for (int i = 0; i < 3; ++i) {
    const Segmento l = linhaBarra(b, i);
    // Distances are measured from the bar's other end, so cz[i][0] is the crossing on the pillar
    // face toward the beam and the last entry lies on the far face.
    n[i] = cruzaPilar(l, pil, tol, inicio ? l.b : l.a, cz[i]);
  }
  // Crossings with status 0 on each face line give the cruzaFace counts.
  auto conta0 = [&](int i) { return int(std::count_if(cz[i], cz[i] + n[i], [](const CruzLado& x) { return x.status == 0; })); };
  (inicio ? v.cruzaFace1Ini : v.cruzaFace1Fim) = conta0(0);
  (inicio ? v.cruzaFace2Ini : v.cruzaFace2Fim) = conta0(2);
  // When the axis misses the pillar, the end and the extremes stay as the bar had them.
  if (n[1] > 0) {
    const int perto = cz[1][0].lado;
    // The lowest and highest side numbers the axis crosses, with their points.
    int primeiro = 5, ultimo = 0;
    XY pPrimeiro{}, pUltimo{};
    for (int j = 0; j < n[1]; ++j) {
      if (cz[1][j].lado < primeiro) primeiro = cz[1][j].lado, pPrimeiro = cz[1][j].p;
      if (cz[1][j].lado > ultimo) ultimo = cz[1][j].lado, pUltimo = cz[1][j].p;
    }
    // The side following the nearest one, with 4 wrapping to 1.
    const Segmento adjacente = ladoPilar(pil, perto % 4 + 1);
    // The end counts as straight when it is not type 4 and the axis crosses two opposite sides.
    // The segment between those two crossings must also match the adjacent side's slope within
    // 1e-5.
    const bool reto = (inicio ? b.tipoInicio : b.tipoFim) != 4 && primeiro != ultimo &&
                      !adjacentes(primeiro, ultimo) &&
                      std::fabs(inclinacao(pPrimeiro, pUltimo) - inclinacao(adjacente.a, adjacente.b)) <= 1e-5;
    if (reto) {
      // Each line from the pillar's face toward the beam; the beam's own end at the far face.
      for (int i = 0; i < 3; ++i) {
        if (n[i] == 0) continue;
        no.f[i] = cz[i][0].p;
        extremo.f[i] = cz[i][n[i] - 1].p;
      }
    } else {
      // The faces onto the near side along its adjacent sides; the axis stays.
      const XY dir{adjacente.b.x - adjacente.a.x, adjacente.b.y - adjacente.a.y};
      // The opposite of side perto: 1 gives 3, 2 gives 4, 3 gives 1 and 4 gives 2.
      const Segmento ladoPerto = ladoPilar(pil, perto), oposto = ladoPilar(pil, (perto + 1) % 4 + 1);
      for (int i = 0; i < 3; ++i) {
        if (i != 1) no.f[i] = projetaEmLado(no.f[i], dir, ladoPerto);
        // The extremes are projected along the same direction onto the opposite side, the axis
        // included.
        extremo.f[i] = projetaEmLado(no.f[i], dir, oposto);
      }
    }
  }
  if (inicio) poeInicio(b, no);
  else poeFim(b, no);
  poeExtremos(v, inicio, extremo);
}

// An end without a pillar rests on the beams met there; with none it is free.
void vigasNaPonta(Criacao& c, bool inicio) {
  Piso& p = c.piso();
  Viga& v = c.v(c.viga);
  BarraViga& b = c.barraDe(c.viga, inicio ? 1 : v.nBarras);
  const Segmento eixo = linhaBarra(b, 1);
  const XY ponta = inicio ? eixo.a : eixo.b;
  Secao no = inicio ? secaoInicio(b) : secaoFim(b);
  int n = 0, lista[kMaxVigasNo + 1] = {}, barras[kMaxVigasNo + 1] = {};
  for (int i = 1; i <= contagem(p.vigas) && !c.falhou(); ++i) {
    // Each other used beam adds at most one entry: its first bar that continues this end, or whose
    // axis crosses this axis within 0.1 m of the tip with distanciaP at most 0.1.
    if (i == c.viga || !vigaUtil(p, i)) continue;
    const int nb = p.vigas[i].nBarras;
    for (int k = 1; k <= nb; ++k) {
      const BarraViga& met = c.barraDe(i, k);
      const Cruzamento cr = cruzaSegmentos(eixo, linhaBarra(met, 1));
      // A beam in line with this one, ending where it starts, is met too:
      // the axes never cross, the end sections coincide.
      const bool continua = (k == 1 && mesmaSecao(no, secaoInicio(met))) ||
                            (k == nb && mesmaSecao(no, secaoFim(met)));
      const bool cruza = cr.status <= 2 && distancia({cr.ix, cr.iy}, ponta) <= kPertoNo &&
                         cr.distanciaP <= kPertoNo;
      if (!continua && !cruza) continue;
      // A beam beyond kMaxVigasNo at this node fails the creation.
      if (n >= kMaxVigasNo) {
        c.erro = kTextoNoCheio;
        return;
      }
      lista[++n] = i;
      barras[n] = k;
      break;
    }
  }
  int& nv = inicio ? v.nVigasInicio : v.nVigasFim;
  int* vv = inicio ? v.vigasInicio : v.vigasFim;
  int& nb = inicio ? b.nVigasInicio : b.nVigasFim;
  int* vb = inicio ? b.vigasInicio : b.vigasFim;
  // The beam and its end bar get the same list; entries past n are zero.
  nv = nb = n;
  for (int j = 1; j <= kMaxVigasNo; ++j) vv[j] = vb[j] = lista[j];
  // A free end also clears the bar's pillar at that end.
  if (n == 0) {
    (inicio ? v.inicioLivre : v.fimLivre) = 1;
    (inicio ? b.pilarInicio : b.pilarFim) = 0;
  } else {
    const BarraViga& met = c.barraDe(lista[1], barras[1]);
    const bool primeira = barras[1] == 1;
    // The met bar's start is the target only when it is its beam's first bar and this node lies
    // nearer its start face; otherwise the target is its end.
    const Secao alvo = primeira && distancia(no.f[0], met.face1Ini) < distancia(no.f[0], met.face1Fim)
                           ? secaoInicio(met)
                           : secaoFim(met);
    // A node that matches the target stays. Otherwise it moves to whichever met face crosses this
    // bar's first face nearer the node. If any of the three lines is parallel to a met face, the
    // node is left as it was.
    if (!mesmaSecao(no, alvo)) {
      // Cut at the met bar's face nearer to the node.
      Secao f1, f2;
      bool ok = true;
      for (int i = 0; i < 3 && ok; ++i) {
        const Segmento l = linhaBarra(b, i);
        const Cruzamento a = cruzaRetas(l, linhaBarra(met, 0)), d = cruzaRetas(l, linhaBarra(met, 2));
        ok = a.status == 0 && d.status == 0;
        f1.f[i] = {a.ix, a.iy};
        f2.f[i] = {d.ix, d.iy};
      }
      if (ok) no = distancia(f1.f[0], no.f[0]) <= distancia(f2.f[0], no.f[0]) ? f1 : f2;
    }
    if (inicio) poeInicio(b, no);
    else poeFim(b, no);
  }
  // The beam's own extremes take the node as finally placed, free or not.
  poeExtremos(v, inicio, no);
  // Taken after the node is placed; the adjustments below read this copy while they change the
  // floor's bars.
  const BarraViga nova = c.barraDe(c.viga, inicio ? 1 : v.nBarras);
  for (int j = 1; j <= n && !c.falhou(); ++j) {
    Viga& mv = p.vigas[lista[j]];
    BarraViga& met = c.barraDe(lista[j], barras[j]);
    Secao perto, longe;
    // A met bar whose faces this bar crosses is adjusted. A beam continued at its first or last
    // bar only gains this beam in its node lists and loses its free end.
    if (cruzaFaces(nova, met, perto, longe)) {
      ajustaVigaCortada(c, lista[j], barras[j], nova, perto, longe);
    } else if (barras[j] == 1 && mesmaSecao(no, secaoInicio(met))) {
      // Continued at its start: it now starts on this beam.
      c.acrescenta(met.nVigasInicio, met.vigasInicio, c.viga);
      c.acrescenta(mv.nVigasInicio, mv.vigasInicio, c.viga);
      mv.inicioLivre = 0;
    } else if (barras[j] == mv.nBarras && mesmaSecao(no, secaoFim(met))) {
      c.acrescenta(met.nVigasFim, met.vigasFim, c.viga);
      c.acrescenta(mv.nVigasFim, mv.vigasFim, c.viga);
      mv.fimLivre = 0;
    }
  }
}

void noDaPonta(Criacao& c, bool inicio) {
  Piso& p = c.piso();
  Viga& v = c.v(c.viga);
  const EntradaViga& e = c.ctx.vigas.entrada;
  BarraViga& b = c.barraDe(c.viga, inicio ? 1 : v.nBarras);
  const int tipo = inicio ? b.tipoInicio : b.tipoFim;
  int P = 0;
  // A type 2 end takes its pillar from the input's first reference at the start and its last at
  // the end.
  if (tipo == 2 && e.nReferencias > 0) {
    P = e.referencias[inicio ? 1 : e.nReferencias].pilar;
  } else if (tipo == 1 || tipo == 4) {
    const Segmento eixo = linhaBarra(b, 1);
    const XY ponta = inicio ? eixo.a : eixo.b;
    for (int i = 1; i <= contagem(p.pilares); ++i) {
      if (!p.pilares[i].presente()) continue;
      for (int j = 1; j <= 4; ++j) {
        const Cruzamento cr = cruzaRetaSegmento(eixo, ladoPilar(p.pilares[i], j), b.bw * 0.01);
        if (cr.status <= 2 && distancia({cr.ix, cr.iy}, ponta) <= b.bw * 0.005) P = i;
      }
    }
  }
  // An index out of range, or a pillar no longer present, falls back to the beams at the end.
  if (P >= 1 && P <= contagem(p.pilares) && p.pilares[P].presente()) pilarNaPonta(c, P, inicio);
  else vigasNaPonta(c, inicio);
}

// ---- The walk ----

struct Lista {
  int n = 0;
  int item[256];
  bool tem(int x) const { return std::find(item, item + n, x) != item + n; }
  void poe(int x) {
    // Up to 256 distinct values; later ones are ignored.
    if (n < 256 && !tem(x)) item[n++] = x;
  }
};

// The near and far points of a bar's three lines across a pillar.
struct CortePilar {
  Secao perto, longe;
  double dPerto[3], dLonge[3];
  int n[3] = {0, 0, 0};
  int ladoPerto = 0, ladoLonge = 0;
};

// For each line of b, the crossings with the pillar's sides nearest and farthest from the start of
// origem's same line are kept. Counts add up over calls, so a call with the next bar extends the
// same cut, measured from the same starts.
void acumulaPilar(const BarraViga& b, const BarraViga& origem, const Pilar& pil, CortePilar& k) {
  for (int i = 0; i < 3; ++i) {
    const Segmento l = linhaBarra(b, i);
    const XY inicio = linhaBarra(origem, i).a;
    for (int j = 1; j <= 4; ++j) {
      const Cruzamento cr = cruzaSegmentos(l, ladoPilar(pil, j));
      if (cr.status != 0) continue;
      const XY x{cr.ix, cr.iy};
      const double d = distancia(inicio, x);
      if (k.n[i] == 0 || d < k.dPerto[i]) {
        k.perto.f[i] = x, k.dPerto[i] = d;
        // Only the axis records which sides it crosses.
        if (i == 1) k.ladoPerto = j;
      }
      if (k.n[i] == 0 || d > k.dLonge[i]) {
        k.longe.f[i] = x, k.dLonge[i] = d;
        if (i == 1) k.ladoLonge = j;
      }
      ++k.n[i];
    }
  }
}

// A line without a crossing of its own takes the crossing of its
// unbounded line with the side the axis crosses.
void completaCorte(const BarraViga& b, const Pilar& pil, CortePilar& k) {
  for (int i = 0; i < 3; ++i) {
    if (k.n[i] > 0) continue;
    const Segmento l = linhaBarra(b, i);
    auto em = [&](int lado, XY atual) {
      if (lado < 1) return atual;
      const Cruzamento cr = cruzaRetas(l, ladoPilar(pil, lado));
      return cr.status == 0 ? XY{cr.ix, cr.iy} : atual;
    };
    // With no side known, or a side parallel to the line, the line's end point is used.
    k.perto.f[i] = em(k.ladoPerto, l.b);
    k.longe.f[i] = em(k.ladoLonge, l.b);
  }
}

// Bar antes ends at the pillar's near points as type 2, with its node list emptied. depois, when
// given, starts at the far points with the same marks.
void marcaNoPilar(BarraViga& antes, BarraViga* depois, int P, const CortePilar& k, int n1, int n2) {
  poeFim(antes, k.perto);
  antes.tipoFim = 2;
  antes.pilarFim = P;
  antes.nVigasFim = 0;
  antes.cruzaFace1Fim = n1;
  antes.cruzaFace2Fim = n2;
  if (!depois) return;
  poeInicio(*depois, k.longe);
  depois->tipoInicio = 2;
  depois->pilarInicio = P;
  depois->nVigasInicio = 0;
  depois->cruzaFace1Ini = n1;
  depois->cruzaFace2Ini = n2;
}

// Bar k of the new beam meets pillar P. Where the axis leaves the pillar, compared with the bar's
// length, chooses the case.
void eventoPilar(Criacao& c, int k, int P, Lista& presos) {
  Piso& p = c.piso();
  Viga& v = c.v(c.viga);
  const Pilar& pil = p.pilares[P];
  BarraViga& b = c.barraDe(c.viga, k);
  CortePilar corte;
  acumulaPilar(b, b, pil, corte);
  const int n1 = corte.n[0], n2 = corte.n[2];
  const Segmento eixo = linhaBarra(b, 1);
  const double L = distancia(eixo.a, eixo.b);
  // Distance from the axis start to its farthest crossing with the pillar.
  double f = corte.dLonge[1];
  if (corte.n[1] < 2) {
    // The far side: of the side crossed and the second (or the opposite),
    // the one whose midpoint lies farther from the axis start.
    int lado = corte.ladoPerto;
    // With no axis crossing, the first side a face line crosses is used, and failing both, side 1.
    if (lado == 0)
      for (int j = 1; j <= 4 && lado == 0; ++j)
        for (int i : {0, 2})
          if (cruzaSegmentos(linhaBarra(b, i), ladoPilar(pil, j)).status == 0) lado = j;
    if (lado == 0) lado = 1;
    // The opposite side: 2 gives 4 and 4 gives 2.
    const int outro = (lado + 1) % 4 + 1;
    const Segmento s1 = ladoPilar(pil, lado), s2 = ladoPilar(pil, outro);
    const double d1 = distancia(eixo.a, medio(s1.a, s1.b)), d2 = distancia(eixo.a, medio(s2.a, s2.b));
    // f then comes from the side midpoints, and the farther of the two sides becomes the far side.
    f = std::max(d1, d2);
    corte.ladoLonge = d2 > d1 ? outro : lado;
    if (corte.ladoPerto == 0) corte.ladoPerto = d2 > d1 ? lado : outro;
  }
  const int proxima = k < v.nBarras ? k + 1 : 0;
  // When the far side lies within 5 cm of the bar's end, the pillar sits at the joint. A next bar
  // that turns, with first-face slopes differing by 1e-5 or more, adds its crossings to the cut.
  if (std::fabs(L - f) <= kNaPonta) {
    if (proxima) {
      const BarraViga& nb = c.barraDe(c.viga, proxima);
      if (std::fabs(inclinacao(nb.face1Ini, nb.face1Fim) - inclinacao(b.face1Ini, b.face1Fim)) >= 1e-5)
        acumulaPilar(nb, b, pil, corte);
    }
    completaCorte(b, pil, corte);
    marcaNoPilar(b, proxima ? &c.barraDe(c.viga, proxima) : nullptr, P, corte, n1, n2);
  } else if (f - L > kNaPonta) {
    // Bar k ends inside the pillar: the beam goes on with the last bar that
    // leaves it by the far side.
    completaCorte(b, pil, corte);
    // sai is the last bar after k whose axis crosses the far side; with none, the bar is only
    // marked at the pillar.
    int sai = 0;
    const Segmento ladoLonge = ladoPilar(pil, corte.ladoLonge);
    for (int j = k + 1; j <= v.nBarras; ++j)
      if (cruzaSegmentos(linhaBarra(c.barraDe(c.viga, j), 1), ladoLonge).status == 0) sai = j;
    if (sai == 0) {
      marcaNoPilar(b, proxima ? &c.barraDe(c.viga, proxima) : nullptr, P, corte, n1, n2);
    } else {
      // Bars k + 1 to sai - 1 are taken out, so sai becomes position k + 1.
      c.retiraEntre(c.viga, k, sai);
      BarraViga& segue = c.barraDe(c.viga, k + 1);
      Secao s = secaoInicio(segue);
      for (int i = 0; i < 3; ++i) {
        const Cruzamento cr = cruzaSegmentos(linhaBarra(segue, i), ladoLonge);
        // The second face takes only a status 0 crossing and the other lines any status below 3;
        // otherwise a line keeps its own start.
        if ((i == 2 && cr.status == 0) || (i != 2 && cr.status < 3)) s.f[i] = {cr.ix, cr.iy};
      }
      marcaNoPilar(c.barraDe(c.viga, k), &segue, P, corte, n1, n2);
      poeInicio(segue, s);
    }
  } else {
    completaCorte(b, pil, corte);
    // Otherwise the pillar lies inside the bar. Bar k is split and ends at the near side, and the
    // copy starts at the far side.
    const int nova = c.insereApos(c.viga, k);
    if (nova == 0) return;
    marcaNoPilar(c.barraDe(c.viga, k), &c.barraDe(c.viga, nova), P, corte, n1, n2);
  }
  // Held pillars are skipped by later searches of the walk.
  presos.poe(P);
}

struct Encontro {
  int viga = 0, barra = 0;  // the met beam and the position of its bar
  XY x{0, 0};
  // Starts above any distance met, so the first crossing found is taken.
  double d = 99999;
};

// Whether beam i has an end, or a bar, at one of the pillars given.
bool tocaPilares(const Piso& p, int i, const Lista& pilares) {
  // The beam's end pillars are looked up, then each bar's; a bar pillar of 0 is not looked up.
  const Viga& v = p.vigas[i];
  if (pilares.tem(v.pilarInicio) || pilares.tem(v.pilarFim)) return true;
  for (int k = 1; k <= v.nBarras; ++k) {
    const BarraViga& b = p.barras[v.barra[k]];
    if ((b.pilarInicio && pilares.tem(b.pilarInicio)) || (b.pilarFim && pilares.tem(b.pilarFim))) return true;
  }
  return false;
}

Encontro vigaMaisProxima(Criacao& c, const BarraViga& b, int P, const Lista& presos, const Lista& tratadas) {
  Piso& p = c.piso();
  Encontro melhor;
  for (int i = 1; i <= contagem(p.vigas); ++i) {
    // Skipped: this beam, unused beams, beams already treated, beams ending at pillar P when one
    // is given, and beams touching a held pillar.
    if (i == c.viga || !vigaUtil(p, i) || tratadas.tem(i)) continue;
    const Viga& v = p.vigas[i];
    if (P && (v.pilarInicio == P || v.pilarFim == P)) continue;
    if (tocaPilares(p, i, presos)) continue;
    for (int k = 1; k <= v.nBarras; ++k) {
      const BarraViga& met = c.barraDe(i, k);
      // Both face lines of this bar are tried against both face lines of each met bar, with d
      // measured from this bar's face line start.
      for (int a : {0, 2})
        for (int m : {0, 2}) {
          const Segmento l = linhaBarra(b, a), q = linhaBarra(met, m);
          const Cruzamento cr = cruzaSegmentos(l, q);
          const XY x{cr.ix, cr.iy};
          const double d = distancia(l.a, x);
          const bool noMeio = cr.status == 0 && d < melhor.d;
          // A status 2 crossing near an end of the met face line is taken without comparing d, so
          // the last such one found wins.
          const bool naPonta = cr.status == 2 && cr.distanciaQ <= kPontaMet &&
                               (distancia(x, q.a) <= kPontaLinha || distancia(x, q.b) <= kPontaLinha);
          if (noMeio || naPonta) melhor = {i, k, x, d};
        }
    }
  }
  return melhor;
}

struct PilarProximo {
  int pilar = 0;
  double d = 999999;
};

PilarProximo pilarMaisProximoNaBarra(Criacao& c, const BarraViga& b, const Lista& presos) {
  Piso& p = c.piso();
  PilarProximo melhor;
  for (int i = 1; i <= contagem(p.pilares); ++i) {
    // Absent and held pillars are skipped. Any of the three lines counts, each measured from its
    // own start, with status 0 crossings only.
    if (!p.pilares[i].presente() || presos.tem(i)) continue;
    for (int l = 0; l < 3; ++l) {
      const Segmento s = linhaBarra(b, l);
      for (int j = 1; j <= 4; ++j) {
        const Cruzamento cr = cruzaSegmentos(s, ladoPilar(p.pilares[i], j));
        if (cr.status != 0) continue;
        const double d = distancia(s.a, {cr.ix, cr.iy});
        if (d < melhor.d) melhor = {i, d};
      }
    }
  }
  return melhor;
}

// Bar k meets beam B. The bar is cut at B's faces, and every beam in the node is adjusted.
void eventoViga(Criacao& c, int k, const Encontro& B, Lista& tratadas) {
  Piso& p = c.piso();
  Viga& v = c.v(c.viga);
  BarraViga& b = c.barraDe(c.viga, k);
  // The node list: B, and every beam crossed within 0.6 m of it along the beam.
  int n = 1;
  int lista[kMaxVigasNo + 1] = {0, B.viga}, barrasNo[kMaxVigasNo + 1] = {0, B.barra};
  const Segmento eixo = linhaBarra(b, 1);
  const Cruzamento ce = cruzaSegmentos(eixo, linhaBarra(c.barraDe(B.viga, B.barra), 1));
  // Distance along the axis to B's axis crossing; other beams join when their face1 crossing lies
  // within 0.6 m of it.
  const double a = distancia(eixo.a, {ce.ix, ce.iy});
  const Segmento f1 = linhaBarra(b, 0);
  for (int i = 1; i <= contagem(p.vigas) && !c.falhou(); ++i) {
    // Each beam joins once, with its first bar that qualifies; more than kMaxVigasNo fails the
    // creation.
    if (i == B.viga || i == c.viga || !vigaUtil(p, i) || tratadas.tem(i)) continue;
    for (int kk = 1; kk <= p.vigas[i].nBarras; ++kk) {
      const Segmento q = linhaBarra(c.barraDe(i, kk), 0);
      const Cruzamento cr = cruzaSegmentos(f1, q);
      const bool aceita = cr.status == 0 || (cr.status == 2 && cr.distanciaQ <= kPontaMet);
      if (!aceita || std::fabs(distancia(eixo.a, {cr.ix, cr.iy}) - a) >= kMesmoNo) continue;
      if (n >= kMaxVigasNo) {
        c.erro = kTextoNoCheio;
        return;
      }
      lista[++n] = i;
      barrasNo[n] = kk;
      break;
    }
  }
  // The crossings with every met bar, before bar k is cut.
  const BarraViga nova = b;
  Secao perto[kMaxVigasNo + 1], longe[kMaxVigasNo + 1];
  bool cruza[kMaxVigasNo + 1];
  for (int j = 1; j <= n; ++j) cruza[j] = cruzaFaces(b, c.barraDe(lista[j], barrasNo[j]), perto[j], longe[j]);
  // All listed beams are marked treated, even when the cut is abandoned below.
  for (int j = 1; j <= n; ++j) tratadas.poe(lista[j]);
  // When B's faces are parallel to any of the bar's lines, nothing is cut.
  if (!cruza[1]) return;
  const double comprimento = distancia(b.face1Ini, b.face1Fim);
  const double ateLonge = distancia(b.face1Ini, longe[1].f[0]);
  auto listaNo = [&](int& nn, int* vv) {
    nn = n;
    for (int j = 1; j <= kMaxVigasNo; ++j) vv[j] = lista[j];
  };
  int depois = 0;
  // When the bar ends at or before B's far face (within 1e-5 m), it is not split, and the next
  // bar, if any, starts at the far face. Otherwise a copy is inserted to hold the part beyond.
  if (comprimento < ateLonge || std::fabs(comprimento - ateLonge) <= 1e-5) {
    depois = k < v.nBarras ? k + 1 : 0;
  } else {
    depois = c.insereApos(c.viga, k);
    if (depois == 0) return;
  }
  BarraViga& antes = c.barraDe(c.viga, k);
  // The bar ends at B's near face and the next part starts at its far face; both carry the same
  // node list and no pillar.
  poeFim(antes, perto[1]);
  antes.tipoFim = 1;
  antes.pilarFim = 0;
  listaNo(antes.nVigasFim, antes.vigasFim);
  if (depois) {
    BarraViga& seg = c.barraDe(c.viga, depois);
    poeInicio(seg, longe[1]);
    seg.tipoInicio = 1;
    seg.pilarInicio = 0;
    listaNo(seg.nVigasInicio, seg.vigasInicio);
  }
  // Met beams are adjusted with the bar as it was before the cut.
  for (int j = 1; j <= n && !c.falhou(); ++j)
    if (cruza[j]) ajustaVigaCortada(c, lista[j], barrasNo[j], nova, perto[j], longe[j]);
}

// Walks the new beam bar by bar, with the pillars at its ends and the beams at its end nodes
// excluded from the start.
void caminha(Criacao& c) {
  Viga& v = c.v(c.viga);
  Lista presos, tratadas;
  if (v.pilarInicio) presos.poe(v.pilarInicio);
  if (v.pilarFim) presos.poe(v.pilarFim);
  for (int j = 1; j <= std::min(v.nVigasInicio, kMaxVigasNo); ++j) tratadas.poe(v.vigasInicio[j]);
  for (int j = 1; j <= std::min(v.nVigasFim, kMaxVigasNo); ++j) tratadas.poe(v.vigasFim[j]);
  // Each bar is taken once; a split adds the piece beyond, taken next.
  for (int k = 1; k <= v.nBarras && !c.falhou(); ++k) {
    const BarraViga& b = c.barraDe(c.viga, k);
    const PilarProximo P = pilarMaisProximoNaBarra(c, b, presos);
    Encontro B = vigaMaisProxima(c, b, P.pilar, presos, tratadas);
    // When both a pillar and a beam are found, the beam is dropped if it crosses within 0.15 m of
    // a pillar corner, touches that pillar (it is then marked treated), or lies farther than the
    // pillar.
    if (P.pilar && B.viga) {
      const Pilar& pil = c.piso().pilares[P.pilar];
      bool larga = false;
      for (int j = 1; j <= 4; ++j)
        if (distancia(B.x, {pil.xCanto[j], pil.yCanto[j]}) <= kCanto) larga = true;
      Lista so;
      so.poe(P.pilar);
      if (!larga && tocaPilares(c.piso(), B.viga, so)) {
        larga = true;
        tratadas.poe(B.viga);
      }
      if (larga) B = {};
      else if (P.d < B.d) B = {};
    }
    // A beam event is taken in preference to a pillar event.
    if (B.viga) eventoViga(c, k, B, tratadas);
    else if (P.pilar) eventoPilar(c, k, P.pilar, presos);
  }
}

// The path's spans all sketched, none of them without length.
bool trechosValidos(const Piso& piso, const EntradaViga& e) {
  // Spans run from point 2 to the last, and each needs a bar and a sketched point.
  for (int k = 2; k <= e.nPontosViga; ++k) {
    const int ib = barraDoTrecho(piso, k);
    if (ib == 0 || !e.pontos[k].esbocado) return false;
    const BarraViga& b = piso.barras.reg[ib];
    // An axis under 0.1 mm refuses the path, as does any non-finite axis coordinate, which makes
    // the sum non-finite.
    if (distancia(b.eixoIni, b.eixoFim) < 0.0001 || !std::isfinite(b.eixoIni.x + b.eixoIni.y + b.eixoFim.x + b.eixoFim.y))
      return false;
  }
  return true;
}

// What creation may change, kept to put back when it is refused midway.
struct Copia {
  // The whole vigas and barras tables, which criaVigaNoPiso restores on failure.
  decltype(Piso::vigas) vigas;
  decltype(Piso::barras) barras;
};

}  // namespace

// Returns the new beam's slot, or 0 after a warning.
int criaVigaNoPiso(ContextoVigas& ctx, const CamposViga& campos) {
  Piso& p = ctx.piso;
  EntradaViga& e = ctx.vigas.entrada;
  if (e.nPontosViga < 2) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoNaoHaViga);
    return 0;
  }
  int slot = 0;
  // The first slot with no bars is reused; only when there is none must the table have room.
  for (int i = 1; i <= contagem(p.vigas) && slot == 0; ++i)
    if (p.vigas[i].nBarras == 0) slot = i;
  if (slot == 0 && p.vigas.cheia()) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoVigasCheias);
    return 0;
  }
  if (!trechosValidos(p, e)) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoTrechoNulo);
    return 0;
  }
  // Allocated on the first call and overwritten on each call. The snapshot is taken after the
  // checks, before the floor's tables change.
  static const std::unique_ptr<Copia> copia = std::make_unique<Copia>();
  copia->vigas = p.vigas;
  copia->barras = p.barras;

  if (e.linhaDirecao > 0) apagaLinhasEntrada(ctx);
  if (slot == 0) {
    p.vigas.adiciona();
    slot = p.vigas.n;
  }
  Criacao c{ctx, slot, {}};
  // Cleared so the first met beam is adjusted, since ajustaVigaCortada skips the beam it adjusted
  // last.
  ctx.vigas.ultimaAjustada = 0;
  Viga& v = p.vigas[slot];
  v = Viga{};
  v.tipoViga = campos.bordoLivre ? 99 : 0;
  v.apelido = slot;
  v.ladoFixacao = e.ladoFixacao;
  v.secao = static_cast<int>(ctx.vigas.secao);
  // One bar per span: n points give n - 1 bars.
  v.nBarras = e.nPontosViga - 1;
  const int base = contagem(p.barras);
  // The bars are the entries just past the table's count. Example: 40 bars and 4 points give bars
  // 41 to 43, with the count set to 43.
  for (int k = 1; k <= v.nBarras; ++k) v.barra[k] = base + k;
  p.barras.n = base + v.nBarras;
  BarraViga& primeira = p.barras[v.barra[1]];
  primeira.pilarInicio = 0;
  primeira.nVigasInicio = 0;
  primeira.carga = 0;

  // Joints are closed before arcs become chords, and both end nodes are fixed before the walk,
  // which reads their pillars and node lists.
  juntas(c);
  cordas(c);
  if (!c.falhou()) noDaPonta(c, true);
  if (!c.falhou()) noDaPonta(c, false);
  if (!c.falhou()) caminha(c);
  // A failure in any step puts both tables back and shows the first error met.
  if (c.falhou()) {
    p.vigas = copia->vigas;
    p.barras = copia->barras;
    aviso(ctx.porta, kTituloCriticaEntrada, c.erro);
    return 0;
  }
  BarraViga& b1 = p.barras[v.barra[1]];
  // A first bar without a pillar takes the beam's start pillar.
  if (b1.pilarInicio == 0) b1.pilarInicio = v.pilarInicio;
  // An end the walk found inside a pillar rests on that pillar.
  const BarraViga& ultima = p.barras[v.barra[v.nBarras]];
  if (v.fimLivre == 1 && ultima.tipoFim == 2 && ultima.pilarFim > 0) {
    v.pilarFim = ultima.pilarFim;
    v.fimLivre = 0;
    const Secao s = secaoFim(ultima);
    poeExtremos(v, false, s);
  }
  return slot;
}

RespostaViga criaViga(ContextoVigas& ctx, const CamposViga& campos) {
  RespostaViga r;
  // ocupado is 1 only while the floor is being changed.
  ctx.comandos.ocupado = 1;
  const int viga = criaVigaNoPiso(ctx, campos);
  ctx.comandos.ocupado = 0;
  // On failure the response keeps its defaults.
  if (viga == 0) return r;
  naoSalvo(ctx, r);
  r.vigaCriada = viga;
  r.bordoLivre = false;
  RespostaViga inclui = incluirViga(ctx);
  ctx.desenho.fontePonto = kFonteParede;
  r.fontePonto = kFonteParede;
  r.prompt = std::string(kPromptProximaViga);
  r.camposInclusao = true;
  r.direcao = inclui.direcao;
  r.teclado = false;
  r.painel = true;
  // A panel never placed is shown at 65, 500.
  if (ctx.vigas.entrada.posicaoPainel == 0) {
    r.xPainel = 65;
    r.yPainel = 500;
  }
  // The next beam starts with fixing side 1.
  ctx.vigas.entrada.ladoFixacao = 1;
  r.ladoFixacao = 1;
  r.desfazVg = true;
  r.redesenhar = true;
  return r;
}
