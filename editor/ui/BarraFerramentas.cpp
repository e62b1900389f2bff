/*
 * Builds the left tool strip from a table of picture pairs laid on a fixed two-column grid. It
 * then adds the saved/unsaved indicator pair, the background toggle, and the floor, help and end
 * buttons below the last row. Every later method finds its control by the objectName set here,
 * through imagem or botao, so renaming an entry breaks them. mostraModelo keeps the picture's
 * first style sheet in a property, so switching the frame off restores exactly that style.
 */
#include "editor/ui/BarraFerramentas.h"

#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

namespace {

// With a 33-pixel pitch, each 30-pixel picture leaves a 3-pixel gap to its neighbour.
constexpr int kLado = 30;     // picture size
constexpr int kPasso = 33;    // row and column pitch
constexpr int kMargem = 4;

struct Item {
  const char* nome;
  const char* marca;  // text of the plain picture until its drawing exists
  const char* dica;
};

// Two per row, left then right; nullptr leaves the place empty.
constexpr Item kItens[][2] = {
    {{"Image2", "DXF", "Lê o desenho DXF da arquitetura"},
     {"Image87", "Ent", "Escolhe os elementos do DXF a ler"}},
    {{"Image3", "Red", "Redesenha o piso"}, {"Image18", "Cam", "Gerencia os layers"}},
    {{"Image17", "Esc", "Ajusta a escala do arquitetônico"},
     {"Image42", "LAx", "Cria linhas auxiliares"}},
    {{"Image8", "Pil", "Lança pilares"}, {"Image61", "Vig", "Lança vigas"}},
    {{"Image76", "Laj", "Lança lajes"}, {"Image78", "P/J", "Lança portas e janelas"}},
    {{"Image88", "Vín", "Vínculos entre vigas"}, {"Image89", "Cál", "Gera os arquivos de cálculo"}},
    {{"Image35", "Sal", "Salva o Lançamento da Estrutura"},
     {"Image101", "●", "Vermelho: dados ainda não salvos. Verde: dados salvos"}},
    {{"ImagemSelecionaPiso", "Sel", "Selecione o Piso"},
     {"Image36", "Pis", "Abre o Lançamento da Estrutura do piso selecionado"}},
    {{"Image97", "Man", "Copia e apaga elementos entre pisos"},
     {"Image66", "Ger", "Gerencia os Pisos do Projeto"}},
    {{"Image98", "Can", "Cancela o comando"}, {"Image34", "?", "Modo de ajuda"}},
    {{"Image7", "CL", "Uma cor por layer"}, {nullptr, nullptr, nullptr}},
    {{"Image5", "N+", "Diminui o passo para os comandos (divisor + 2)"},
     {"Image6", "N-", "Aumenta o passo para os comandos (divisor - 2)"}},
    {{"Image62", "↑", "Janela para cima"}, {"Image63", "↓", "Janela para baixo"}},
    {{"Image65", "←", "Janela para a esquerda"}, {"Image64", "→", "Janela para a direita"}},
    {{"Image4", "Fim", "Termina o comando de vista"},
     {"ImagemModelo", "Mod", "Mostra ou esconde o modelo de cálculo sobre a planta"}},
    {{"ImagemDesfazer", "↶", "Desfaz a última alteração (Ctrl+Z)"},
     {"ImagemRefazer", "↷", "Refaz a alteração desfeita (Ctrl+Y)"}},
    {{"ImagemConsistencia", "Con", "Verifica a consistência do piso"}, {nullptr, nullptr, nullptr}},
};

// Example: row 2, column 1 gives x = 4 + 33 + 1 = 38 and y = 4 + 2 * 33 = 70, with a 30 by 30
// size.
QRect lugar(int linha, int coluna) {
  return QRect(kMargem + coluna * kPasso + 1, kMargem + linha * kPasso, kLado, kLado);
}

}  // namespace

BarraFerramentas::BarraFerramentas(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel1"));
  setFrameShape(QFrame::StyledPanel);
  int linhas = 0;
  for (const auto& fila : kItens) {
    for (int coluna = 0; coluna < 2; ++coluna) {
      const Item& it = fila[coluna];
      // An empty entry creates nothing, but the row still counts below, so its place stays blank.
      if (!it.nome) continue;
      criaImagem(this, it.nome, QString::fromUtf8(it.dica), QString::fromUtf8(it.marca),
                 lugar(linhas, coluna));
    }
    // After the loop, linhas holds the table's row count, 17, which places the buttons under the
    // grid.
    ++linhas;
  }
  // The saved picture shares the unsaved one's place.
  auto* salvo = criaImagem(this, "ImagemSalvo", QStringLiteral("Verde: dados salvos"),
                           QStringLiteral("●"), imagem("Image101")->geometry());
  // Image101 must already exist, since ImagemSalvo copies its geometry. Each colour is appended to
  // whatever style criaImagem gave the picture.
  imagem("Image101")->setStyleSheet(imagem("Image101")->styleSheet() + "ImagemBotao { color: #d01010; }");
  salvo->setStyleSheet(salvo->styleSheet() + "ImagemBotao { color: #108a10; }");
  // Starts with the saved picture showing.
  mostraNaoSalvo(false);

  // The background toggle sits in the empty place of its row.
  auto* fundo = criaBotao(this, "ColorButton1", QString(), lugar(10, 1));
  fundo->setToolTip(QStringLiteral("Altera a côr do Fundo de branco para preto e vice-versa."));

  // With 17 rows, y = 4 + 17 * 33 + 4 = 569. The next two buttons sit 28 and 56 pixels lower.
  const int y = kMargem + linhas * kPasso + 4;
  criaBotao(this, "BotaoPisoMenos", QStringLiteral("-"), QRect(kMargem, y, 31, 24))
      ->setToolTip(QStringLiteral("Abre o piso anterior"));
  criaBotao(this, "BotaoPisoMais", QStringLiteral("+"), QRect(kMargem + kPasso, y, 31, 24))
      ->setToolTip(QStringLiteral("Abre o piso seguinte"));
  criaBotao(this, "BotaoAjuda", QStringLiteral("Ajuda"), QRect(kMargem, y + 28, 64, 24));
  criaBotao(this, "BotaoFim", QStringLiteral("Fim"), QRect(kMargem, y + 56, 64, 24));
  // The right column ends at 4 + 33 + 1 + 30 = 68, inside the 72-pixel width.
  setFixedWidth(kLargura);
}

// Only direct children are searched, so a control nested in another widget is not found.
ImagemBotao* BarraFerramentas::imagem(const char* nome) const {
  return findChild<ImagemBotao*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

QPushButton* BarraFerramentas::botao(const char* nome) const {
  return findChild<QPushButton*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly);
}

void BarraFerramentas::mostraNaoSalvo(bool naoSalvo) {
  imagem("Image101")->setVisible(naoSalvo);
  imagem("ImagemSalvo")->setVisible(!naoSalvo);
}

void BarraFerramentas::ocultaIndicador() {
  imagem("Image101")->hide();
  imagem("ImagemSalvo")->hide();
}

void BarraFerramentas::mostraModelo(bool ligado) {
  // Framed as pressed in while the model is drawn, over its own style.
  ImagemBotao* m = imagem("ImagemModelo");
  // The first call stores the picture's own style. Later calls rebuild from it, so the frame is
  // never appended twice.
  if (!m->property("estiloBase").isValid()) m->setProperty("estiloBase", m->styleSheet());
  const QString base = m->property("estiloBase").toString();
  m->setStyleSheet(ligado ? base + QStringLiteral(" ImagemBotao { border: 2px solid #c000c0; border-radius: 4px;"
                                                  " background: #f6d8f6; }")
                          : base);
}

void BarraFerramentas::mostraFundo(bool branco) {
  // White fills the button white, and anything else fills it black; both keep the same grey
  // border.
  botao("ColorButton1")
      ->setStyleSheet(branco ? QStringLiteral("background: #ffffff; border: 1px solid #444;")
                             : QStringLiteral("background: #000000; border: 1px solid #444;"));
}
