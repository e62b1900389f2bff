#pragma once
// First pass over a DXF: its sections read into plain records, nothing of the
// floor touched yet. The model space's entities (paper space left out) and
// every block definition are kept, each entity with the values its group
// codes gave, whatever their order; the second pass (emissao_dxf.h) draws
// them into the floor's tables.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/architecture/pares_dxf.h"

enum class TipoEntidadeDxf : std::uint8_t {
  linha,
  circulo,
  arco,
  polilinhaLeve,  // LWPOLYLINE
  polilinha,      // POLYLINE with VERTEX ... SEQEND
  texto,
  textoM,  // MTEXT
  insercao,
};

struct VerticeDxf {
  double x, y, bojo;
};

struct EntidadeDxf {
  TipoEntidadeDxf tipo = TipoEntidadeDxf::linha;
  bool invalida = false;    // a group read here held no number
  bool fechada = false;     // polylines: flag 70 bit 1
  bool temDirecao = false;  // MTEXT: its x direction (11, 21) was given
  std::string_view layer = "0";
  std::string_view layerVertice;  // POLYLINE: the last vertex's layer that names one
  std::string_view nome;          // INSERT: the block; TEXT: the text
  double x1 = 0, y1 = 0, z1 = 0;  // 10, 20, 30
  double x2 = 0, y2 = 0, z2 = 0;  // 11, 21, 31
  double raio = 0;                // 40: radius or text height
  double angulo1 = 0, angulo2 = 0;  // 50, 51
  double nx = 0, ny = 0, nz = 1;    // 210, 220, 230: extrusion
  double sx = 1, sy = 1;            // INSERT: 41, 42
  double elevacao = 0;              // LWPOLYLINE: 38
  double passoColuna = 0, passoFila = 0;  // INSERT: 44, 45
  int colunas = 1, filas = 1;             // INSERT: 70, 71
  int bandeiras = 0;                      // polylines: 70
  int bloco = -1;                         // INSERT: index in DesenhoDxf::blocos, -1 none
  std::uint32_t primeiroVertice = 0, nVertices = 0;  // in DesenhoDxf::vertices
  std::uint32_t inicioTexto = 0, tamanhoTexto = 0;    // MTEXT: in DesenhoDxf::textos
  int linhaArquivo = 0;
};

struct BlocoDxf {
  std::string_view nome;
  double xBase = 0, yBase = 0;
  std::uint32_t inicio = 0, fim = 0;  // its entities: entidades[inicio .. fim)
  int ignoradas = 0;                   // entities of kinds not read
};

struct DesenhoDxf {
  bool utf8 = false;  // release 2007 or later: strings in UTF-8
  std::vector<EntidadeDxf> entidades;
  std::vector<VerticeDxf> vertices;
  std::string textos;               // MTEXT values, joined
  std::vector<std::uint32_t> modelo;  // model-space entities, in file order
  std::vector<BlocoDxf> blocos;
  // How the bytes ended.
  EstadoPares fimPares = EstadoPares::lendo;
  bool achouEof = false;
  int linhasLidas = 0;
  int linhaProblema = 0;  // truncated or broken pair: the line
  bool reconhecido = false;  // a section, an entity or EOF was met: the bytes are a DXF
  // Model-space entities left out.
  int paperSpace = 0;
  int ignoradas = 0;  // kinds not read (HATCH, DIMENSION, SPLINE...)
  int invalidas = 0;  // a number group without a number (the entity is dropped)
  int linhaInvalida = 0;
};

using ProgressoDxf = std::function<void(double fracao)>;

// Reads the bytes of an ASCII DXF. Calls progresso now and then (every
// 64 KiB) with the fraction of the bytes read. INSERTs get the index of
// their block (names compare without regard to case, the first definition
// wins). An entity cut by the end of the bytes is left out. The records of
// desenho are replaced; its tables keep their storage for the next reading.
void leEstruturaDxf(std::string_view bytes, DesenhoDxf& desenho, const ProgressoDxf& progresso);
