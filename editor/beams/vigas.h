#pragma once
// The beam commands: the beam panel (Panel12) with its section, side and
// point-source selectors, the entry of a beam's path by clicks on pillars,
// walls and arcs, the sketch of its faces span by span, the direction line
// and the auxiliary lines of the entry, and the undo of a point. Creation
// of the beam from the path is in criacao_viga.h. Each button and each
// click returns what the window must change; messages go through the port.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/architecture/linhas_aux.h"
#include "editor/model/piso.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"
#include "editor/startup/listas_projeto.h"

class Canvas;
class Porta;
struct CoresPapeis;
struct EstadoDesenho;
struct Navegacao;
struct Vista;

inline constexpr std::string_view kTituloCriticaVigas = " Crítica da entrada de Vigas ";
inline constexpr std::string_view kTextoFundacaoSemVigas = " No Piso Fundação não tem Vigas";
inline constexpr std::string_view kTextoPrimeiroPilares = " Primeiro lance os Pilares";
inline constexpr std::string_view kTextoPrimeiroVigas = " Primeiro lance as Vigas";
inline constexpr std::string_view kTextoVigaSendoIncluida = " Há uma Viga sendo incluida.";
inline constexpr std::string_view kTextoSemVigaInformada = " Não há viga sendo informada.";
inline constexpr std::string_view kTextoDesfazUmSo = " Para desfazer mais de um, selecione Undo Vg";
inline constexpr std::string_view kTextoMaisPontos =
    " A viga já tem 69 pontos: o ponto não foi incluído.";
inline constexpr std::string_view kTextoMaisBarrasViga =
    " A viga passaria de 59 barras: o ponto não foi incluído.";
inline constexpr std::string_view kTextoBarrasCheias =
    " Tabela de barras cheia (1199 barras): o ponto não foi incluído.";
inline constexpr std::string_view kTextoMaisReferencias =
    " A viga já tem 12 pontos de pilar: o ponto não foi incluído.";
inline constexpr std::string_view kTextoPontoRepetido =
    " Ponto igual ao anterior: o ponto não foi incluído.";

inline constexpr std::string_view kPromptVigas = "Incluir , Alterar, Apagar Vigas.";
inline constexpr std::string_view kPromptInicioViga = "Selecione a parede onde inicia a viga.";
inline constexpr std::string_view kPromptRestoViga = "Informe o restante da viga ";
inline constexpr std::string_view kPromptDirecaoViga =
    "Selecione dois pontos em pilares para dar a direção da Viga.";
inline constexpr std::string_view kPromptLinhaAuxViga =
    "Selecione dois pontos do mesmo lado da barra, Observe vinculação da Viga.";

constexpr int kMaxPontosViga = 69;
constexpr int kMaxReferenciasViga = 12;
constexpr int kMaxBarrasViga = 59;   // entries 1..59 of Viga::barra
constexpr int kMaxVigasNo = 5;       // entries 1..5 of a node's beam list
constexpr double kAfastamentoParede = 0.015;  // m between the architecture line and the near face

// A point of the path. tipo: 1 plain, 2 pillar reference, 3 arc point;
// origem: 1 wall, 2 pillar, 3 arc.
struct PontoEntrada {
  double x = 0, y = 0;
  int tipo = 0, origem = 0;
  int arco = 0, subArco = 0;
  XY face1{0, 0}, eixo{0, 0}, face2{0, 0};
  // The sketch stored face1, eixo and face2 here. Kept apart from the
  // coordinates, so that 0 and negative x are ordinary places.
  bool calculado = false;
  // The span that ends at this point has its geometry in its bar.
  bool esbocado = false;
};

struct ReferenciaPilar {
  int pilar = 0, ponto = 0;  // pillar index, outline point 1..8
};

// The beam being entered: one, not saved.
struct EntradaViga {
  PontoEntrada pontos[kMaxPontosViga + 1];  // 1..nPontosViga
  int nPontosViga = 0;
  ReferenciaPilar referencias[kMaxReferenciasViga + 1];  // 1..nReferencias
  int nReferencias = 0;
  int nPontosArco = 0;
  int segmentoR = 0, segmentoP = 0;  // the span the sketch worked on last
  int linhaDirecao = 0;              // LinhaAux index of the direction line, 0 none
  int nAuxEntrada = 0;               // auxiliary lines made since "Incluir"
  int ladoFixacao = 1;               // tviga1..3
  int pilarDireto = 1;               // Image71 / Image74
  int centroReto = 1;                // Image72 / Image73
  int desfazArmado = -1;             // 0 right after a point was added
  int posicaoPainel = 0;             // 0 follows the last point; 1 top, 2 bottom, 3 left, 4 right
  int tipoParede = 1, tipoAplica = 1;
  // The direction and auxiliary-line picks of modoAuxViga (position of the first).
  int picksAux = 0;
  XY pickAux{0, 0};
};

enum class SecaoViga { retangular = 1, ele = 2, te = 3 };

// Kept by the editor for the whole run.
struct EstadoVigas {
  EntradaViga entrada;
  SecaoViga secao = SecaoViga::retangular;
  int ultimaAjustada = 0;        // creation: the met beam adjusted last
};

// What the panel's controls hold; the window reads them before each call.
struct CamposViga {
  std::string bw = "12", h = "25", bwAba = "12", hAba = "12";  // Edit20..Edit23
  bool naoDesloca = false;       // vigaconcretoaparente
  std::string alturaParede = "260";  // Edit28
  std::string rebaixo = "0";         // Edit25
  std::string reboco = "3";          // Edit27
  bool bordoLivre = false;           // vigafalsa
  // The alteration's own fields.
  std::string apelido = "0";  // apelidoviga
  std::string carga = "0";    // Edit52, kgf/m
};

// What the window does after a call: first it hides the panels in ocultos
// (the clearing of the commands), then applies each field that is set.
struct RespostaViga {
  std::optional<std::string> prompt;  // Edit1
  bool redesenhar = false;            // full redraw (it draws the sketch)
  bool mostraNaoSalvo = false;
  PaineisOcultos ocultos;
  std::optional<bool> painel;  // Panel12
  std::optional<int> xPainel, yPainel;  // its new left, top (pixels); unset: as it is
  std::optional<bool> camposInclusao;  // the include fields and the point sources
  std::optional<bool> direcao;         // Button52 "Direção da Viga"
  std::optional<bool> desfazVg;        // Button143
  std::optional<bool> teclado;         // Panel11
  std::optional<int> ladoFixacao;      // the tviga picture shown
  std::optional<SecaoViga> secao;      // the section radio button checked; bw'/h' shown for Te and Ele
  std::optional<int> fontePonto;       // the point-source radio button checked
  std::optional<bool> bordoLivre;      // vigafalsa ticked
  std::optional<bool> caixaPontos;     // the points layer switch
  // New texts of the fields.
  std::optional<std::string> bw, h, bwAba, hAba, alturaParede, rebaixo, reboco;
  std::optional<std::string> parede, aplica;  // Edit24, Edit26
  // The alteration controls (number, bar steppers, load, "Salva", "H Parede
  // H Viga P/Todos", "Dxf") and their texts: Edit31, apelidoviga, Edit32,
  // Edit35, Edit52.
  std::optional<bool> alteracao;
  std::optional<std::string> numero, apelido, nBarras, barraAtual, carga;
  // The removal panel Panel15 and its place (pixels).
  std::optional<bool> retirada;
  std::optional<int> xRetirada, yRetirada;
  int vigaCriada = 0;                         // the beam just created
  bool fechaJanela = false;                   // "Desfaz. Vg": the normal close path
};

// What the beam commands work on. Every member lives as long as the editor.
struct ContextoVigas {
  Piso& piso;
  ObraAtiva& obra;
  EstadoComandos& comandos;
  Navegacao& nav;
  EstadoVigas& vigas;
  EstadoLinhasAux& linhasAux;
  EstadoDesenho& desenho;
  ListasProjeto& listas;
  Canvas& tela;
  const Vista& vista;  // also gives the surface's size in pixels
  const CoresPapeis& cores;
  Porta& porta;
};

// ---- Panel12 ----

// Whether structure can be laid on the active floor: a drawing loaded, then
// the refusals in order: the foundation floor (textoFundacao), architecture
// not scaled, no base point, no pillar and, with exigeVigas, no beam.
bool estruturaLancavel(const Piso& piso, const ObraAtiva& obra, Porta& porta, std::string_view textoFundacao,
                       bool exigeVigas);

// Image61: nothing without a drawing; the four refusals (foundation floor,
// not scaled, no base point, no pillars); else the panel reset and shown.
// tipoParede and tipoAplica take the project's defaults given.
RespostaViga abrePainelVigas(ContextoVigas& ctx, int paredePadrao, int aplicaPadrao);
// The section radio buttons: Te and Ele 12/30/50/10, Retangular bw' h' 0.
RespostaViga escolheSecao(ContextoVigas& ctx, SecaoViga secao);
// A click on the tviga picture shown: the next side; a direction line and
// the lines of this entry are deleted.
RespostaViga avancaLado(ContextoVigas& ctx);
// ptpilar / ptparede / ptarcos.
RespostaViga escolheFonte(ContextoVigas& ctx, int fonte);
// Image71 / Image74, Image72 / Image73.
RespostaViga mudaPilarDireto(ContextoVigas& ctx, int valor);
RespostaViga mudaCentroReto(ContextoVigas& ctx, int valor);
// Button42 "Incluir".
RespostaViga incluirViga(ContextoVigas& ctx);
// Button53 "Desfaz Pt".
RespostaViga desfazPonto(ContextoVigas& ctx);
// Button50 / Button51 "Fim".
RespostaViga fimVigas(ContextoVigas& ctx);
// Button35 / Button36 (delta +1 / -1) and Button37 / Button38.
RespostaViga passoParede(ContextoVigas& ctx, int delta);
RespostaViga passoAplica(ContextoVigas& ctx, int delta);
// Button39 / Button40: the plaster field ± 0.5 within 0..7.
RespostaViga passoReboco(const CamposViga& campos, int sentido);
// The thickness steppers of the beam and slab panels: the field's value
// (decimal comma; 0 when unreadable) ± 0.5 cm, kept within 0..7.
std::string passoMeioCentimetro(std::string_view texto, int sentido);
// Image67..Image70: the panel at a fixed edge of the drawing.
RespostaViga posicionaPainel(ContextoVigas& ctx, int posicao, int larguraTela, int alturaTela);

// ---- Path entry (modoIncluiViga) ----

// A left click: the point from the source chosen, the bar of the new span
// filled ahead, the sketch. False when no point was taken.
bool cliqueIncluiViga(ContextoVigas& ctx, const CamposViga& campos, const Clique& clique,
                      RespostaViga& r);

// ---- The construction commands of the entry ----

// Button52 / Image75 "Direção da Viga": the next two pillar picks give the
// direction line.
RespostaViga botaoDirecaoViga(ContextoVigas& ctx);
// paredeauxiliar "Linha Auxiliar": the next two wall picks give an
// auxiliary line.
RespostaViga botaoLinhaAuxiliarViga(ContextoVigas& ctx);
// A click while modoAuxViga is 2 or 1.
bool cliqueDirecaoViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r);
bool cliqueLinhaAuxiliarViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r);

// ---- The sketch ----

// The bar of the span that ends at path point k (k >= 2): the (k-1)-th
// after the floor's last bar. 0 when it lies past the bar table.
int barraDoTrecho(const Piso& piso, int k);
// Computes the sketch of the whole path into the points and the bars
// filled ahead, making the direction line when there is none.
void DesenhaViga(ContextoVigas& ctx, const CamposViga& campos);
// Draws the sketch (the spans computed, their faces and axis) and the
// crosses of the path points over what the redraw painted.
void desenhaEsbocoViga(Canvas& tela, const Piso& piso, const EntradaViga& entrada,
                       const Vista& vista, const CoresPapeis& cores);

// ---- Registration ----

// Fills the beam slots of the drawing-surface dispatch: the path click, the
// two auxiliary picks and the right-button creation.
void registraTratadoresVigas(TratadoresComandos& tratadores, ContextoVigas ctx,
                             std::function<CamposViga()> leCampos,
                             std::function<void(const RespostaViga&)> aplica);
