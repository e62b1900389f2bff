#pragma once
// The calculation model of one floor as the export builds it: numbered model
// points with their PI records, the project's point registry, the bar records
// (the text of the scratch bar file), the pillar bars and the beam table's
// record buffer. The editor keeps one for its whole run; the slab reactions
// read it again after the export.
#include <cstdint>
#include <string>

#include "editor/model/piso.h"
#include "platform/text_file.h"

inline constexpr int kMaxPontosModelo = 1499;
// Bar records of one export: the pillar bars (at most 100) and one per beam
// bar of the floor.
inline constexpr int kMaxBarrasModelo = 100 + 1199;
inline constexpr int kMaxPilaresModelo = 100;  // pillar i has the points i and 201 - i
inline constexpr int kTamanhoPI = 436;
inline constexpr int kTamanhoBlocoVG = 10000;

struct PontoModelo {
  std::int32_t xMm, yMm;  // xMm < 0: known only from the registry so far
  std::int32_t pilar;
  std::int32_t tipoNo;  // 1 continuing pillar, 0 pillar starting here, 2 other node
  std::int32_t zero;
  std::int32_t formaNo;
  float cota;
  float valorNo;
};

struct ParPontos {
  int p1, p2;
};

// A bar record as the drawing of the model shows it: its two points and its
// two reaction lines (27 and 28, coded values, kgf/m).
struct BarraModelo {
  int ponto1, ponto2;
  double reacao1, reacao2;
};

struct ModeloCalculo {
  int nPontos = 0;
  PontoModelo pontos[kMaxPontosModelo + 1] = {};
  unsigned char registroPI[kMaxPontosModelo + 1][kTamanhoPI] = {};
  // The registry Pt.999 as it will be written: records 1..nRegistro.
  int nRegistro = 0;
  int nRegistroLido = 0;  // how many it held when read
  std::int32_t registroX[kMaxPontosModelo + 1] = {}, registroY[kMaxPontosModelo + 1] = {};

  // Bar records of this export, the text of the scratch bar file, and the
  // same records 1..nBarras kept for the drawing of the model.
  int nBarras = 0;
  platform::TextWriter barras;
  BarraModelo barrasModelo[kMaxBarrasModelo + 1] = {};

  int nBarrasPilar = 0;
  ParPontos barrasPilar[kMaxPilaresModelo + 1] = {};

  // The beam table's record buffer: it carries its bytes from record to
  // record and from export to export.
  unsigned char blocoVG[kTamanhoBlocoVG] = {};

  // Set when a table would overflow; nothing more is added.
  bool estourou = false;

  // The project and floor whose files this model wrote; empty and 0 while
  // no export of this run has written them (or its tables were left half
  // rebuilt).
  char codigoObra[12] = {};
  int pisoExportado = 0;
};

// The model in memory is the one written for the active floor of the
// active project.
bool modeloDoPiso(const ModeloCalculo& m, const ObraAtiva& obra);
// Marks the model as the one written for the active floor.
void marcaModeloExportado(ModeloCalculo& m, const ObraAtiva& obra);

// Starts an export: no point, no bar, no registry, no overflow, no floor.
void iniciaModelo(ModeloCalculo& m);

// Appends the registry's points as points known only from it (negative x),
// each with its PI record. False when the model table cannot hold them.
bool carregaRegistro(ModeloCalculo& m, const std::int32_t* x, const std::int32_t* y, int n);

// Writes point k's PI record from scratch.
struct DadosPI {
  bool pontoPilar = false;  // tipo 1, or a pillar starting on this floor
  int pilar = 0;
  float cargaPonto = 0;
  int forma = 1;
  float bw = 0, h = 0;  // foundation only
};
void gravaPI(ModeloCalculo& m, int k, const DadosPI& d);

// Point k of the model is also record k of the registry.
void registraPonto(ModeloCalculo& m, int k);

// Finds the model point within 10 mm of (x, y) m, or appends one (and its
// registry record). A point known only from the registry becomes a point of
// this floor and takes the call's values. The point's PI record is written
// either way, except that a node holding a pillar is never turned into a
// plain node by a call of another kind (it keeps its pillar and record). tipo 1 is a pillar node (pilar its number), 2 any other. 0
// when the model table is full (estourou is set).
int EncontraOuCriaPonto(ModeloCalculo& m, const Piso& piso, double x, double y, int tipo, int pilar,
                        float cota, float valor, float carga);

// Metres to whole millimetres, cut toward zero.
std::int32_t milimetros(double metros);
