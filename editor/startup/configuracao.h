#pragma once
// The shared tables and project files the editor reads at start-up, as plain
// structs. Each file has a function that interprets its bytes (no disk, no
// messages), and one that reads it from the installation and tells the user
// through the port when it is missing or faulty. A value that cannot be read
// keeps its default, so a damaged file never stops the editor.
#include <functional>
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"
#include "editor/view/cores.h"

// What went wrong interpreting a file: the first fault, with its line.
struct ErroLeitura {
  int linha = 0;
  std::string texto;  // Portuguese, UTF-8; empty when nothing went wrong
  bool ok() const { return texto.empty(); }
};

// Paths as the programs write them (mapped by platform::mapPath).
inline constexpr std::string_view kArquivoCores = "c://vortana.v10//tabelas//cor.par";
inline constexpr std::string_view kArquivoTela = "c://vortana.v10//tabelas//resotela.par";
inline constexpr std::string_view kArquivoObraAtiva = "c:\\vortana.v10\\tabelas\\ObraAtiva.par";
inline constexpr std::string_view kObraPadrao = "CUR01";

// Messages about a file: missing, faulty (naming the line), or not written.
// The texts name the real path and end by saying what the editor does.
// "Arquivo <caminho>, linha <n>: <fault>".
std::string descreveDefeito(const std::string& caminho, const ErroLeitura& erro);
void avisaArquivoAusente(Porta& porta, const std::string& caminho, bool usaPadroes);
void avisaArquivoDefeituoso(Porta& porta, const std::string& caminho, const ErroLeitura& erro,
                            bool usaPadroes);
void avisaFalhaGravacao(Porta& porta, const std::string& caminho);

// ---- cor.par: background, role colours, a kept real, label mode ----

// White background, architecture grey, pillars red, beams navy, walls brown,
// labels by number.
CoresPapeis coresPadrao();
// Colour indexes must lie in 0..15, fundoBranco in 0..1, the label mode in
// 1..3; a value outside keeps its default.
ErroLeitura interpretaCores(std::string_view bytes, CoresPapeis& cores);
std::string bytesCores(const CoresPapeis& cores);
CoresPapeis leCores(Porta& porta);
bool gravaCores(Porta& porta, const CoresPapeis& cores);

// ---- resotela.par: main window size, screen ratio, view steps ----

struct ConfiguracaoTela {
  int altura = 900;        // main window height, pixels
  int largura = 1440;      // main window width, pixels
  double razaoTela = 1.6;  // width/height of the initial view
  double passo = 16;       // what the calibration sets
  double divisorZoom = 8;
};

// Sizes must be positive, razaoTela positive, passo and divisorZoom above 2
// (at 2 or less a zoom step shrinks the view to nothing or mirrors it).
ErroLeitura interpretaTela(std::string_view bytes, ConfiguracaoTela& tela);
std::string bytesTela(const ConfiguracaoTela& tela);
// recusada (when given) tells whether the file was missing or held a value
// refused above, so that the window can offer the calibration.
ConfiguracaoTela leTela(Porta& porta, bool* recusada = nullptr);
bool gravaTela(Porta& porta, const ConfiguracaoTela& tela);

// ---- ObraAtiva.par: the active project code ----

// The first line, at most 149 characters, line end removed. Only an empty
// file is a fault here; the code is checked by the caller.
ErroLeitura interpretaObraAtivaPar(std::string_view bytes, std::string& codigo);
// The code and two lines "1".
std::string bytesObraAtivaPar(std::string_view codigo);
bool gravaObraAtivaPar(Porta& porta, std::string_view codigo);

// ---- <code>.edi: the project file ----

struct ArquivoObra {
  char linha1[80] = {};
  char proprietario[80] = {};
  char linha3[80] = {};
  char linha4[10] = {};
  int nPisos = 1;
  PisoObra pisos[kMaxPisos + 1] = {};  // 1..24, all read whatever nPisos says
};

// nPisos outside 1..24 is a fault and is brought into that range, so the
// floor loops never pass the table. A name "(null)" becomes empty.
ErroLeitura interpretaArquivoObra(std::string_view bytes, ArquivoObra& arquivo);
// Copies proprietario, nPisos and the 24 floors into the active project.
void aplicaArquivoObra(const ArquivoObra& arquivo, ObraAtiva& obra);
// Path of the project file of a code; empty for a refused code.
std::string caminhoArquivoObra(std::string_view codigo);
// Reads the project file of obra.codigoObra into obra. False (obra
// unchanged) when the file does not exist. obra.defeitoArquivoObra says
// what kept the file from being read whole (missing, cut short, a refused
// floor count...), empty when it was.
bool leArquivoObra(Porta& porta, ObraAtiva& obra);

// Wall height in cm of a floor height in m: the integer part of
// peDireito x 100, taken on the value the engineer typed (with up to three
// decimals): the float is first rounded to whole millimetres, so 2.60 gives
// 260 and 2.999 gives 299.
int alturaParedeCm(float peDireito);

// "Obra : %s  Piso = %s (%d)x   Pé Direito = %.2f m" for the active floor, UTF-8.
std::string legendaJanela(const ObraAtiva& obra);

// The project code of a chosen file: its name after the last backslash or
// slash, cut at the last dot. Not checked.
std::string codigoDoArquivo(std::string_view caminho);

// ---- PadUsoReboReves.par: default records of the project lists ----

struct PadroesListas {
  int revestimento = 1;     // vort_reveste.dbN
  int aplicacaoViga = 1;    // vort_aplica.dbN, beams
  int aplicacaoLaje = 1;    // vort_aplica.dbN, slabs
  int usoLaje = 1;          // vort_usolaje.dbN
  int paredeViga = 1;       // Vort_Parede.dbN, beams
  int paredeLajeMista = 1;  // Vort_Parede.dbN, mixed slabs
};

ErroLeitura interpretaPadroesListas(std::string_view bytes, PadroesListas& padroes);

// ---- PortaJanela.par: default window and door heights (m) ----

struct AlturasAberturas {
  double janela = 1.20;
  double porta = 2.10;
};

ErroLeitura interpretaAlturasAberturas(std::string_view bytes, AlturasAberturas& alturas);

// ---- <code>.PPI and <code>.PVI: default pillar and beam sections (cm) ----

struct PadroesPilar {
  double largura = 12;  // value 21; 0 stands for 12
  double altura = 30;   // value 23; 0 stands for 30
};

struct PadroesViga {
  double altura = 25;   // value 20
  double largura = 12;  // value 28
};

inline constexpr int kValoresPPI = 24;
inline constexpr int kValoresPVI = 31;

ErroLeitura interpretaPPI(std::string_view bytes, PadroesPilar& pilar);
ErroLeitura interpretaPVI(std::string_view bytes, PadroesViga& viga);

// Read from the folder of the project of that code. A missing or faulty file
// is reported and the values not read keep their defaults.
PadroesListas lePadroesListas(Porta& porta, std::string_view codigo);
AlturasAberturas leAlturasAberturas(Porta& porta, std::string_view codigo);
PadroesPilar lePPI(Porta& porta, std::string_view codigo);
PadroesViga lePVI(Porta& porta, std::string_view codigo);

// Reads a file and interprets it, reporting a missing or faulty file. False
// when the file could not be read at all.
bool leArquivoConfiguracao(Porta& porta, const std::string& caminho,
                           const std::function<ErroLeitura(std::string_view)>& interpreta,
                           bool usaPadroes);

// ---- Field texts ----

// "%.2f" with a decimal comma: 1.2 -> "1,20".
std::string textoDecimal(double v, int decimais = 2);
// A size in cm as its field shows it: "12", or "12,50" when not whole.
std::string textoMedida(double v);
