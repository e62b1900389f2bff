/*
 * Sends the text to the script driver in script mode; otherwise it shows a blocking, untitled
 * information box.
 */
#include "editor/ui/script/platform_message.h"

#include <QMessageBox>

#include "editor/ui/script/script_driver.h"

namespace script {

void platformMessage(QWidget* parent, const QString& text) {
  ScriptDriver& driver = ScriptDriver::instance();
  if (driver.active()) {
    driver.platformMessage(text);
    return;
  }
  QMessageBox::information(parent, QString(), text);
}

}  // namespace script
