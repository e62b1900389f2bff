/*
 * Builds the DXF import panel with absolute geometry: six rows of caption, optional "Elimina" box
 * and quantity field, a progress bar with a counter of ignored polylines, and four command buttons
 * forwarded as signals. The base-point widgets are gathered in linhasPontoBase_ so
 * mostraLinhasPontoBase shows or hides them together. Callers read the ticked kinds through
 * elimina, fill the counts with mostraContagem and drive the bar with iniciaProgresso,
 * mostraProgresso and terminaProgresso. The base rows start at y 268, below kAltura = 265, so they
 * lie outside the size set at construction.
 */
#include "editor/ui/PainelDxf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "editor/architecture/posicionamento.h"
#include "editor/ui/Construcao.h"
#include "platform/numbers.h"

namespace {

// The rows: caption, "Elimina" check box (none for the file's lines), "Quantidade" field.
struct LinhaPainel {
  // Caption text; nomeRotulo is its object name.
  const char* rotulo;
  const char* nomeRotulo;
  // Object name of the "Elimina" box, or nullptr for a row without one.
  const char* caixa;
  const char* quantidade;
};
// Row order matches the values in mostraContagem: the file's lines, then lines, circles, arcs,
// polylines and texts.
constexpr LinhaPainel kLinhas[6] = {
    {"Número de Linhas", "RotuloNumeroLinhas", nullptr, "Edit46"},
    {"LINHAS DO DXF", "RotuloLinhasDxf", "CheckBox4", "Edit47"},
    {"CÍRCULOS DO DXF", "RotuloCirculosDxf", "CheckBox5", "Edit48"},
    {"ARCOS DO DXF", "RotuloArcosDxf", "CheckBox6", "Edit49"},
    {"POLILINHAS DO DXF", "RotuloPolilinhasDxf", "CheckBox7", "Edit50"},
    {"TEXTOS DO DXF", "RotuloTextosDxf", "CheckBox8", "Edit51"},
};

constexpr int kMargem = 8;
// The "Elimina" heading is 64 wide at x 240, so its centre 272 lines up with the 20-wide boxes at
// 262.
constexpr int kXElimina = 262, kXQuantidade = 322, kLarguraQuantidade = 90;
// Rows sit at 68 + 21·i; the last row, i = 5, spans 173 to 193, just above the bar at 198.
constexpr int kYLinhas = 68, kPassoLinha = 21;

}  // namespace

PainelDxf::PainelDxf(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel22"));
  estilizaPainel(this);
  const int largura = kLargura - 2 * kMargem;
  auto* titulo = criaRotulo(this, "RotuloTituloDxf", QStringLiteral("Lendo extraindo e Convertendo Arquivo .DXF"),
                            QRect(kMargem, 4, largura, 20));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  caminho_ = criaEdit(this, "Edit3", QString(), QRect(kMargem, 26, largura, 20), true);
  auto* elimina = criaRotulo(this, "RotuloElimina", QStringLiteral("Elimina"), QRect(kXElimina - 22, 48, 64, 18));
  elimina->setAlignment(Qt::AlignCenter);
  auto* quantidade = criaRotulo(this, "RotuloQuantidade", QStringLiteral("Quantidade"),
                                QRect(kXQuantidade, 48, kLarguraQuantidade, 18));
  quantidade->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 6; ++i) {
    const LinhaPainel& l = kLinhas[i];
    const int y = kYLinhas + i * kPassoLinha;
    criaRotulo(this, l.nomeRotulo, QString::fromUtf8(l.rotulo), QRect(kMargem, y, 230, 20));
    // The first row has no box, so elimina reads only CheckBox4 to CheckBox8.
    if (l.caixa) {
      auto* caixa = new QCheckBox(this);
      caixa->setObjectName(QString::fromLatin1(l.caixa));
      caixa->setGeometry(kXElimina, y, 20, 20);
      caixa->setFocusPolicy(Qt::NoFocus);
    }
    // quantidades_[i] belongs to row i, which is how mostraContagem fills them.
    quantidades_[i] = criaEdit(this, l.quantidade, QString(), QRect(kXQuantidade, y, kLarguraQuantidade, 20), true);
    quantidades_[i]->setAlignment(Qt::AlignRight);
  }

  progresso_ = new QProgressBar(this);
  progresso_->setObjectName(QStringLiteral("BarraProgressoDxf"));
  // 224 wide, from x 8 to 232, leaving room for the ignored-polyline label that starts at 238.
  progresso_->setGeometry(kMargem, 198, kXElimina - 30 - kMargem, 10);
  // Polylines that found no room, even as lines, are counted beside the bar.
  ignoradas_ = criaRotulo(this, "RotuloPolilinhasIgnoradas", QString(),
                          QRect(kXElimina - 24, 194, kLargura - kMargem - (kXElimina - 24), 16));
  ignoradas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Shown only when mostraContagem reports at least one ignored polyline.
  ignoradas_->hide();
  // The value is a percentage.
  progresso_->setRange(0, 100);
  progresso_->setValue(0);
  progresso_->setTextVisible(false);

  auto* ajusta = criaBotao(this, "Button116", QStringLiteral("Ajusta Desenho Acima e a Direita "),
                           QRect(kMargem, 210, 250, 24));
  auto* fim = criaBotao(this, "Button115", QStringLiteral("Fim"), QRect(kXQuantidade, 210, kLarguraQuantidade, 24));
  auto* escala = criaBotao(this, "Button121", QStringLiteral("Ajusta a Escala do Arquitetônico"),
                           QRect(kMargem, 237, 200, 24));
  auto* base = criaBotao(this, "Button120", QStringLiteral("Informe o Ponto Base deste Piso"),
                         QRect(kMargem + 204, 237, 200, 24));
  connect(fim, &QPushButton::clicked, this, &PainelDxf::fim);
  connect(ajusta, &QPushButton::clicked, this, &PainelDxf::ajustaDesenho);
  connect(escala, &QPushButton::clicked, this, &PainelDxf::ajustaEscala);
  connect(base, &QPushButton::clicked, this, &PainelDxf::informaPontoBase);

  // The base point rows, below the buttons.
  linhasPontoBase_ << criaRotulo(this, "RotuloPontoBaseX", QStringLiteral("Ponto Base X ="), QRect(kMargem, 268, 110, 22));
  // Each assignment stores the widget in its member and appends it to the list in one step.
  linhasPontoBase_ << (escolhidoX_ = criaRotulo(this, "Label95", QString(), QRect(122, 268, 100, 22)));
  // Edit62 holds X and Edit61 holds Y, both starting at "0,00".
  linhasPontoBase_ << (baseX_ = criaEdit(this, "Edit62", QStringLiteral("0,00"), QRect(230, 268, 80, 22), false));
  linhasPontoBase_ << criaRotulo(this, "RotuloUnidadeX", QStringLiteral("m "), QRect(314, 268, 24, 22));
  linhasPontoBase_ << criaRotulo(this, "RotuloPontoBaseY", QStringLiteral("Ponto Base Y ="), QRect(kMargem, 294, 110, 22));
  linhasPontoBase_ << (escolhidoY_ = criaRotulo(this, "Label96", QString(), QRect(122, 294, 100, 22)));
  linhasPontoBase_ << (baseY_ = criaEdit(this, "Edit61", QStringLiteral("0,00"), QRect(230, 294, 80, 22), false));
  linhasPontoBase_ << criaRotulo(this, "RotuloUnidadeY", QStringLiteral("m"), QRect(314, 294, 24, 22));
  auto* confirma = criaBotao(this, "Button122", QStringLiteral("Confirma o Ponto Base"), QRect(kMargem, 320, 200, 22));
  linhasPontoBase_ << confirma;
  connect(confirma, &QPushButton::clicked, this, &PainelDxf::confirmaPontoBase);
  // The base-point rows start hidden.
  mostraLinhasPontoBase(false);
  resize(kLargura, kAltura);
}

EliminaDxf PainelDxf::elimina() const {
  // Looks each box up by object name, so the names must stay in step with kLinhas.
  auto marcada = [this](const char* nome) { return findChild<QCheckBox*>(QString::fromLatin1(nome))->isChecked(); };
  EliminaDxf e;
  e.linhas = marcada("CheckBox4");
  e.circulos = marcada("CheckBox5");
  e.arcos = marcada("CheckBox6");
  e.polilinhas = marcada("CheckBox7");
  e.textos = marcada("CheckBox8");
  return e;
}

void PainelDxf::mostraCaminho(const QString& caminho) {
  caminho_->setText(caminho);
  caminho_->setCursorPosition(0);
}

void PainelDxf::mostraContagem(const ContagemDxf& k) {
  // Same order as kLinhas, so each count lands in its row's field.
  const int valores[6] = {k.linhasArquivo, k.linhas, k.circulos, k.arcos, k.polilinhas, k.textos};
  for (int i = 0; i < 6; ++i) quantidades_[i]->setText(QString::number(valores[i]));
  ignoradas_->setText(QStringLiteral("Polilinhas ignoradas: %1").arg(k.polilinhasIgnoradas));
  ignoradas_->setVisible(k.polilinhasIgnoradas > 0);
}

void PainelDxf::iniciaProgresso() { progresso_->setValue(0); }

void PainelDxf::mostraProgresso(double fracao) {
  // The fraction becomes a percentage through platform::toIntOr, with 0 as its fallback, and is
  // clamped; e.g. 1.2 gives 120 and is shown as 100.
  progresso_->setValue(std::clamp(platform::toIntOr(fracao * 100, 0), 0, 100));
}

void PainelDxf::terminaProgresso() { progresso_->setValue(100); }

void PainelDxf::mostraLinhasPontoBase(bool mostra) {
  for (QWidget* w : linhasPontoBase_) w->setVisible(mostra);
}

void PainelDxf::mostraPontoEscolhido(const QString& x, const QString& y) {
  escolhidoX_->setText(x);
  escolhidoY_->setText(y);
}

QString PainelDxf::xPontoBase() const { return baseX_->text(); }
QString PainelDxf::yPontoBase() const { return baseY_->text(); }
