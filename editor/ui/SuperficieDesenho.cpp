/*
 * Paints the canvas's image and turns Qt mouse events into the surface's signals in whole pixels.
 * Left and right presses and releases go out with a flag for the right button, and plain moves go
 * out as movido. A middle-button drag goes out as pixel deltas. The wheel goes out as whole
 * notches with the pointer's position. A resize only emits redimensionado; recriaImagens must be
 * called for the canvas to follow the new size.
 */
#include "editor/ui/SuperficieDesenho.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "editor/view/vista.h"

namespace {

// floor rather than truncation keeps pixels steady across the origin: x = -0.5 gives -1, not 0, so
// a drag past the left edge still steps by whole pixels.
QPoint pixel(const QPointF& p) { return QPoint(int(std::floor(p.x())), int(std::floor(p.y()))); }

}  // namespace

SuperficieDesenho::SuperficieDesenho(const Vista& vista, QWidget* parent)
    : QWidget(parent), vista_(vista) {
  setObjectName(QStringLiteral("Image1"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFocusPolicy(Qt::ClickFocus);
}

void SuperficieDesenho::recriaImagens() { canvas_.redimensiona(width(), height()); }

QPointF SuperficieDesenho::worldToPixel(double x, double y) const {
  return QPointF(MundoParaTelaX(vista_, x), MundoParaTelaY(vista_, y));
}

void SuperficieDesenho::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Only the damaged rectangle is copied, from the same place in the canvas image.
  p.drawImage(e->rect(), canvas_.imagem(), e->rect());
}

void SuperficieDesenho::mousePressEvent(QMouseEvent* e) {
  const QPoint p = pixel(e->position());
  if (e->button() == Qt::MiddleButton) {
    arrastando_ = true;
    ultimoArraste_ = p;
    setCursor(Qt::ClosedHandCursor);
  } else if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
    emit pressionado(p.x(), p.y(), e->button() == Qt::RightButton);
  }
  e->accept();
}

void SuperficieDesenho::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = pixel(e->position());
  if (e->button() == Qt::MiddleButton) {
    arrastando_ = false;
    unsetCursor();
  } else if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
    emit solto(p.x(), p.y(), e->button() == Qt::RightButton);
  }
  e->accept();
}

void SuperficieDesenho::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = pixel(e->position());
  // A drag needs both the flag and the middle button still held. Any other move clears the flag,
  // for instance when the release was never seen, and is reported as a plain move.
  if (arrastando_ && (e->buttons() & Qt::MiddleButton)) {
    const QPoint d = p - ultimoArraste_;
    ultimoArraste_ = p;
    // Moves within the same pixel give a zero delta and emit nothing.
    if (!d.isNull()) emit arrastado(d.x(), d.y());
    return;
  }
  arrastando_ = false;
  emit movido(p.x(), p.y());
}

void SuperficieDesenho::wheelEvent(QWheelEvent* e) {
  // Touchpads send fractions of a notch: they add up to whole notches.
  rodaAcumulada_ += e->angleDelta().y();
  // 120 units make one notch. Three touchpad events of 40 give nothing, nothing, then one notch
  // with 0 left over. Division truncates toward zero, so -130 gives -1 notch and keeps -10.
  const int entalhes = rodaAcumulada_ / 120;
  rodaAcumulada_ -= entalhes * 120;
  if (entalhes != 0) {
    const QPoint p = pixel(e->position());
    emit rodou(entalhes, p.x(), p.y());
  }
  e->accept();
}

void SuperficieDesenho::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  emit redimensionado();
}
