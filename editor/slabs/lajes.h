#pragma once
// The slab commands behind the slab panel (Panel14) and its companions: the
// report of the beam spans (Panel17), the edge conditions (Panel19), the
// ribbed-slab dimensions (Panel20) and the removal confirmation (Panel21).
// Each button and each click returns what the window must change; messages
// go through the port.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/listas_projeto.h"

class Porta;
struct EstadoDesenho;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTextoFundacaoSemLajes = " No Piso Fundação não tem Lajes";
inline constexpr std::string_view kTituloRetiradaLajes = " Crítica da Retirada de Lajes ";
inline constexpr std::string_view kTextoSemLajes = " Não há lajes informadas.";
inline constexpr std::string_view kTituloCampoLaje = " Crítica da entrada de Lajes ";

inline constexpr std::string_view kPromptIncluiLaje = "Selecione o centro da laje a incluir";
inline constexpr std::string_view kPromptAlteraLaje = "Selecione a Laje a alterar";
inline constexpr std::string_view kPromptRetiraLaje = "Selecione a Laje a retirar";
inline constexpr std::string_view kPromptOutraRetirada = "Selecione uma Laje para apagar";

inline constexpr std::string_view kTituloMista = " LAJES MISTAS";
inline constexpr std::string_view kTituloTrelica = " LAJES TRELICADA";

enum class TipoLaje { pre = 1, macica = 2, mista = 3, trelica = 4 };

// The record numbers the list steppers show. Kept for the whole run.
struct EstadoLajes {
  int uso = 1, revestimento = 1, aplicacao = 1, parede = 1;
  int selecionada = 0;  // the slab being altered, removed or given its edges
  // The report's lines after the last capture: labels that made no slab.
  std::vector<std::string> naoFechadas;
};

// What the panels' fields hold; the window reads them before each call.
struct CamposLaje {
  std::string apelido = "0";          // apelidolaje
  std::string rebaixo = "0";          // rebaixotxt, cm
  std::string altura = "12";          // alturalajetxt, cm
  std::string cargaAdicional = "0";   // cargaadilajetxt, kg/m²
  TipoLaje tipo = TipoLaje::macica;
  bool duasDirecoes = false;
  std::string hRevestimento = "1,5";  // hrevesttxt
  std::string hContrapiso = "3,0";    // hcontrapisotxt
  bool contornoAutomatico = true;
  std::string nervura[5] = {"30", "30", "9", "9", "9"};  // Edit40, Edit41, Edit42, Edit44, Edit43
  int bordas[4] = {0, 0, 0, 0};  // Panel19 groups 1..4: 0 Apoio, 1 Engaste, 2 Livre
};

// What the window does after a call: first it hides the panels in ocultos,
// then applies each field that is set.
struct RespostaLaje {
  std::optional<std::string> prompt;  // Edit1
  bool redesenhar = false;
  bool mostraNaoSalvo = false;
  PaineisOcultos ocultos;
  bool ocultaPortas = false;     // the door and window panel
  std::optional<bool> painel;    // Panel14
  std::optional<int> xPainel, yPainel;  // its new place (pixels); Panel19 follows below
  // Which of the panel's command buttons show: "Salva" during alteration,
  // the six others otherwise.
  std::optional<bool> botoesAlteracao;
  std::optional<bool> retiraTodas;  // Button100, hidden while removing
  std::optional<bool> relatorio;  // Panel17
  std::vector<std::string> linhasRelatorio;
  std::optional<bool> bordas;    // Panel19
  std::optional<bool> nervuras;  // Panel20
  std::optional<std::string> tituloNervuras;
  std::optional<bool> duasDirecoesVisivel;
  std::optional<bool> teclado;   // Panel11
  std::optional<bool> retirada;  // Panel21
  std::optional<int> xRetirada, yRetirada;
  // New texts or states of the fields.
  std::optional<CamposLaje> campos;
  std::optional<std::string> numeroSlot;  // nulajetxt
  std::optional<std::string> apelido;     // apelidolaje
  std::optional<std::string> uso, revestimento, aplicacao, parede;  // Edit36, Edit33, Edit34, Edit45
  std::optional<std::string> hRevestimento, hContrapiso;
  std::optional<std::string> ladoEquivalente1, ladoEquivalente2;  // bwequitxt, hequitxt
};

// What the slab commands work on. Every member lives as long as the editor.
struct ContextoLajes {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoLajes& lajes;
  EstadoDesenho& desenho;
  ListasProjeto& listas;
  const PadroesListas& padroes;
  const Vista& vista;
  Porta& porta;
};

// ---- Panel14 ----

// Image76: nothing without a drawing; the five refusals in order; else the
// short cantilevers trimmed, the commands cleared, the door panel hidden,
// the segment table rebuilt and the panel shown with its six buttons.
RespostaLaje abrePainelLajes(ContextoLajes& ctx);
// Button56 "Verifica Vigas": the segment report into Panel17.
RespostaLaje verificaVigas(ContextoLajes& ctx);
// Button73 "Captura Automática": one slab per text of the slab layer.
RespostaLaje capturaAutomaticaLajes(ContextoLajes& ctx, const CamposLaje& campos);
// Button57 "Incluir" and the click of modoIncluiLaje.
RespostaLaje incluirLaje(ContextoLajes& ctx);
RespostaLaje cliqueIncluiLaje(ContextoLajes& ctx, const CamposLaje& campos, double x, double y);
// Button55 "Fim".
RespostaLaje fimLajes(ContextoLajes& ctx);
// The type radio buttons: Panel20 opened for "Mista" and "Treliça".
RespostaLaje escolheTipoLaje(TipoLaje tipo);
// The list steppers (delta +1 / -1): usage, finish, application, wall type.
enum class ListaLaje { uso, revestimento, aplicacao, parede };
RespostaLaje passoListaLaje(ContextoLajes& ctx, ListaLaje lista, int delta);
// The thickness steppers: finish (revestimento true) or screed, ± 0.5 cm within 0..7.
RespostaLaje passoEspessuraLaje(const CamposLaje& campos, bool revestimento, int sentido);
// The dock arrows: 1 left, 2 top, 3 right, 4 bottom of the drawing area.
RespostaLaje posicionaPainelLajes(int lado, int larguraTela, int alturaTela, int larguraPainel,
                                  int alturaPainel);

// ---- Alteration, removal, edges ----

// Button58 "Alterar" and the click of modoAlteraLaje.
RespostaLaje alterarLaje(ContextoLajes& ctx);
RespostaLaje cliqueAlteraLaje(ContextoLajes& ctx, double x, double y, int px, int py);
// Button111 "Salva": every field read and checked before anything is stored.
RespostaLaje salvaLaje(ContextoLajes& ctx, const CamposLaje& campos);
// "Contorno Automático" clicked during alteration.
RespostaLaje mudaContornoAutomatico(ContextoLajes& ctx, bool marcado);
// Button103 "Salva" of Panel19.
RespostaLaje salvaBordasLaje(ContextoLajes& ctx, const CamposLaje& campos);
// "Retirar", its click, and Panel21's "Sim", "Não", "Fim".
RespostaLaje retirarLaje(ContextoLajes& ctx);
RespostaLaje cliqueRetiraLaje(ContextoLajes& ctx, double x, double y);
RespostaLaje confirmaRetiradaLaje(ContextoLajes& ctx);
RespostaLaje desisteRetiradaLaje(ContextoLajes& ctx);
RespostaLaje fimRetiradaLaje(ContextoLajes& ctx);
// Button100 "Retira Todas".
RespostaLaje retiraTodasLajes(ContextoLajes& ctx);

// ---- Plain rules, also for the tests ----

// The slab whose label point is nearest (removed slabs skipped; strictly
// nearer wins); 0 when none.
int lajeMaisProxima(const Piso& piso, double x, double y);
// The condicaoBorda entry shown by Panel19's group (1..4).
int bordaDoGrupo(int orientacao, int grupo);
// The panel's values as a slab model for capture and alteration. Every field
// is read first; the first one that is not a number is named in a message
// and false comes back with nothing changed.
bool lajeDosCampos(ContextoLajes& ctx, const CamposLaje& campos, Laje& modelo);

// The clicks of modoIncluiLaje, modoAlteraLaje and modoRetiraLaje: each
// reads the panel's fields through leCampos and hands its answer to aplica.
void registraTratadoresLajes(TratadoresComandos& t, ContextoLajes ctx,
                             std::function<CamposLaje()> leCampos,
                             std::function<void(const RespostaLaje&)> aplica);
