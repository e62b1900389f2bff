#pragma once
// Shared by the Qt tests of the editor's window.
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/program_start.h"
#include "support/test_support.h"

// The sample installation at raiz, made by the real installer; with
// comPiso, floor 1 of DEMO laid out from the file tests' floor. An empty
// text when all went well, else what failed.
QString instalaExemplo(const std::string& raiz, bool comPiso);

// The editor's three windows, started in the given mode (the main window is
// not shown yet).
std::unique_ptr<TForm2014a> criaEditor(const QString& modo = QStringLiteral("99"));

// Script mode for a test program: every output line goes to saida, no window
// blocks, and programs are handed to inicia instead of being started. False
// when the driver would not start.
bool modoRoteiroDeTeste(QStringList& saida, script::ProgramStarter inicia);

// What a window test of the editor holds (the output of script mode, a
// scratch installation, the window) and the lookups every one of them uses.
// The test class derives from it and keeps its own slots.
class EditorDeTeste : public QObject {
 protected:
  QStringList saida;
  std::unique_ptr<RaizTemporaria> raiz;
  std::unique_ptr<TForm2014a> janela;

  template <class T = QWidget>
  T* controle(const char* nome) {
    return janela->findChild<T*>(QString::fromLatin1(nome));
  }
  // Clicks a visible button, picture, radio button or check box; a missing
  // or hidden control fails the test.
  void clica(const char* nome);
  // A click at world point (x, y) as the command handlers take it.
  Clique clique(double x, double y) const;
};
