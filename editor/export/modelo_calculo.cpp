/*
 * Holds one floor's calculation model across the export steps. iniciaModelo empties it, and
 * carregaRegistro loads the project's point registry as points whose negative x marks them as
 * known only from it. EncontraOuCriaPonto then matches each floor point against the table by
 * millimetre coordinates, or appends it, and writes its PI record through gravaPI and its registry
 * record through registraPonto. Once a full table sets estourou, later additions fail.
 * modeloDoPiso ties the model to the project code and floor that marcaModeloExportado records.
 */
#include "editor/export/modelo_calculo.h"

#include <cstdlib>
#include <cstring>

#include "platform/binary_file.h"
#include "platform/numbers.h"

namespace {

void int32Em(unsigned char* r, int pos, std::int32_t v) { platform::encodeInt32(v, r + pos); }
void floatEm(unsigned char* r, int pos, float v) { platform::encodeFloat32(v, r + pos); }

// Per-axis match distance in millimetres: two points up to 10 mm apart in x and in y count as one.
constexpr int kToleranciaMm = 10;

}  // namespace

// For example, 2.5 m gives 2500; platform::toIntOr receives 0 as its fallback.
std::int32_t milimetros(double metros) { return platform::toIntOr(metros * 1000.0, 0); }

void iniciaModelo(ModeloCalculo& m) {
  m.nPontos = 0;
  m.nRegistro = 0;
  m.nRegistroLido = 0;
  m.nBarras = 0;
  m.barras.clear();
  m.nBarrasPilar = 0;
  m.estourou = false;
  m.codigoObra[0] = '\0';
  m.pisoExportado = 0;
}

// A pisoExportado of 0, as iniciaModelo leaves it, never matches, so a fresh or half-rebuilt model
// is not taken as this floor's.
bool modeloDoPiso(const ModeloCalculo& m, const ObraAtiva& obra) {
  return m.pisoExportado > 0 && m.pisoExportado == obra.pisoAtivo && !m.estourou &&
         std::strncmp(m.codigoObra, obra.codigoObra, sizeof m.codigoObra) == 0;
}

void marcaModeloExportado(ModeloCalculo& m, const ObraAtiva& obra) {
  std::memcpy(m.codigoObra, obra.codigoObra, sizeof m.codigoObra);
  // The forced terminator keeps the later strncmp inside the array even when the project code
  // fills all 12 bytes.
  m.codigoObra[sizeof m.codigoObra - 1] = '\0';
  m.pisoExportado = obra.pisoAtivo;
}

void gravaPI(ModeloCalculo& m, int k, const DadosPI& d) {
  unsigned char* r = m.registroPI[k];
  std::memset(r, 0, kTamanhoPI);
  int32Em(r, 0, d.pontoPilar ? 1 : 0);
  // A pillar point stores the number the next bar will get and its own index: with 3 bars written,
  // point 7 stores 4 and 7.
  int32Em(r, 32, d.pontoPilar ? m.nBarras + 1 : 0);
  int32Em(r, 36, d.pontoPilar ? k : 0);
  int32Em(r, 40, d.pilar);
  floatEm(r, 44, d.cargaPonto);
  for (int pos : {104, 108, 112, 116, 120}) floatEm(r, pos, 1.0f);
  int32Em(r, 144, d.forma);
  int32Em(r, 148, d.forma);
  floatEm(r, 156, d.bw);
  floatEm(r, 160, d.h);
}

bool carregaRegistro(ModeloCalculo& m, const std::int32_t* x, const std::int32_t* y, int n) {
  // This check runs before anything is copied, so a registry that is too large changes nothing but
  // estourou.
  if (n > kMaxPontosModelo) {
    m.estourou = true;
    return false;
  }
  m.nRegistroLido = n;
  m.nRegistro = n;
  for (int k = 1; k <= n; ++k) {
    m.registroX[k] = x[k];
    m.registroY[k] = y[k];
  }
  // Only indices past the model's current points become new registry-only points; points
  // 1..nPontos keep their own data.
  for (int k = m.nPontos + 1; k <= n; ++k) {
    m.pontos[k] = PontoModelo{-x[k], y[k], 0, 2, 0, 1, 0.0f, 0.0f};
    unsigned char* r = m.registroPI[k];
    std::memset(r, 0, kTamanhoPI);
    int32Em(r, 40, k);
    int32Em(r, 144, 1);
    for (int pos : {104, 108, 112, 116, 120}) floatEm(r, pos, 1.0f);
  }
  if (n > m.nPontos) m.nPontos = n;
  // Points the model holds beyond the registry's go into it.
  for (int k = n + 1; k <= m.nPontos; ++k) registraPonto(m, k);
  return true;
}

void registraPonto(ModeloCalculo& m, int k) {
  m.registroX[k] = m.pontos[k].xMm;
  m.registroY[k] = m.pontos[k].yMm;
  // nRegistro only grows, up to the highest record index written.
  if (k > m.nRegistro) m.nRegistro = k;
}

int EncontraOuCriaPonto(ModeloCalculo& m, const Piso& piso, double x, double y, int tipo, int pilar,
                        float cota, float valor, float carga) {
  const std::int32_t xMm = milimetros(x), yMm = milimetros(y);
  int k = 0;
  for (int i = 1; i <= m.nPontos; ++i) {
    const PontoModelo& p = m.pontos[i];
    // x is compared by magnitude so that registry-only points, stored with a negative x, also
    // match; the lowest matching index wins.
    if (std::abs(std::abs(p.xMm) - xMm) <= kToleranciaMm && std::abs(p.yMm - yMm) <= kToleranciaMm) {
      k = i;
      break;
    }
  }
  // Only a tipo 1 call whose number lies inside the pillar table keeps its pillar; every other
  // call treats the pillar as 0.
  if (tipo != 1 || pilar < 0 || pilar > piso.pilares.capacidade) pilar = 0;
  // A present pillar whose pilarContinuo is 0 starts at this node: it gets tipoNo 0 below and a
  // pillar PI record.
  const bool comecaAqui = pilar > 0 && piso.pilares[pilar].presente() && piso.pilares[pilar].pilarContinuo == 0;
  const int forma = pilar > 0 && piso.pilares[pilar].forma > 0 ? piso.pilares[pilar].forma : 1;
  if (k > 0) {
    PontoModelo& p = m.pontos[k];
    if (p.xMm < 0) {
      // Known only from the registry until now: this floor's call gives
      // its values, as it would to a new point.
      p.xMm = -p.xMm;
      p.valorNo = valor;
      p.formaNo = forma;
    }
    // A slab corner or a beam junction met at a pillar's node leaves the
    // pillar there: the node keeps its pillar, its kind and its PI record.
    if (tipo != 1 && p.pilar > 0) {
      p.cota = cota;
      return k;
    }
    p.cota = cota;
    p.pilar = pilar;
    p.tipoNo = tipo;
  } else {
    // A full table sets estourou and returns 0, which cantosLaje, for one, reads as failure.
    if (m.nPontos >= kMaxPontosModelo) {
      m.estourou = true;
      return 0;
    }
    k = ++m.nPontos;
    m.pontos[k] = PontoModelo{xMm, yMm, pilar, tipo, 0, forma, cota, valor};
    registraPonto(m, k);
  }
  if (comecaAqui) m.pontos[k].tipoNo = 0;
  // The PI record is rebuilt from scratch on every call that reaches here, so bw and h return to 0
  // and the bar number follows the bars written so far.
  DadosPI d;
  d.pontoPilar = tipo == 1 || comecaAqui;
  d.pilar = pilar;
  d.cargaPonto = carga;
  d.forma = forma;
  gravaPI(m, k, d);
  return k;
}
