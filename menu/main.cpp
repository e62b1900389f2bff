// VortanaV10a: the suite menu. Command line: [999] [--script FILE].
#include <QApplication>
#include <clocale>

#include "editor/ui/script/script_driver.h"
#include "menu/Uinicio1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VortanaV10a"));
  // Set after QApplication is constructed, because its constructor may apply the user's locale.
  // Here the decimal point stays '.' for the C library's number formatting and parsing.
  std::setlocale(LC_NUMERIC, "C");

  QString roteiro;
  // takeScriptOption removes "--script FILE" into roteiro; mid(1) drops the program name.
  const QStringList argumentos = script::ScriptDriver::takeScriptOption(app.arguments(), &roteiro).mid(1);
  script::ScriptDriver& driver = script::ScriptDriver::instance();
  // A script that fails to load ends the program with status 1 before any window is shown.
  if (!roteiro.isEmpty() && !driver.load(roteiro)) return driver.finish(1);

  JanelaInicio janela(argumentos);
  janela.show();
  driver.start(&janela);
  return driver.finish(app.exec());
}
