#pragma once
// The drawing surface Image1: shows the canvas's image, keeps the back
// buffer, and turns the mouse into plain values (whole pixels of the
// surface, x to the right, y downward) for the main window. The middle
// button and the wheel are the view's own: they never reach the commands.
#include <QPoint>
#include <QWidget>

#include "editor/ui/CanvasQt.h"
#include "editor/ui/script/script_surface.h"

struct Vista;

class SuperficieDesenho : public QWidget, public script::ScriptSurface {
  Q_OBJECT

 public:
  SuperficieDesenho(const Vista& vista, QWidget* parent);
  CanvasQt& canvas() { return canvas_; }
  // The image and its back buffer at the control's size.
  void recriaImagens();

  QWidget* widget() override { return this; }
  QPointF worldToPixel(double x, double y) const override;

 signals:
  void pressionado(int px, int py, bool direito);
  void solto(int px, int py, bool direito);
  void movido(int px, int py);
  void rodou(int entalhes, int px, int py);  // positive towards zoom in
  void arrastado(int dx, int dy);            // middle button held
  void redimensionado();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  const Vista& vista_;
  CanvasQt canvas_;
  bool arrastando_ = false;
  QPoint ultimoArraste_;
  int rodaAcumulada_ = 0;
};
