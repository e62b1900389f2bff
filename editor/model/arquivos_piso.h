#pragma once
// The floor's file set: one text file per table, their names and folders,
// and the bytes of each file (writing) or the tables from them (reading).
#include <string>
#include <string_view>

#include "editor/model/piso.h"

// The files, in the order the save writes them.
enum class ArquivoPiso {
  piso,
  layer,
  vinculos,
  vigas,
  barrasViga,
  linhasAux,
  portasJanelas,
  expandeJuncao,
  pilares,
  pontos,
  linhas,
  circulos,
  arcos,
  polilinhas,
  ladosPoli,
  textos,
  lajes,
};

inline constexpr int kNumArquivosPiso = 17;

inline constexpr ArquivoPiso kOrdemGravacao[kNumArquivosPiso] = {
    ArquivoPiso::piso,          ArquivoPiso::layer,     ArquivoPiso::vinculos,
    ArquivoPiso::vigas,         ArquivoPiso::barrasViga, ArquivoPiso::linhasAux,
    ArquivoPiso::portasJanelas, ArquivoPiso::expandeJuncao, ArquivoPiso::pilares,
    ArquivoPiso::pontos,        ArquivoPiso::linhas,    ArquivoPiso::circulos,
    ArquivoPiso::arcos,         ArquivoPiso::polilinhas, ArquivoPiso::ladosPoli,
    ArquivoPiso::textos,        ArquivoPiso::lajes};

inline constexpr ArquivoPiso kOrdemLeitura[kNumArquivosPiso] = {
    ArquivoPiso::piso,      ArquivoPiso::layer,    ArquivoPiso::vigas,
    ArquivoPiso::barrasViga, ArquivoPiso::expandeJuncao, ArquivoPiso::portasJanelas,
    ArquivoPiso::vinculos,  ArquivoPiso::linhasAux, ArquivoPiso::pilares,
    ArquivoPiso::pontos,    ArquivoPiso::linhas,   ArquivoPiso::circulos,
    ArquivoPiso::arcos,     ArquivoPiso::polilinhas, ArquivoPiso::ladosPoli,
    ArquivoPiso::textos,    ArquivoPiso::lajes};

struct InfoArquivoPiso {
  const char* prefixo;       // "Vigas" in "Vigas<n>.plev10"; empty for the links file
  bool arquitetura;          // written to dxfs\ and projeto\, read from either
  const char* mensagemFalta;  // nullptr: the file is optional when opening
};

const InfoArquivoPiso& infoArquivo(ArquivoPiso arquivo);

// "Vigas3.plev10", "OBRA13.vincvg".
std::string nomeArquivoPiso(ArquivoPiso arquivo, std::string_view codigoObra, int numeroPiso);

// The real path of the file on this machine: the links file lies in the
// project folder, the architecture files in dxfs\ when dxfs is true, every
// other file in projeto\. The code must have been checked.
std::string caminhoArquivoPiso(ArquivoPiso arquivo, std::string_view codigoObra, int numeroPiso,
                               bool dxfs);

// The real path of the project folder, and of the journal a save of floor
// n writes beside piso<n>.plev10 in projeto\ (see salvaArquivosPiso).
std::string pastaObra(std::string_view codigoObra);
std::string caminhoDiarioPiso(std::string_view codigoObra, int numeroPiso);

// What the count lines of beams, bars, openings, links and slabs say.
struct ContagensSalvar {
  int vigas = 0, barras = 0, portasJanelas = 0, vinculos = 0, lajes = 0;
};
ContagensSalvar contagensSalvar(const ObraAtiva& obra);
ContagensSalvar contagensDasTabelas(const Piso& piso);

// The bytes of one file of the floor.
std::string escreveArquivo(ArquivoPiso arquivo, const Piso& piso, const ContagensSalvar& contagens);

struct ErroArquivoPiso {
  int linha = 0;
  std::string motivo;  // Portuguese, e.g. "esperado um número inteiro, fim do arquivo"
};

// Reads one file's bytes into the tables. On a value that is missing, not a
// number, or beyond what its table or array can hold, returns false with
// the line and the reason; the table being read then holds the records that
// were read whole, and nothing is ever stored past a table. The header is
// stored only when all of it was read.
bool leArquivo(ArquivoPiso arquivo, std::string_view bytes, Piso& piso, ErroArquivoPiso& erro);

// Empties the tables a counted file fills (no-op for files whose counts come
// from the header).
void esvaziaTabelas(ArquivoPiso arquivo, Piso& piso);
