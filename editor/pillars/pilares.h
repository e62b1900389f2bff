#pragma once
// The pillar commands: the pillar panel (Panel4) with its shape and
// fixing-point selectors, point entry with its confirmation (Panel7),
// removal with its confirmation (Panel6), undo of the last pillar, and
// alteration (Panel10). Each button and each click returns what the window
// must change; messages go through the port. The capture from the
// architecture is in captura_pilares.h, the key filters in filtros_pilar.h.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/architecture/linhas_aux.h"
#include "editor/model/piso.h"
#include "editor/pillars/geometria_pilar.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct EstadoDesenho;
struct EstadoLinhasAux;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTituloCriticaInclusaoPilares = " Crítica Inclusão de Pilares ";
inline constexpr std::string_view kTituloInclusaoPilares = " Inclusão de Pilares ";
inline constexpr std::string_view kTituloRetiradaPilares = " Crítica da Retirada de Pilares ";
inline constexpr std::string_view kTituloAlteraPilares = " Altera Pilares ";

inline constexpr std::string_view kTextoBwHInvalido = " Bw ou H do Pilar <= 0.";
inline constexpr std::string_view kTextoDiametroInvalido = " Diâmetro do Pilar <= 0.";
inline constexpr std::string_view kTextoBwHNaoNumero = " Bw ou H do Pilar não é um número inteiro.";
inline constexpr std::string_view kTextoDiametroNaoNumero =
    " Diâmetro do Pilar não é um número inteiro.";
inline constexpr std::string_view kTextoOrtogonal = " Pilar já é ortogonal ângulo = 0.";
inline constexpr std::string_view kTextoTabelaPilaresCheia =
    " Tabela de pilares cheia (201 pilares): o pilar não foi incluído.";
inline constexpr std::string_view kTextoPilarEmViga = " Pilar já foi usado em uma viga, Retire A Viga";
inline constexpr std::string_view kTextoPilarComCarga =
    " Pilar possui Carga Adiciona, Primeiro Retire a Carga";
inline constexpr std::string_view kTextoSemPilares = " Não há pilares neste Piso.";
inline constexpr std::string_view kTextoPassoInvalido = " Valor a movimentar deve ser maior que 0.";
inline constexpr std::string_view kTextoPassoNaoNumero = " Delta Mov. não é um número.";
inline constexpr std::string_view kTextoPilarNovoRepeticao =
    " Piso com repetição não pode conter Pilar Novo";
inline constexpr std::string_view kTextoCargaInvalida = " Carga Adicional Inválida";
inline constexpr std::string_view kTextoCargaNaoNumero = " Carga no Ponto não é um número.";
inline constexpr std::string_view kTextoApelidoNaoNumero = " Apelido do Pilar não é um número inteiro.";

inline constexpr std::string_view kPromptIncluiPilar = "Selecione o ponto para incluir o pilar";
inline constexpr std::string_view kPromptDirecaoPilar =
    "Selecione o segundo ponto, que dá a direção do pilar";
inline constexpr std::string_view kPromptRetiraPilar = "Selecione o pilar a ser retirado";
inline constexpr std::string_view kPromptAlteraPilar = "Selecione o pilar a ser alterado.";
inline constexpr std::string_view kTextoConfirmaRetirada = "Confirma retirada Pilar ";

constexpr double kCargaMaxima = 500;  // kgf: a greater point load is reported

// Kept by the editor for the whole run. The picked point and the selected
// pillar are the pending pick pontoAux2, the direction point is
// pontoDirecao of the pending picks (comandos.h): clearing the commands
// forgets them.
struct EstadoPilares {
  FormaPilar forma = FormaPilar::emPe;  // PilarEmPe, PilarDeitado, PilarCircular
  int pontoFixacao = 0;                 // the selector's value
  double passoMover = 0;                // cm, taken by "Mover"
  Lugar lugarConfirmacao;               // where Panel7 last opened
};

// What the panels' controls hold; the window reads them before each call.
struct CamposPilar {
  std::string bw, h, diametro;    // Edit6, Edit7, Edit17 (cm)
  bool concretoAparente = false;  // pilarconcretoaparente
  std::string apelido;            // apelidopilar
  std::string carga;              // Edit67 (kgf)
  bool pilarNovo = false;         // PilarNovo
  std::string deltaMov;           // Edit19 (cm)
};

// What the window does after a call: first it hides the panels in ocultos
// (the clearing of the commands), then applies each field that is set.
// Unset optionals leave the control as it is.
struct RespostaPilar {
  std::optional<std::string> prompt;  // Edit1
  bool redesenhar = false;            // full redraw
  bool mostraNaoSalvo = false;        // the unsaved picture
  PaineisOcultos ocultos;
  std::optional<bool> painel;          // Panel4
  std::optional<bool> botoesPainel;    // Panel4's buttons; hidden = only its pictures and fields
  std::optional<bool> desfazerPilar;   // Button146 "Desfazer Pilar"
  std::optional<std::string> figura;   // the selector's picture (resource name, see figuraFixacao)
  std::optional<bool> teclado;         // Panel11
  std::optional<bool> caixaPontos;     // CheckBoxponto ticked (the state is already set)
  std::optional<std::string> bw, h;    // new texts of Edit6, Edit7
  std::optional<bool> confirmacao;     // Panel7
  std::optional<Lugar> lugarConfirmacao;
  std::optional<bool> botaoDirecao;    // Button15 "Informa direção do Pilar"
  std::optional<bool> retirada;        // Panel6
  std::optional<Lugar> lugarRetirada;
  std::optional<std::string> textoRetirada;  // Panel6's label
  std::optional<bool> alteracao;             // Panel10
  std::optional<Lugar> lugarAlteracao;
  std::optional<bool> setas;                 // Panel10's four move arrows
  std::optional<std::string> numero;         // Edit30
  std::optional<std::string> apelido;        // apelidopilar
  std::optional<std::string> carga;          // Edit67
  std::optional<bool> pilarNovo;             // PilarNovo ticked
  int pilarCriado = 0;                       // the number of the pillar just created
};

// What the pillar commands work on. Every member lives as long as the
// editor, so the window may build one and keep it.
struct ContextoPilares {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoPilares& pilares;
  EstadoLinhasAux& linhasAux;  // pillar entry draws auxiliary lines between picks
  EstadoDesenho& desenho;      // the points layer switch
  Canvas& tela;                // pick marks are drawn straight onto it
  const Vista& vista;          // also gives the surface's size in pixels
  const CoresPapeis& cores;
  Porta& porta;
};

// ---- The shape and fixing-point selectors ----

// The picture of a selector value: "Image9", "ImagemPilarEmPe1".."3" for a
// standing pillar, "Image13", "ImagemPilarDeitado1".."3" lying, "Image37",
// "ImagemPilarCircular1".."4" circular (the fixing point drawn in red).
std::string_view figuraFixacao(FormaPilar forma, int pontoFixacao);
// A shape's radio button: the fixing point back to 0, its first picture.
RespostaPilar escolheForma(EstadoPilares& estado, FormaPilar forma);
// A click on the picture: the next value, back to 0 after the last.
RespostaPilar avancaFixacao(EstadoPilares& estado);

// ---- Panel4 ----

// Image8: nothing without a drawing; refused while the architecture is not
// scaled or has no base point; else the commands cleared, the fixing point
// 0, the points layer off, and the panel with all its buttons.
RespostaPilar abrePainelPilares(ContextoPilares& ctx);
// Button2 "Incluir": sizes checked (empty bw or h becomes "0"); pillar
// entry on, picks and direction forgotten, navigation stopped, points layer
// on, the panel and the keypad hidden.
RespostaPilar botaoIncluir(ContextoPilares& ctx, const CamposPilar& campos);
// Button10 "Retirar".
RespostaPilar botaoRetirar(ContextoPilares& ctx);
// Button6 "Alterar": points layer off, the panel hidden.
RespostaPilar botaoAlterar(ContextoPilares& ctx);
// Button146 "Desfazer Pilar": empties the last slot and shortens the table;
// refused when a beam uses it or it carries a point load.
RespostaPilar desfazerPilar(ContextoPilares& ctx);
// Button3 "Fim": the three pillar commands off, picks forgotten, the
// pillar panels and the keypad hidden, the prompt blanked.
RespostaPilar fimPilares(ContextoPilares& ctx);
// The four dock arrows: the panel against an edge of the drawing surface
// (the same places as the auxiliary-line panel's arrows).
Lugar encostaPainelPilares(SetaPainel seta, Lugar atual, int larguraPainel, int alturaPainel,
                           int larguraTela, int alturaTela);

// ---- Point entry (modoIncluiPilar) and Panel7 ----

// A left click: with a point already picked, first the auxiliary segment
// from it to the click's horizontal or vertical; then the windowed search
// of the sorted point table. Found: the point (and the direction point)
// marked, Panel7 beside the click (or where it was, with a direction), the
// pillar panel with its pictures and fields only. True when a point was
// picked (the release ends there).
bool cliqueIncluiPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r);
// Button15 "Informa direção do Pilar": the picked point becomes the first
// point; the next pick gives the direction.
RespostaPilar informaDirecao(ContextoPilares& ctx);
// Button14 "Cancela Inclusao do Pilar".
RespostaPilar cancelaInclusao(ContextoPilares& ctx);
// Button13 "Inclui Pilar neste Ponto" (and the right click while Panel7
// shows): the floor saved first, then the pillar at count + 1; the beam it
// stands on is split. Refused, with nothing created, when no point is
// picked, a size is not valid, the table is full or the direction makes no
// turn.
RespostaPilar incluiPilarNestePonto(ContextoPilares& ctx, const CamposPilar& campos);

// ---- Removal (modoRetiraPilar) and Panel6 ----

// A left click selects the present pillar whose first vertex is nearest.
bool cliqueRetiraPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r);
// Button11 "Sim" (and the right click while Panel6 shows).
RespostaPilar confirmaRetirada(ContextoPilares& ctx);
// Button12 "Não".
RespostaPilar recusaRetirada(ContextoPilares& ctx);

// ---- Alteration (modoAlteraPilar) and Panel10 ----

// A left click selects the present pillar whose first vertex is nearest and
// fills Panel10.
bool cliqueAlteraPilar(ContextoPilares& ctx, const Clique& clique, RespostaPilar& r);
// Button7 "Mover": the step from Delta Mov.; the arrows appear.
RespostaPilar botaoMover(ContextoPilares& ctx, const CamposPilar& campos);
// The four arrows: the selected pillar moves by the step and is drawn at
// its new place over the saved view.
enum class SetaMover { acima, abaixo, esquerda, direita };
RespostaPilar movePilarSelecionado(ContextoPilares& ctx, SetaMover seta);
// Button59 "Salva Pilar": nickname, new-pillar flag and point load.
RespostaPilar salvaPilar(ContextoPilares& ctx, const CamposPilar& campos);
// Button145 "Captura A Viga": the beam over the selected pillar is split.
RespostaPilar capturaViga(ContextoPilares& ctx);
// Button22 "Fim": Panel10 closed, selection forgotten, alteration off.
RespostaPilar fimAlteracao(ContextoPilares& ctx);

// ---- Registration ----

// Fills the pillar slots of the drawing-surface dispatch: the three mode
// clicks and the two right-button confirmations. At each click the window's
// fields are read through leCampos and the result goes to aplica.
void registraTratadoresPilares(TratadoresComandos& tratadores, ContextoPilares ctx,
                               std::function<CamposPilar()> leCampos,
                               std::function<void(const RespostaPilar&)> aplica);
