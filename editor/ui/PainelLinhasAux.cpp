/*
 * Builds the auxiliary-line panel Panel9 and turns each click into a signal; it computes no
 * geometry itself. Callers read the controls through campos() and push a command's answer back
 * through aplica(), which touches only the parts the answer sets, so the panel's look is the sum
 * of the answers applied so far. The two point-selection buttons share one spot, and the answers
 * decide which of them shows.
 */
#include "editor/ui/PainelLinhasAux.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/ui/ImagemBotao.h"

namespace {

// Checkbox helper: NoFocus keeps a click from moving keyboard focus onto the box, and the object
// name is built from Latin-1 text.
QCheckBox* criaCaixa(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar, bool marcada) {
  auto* c = new QCheckBox(texto, pai);
  c->setObjectName(QString::fromLatin1(nome));
  c->setGeometry(lugar);
  c->setChecked(marcada);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

}  // namespace

PainelLinhasAux::PainelLinhasAux(QWidget* pai) : QFrame(pai) {
  setObjectName(QStringLiteral("Panel9"));
  estilizaPainel(this);
  auto* titulo = criaRotulo(this, "RotuloTituloLinhasAux", QStringLiteral("Cria linhas Auxiliares"),
                            QRect(8, 3, 160, 18));
  titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
  // The arrows: up, left, right, down.
  struct Seta {
    const char* nome;
    const char* marca;
    const char* dica;
    SetaPainel seta;
    int x;
  };
  // Each entry holds the image name, the arrow drawn on it, its tooltip, the direction it sends
  // and its x; the images sit 18 px apart (169, 187, 205, 223) on the title row.
  constexpr Seta kSetas[] = {{"Image103", "↑", "Painel para cima", SetaPainel::acima, 169},
                             {"Image102", "←", "Painel para a esquerda", SetaPainel::esquerda, 187},
                             {"Image104", "→", "Painel para a direita", SetaPainel::direita, 205},
                             {"Image94", "↓", "Painel para baixo", SetaPainel::abaixo, 223}};
  for (const Seta& s : kSetas) {
    auto* imagem = criaImagem(this, s.nome, QString::fromUtf8(s.dica), QString::fromUtf8(s.marca),
                              QRect(s.x, 3, 16, 16));
    // Copied on each pass so every image's lambda sends its own direction. Inside the lambda the
    // captured name seta hides the signal seta, which is why the call is written this->seta.
    const SetaPainel seta = s.seta;
    connect(imagem, &ImagemBotao::clicked, this, [this, seta] { emit this->seta(seta); });
  }

  horizontal_ = criaCaixa(this, "AuxiHorizontal", QStringLiteral("Horizontal"), QRect(8, 24, 110, 20), true);
  vertical_ = criaCaixa(this, "AuxiVertical", QStringLiteral("Vertical"), QRect(124, 24, 110, 20), true);

  struct Campo {
    const char* nome;
    const char* rotulo;
    const char* nomeRotulo;
    int x, y;
  };
  constexpr Campo kCampos[4] = {{"Edit16", "X1 (m)", "RotuloX1", 8, 48},
                                {"Edit18", "Y1 (m)", "RotuloY1", 124, 48},
                                {"Edit68", "X2 (m)", "RotuloX2", 8, 74},
                                {"Edit69", "Y2 (m)", "RotuloY2", 124, 74}};
  for (int i = 0; i < 4; ++i) {
    const Campo& c = kCampos[i];
    QLabel* rotulo = criaRotulo(this, c.nomeRotulo, QString::fromLatin1(c.rotulo), QRect(c.x, c.y, 44, 22));
    campos_[i] = criaEdit(this, c.nome, QString(), QRect(c.x + 44, c.y, 68, 22), false);
    // Only the X1 and Y1 labels are kept, so aplica() can hide the first pair of fields together
    // with their labels; aplica() never touches the X2 and Y2 labels.
    if (i < 2) rotulosXY_[i] = rotulo;
  }

  auto* dxf = criaBotao(this, "Button140", QStringLiteral("DXF"), QRect(8, 100, 56, 24));
  umPonto_ = criaBotao(this, "Button18", QStringLiteral("Seleciona Um Ponto"), QRect(68, 100, 173, 24));
  // Button19 takes exactly Button18's rectangle and starts hidden, so the two swap in one place
  // when an answer sets their visibility.
  segundoPonto_ = criaBotao(this, "Button19", QStringLiteral("Seleciona segundo Ponto"), QRect(68, 100, 173, 24));
  segundoPonto_->hide();
  usaMouse_ = criaCaixa(this, "UsaMouse", QStringLiteral("Usa a Posição do Mouse"), QRect(8, 128, 233, 20), false);
  // Starts unchecked and, below, hidden until an answer sets geraNoDxf.
  geraNoDxf_ = criaCaixa(this, "geralinhanodxf", QStringLiteral("Gera no DXF"), QRect(8, 150, 233, 20), false);
  geraNoDxf_->hide();
  auto* gera = criaBotao(this, "Button20", QStringLiteral("Gera A Linha"), QRect(8, 173, 233, 26));
  auto* limpa = criaBotao(this, "Button21", QStringLiteral("Limpa linhas auxiliares"), QRect(8, 205, 160, 26));
  auto* fim = criaBotao(this, "Button8", QStringLiteral("Fim"), QRect(172, 205, 69, 26));

  connect(dxf, &QPushButton::clicked, this, &PainelLinhasAux::linhaDxf);
  connect(umPonto_, &QPushButton::clicked, this, &PainelLinhasAux::umPonto);
  connect(segundoPonto_, &QPushButton::clicked, this, &PainelLinhasAux::segundoPonto);
  connect(gera, &QPushButton::clicked, this, &PainelLinhasAux::geraLinha);
  connect(limpa, &QPushButton::clicked, this, &PainelLinhasAux::limpa);
  connect(fim, &QPushButton::clicked, this, &PainelLinhasAux::fim);
  connect(usaMouse_, &QCheckBox::clicked, this, &PainelLinhasAux::opcaoMouse);
  // Both option boxes send the same argument-free signal, so their new states can only be learned
  // by reading campos().
  connect(geraNoDxf_, &QCheckBox::clicked, this, &PainelLinhasAux::opcaoMouse);
  setFixedSize(kLarguraPainelLinhasAux, kAlturaPainelLinhasAux);
}

CamposLinhasAux PainelLinhasAux::campos() const {
  CamposLinhasAux c;
  c.horizontal = horizontal_->isChecked();
  c.vertical = vertical_->isChecked();
  c.usaMouse = usaMouse_->isChecked();
  c.geraNoDxf = geraNoDxf_->isChecked();
  c.x1 = campos_[0]->text().toStdString();
  c.y1 = campos_[1]->text().toStdString();
  c.x2 = campos_[2]->text().toStdString();
  c.y2 = campos_[3]->text().toStdString();
  return c;
}

// Each optional member is applied only when set; an unset one leaves its control as it is.
void PainelLinhasAux::aplica(const RespostaLinhasAux& r) {
  if (r.lugarPainel) move(r.lugarPainel->x, r.lugarPainel->y);
  if (r.botaoUmPonto) umPonto_->setVisible(*r.botaoUmPonto);
  if (r.botaoSegundoPonto) segundoPonto_->setVisible(*r.botaoSegundoPonto);
  if (r.camposXY) {
    for (QWidget* w : {static_cast<QWidget*>(campos_[0]), static_cast<QWidget*>(campos_[1]), rotulosXY_[0],
                       rotulosXY_[1]})
      w->setVisible(*r.camposXY);
  }
  if (r.geraNoDxf) geraNoDxf_->setVisible(*r.geraNoDxf);
  if (r.geraNoDxfMarcado) geraNoDxf_->setChecked(*r.geraNoDxfMarcado);
  if (r.usaMouse) usaMouse_->setVisible(*r.usaMouse);
  // Pointers to the four text options in the same order as campos_ (X1, Y1, X2, Y2), so one loop
  // writes whichever texts the answer carries; an empty string that is set still clears its field.
  const std::optional<std::string>* textos[4] = {&r.x1, &r.y1, &r.x2, &r.y2};
  for (int i = 0; i < 4; ++i)
    if (*textos[i]) campos_[i]->setText(QString::fromStdString(**textos[i]));
  // Showing the panel also raises it above its siblings on the drawing area; hiding leaves the
  // stacking order alone.
  if (r.painel) {
    setVisible(*r.painel);
    if (*r.painel) raise();
  }
}
