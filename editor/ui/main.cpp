// VortanaV10DesenhosArq: the layout editor.
// Command line: MODE cad [--script FILE] (mode 10: architecture mode).
#include <QApplication>
#include <clocale>
#include <exception>

#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/platform_message.h"
#include "editor/ui/script/script_driver.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VortanaV10DesenhosArq"));
  // Qt takes the user's locale; the files' numbers keep the decimal point.
  std::setlocale(LC_NUMERIC, "C");

  QString roteiro;
  const QStringList argumentos = script::ScriptDriver::takeScriptOption(app.arguments(), &roteiro).mid(1);
  script::ScriptDriver& driver = script::ScriptDriver::instance();
  if (!roteiro.isEmpty() && !driver.load(roteiro)) return driver.finish(1);

  try {
    // The three windows, in this order: main window, message box, save dialog.
    TForm2014a janela(argumentos);
    TForm3 caixa(&janela);
    TSalvalancamento salvamento(&janela);
    janela.ligaJanelas(&caixa, &salvamento);
    janela.inicia();
    janela.show();
    driver.setSurface(janela.superficie());
    driver.start(&janela);
    return driver.finish(app.exec());
  } catch (const std::exception& e) {
    script::platformMessage(nullptr, QStringLiteral("VortanaV10- ErroInterno: %1").arg(QString::fromLocal8Bit(e.what())));
    return driver.finish(1);
  }
}
