#pragma once
// The beam links tool (Image88) and its panel Panel24: the table of every
// junction of every beam with other beams, walked record by record with
// the record's beams highlighted, each junction released or linked again.
// Each button returns what the window must change; messages go through
// the port.
#include <optional>
#include <string>
#include <string_view>

#include "editor/architecture/linhas_aux.h"
#include "editor/beams/vigas.h"
#include "editor/model/piso.h"
#include "editor/startup/comandos.h"

class Porta;
struct EstadoDesenho;
struct Navegacao;

inline constexpr std::string_view kTextoFundacaoSemVinculos =
    " No Piso Fundação não tem Vinculos a Restringir ou Liberar";
inline constexpr std::string_view kPromptVinculos = " Libere ou Vincule as uniões entre as Vigas.";

constexpr int kVinculoLigado = 0;
constexpr int kVinculoLiberado = 1;

// The one message of a build that found more junctions than the table holds.
std::string textoVinculosDeFora(int deFora);

// Kept by the editor for the whole run.
struct EstadoVinculos {
  int vinculoAtual = 0;  // the record shown, 1..nVinculos; 0 none
};

// What Panel24 shows of the record.
struct ExibicaoVinculo {
  bool haRegistro = false;  // false: no record to show, the state controls hidden
  std::string viga;         // Edit53, "V" + beam
  bool liberado = false;    // Edit53 blue, Button119 and Iapoio; else red, Button118 and Iengaste
  std::string ligadas[kMaxVigasNo];  // Edit54..Edit58, "V" + beam; empty: hidden
  std::string atual, total;          // Edit59, Edit60
};

// What the window does after a call: first it hides the panels in ocultos,
// then applies each field that is set.
struct RespostaVinculos {
  PaineisOcultos ocultos;
  std::optional<std::string> prompt;     // Edit1
  std::optional<bool> painel;            // Panel24
  std::optional<ExibicaoVinculo> exibe;  // the record's fields
  bool redesenhar = false;
  bool mostraNaoSalvo = false;
};

// What the links tool works on. Every member lives as long as the editor.
struct ContextoVinculos {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoVinculos& vinculos;
  EstadoDesenho& desenho;
  Porta& porta;
};

// Image88: refused without a base point and on the foundation floor; else
// the other commands cleared, the floor marked changed, the table built
// when empty and its first record shown.
RespostaVinculos abreVinculos(ContextoVinculos& ctx);
// Button107 "+" (delta 1) and Button117 "-" (delta -1): the next or the
// previous record of a beam that still exists, shown; at either end of the
// table the record stays.
RespostaVinculos passaVinculo(ContextoVinculos& ctx, int delta);
// Button118 "Liberar o Vínculo" (kVinculoLiberado) and Button119 "Vincular
// esta União" (kVinculoLigado): the record shown takes the state, the
// beam calculation file is to be marked at the next save.
RespostaVinculos mudaEstadoVinculo(ContextoVinculos& ctx, int estado);
// Button104 "Recria Tabela dos Vínculos": the table built anew from the
// beams, every record linked, the first shown.
RespostaVinculos recriaVinculos(ContextoVinculos& ctx);
// Button105 "Fim": the panel hidden, the highlights cleared.
RespostaVinculos fimVinculos(ContextoVinculos& ctx);

// The table built from the beams, in beam order: one record for the start
// of every bar and the end of every beam's last bar whose beam list is not
// empty, all linked. Returns how many junctions found no room.
int montaTabelaVinculos(Piso& piso);
// Whether a record names a beam that exists: records of a removed beam
// stay in the table until it is rebuilt, but are never shown.
bool vinculoVivo(const Piso& piso, int registro);
// The links tool's highlights (the record's beam and the others) cleared;
// true when there was one to clear.
bool limpaDestaquesVinculos(EstadoDesenho& desenho);

// Image90..Image93: the panel at x 33, at y 1, against the drawing's right
// edge, against its bottom edge.
Lugar posicionaPainelVinculos(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                              int larguraTela, int alturaTela);
