#pragma once
// The platform's plain message dialog: one text and an OK button. In script
// mode it is logged as `platform "..."` and never shown.
#include <QString>

class QWidget;

namespace script {

void platformMessage(QWidget* parent, const QString& text);

}  // namespace script
