#pragma once
// The drawing surface as a script reaches it: `press`/`move` give world
// metres, `presspx` a pixel. The editor's surface implements this and
// registers itself with ScriptDriver::setSurface; the driver then sends the
// real mouse events to widget(), unless the surface overrides press/move.
#include <QPointF>

#include "editor/ui/script/script_controls.h"

class QWidget;

namespace script {

class ScriptSurface {
 public:
  virtual ~ScriptSurface() = default;
  // The control that receives the mouse events.
  virtual QWidget* widget() = 0;
  // World metres (y upward) to a pixel of widget() (rows downward), as the
  // view converts them.
  virtual QPointF worldToPixel(double x, double y) const = 0;
  // A press and release at a pixel (right: the right button).
  virtual void press(QPointF pixel, bool right) { pressAt(widget(), pixel, right); }
  // A pointer move, no button held.
  virtual void move(QPointF pixel) { moveTo(widget(), pixel); }
};

}  // namespace script
