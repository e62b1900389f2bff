#pragma once
// Names and bytes of the calculation files of a floor, all in the project
// folder: <code>Pt.<n>, <code>PI.<n>, <code>Pt.999, <code>Br.999,
// <code>Br.<n>, <code>VG.<n>, <code>LA.<n>, <code>RLLA.<n>, mpiso<n>.v10.
#include <string>
#include <string_view>

#include "editor/export/modelo_calculo.h"

// "c:\vortana.v10\obras\<code>\<code><tipo>.<n>" as the programs write it.
std::string nomeCalculo(std::string_view codigo, std::string_view tipo, int n);
// The real path of that file; empty when the code cannot name a file.
std::string caminhoCalculo(std::string_view codigo, std::string_view tipo, int n);
std::string caminhoMpiso(std::string_view codigo, int piso);

// The text of the Pt file: the point count, then eight lines a point.
std::string bytesPt(const ModeloCalculo& m);
// The PI file: a leading record of zeros, then one record per point.
std::string bytesPI(const ModeloCalculo& m);
// The registry: record 0 as it was (zeros when new), then the points.
std::string bytesRegistro(const ModeloCalculo& m, std::string_view registroAntigo);
// The bar file: the bar count, then the records of the scratch file.
std::string bytesBr(const ModeloCalculo& m);

// Reads the registry's points (record n at byte 8n); the count is the
// file's size / 8 - 1. False when it holds more than the model table.
bool leRegistro(ModeloCalculo& m, std::string_view bytes);

// The first and second model points of every record of a bar file, read
// back from its text (pontos[2k - 1], pontos[2k] for record k). False on a
// file that does not hold what its count says.
struct PontosBarras {
  int n = 0;
  int p1[kMaxBarrasModelo + 1] = {}, p2[kMaxBarrasModelo + 1] = {};
};
bool lePontosBarras(std::string_view bytes, PontosBarras& pb);
