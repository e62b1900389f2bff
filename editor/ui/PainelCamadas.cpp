/*
 * Builds the layer panel from fixed-position child widgets and sends every layer click through
 * free functions (clicaTodosLayers, clicaLinhaLayer, the paging functions). These take the floor,
 * the active work and pagina_, and return a TelaLayers that says what each row shows. mostra
 * applies that result by looking each control up by object name, so the names given here must
 * match kControlesLinhasLayers and kControlesPaginacaoLayers. The kind check boxes write straight
 * into EstadoDesenho and the radio buttons into CoresPapeis. abre loads the label mode and the
 * opening page; ocultaLinhas and "OK" apply an empty TelaLayers.
 */
#include "editor/ui/PainelCamadas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "editor/architecture/layers_dxf.h"
#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"
#include "editor/view/cores.h"
#include "editor/view/redesenha.h"

namespace {

// Uses the view's explicit length, so the text need not be null-terminated.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// One label-mode radio button: its object name, its caption and the value compared with and
// written to CoresPapeis::modoRotulo.
struct Modo {
  const char* nome;
  const char* texto;
  int modo;
};
constexpr Modo kModos[] = {{"sonumero", "Número", 1}, {"soapelido", "Apelido", 2}, {"osdois", "Os Dois", 3}};

// Captions of the kind check boxes, in the order of kCaixasTipos.
constexpr const char* kTextosTipos[] = {"Linhas", "Polilinhas", "Círculos", "Arcos",
                                        "Textos", "Pontos",     "Linhas Auxiliares"};
// Parallel to kTextosTipos and kCaixasTipos: index i of each names the same kind, and the
// constructor walks seven entries of all three.
constexpr TipoDesenhado kTipos[] = {TipoDesenhado::linhas, TipoDesenhado::polilinhas, TipoDesenhado::circulos,
                                    TipoDesenhado::arcos,  TipoDesenhado::textos,     TipoDesenhado::pontos,
                                    TipoDesenhado::linhasAux};

// Panel width; the merge label and the two bottom buttons span it less an 8-pixel margin on each
// side.
constexpr int kLargura = 292;
constexpr int kLado = 22;        // picture size
constexpr int kYLinhas = 32;     // first layer row
// Row r sits at 32 + 26·r, so the paging strip begins at 32 + 26·kLinhasPaginaLayers.
constexpr int kPassoLinha = 26;
// The make-invisible and make-visible pictures share x 222, and lock and unlock share 254; mostra
// sets each one's visibility from its own flag, so the two of a pair stack on one spot.
constexpr int kXVisibilidade = 222, kXBloqueio = 254;

}  // namespace

PainelCamadas::PainelCamadas(Piso& piso, ObraAtiva& obra, CoresPapeis& cores, EstadoDesenho& desenho,
                             QWidget* pai)
    : QFrame(pai), piso_(piso), obra_(obra), cores_(cores), desenho_(desenho) {
  setObjectName(QStringLiteral("Panel5"));
  estilizaPainel(this);
  auto* titulo = criaRotulo(this, "RotuloTituloLayers", QStringLiteral("Layers do Desenho"), QRect(8, 6, 140, 20));
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));

  // Every layer at once.
  struct Todos {
    const char* nome;
    const char* marca;
    const char* dica;
    AcaoTodosLayers acao;
    int x;
  };
  constexpr Todos kTodos[] = {
      {"Image55", "V", "Torna todos os Layers visíveis.", AcaoTodosLayers::visiveis, 158},
      {"Image56", "I", "Torna todos os Layers invisíveis.", AcaoTodosLayers::invisiveis, 184},
      {"Image53", "A", "Torna todos os Layers ativos, desbloqueados.", AcaoTodosLayers::desbloqueados, 228},
      {"Image54", "B", "Torna todos os Layers inativos, bloqueados.", AcaoTodosLayers::bloqueados, 254},
  };
  // Each picture applies its action to all layers, shows the returned page and then emits clicado.
  for (const Todos& t : kTodos) {
    auto* imagem = criaImagem(this, t.nome, QString::fromUtf8(t.dica), QString::fromLatin1(t.marca),
                              QRect(t.x, 5, kLado, kLado));
    // Copied out of the local array so the lambda keeps its own value after the constructor
    // returns.
    const AcaoTodosLayers acao = t.acao;
    connect(imagem, &ImagemBotao::clicked, this, [this, acao] {
      mostra(clicaTodosLayers(piso_, obra_, pagina_, acao));
      emit clicado();
    });
  }

  // The five rows.
  for (int r = 0; r < kLinhasPaginaLayers; ++r) {
    const ControlesLinhaLayer& c = kControlesLinhasLayers[r];
    const int y = kYLinhas + r * kPassoLinha;
    criaEdit(this, std::string(c.nome).c_str(), QString(), QRect(8, y, 206, kLado), true);
    struct Botao {
      std::string_view nome;
      const char* marca;
      const char* dica;
      AcaoLinhaLayer acao;
      int x;
    };
    const Botao botoes[] = {
        {c.tornaInvisivel, "◉", "Torna este Layer invisível", AcaoLinhaLayer::tornaInvisivel, kXVisibilidade},
        {c.tornaVisivel, "○", "Torna este Layer visível.", AcaoLinhaLayer::tornaVisivel, kXVisibilidade},
        {c.bloqueia, "🔓", "Bloqueia este Layer.", AcaoLinhaLayer::bloqueia, kXBloqueio},
        {c.desbloqueia, "🔒", "Desbloqueia este Layer.", AcaoLinhaLayer::desbloqueia, kXBloqueio},
    };
    for (const Botao& b : botoes) {
      auto* imagem = criaImagem(this, std::string(b.nome).c_str(), QString::fromUtf8(b.dica),
                                QString::fromUtf8(b.marca), QRect(b.x, y, kLado, kLado));
      const AcaoLinhaLayer acao = b.acao;
      // Rows are passed 1-based: the top row is 1.
      const int linha = r + 1;
      connect(imagem, &ImagemBotao::clicked, this,
              [this, linha, acao] {
                mostra(clicaLinhaLayer(piso_, obra_, pagina_, linha, acao));
                emit clicado();
              });
    }
  }

  // The paging strip: previous, three pictures without events, next.
  const int yPaginas = kYLinhas + kLinhasPaginaLayers * kPassoLinha;
  constexpr const char* kMarcas[] = {"▶", "", "", "", "◀"};
  for (int i = 0; i < 5; ++i) {
    const std::string nome(kControlesPaginacaoLayers[i]);
    // Only Image29 (next) and Image33 (previous) get a tooltip and a click handler; the other
    // strip pictures have neither.
    const bool proxima = nome == "Image29", anterior = nome == "Image33";
    // Previous at the left, next at the right, the strip between.
    const int x = anterior ? 8 : proxima ? 8 + 4 * 30 : 8 + 30 * (i);
    auto* imagem = criaImagem(this, nome.c_str(),
                              proxima ? QStringLiteral("Próxima página de layers")
                              : anterior ? QStringLiteral("Página anterior de layers")
                                         : QString(),
                              QString::fromUtf8(kMarcas[i]), QRect(x, yPaginas, kLado, kLado));
    // Paging only changes which layers are shown, so unlike the layer buttons it emits no clicado.
    if (proxima) connect(imagem, &ImagemBotao::clicked, this, [this] { mostra(proximaPaginaLayers(piso_, pagina_)); });
    if (anterior)
      connect(imagem, &ImagemBotao::clicked, this, [this] { mostra(paginaAnteriorLayers(piso_, pagina_)); });
  }

  // Two lines tall with word wrap, to hold the sentence that mostraAgrupados writes.
  agrupados_ = criaRotulo(this, "RotuloLayersAgrupados", QString(), QRect(8, yPaginas + 26, kLargura - 16, 34));
  agrupados_->setWordWrap(true);

  // Leaves room for the 34-pixel merge label that starts at yPaginas + 26.
  const int yTipos = yPaginas + 62;
  for (int i = 0; i < 7; ++i) {
    auto* caixa = new QCheckBox(QString::fromUtf8(kTextosTipos[i]), this);
    caixa->setObjectName(q(kCaixasTipos[i]));
    // Two columns, even i at x 8 and odd i at 144, row i / 2: the seven boxes fill four rows, the
    // last one alone.
    caixa->setGeometry(8 + (i % 2) * 136, yTipos + (i / 2) * 24, 132, 22);
    caixa->setFocusPolicy(Qt::NoFocus);
    const TipoDesenhado tipo = kTipos[i];
    // Checked before connecting, so this initial state is not written back through
    // marcaTipoDesenhado.
    caixa->setChecked(tipoDesenhado(desenho_, tipo));
    connect(caixa, &QCheckBox::toggled, this, [this, tipo](bool marcado) { marcaTipoDesenhado(desenho_, tipo, marcado); });
  }
  // Below the four rows of check boxes.
  const int yRotulos = yTipos + 4 * 24 + 2;
  criaRotulo(this, "LabelRotulos", QStringLiteral("Rótulos dos elementos:"), QRect(8, yRotulos, 200, 22));
  int x = 8;
  for (const Modo& m : kModos) {
    auto* r = new QRadioButton(QString::fromUtf8(m.texto), this);
    r->setObjectName(QString::fromLatin1(m.nome));
    r->setGeometry(x, yRotulos + 22, 90, 22);
    r->setFocusPolicy(Qt::NoFocus);
    const int modo = m.modo;
    // toggled fires for the button going off as well as the one going on; only the one turning on
    // writes the mode. The three buttons share a parent, so Qt keeps them mutually exclusive.
    connect(r, &QRadioButton::toggled, this, [this, modo](bool marcado) {
      if (marcado) escolheModoRotulo(cores_, modo);
    });
    x += 90;
  }
  auto* cores90 = criaBotao(this, "Button90", QStringLiteral("Altera a Côr dos Elementos"),
                            QRect(8, yRotulos + 52, kLargura - 16, 28));
  auto* ok = criaBotao(this, "Button4", QStringLiteral("OK"), QRect(8, yRotulos + 84, kLargura - 16, 28));
  connect(cores90, &QPushButton::clicked, this, &PainelCamadas::alteraCores);
  // Hides the rows before the window handles ok.
  connect(ok, &QPushButton::clicked, this, [this] {
    ocultaLinhas();
    emit this->ok();
  });
  // Height reaches past the OK button, which spans yRotulos + 84 to + 112.
  setFixedSize(kLargura, yRotulos + 120);
  ocultaLinhas();
}

// Checking the radio fires toggled, which writes the same mode back to cores_ before the page is
// shown.
void PainelCamadas::abre() {
  mostraModoRotulo();
  mostra(abrePainelLayers(piso_, pagina_));
}

// If modoRotulo matches no entry, no button is checked here and the earlier choice stays selected.
void PainelCamadas::mostraModoRotulo() {
  for (const Modo& m : kModos)
    if (m.modo == cores_.modoRotulo) findChild<QRadioButton*>(QString::fromLatin1(m.nome))->setChecked(true);
}

// Zero or less clears the label; e.g. 3 gives "3 layers do DXF foram agrupados no layer …" with
// kLayerExcedente and its name.
void PainelCamadas::mostraAgrupados(int quantos) {
  if (quantos <= 0) {
    agrupados_->clear();
    return;
  }
  agrupados_->setText(QStringLiteral("%1 layers do DXF foram agrupados no layer %2 (\"%3\").")
                          .arg(quantos)
                          .arg(kLayerExcedente)
                          .arg(q(kNomeLayerExcedente)));
}

// Applies a default-constructed TelaLayers through mostra.
void PainelCamadas::ocultaLinhas() { mostra(TelaLayers{}); }

// Each row's name field and four pictures follow the flags of tela.linhas[r]; the cursor goes to 0
// so a long name shows its start. All paging pictures share the single tela.paginacao flag.
void PainelCamadas::mostra(const TelaLayers& tela) {
  for (int r = 0; r < kLinhasPaginaLayers; ++r) {
    const ControlesLinhaLayer& c = kControlesLinhasLayers[r];
    const LinhaLayer& l = tela.linhas[r];
    auto* nome = findChild<QLineEdit*>(q(c.nome));
    nome->setText(q(l.nome));
    nome->setCursorPosition(0);
    nome->setVisible(l.mostraNome);
    findChild<ImagemBotao*>(q(c.tornaInvisivel))->setVisible(l.tornaInvisivel);
    findChild<ImagemBotao*>(q(c.tornaVisivel))->setVisible(l.tornaVisivel);
    findChild<ImagemBotao*>(q(c.bloqueia))->setVisible(l.bloqueia);
    findChild<ImagemBotao*>(q(c.desbloqueia))->setVisible(l.desbloqueia);
  }
  for (std::string_view nome : kControlesPaginacaoLayers)
    findChild<ImagemBotao*>(q(nome))->setVisible(tela.paginacao);
}
