/*
 * Implements a QLabel that behaves as a button. It draws an SVG at its current size and device
 * pixel ratio, or shows a bitmap at its own size. Click detection needs a left press on the
 * control and a left release inside it. Each resize redraws an SVG, so it stays sharp.
 */
#include "editor/ui/ImagemBotao.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

ImagemBotao::ImagemBotao(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

bool ImagemBotao::defineImagem(const QString& caminho) {
  caminho_ = caminho;
  return desenha();
}

// An SVG is drawn anew at every size, so it stays sharp.
bool ImagemBotao::desenha() {
  if (caminho_.isEmpty()) {
    // An empty path clears the picture and still reports success.
    clear();
    return true;
  }
  if (caminho_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgRenderer svg(caminho_);
    if (!svg.isValid()) return false;
    const qreal escala = devicePixelRatioF();
    // Rendering at the device pixel ratio keeps high-density screens sharp. Example: 30 by 30 at
    // ratio 2 gives a 60 by 60 image.
    QImage img(size() * escala, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    img.setDevicePixelRatio(escala);
    setPixmap(QPixmap::fromImage(img));
    return true;
  }
  // A non-SVG picture is loaded once and never rescaled.
  QPixmap px(caminho_);
  if (px.isNull()) return false;
  setPixmap(px);
  return true;
}

void ImagemBotao::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  // Remembering the press means a release that began elsewhere does not click.
  pressionado_ = true;
  e->accept();
}

void ImagemBotao::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressionado_) {
    e->ignore();
    return;
  }
  pressionado_ = false;
  e->accept();
  // Releasing outside the control cancels the click.
  if (rect().contains(e->position().toPoint())) emit clicked();
}

void ImagemBotao::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  // Only SVG pictures are redrawn on resize.
  if (caminho_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) desenha();
}
