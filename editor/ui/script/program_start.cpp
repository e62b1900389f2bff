/*
 * Resolves a command line to an installed executable and starts it through a replaceable starter.
 * In script mode the command is logged before the lookup.
 */
#include "editor/ui/script/program_start.h"

#include <cctype>
#include <QStringList>

#include "editor/ui/script/script_driver.h"
#include "platform/program.h"

namespace script {

namespace {

bool startInstalled(const std::string& executable, const std::vector<std::string>& arguments) {
  return platform::startExecutable(executable, arguments).started;
}

ProgramStarter starter = &startInstalled;

}  // namespace

// A null starter restores the platform start, so starter is never null.
void setProgramStarter(ProgramStarter s) { starter = s ? s : &startInstalled; }

std::string installedExecutable(const QString& commandLine) {
  return platform::resolveCommand(commandLine.toStdString()).executable;
}

bool startProgram(const QString& commandLine, QString* reason) {
  ScriptDriver& driver = ScriptDriver::instance();
  if (driver.active()) driver.programStarted(commandLine);
  const platform::Command c = platform::resolveCommand(commandLine.toStdString());
  // The command line's first word is used only to name the program in the failure reason.
  const QString program = commandLine.split(u' ', Qt::SkipEmptyParts).value(0);
  if (c.executable.empty()) {
    if (reason) *reason = QStringLiteral("Programa não encontrado: ") + program;
    return false;
  }
  if (!starter(c.executable, c.arguments)) {
    if (reason) *reason = QStringLiteral("Não foi possível iniciar o programa: ") + program;
    return false;
  }
  return true;
}

}  // namespace script
