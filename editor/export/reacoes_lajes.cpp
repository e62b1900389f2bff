/*
 * Reads the slab calculation's RLLA output back and applies it to the floor and its calculation
 * files. leReacoes parses twelve values per labelled slab, and codificaLados folds them into one
 * coded reaction per slab side. distribuiReacoes clears every bar's reaction slots, then finds
 * each side's beam through the junction codes and node triples and writes the reaction onto the
 * beam bars between the side's two nodes. reacoesDasLajes runs these in that order, rebuilds the
 * bar records in the model with the new reactions, builds the beam table in m.blocoVG, and writes
 * the files through one FileGroupWriter.
 */
#include "editor/export/reacoes_lajes.h"

#include <cmath>

#include "editor/export/arquivos_calculo.h"
#include "editor/export/barras_vigas.h"
#include "editor/export/registro_barra.h"
#include "platform/binary_file.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kTituloReacoes = " Crítica de Lajes";

// Only slabs whose label x is above 0 are read, coded and distributed, the same test bytesLA uses.
bool comRotulo(const Laje& l) { return l.xRotulo > 0; }

// nContorno is clamped to 1..19, giving 0 to 18 sides; 5 contour entries give 4 sides.
int ladosDe(const Laje& l) { return std::clamp(l.nContorno, 1, 19) - 1; }

// A junction written vigaA x 1000 + vigaB becomes 300 + its pair number.
int codigoNo(const Piso& piso, int no) {
  // Example: node 12003 splits into beams 12 and 3, and if pair 4 joins 3 and 12 in either order
  // it becomes kBaseJuncao + 4. Numbers up to kBaseJuncao, and junctions with no pair, come back
  // unchanged.
  if (no <= kBaseJuncao) return no;
  const int a = no / 1000, b = no % 1000;
  for (int p = 1; p <= contagem(piso.pares); ++p) {
    const ParJuncao& par = piso.pares[p];
    if ((par.vigaA == a && par.vigaB == b) || (par.vigaA == b && par.vigaB == a)) return kBaseJuncao + p;
  }
  return no;
}

// Returns the beam of the first triple whose two nodes match, in either order, or 0.
int vigaDoLado(const Piso& piso, int e, int f) {
  for (int t = 1; t <= contagem(piso.triplos); ++t) {
    const TriploJuncao& tr = piso.triplos[t];
    if ((tr.noInicio == e && tr.noFim == f) || (tr.noInicio == f && tr.noFim == e)) return tr.viga;
  }
  return 0;
}

// Bar m of a beam, or nullptr when the beam names no bar of the table there.
const BarraViga* barraDaViga(const Piso& piso, const Viga& v, int m) {
  const int b = v.barra[m];
  // A bar number outside 1..capacity yields nullptr, and callers skip that position.
  return b >= 1 && b <= piso.barras.capacidade ? &piso.barras[b] : nullptr;
}

bool naLista(int viga, int n, const int* lista) {
  // Only the first five entries of the 1-based list are consulted, whatever n says.
  for (int i = 1; i <= std::min(n, 5); ++i)
    if (lista[i] == viga) return true;
  return false;
}

// One node tested at bar b, position m, of beam s.
void testaNo(const Piso& piso, int s, const BarraViga& b, int no, int m, int& h, int& l) {
  // The first hit (h) is taken only at a bar's start; after that, a hit at the start or the end
  // sets the far position l.
  if (no < kBaseJuncao) {
    if (h == 0) {
      if (b.pilarInicio == no) h = m;
    } else {
      if (b.pilarInicio == no) l = m;
      if (b.pilarFim == no) l = m;
    }
    return;
  }
  // A junction code points to its pair, and the node is found at bars whose beam lists name the
  // pair's other beam.
  const int p = no - kBaseJuncao;
  if (p < 1 || p > piso.pares.capacidade) return;
  const ParJuncao& par = piso.pares[p];
  int outra = 0;
  if (par.vigaA == s) outra = par.vigaB;
  if (par.vigaB == s) outra = par.vigaA;
  if (h == 0) {
    if (naLista(outra, b.nVigasInicio, b.vigasInicio)) h = m;
  } else {
    if (naLista(outra, b.nVigasInicio, b.vigasInicio)) l = m;
    if (naLista(outra, b.nVigasFim, b.vigasFim)) l = m;
  }
}

void distribuiLado(Piso& piso, int i, int k) {
  const Laje& laje = piso.lajes[i];
  int e = laje.no[k], f = laje.no[k + 1];
  const bool xDifere = std::abs(laje.xContornoLaje[k] - laje.xContornoLaje[k + 1]) >= 0.001;
  // The side's nodes are ordered by x, or by y when the x values are within 0.001. Example: x of 5
  // at k and 2 at k+1 swaps them, so e is node k+1.
  const bool fPrimeiro = xDifere ? laje.xContornoLaje[k + 1] < laje.xContornoLaje[k]
                                 : laje.yContornoLaje[k + 1] < laje.yContornoLaje[k];
  if (fPrimeiro) std::swap(e, f);
  e = codigoNo(piso, e);
  f = codigoNo(piso, f);
  const int s = vigaDoLado(piso, e, f);
  if (s < 1 || s > contagem(piso.vigas)) return;
  const Viga& viga = piso.vigas[s];
  int h = 0, l = 0;
  // At most 59 bars are scanned. Both nodes are tested at each bar, so a side lying on one bar
  // sets h and l to that same position.
  const int nb = std::min(viga.nBarras, 59);
  for (int m = 1; m <= nb; ++m) {
    const BarraViga* b = barraDaViga(piso, viga, m);
    if (!b) continue;
    testaNo(piso, s, *b, e, m, h, l);
    testaNo(piso, s, *b, f, m, h, l);
    if (h > 0 && l > 0) break;
  }
  // Nothing is written unless both ends of the side were found on the beam.
  if (h == 0 || l == 0) return;
  if (l < h) std::swap(h, l);
  const float reacao = laje.reacaoLado[k];
  const int direcao = direcaoLado(laje, k);
  for (int m = h; m <= l; ++m) {
    if (!barraDaViga(piso, viga, m)) continue;
    BarraViga& b = piso.barras[viga.barra[m]];
    (b.reacao[1] <= 0 ? b.reacao[1] : b.reacao[2]) = reacao;
    (b.lajeReacao[1] == 0 ? b.lajeReacao[1] : b.lajeReacao[2]) = i;
    (b.direcaoReacao[1] == 0 ? b.direcaoReacao[1] : b.direcaoReacao[2]) = direcao;
  }
}

void int32Em(unsigned char* r, int pos, std::int32_t v) { platform::encodeInt32(v, r + pos); }
void floatEm(unsigned char* r, int pos, float v) { platform::encodeFloat32(v, r + pos); }

// The constant words and the defaults of the per-bar entries.
void reiniciaRegistroVG(unsigned char* r) {
  // Only the listed words are reset; other bytes of the buffer, such as the drop words at 1228
  // onward, keep whatever the previous record left there.
  for (int pos : {4, 624, 2428}) int32Em(r, pos, 0);
  for (int pos : {12, 420, 8404}) int32Em(r, pos, 1);
  for (int j = 0; j < 50; ++j) {
    int32Em(r, 20 + 4 * j, 0);
    int32Em(r, 220 + 4 * j, 1);
    int32Em(r, 424 + 4 * j, 0);
    floatEm(r, 628 + 4 * j, 0.0f);
    floatEm(r, 828 + 4 * j, -1.0f);
    floatEm(r, 2028 + 4 * j, 0.0f);
    floatEm(r, 2228 + 4 * j, 0.0f);
    int32Em(r, 2432 + 4 * j, 0);
  }
  for (int pos = 2644; pos < 2668; pos += 4) int32Em(r, pos, 0);
  for (int base : {2788, 2840, 2892, 2944, 2996})
    for (int j = 0; j < 13; ++j) int32Em(r, base + 4 * j, 0);
}

int pontoDaBarra(const PontosBarras& pb, int registro, bool segundo) {
  // A bar number outside the bar file's records gives point 0.
  if (registro < 1 || registro > pb.n) return 0;
  return segundo ? pb.p2[registro] : pb.p1[registro];
}

}  // namespace

float codificaReacao(double r, double p) {
  const float rf = static_cast<float>(r);
  const float inteiro = std::floor(rf);
  // Example: R = 1234.7 and P = 56.2 give 1234 + 56.2 / 1234, about 1234.0455. R below 1 returns
  // its floor, e.g. 0 or -2.
  if (inteiro > 0) return inteiro + static_cast<float>(p / inteiro);
  return inteiro;
}

int direcaoLado(const Laje& l, int k) {
  const float v[4] = {l.dirXPos[k], l.dirYPos[k], l.dirXNeg[k], l.dirYNeg[k]};
  int codigo = 1;
  for (int j = 1; j < 4; ++j)
    if (v[j] > v[codigo - 1]) codigo = j + 1;
  return codigo;
}

bool leReacoes(const Piso& piso, std::string_view bytes, std::string_view nomeArquivo, Porta& porta,
               double (*valores)[12]) {
  platform::TextReader r(bytes);
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    if (!comRotulo(piso.lajes[i])) continue;
    // Values are read in order, twelve per labelled slab. Anything after the last needed value is
    // ignored, and a failure leaves valores partly filled.
    for (int j = 0; j < 12; ++j) {
      if (r.real(valores[i][j])) continue;
      const int linha = r.line();
      const std::string erro = r.error();
      // An end of file reports the slab whose values are missing; any other failure reports the
      // line and the reader's error.
      const bool fim = r.atEnd();
      aviso(porta, kTituloReacoes,
            std::string(fim ? " Arquivo de reações das lajes incompleto: " : " Arquivo de reações das lajes com erro: ") +
                std::string(nomeArquivo) +
                (fim ? " (faltam os valores da laje " + std::to_string(piso.lajes[i].numero) + ")"
                     : " (linha " + std::to_string(linha) + ": " + erro + ")") +
                ". As reações das vigas ficam como estavam.");
      return false;
    }
  }
  return true;
}

void codificaLados(Piso& piso, const double (*valores)[12]) {
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    Laje& l = piso.lajes[i];
    if (!comRotulo(l)) continue;
    const double* v = valores[i];
    for (int k = 1; k <= ladosDe(l); ++k) {
      // R weights values 0..3 by the side's four direction shares, and P weights values 4..7 the
      // same way; values 8..11 are read but not used here.
      const double R = l.dirXPos[k] * v[0] + l.dirYPos[k] * v[1] + l.dirXNeg[k] * v[2] + l.dirYNeg[k] * v[3];
      const double P = l.dirXPos[k] * v[4] + l.dirYPos[k] * v[5] + l.dirXNeg[k] * v[6] + l.dirYNeg[k] * v[7];
      l.reacaoLado[k] = codificaReacao(R, P);
    }
  }
}

void distribuiReacoes(Piso& piso) {
  // Clearing first keeps reactions from an earlier run off the bars; the slots then fill in slab
  // and side order.
  for (int b = 1; b <= contagem(piso.barras); ++b) {
    BarraViga& barra = piso.barras[b];
    for (int j = 1; j <= 2; ++j) {
      barra.reacao[j] = 0;
      barra.lajeReacao[j] = 0;
      barra.direcaoReacao[j] = 0;
    }
  }
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    if (!comRotulo(piso.lajes[i])) continue;
    for (int k = 1; k <= ladosDe(piso.lajes[i]); ++k) distribuiLado(piso, i, k);
  }
}

bool registroVG(unsigned char* r, const Piso& piso, int v, const PontosBarras& pb) {
  const Viga& viga = piso.vigas[v];
  reiniciaRegistroVG(r);
  // The reset comes before the 49-bar check, so a refused beam leaves the buffer holding only the
  // defaults.
  if (viga.nBarras > 49) return false;
  const int n = viga.nBarras;
  int32Em(r, 8, v);
  int32Em(r, 16, n);
  // Word 220 tells whether the beam's start meets other beams; each 220 + 4o does the same for bar
  // o's end.
  int32Em(r, 220, viga.nVigasInicio > 0 ? 2 : 1);
  for (int o = 1; o <= n; ++o) {
    const BarraViga* pb0 = barraDaViga(piso, viga, o);
    if (!pb0) continue;
    const BarraViga& b = *pb0;
    int32Em(r, 20 + 4 * (o - 1), b.numero);
    int32Em(r, 220 + 4 * o, b.nVigasFim > 0 ? 2 : 1);
    // The node chain has n + 1 points: bar 1's first point, then each bar's second point.
    if (o == 1) int32Em(r, 424, pontoDaBarra(pb, b.numero, false));
    int32Em(r, 424 + 4 * o, pontoDaBarra(pb, b.numero, true));
    floatEm(r, 628 + 4 * (o - 1), b.bw);
    floatEm(r, 828 + 4 * (o - 1), b.h);
    int32Em(r, 1224 + 4 * o, static_cast<std::int32_t>(b.rebaixo));
    floatEm(r, 2028 + 4 * (o - 1), b.bwAba);
    floatEm(r, 2228 + 4 * (o - 1), b.hAba);
  }
  return true;
}

ResultadoReacoes reacoesDasLajes(Piso& piso, ObraAtiva& obra, Porta& porta, ModeloCalculo& m) {
  const char* codigo = obra.codigoObra;
  const int n = obra.pisoAtivo;
  const std::string nome = nomeCalculo(codigo, "RLLA", n);
  std::string bytes;
  const std::string caminho = caminhoCalculo(codigo, "RLLA", n);
  // A missing or unreadable file returns before the floor is touched.
  if (caminho.empty() || !platform::fileExists(caminho) || !platform::readFile(caminho, bytes)) {
    aviso(porta, kTituloReacoes,
          " Arquivo de reações das lajes não encontrado: " + nome + ". As reações das vigas ficam como estavam.");
    return ResultadoReacoes::semArquivo;
  }
  // Static, so it keeps its rows between calls; only labelled slabs' rows are filled each time,
  // indexed by slab 1..201.
  static double valores[202][12];
  if (!leReacoes(piso, bytes, nome, porta, valores)) return ResultadoReacoes::semArquivo;
  codificaLados(piso, valores);
  // The floor is changed and redrawn here, before any file is written, so a later write failure
  // leaves the new reactions in the floor but not in the files.
  marcaPisoAlterado(obra);
  distribuiReacoes(piso);
  porta.redesenha();

  // The bar file again: the pillar bars, then the beam bars with their
  // reactions.
  m.nBarras = 0;
  m.barras.clear();
  // Pillar bars are rewritten from the pairs kept by the export; their lengths are recomputed and
  // every other field stays 0.
  for (int j = 1; j <= m.nBarrasPilar; ++j) {
    RegistroBarra r;
    r.ponto1 = m.barrasPilar[j].p1;
    r.ponto2 = m.barrasPilar[j].p2;
    r.comprimento = comprimentoBarra(m, r.ponto1, r.ponto2);
    GravaBarra(m, r);
  }
  ExtremosMovidos movidos;
  // Kept so that points the rebuild adds to the registry can be detected.
  const int registroAntes = m.nRegistro;
  if (!barrasDasVigas(m, piso, true, movidos) || m.estourou) {
    m.pisoExportado = 0;  // its bar table is half rebuilt: nothing to show
    aviso(porta, kTituloReacoes,
          " O modelo de cálculo deste piso passa do limite de pontos ou de barras; os arquivos de barras e de "
          "vigas não foram gravados.");
    return ResultadoReacoes::falhaGravacao;
  }
  // The moved bar ends are applied to the floor only after the rebuild succeeded.
  aplicaExtremos(piso, movidos);
  const std::string br = bytesBr(m);
  static PontosBarras pb;
  lePontosBarras(br, pb);

  // The beam table: record 0 is the buffer as it is, then one record per
  // beam with bars, built in the same buffer.
  std::string vg(reinterpret_cast<const char*>(m.blocoVG), kTamanhoBlocoVG);
  bool acima49 = false;
  for (int v = 1; v <= contagem(piso.vigas); ++v) {
    // Record v sits at offset v × 10000. With bars only on beams 1 and 3, vg grows to 40000 bytes
    // and record 2 stays zero.
    if (piso.vigas[v].nBarras <= 0) continue;
    if (!registroVG(m.blocoVG, piso, v, pb)) {
      acima49 = true;
      break;
    }
    vg.resize(static_cast<std::size_t>(v + 1) * kTamanhoBlocoVG, '\0');
    std::copy(m.blocoVG, m.blocoVG + kTamanhoBlocoVG, vg.begin() + static_cast<std::ptrdiff_t>(v) * kTamanhoBlocoVG);
  }
  // Beyond 49 bars the loop stops, but the records built so far are still written; only the
  // platform message reports it.
  if (acima49) porta.mensagemPlataforma(kTextoBarrasVigaAcima49);

  // The rebuild meets the export's points again; a point new to the
  // registry (the floor changed since) goes into it as well.
  std::string registro;
  // The registry is rewritten only when it grew; the current file's bytes, empty if the read
  // fails, go to bytesRegistro.
  if (m.nRegistro > registroAntes) {
    platform::readFile(caminhoCalculo(codigo, "Pt", 999), registro);
    registro = bytesRegistro(m, registro);
  }
  platform::FileGroupWriter g;
  if (!registro.empty() && !g.add(caminhoCalculo(codigo, "Pt", 999), registro)) {
    aviso(porta, kTituloReacoes, " Não foi possível gravar o arquivo " + g.failedPath());
    return ResultadoReacoes::falhaGravacao;
  }
  // The floor's PI records, the scratch bar text as Br 999, the floor's bar file and the beam
  // table.
  const std::pair<std::string, std::string> arquivos[] = {
      {caminhoCalculo(codigo, "PI", n), bytesPI(m)},
      {caminhoCalculo(codigo, "Br", 999), m.barras.bytes()},
      {caminhoCalculo(codigo, "Br", n), br},
      {caminhoCalculo(codigo, "VG", n), vg},
  };
  for (const auto& [c, b] : arquivos)
    if (!g.add(c, b)) {
      aviso(porta, kTituloReacoes, " Não foi possível gravar o arquivo " + g.failedPath());
      return ResultadoReacoes::falhaGravacao;
    }
  // Nothing is committed if any add failed, since each failure returns first.
  if (!g.commit()) {
    aviso(porta, kTituloReacoes, " Não foi possível gravar o arquivo " + g.failedPath());
    return ResultadoReacoes::falhaGravacao;
  }
  return ResultadoReacoes::lidas;
}
