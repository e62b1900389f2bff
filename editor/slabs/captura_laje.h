#pragma once
// Slab capture from labels: the texts of the slab layer (automatic capture)
// or a point clicked (inclusion). Around each label the nearest beams give
// the seed spans, whose nodes start two chains that are closed over the
// segment table (montaSegmentos); the contour becomes a new slab with the
// panel's values and the usage of its label.
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"

inline constexpr std::string_view kTituloCriticaEntradaLajes = " Crítica da entrada de Lajes ";
inline constexpr std::string_view kTextoJaExistemLajes = " Já existe Lajes criadas, Apague-as";
inline constexpr std::string_view kTituloCapturaLajes = " Crítica da captura de Lajes ";
// "%s" is the label's text.
inline constexpr std::string_view kTextoNaoCapturada = "Laje (%s) , não foi capturada no modo Automático.";
inline constexpr std::string_view kTextoNosDemais = "Laje (%s) , não foi capturada: contorno com mais de 18 nós.";
inline constexpr std::string_view kTextoCantosDemais =
    "Laje (%s) , não foi capturada: contorno com mais de 13 cantos.";
inline constexpr std::string_view kTextoTabelaLajesCheia =
    "Laje (%s) , não foi capturada: tabela de lajes cheia (201 lajes).";
inline constexpr std::string_view kTextoRotuloForaDaArea =
    "Laje (%s) , não foi capturada: rótulo em x menor ou igual a zero.";
inline constexpr std::string_view kTituloInclusaoLajes = " Crítica da Inclusão de Lajes ";
inline constexpr std::string_view kTextoSelecioneNovamente = " Selecione novamente a Laje";
inline constexpr std::string_view kTituloLajeRepetida = " Crítica da inclusão de lajes ";
inline constexpr std::string_view kTextoLajeRepetida = " Já hexiste uma laje neste local.";
// The temporary label of an included slab.
inline constexpr std::string_view kRotuloInclusao = "Valor da Tabela";

// Why a label made no slab (short, for the slab report).
inline constexpr std::string_view kMotivoSemVigas = "nenhuma viga em volta do rótulo";
inline constexpr std::string_view kMotivoSemTrecho = "uma ponta do contorno não toca trecho de viga";
inline constexpr std::string_view kMotivoNaoFechou = "o contorno não fecha pelas vigas";
inline constexpr std::string_view kMotivoNosDemais = "contorno com mais de 18 nós";
inline constexpr std::string_view kMotivoCantosDemais = "contorno com mais de 13 cantos";
inline constexpr std::string_view kMotivoTabelaCheia = "tabela de lajes cheia";
inline constexpr std::string_view kMotivoForaDaArea = "rótulo em x menor ou igual a zero";
inline constexpr std::string_view kMotivoNoSemPosicao = "um nó do contorno não está nas vigas";
inline constexpr std::string_view kMotivoRepetida = "já existe uma laje neste local";

struct FalhaRotulo {
  std::string rotulo;  // the label (UTF-8)
  std::string motivo;  // one of the kMotivo texts
};

struct ResultadoCaptura {
  bool recusada = false;  // slabs already there: nothing was tried
  int criadas = 0;
  std::vector<FalhaRotulo> falhas;  // in label order
};

// The report lines that follow the segment report: "Laje (texto) : motivo".
std::vector<std::string> linhasRecusados(const ResultadoCaptura& r);

// One slab for each text of the slab layer, in table order, each copying
// the panel values of `modelo` before its usage is set from its label. A
// label that makes no slab is listed with the reason and the next is tried.
// Refused when slabs exist. Ends with a redraw.
ResultadoCaptura capturaAutomatica(Piso& piso, const Laje& modelo, Porta& porta);

// One slab from the point (x, y), labelled "Valor da Tabela" while it is
// captured; refused when its contour holds every node of a slab already
// there. The new slab's slot, or 0.
int incluiLajeNoPonto(Piso& piso, double x, double y, const Laje& modelo, Porta& porta);
