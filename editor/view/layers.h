#pragma once
// The layer manager (Panel5): the floor's layers five at a time, each made
// visible or invisible and locked or unlocked, all of them at once, the
// switches of which entity kinds are drawn, one colour per layer, the label
// mode, and "OK", which writes cor.par. The clicks change flags only; the
// drawing follows at the next redraw.
#include <string>
#include <string_view>

struct Piso;
struct ObraAtiva;
struct EstadoDesenho;
struct CoresPapeis;
class Porta;

constexpr int kLinhasPaginaLayers = 5;      // rows of the panel
constexpr int kEsquerdaPainelLayers = 34;   // Panel5's left when Image18 opens it
constexpr int kLayersParaPaginar = 6;       // the paging pictures show from this many layers

// Which layer the first row shows; 1 when the panel opens.
struct PaginaLayers {
  int primeiraLinhaLayer = 1;
};

// The controls of one row (objectNames), rows 1..5.
struct ControlesLinhaLayer {
  std::string_view nome;            // Edit8..Edit12
  std::string_view tornaInvisivel;  // Image19..Image23
  std::string_view tornaVisivel;    // Image24..Image28
  std::string_view bloqueia;        // Image43..Image47
  std::string_view desbloqueia;     // Image52..Image48
};
extern const ControlesLinhaLayer kControlesLinhasLayers[kLinhasPaginaLayers];
// The paging pictures, shown and hidden together.
inline constexpr std::string_view kControlesPaginacaoLayers[] = {"Image29", "Image30", "Image31",
                                                                 "Image32", "Image33"};

// What one row shows. A row without a layer shows nothing.
struct LinhaLayer {
  bool mostraNome = false;
  std::string nome;  // UTF-8
  bool tornaInvisivel = false;
  bool tornaVisivel = false;
  bool bloqueia = false;
  bool desbloqueia = false;
};

// The whole page: every row control and the paging pictures.
struct TelaLayers {
  LinhaLayer linhas[kLinhasPaginaLayers];
  bool paginacao = false;
};

// Showing the page of primeiraLinhaLayer.
TelaLayers mostraPaginaLayers(const Piso& piso, const PaginaLayers& pagina);

// Image18: page 1 shown. The window hides Panel3 and shows Panel5 at
// x = kEsquerdaPainelLayers.
TelaLayers abrePainelLayers(const Piso& piso, PaginaLayers& pagina);

// The row buttons, row 1..5. A row without a layer changes nothing. The
// flags are saved with the floor: a change marks it unsaved.
enum class AcaoLinhaLayer { tornaInvisivel, tornaVisivel, bloqueia, desbloqueia };
TelaLayers clicaLinhaLayer(Piso& piso, ObraAtiva& obra, const PaginaLayers& pagina, int linha,
                           AcaoLinhaLayer acao);

// Image29 (forward 5, the last page showing the last five layers) and
// Image33 (back 4, not before layer 1).
TelaLayers proximaPaginaLayers(const Piso& piso, PaginaLayers& pagina);
TelaLayers paginaAnteriorLayers(const Piso& piso, PaginaLayers& pagina);

// Image55, Image56, Image53, Image54: every layer at once, then page 1.
enum class AcaoTodosLayers { visiveis, invisiveis, desbloqueados, bloqueados };
TelaLayers clicaTodosLayers(Piso& piso, ObraAtiva& obra, PaginaLayers& pagina,
                            AcaoTodosLayers acao);

// Image7: one colour per layer on or off. The window redraws.
void alternaCorPorLayer(EstadoDesenho& estado);

// The kind check boxes: what each one switches in the drawing state.
enum class TipoDesenhado { linhas, polilinhas, circulos, arcos, textos, pontos, linhasAux };
// CheckBoxlinha, CheckBoxpolyline, CheckBoxcirculo, CheckBoxarco,
// CheckBoxtesto, CheckBoxponto, CheckBoxLaux, in the order above.
inline constexpr std::string_view kCaixasTipos[] = {
    "CheckBoxlinha", "CheckBoxpolyline", "CheckBoxcirculo", "CheckBoxarco",
    "CheckBoxtesto", "CheckBoxponto",    "CheckBoxLaux"};
void marcaTipoDesenhado(EstadoDesenho& estado, TipoDesenhado tipo, bool marcado);
bool tipoDesenhado(const EstadoDesenho& estado, TipoDesenhado tipo);

// The label radio buttons: sonumero 1, soapelido 2, osdois 3.
void escolheModoRotulo(CoresPapeis& cores, int modo);

// Button4 "OK": cor.par written (colours and label mode). The window hides
// Panel5, every row control and the paging pictures, and redraws. False
// when the file could not be written (the port has told the user).
bool okPainelLayers(const CoresPapeis& cores, Porta& porta);
