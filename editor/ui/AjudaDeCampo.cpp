/*
 * Builds the floating help bubble: a translucent fixed-size frame holding a drawn rounded outline,
 * four line edits placed inside that outline, and a close button. It stays hidden until mostra
 * fills the four lines and shows it at a given position. observa hooks other controls to this
 * object's event filter. When the pointer enters or moves over a hooked control, the filter emits
 * ponteiroSobre with that control's objectName, so a listener can choose the lines to show.
 */
#include "editor/ui/AjudaDeCampo.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "editor/ui/Construcao.h"
#include "editor/view/ajuda.h"

namespace {

// The rounded outline: white fill, purple line 4 px thick.
class ContornoAjuda : public QWidget {
 public:
  explicit ContornoAjuda(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("ContornoAjuda"));
    // The outline takes no mouse events of its own; they go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 128), 4));
    p.setBrush(Qt::white);
    // Insetting by half the 4 px pen keeps the whole stroke inside the widget, so no edge of the
    // outline is clipped.
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 18, 18);
  }
};

struct LugarLinha {
  const char* nome;
  QRect lugar;
};
constexpr LugarLinha kLinhas[4] = {{"linha01", QRect(46, 18, 203, 22)},
                                   {"linha02", QRect(24, 42, 241, 22)},
                                   {"linha03", QRect(24, 65, 241, 22)},
                                   {"linha04", QRect(46, 89, 203, 22)}};

}  // namespace

AjudaDeCampo::AjudaDeCampo(QWidget* janela) : QFrame(janela) {
  setObjectName(QStringLiteral("AjudaDeCampo"));
  setFixedSize(kLarguraBolha, kAlturaBolha);
  setAttribute(Qt::WA_TranslucentBackground);
  new ContornoAjuda(this);
  // The outline is found again by its objectName to set its geometry. Because it is created first,
  // the edits and the button made after it are stacked above it.
  findChild<QWidget*>(QStringLiteral("ContornoAjuda"))->setGeometry(8, 7, 273, 114);
  for (int i = 0; i < 4; ++i) {
    QLineEdit* e = criaEdit(this, kLinhas[i].nome, QString(), kLinhas[i].lugar, true);
    e->setFrame(false);
    e->setTextMargins(0, 0, 0, 0);
    // Small enough for a line of 45 characters to fit the field.
    e->setStyleSheet(QStringLiteral("QLineEdit { color: #d00000; background: white; font: 10px 'DejaVu Sans'; }"));
    linhas_[i] = e;
  }
  fecha_ = criaBotao(this, "fechahelp", QStringLiteral("X"), QRect(267, 3, 25, 22));
  hide();
}

void AjudaDeCampo::mostra(int x, int y, const std::array<QString, 4>& linhas) {
  for (int i = 0; i < 4; ++i) {
    linhas_[i]->setText(linhas[i]);
    // With the cursor at 0, a text longer than its field is shown from its start.
    linhas_[i]->setCursorPosition(0);
  }
  move(x, y);
  show();
  // raise keeps the bubble above sibling widgets of the window that it would otherwise sit under.
  raise();
}

void AjudaDeCampo::observa(QWidget* controle) {
  controle->setMouseTracking(true);
  controle->installEventFilter(this);
}

bool AjudaDeCampo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter)
    emit ponteiroSobre(objeto->objectName());
  // The event is never consumed here, so the control still receives it after the signal.
  return QFrame::eventFilter(objeto, evento);
}
