#pragma once
// Doors and windows: the door and window panel opened by its toolbar
// picture (Image78), the capture of openings from the architecture's door
// and window layers, the picking of an opening jamb by jamb, the removal by
// a click, the saving of the two default heights (PortaJanela.par) and the
// panel's docking. An opening is a rectangle across one beam bar between
// two jambs, each an architecture line crossing both faces of the bar.
// Each button and each click returns what the window must change; messages
// go through the port.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/architecture/linhas_aux.h"
#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct EstadoDesenho;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTituloCriticaJanelas = " Crítica da entrada de Janelas ";

inline constexpr std::string_view kTextoFundacaoSemPortas = " No Piso Fundação não tem Portas ou Janelas";
inline constexpr std::string_view kTextoJaHaJanelas = "Já há Janelas no Projeto, apague-os.";
inline constexpr std::string_view kTextoAlturaJanelasNaoNumero = " Altura das Janelas não é um número.";
inline constexpr std::string_view kTextoAlturaPortasNaoNumero = " Altura das Portas não é um número.";
inline constexpr std::string_view kTextoTabelaPortasCheia =
    " Tabela de portas e janelas cheia (199 aberturas): as demais não foram incluídas.";
inline constexpr std::string_view kTextoSemLugarOmbreiras =
    " Tabela de linhas cheia: não há lugar para selecionar a porta/janela.";
inline constexpr std::string_view kTextoCodigoObraInvalido =
    " Código da obra inválido: PortaJanela.par não foi gravado.";

inline constexpr std::string_view kPromptIncluiPortaJanela = "Selecione o inicio e o fim da porta/janela.";
inline constexpr std::string_view kPromptFimJanela = "Informe o Fim da Janela";
inline constexpr std::string_view kPromptRetiraPortaJanela = "Selecione a Janela a Retirar.";

// The panel's place when it opens, pixels of the drawing area.
inline constexpr Lugar kLugarPainelPortas{69, 400};

// What the panel's controls hold; the window reads them before each call.
struct CamposPortas {
  std::string alturaJanelas;  // Edit37, "Altura das Janelas" (m, decimal comma)
  std::string alturaPortas;   // Edit38, "Altura das Portas"
  bool porta = false;         // radio button "Porta" chosen (else "Janela")
};

// What the window does after a call: first it hides the panels in ocultos
// (the clearing of the commands), then applies each field that is set.
struct RespostaPortas {
  PaineisOcultos ocultos;
  std::optional<std::string> prompt;  // Edit1
  std::optional<bool> painel;         // the door and window panel
  std::optional<Lugar> lugar;         // where the panel goes
  bool redesenhar = false;            // full redraw
  bool atualizar = false;             // something was drawn straight onto the surface
  bool mostraNaoSalvo = false;        // the unsaved picture
};

// What the door and window commands work on. Every member lives as long as
// the editor.
struct ContextoPortas {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoDesenho& desenho;  // the selected opening
  Canvas& tela;            // the picked line and the new opening are drawn straight onto it
  const Vista& vista;
  const CoresPapeis& cores;
  Porta& porta;
};

// ---- Geometry of openings ----

// The two points where a line crosses the two faces of a bar.
struct Ombreira {
  XY face1, face2;
};

// Whether line l is a jamb of bar b: it crosses, within both segments, the
// first face (face1Ini..face1Fim) and the second (face2Ini..face2Fim).
std::optional<Ombreira> ombreiraDaBarra(const BarraViga& b, const Linha& l);

// A line offered to the pairing, and whether it stands for a door (the
// completing jamb of a pair takes the door height, else the window height).
struct LinhaCandidata {
  const Linha* linha;
  bool porta;
};

// Pairs the jambs found on the bars of every beam, beam by beam: for each
// bar in order and each candidate line in order, a jamb becomes the first
// of a pending pair or completes it; a pending jamb is dropped where its
// beam ends. Each completed pair is added to the opening table (marca 999).
// Returns how many were added; sets tabelaCheia and stops when a pair finds
// no room (nothing half-made).
int pareiaOmbreiras(Piso& piso, const LinhaCandidata* linhas, int nLinhas, double alturaJanela,
                    double alturaPorta, bool& tabelaCheia);

// The opening whose first-face side (P1-P3) a removal click at (x, y) takes:
// the side's infinite line must cross the short probe from the click (down
// for a horizontal side, right for a vertical one, down-right otherwise,
// 0.6 m, tolerance 1.2); among those accepted the one whose side segment
// lies nearest the click, the later one on a tie. 0 when none.
int portaJanelaNoClique(const Piso& piso, double x, double y);

// ---- The panel ----

// Image78: nothing without a drawing; refused on the foundation floor,
// before the architecture is scaled and placed, without pillars or beams;
// else the commands cleared and the panel shown at (69, 400).
RespostaPortas abrePainelPortas(ContextoPortas& ctx);
// "Captura Porta/Janelas": refused when the table has openings; else the
// openings found on the door and window layers' lines, then a redraw. A
// height that is not a number: a message naming the field, nothing done.
RespostaPortas capturaPortasJanelas(ContextoPortas& ctx, const CamposPortas& campos);
// "Incluir": picking on (modoIncluiPortaJanela), no jamb pending.
RespostaPortas incluirPortasJanelas(ContextoPortas& ctx);
// "Retirar": removal by a click on (modoRetiraPortaJanela).
RespostaPortas retirarPortasJanelas(ContextoPortas& ctx);
// "Salva": PortaJanela.par of the active project written anew with the
// window and the door height, "%f\n" each. False (and a message) when a
// field is not a number or the file could not be written.
bool salvaAlturasPortas(ContextoPortas& ctx, const CamposPortas& campos);
// "Fim": the panel hidden; the command flags stay.
RespostaPortas fimPortas();
// The four dock arrows: the panel against the top (y 1), left (x 1), bottom
// or right edge of the drawing surface, the other coordinate kept.
Lugar encostaPainelPortas(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                          int larguraTela, int alturaTela);

// The two heights in metres read from their fields with the decimal comma;
// a field that is not a number gets its message and false.
bool leAlturasPortas(Porta& porta, const CamposPortas& campos, double& alturaJanela, double& alturaPorta);

// ---- Clicks on the drawing ----

// modoIncluiPortaJanela: the nearest architecture line is drawn; the first
// pick becomes the pending first jamb (the line table's first scratch
// entry, after the last line); each later pick is the second jamb (second
// scratch entry) and the pair makes an opening on every bar it spans.
// True when a line was picked.
bool cliqueIncluiPortaJanela(ContextoPortas& ctx, const CamposPortas& campos, const Clique& clique,
                             RespostaPortas& r);
// modoRetiraPortaJanela: the opening at the click (portaJanelaNoClique) is
// emptied in its slot (marca kept, count kept) and the floor redrawn.
bool cliqueRetiraPortaJanela(ContextoPortas& ctx, const Clique& clique, RespostaPortas& r);

// The two click slots of the dispatch.
void registraTratadoresPortas(TratadoresComandos& t, ContextoPortas ctx,
                              std::function<CamposPortas()> leCampos,
                              std::function<void(const RespostaPortas&)> aplica);
