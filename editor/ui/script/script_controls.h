#pragma once
// What a script does to the controls of the real windows: finding them by
// objectName or caption, and clicking, filling and typing into them through
// the same events a user's mouse and keyboard produce. Each action returns an
// empty text when it applied, else the reason, in Portuguese.
#include <QPointF>
#include <QString>

#include "editor/ui/script/script_command.h"

class QWidget;

namespace script {

struct Found {
  QWidget* widget = nullptr;
  QString error;
};

// Looks through every window. A visible match wins; two visible matches are
// an ambiguity. A hidden control is found only when hiddenAllowed and it is
// the only match.
Found findControl(const ControlName& name, bool hiddenAllowed);

// The caption or text a control shows ("" for a picture).
QString controlText(QWidget* w);

QString click(QWidget* w);
QString setText(QWidget* w, const QString& text);
// Types text key by key; {Enter}, {Tab}, {Backspace}, {Delete}, {Left},
// {Right}, {Home}, {End} and {Escape} are the keys of those names.
QString typeKeys(QWidget* w, const QString& text);

// A press and release, or a pointer move, at a pixel of a control.
void pressAt(QWidget* w, QPointF pixel, bool right);
void moveTo(QWidget* w, QPointF pixel);

}  // namespace script
