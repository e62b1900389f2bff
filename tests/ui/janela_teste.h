#pragma once
// Shared by the Qt tests of the editor's window.
#include <QString>
#include <memory>
#include <string>

#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/program_start.h"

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
