#include "editor/ui/script/program_start.h"

#include <QProcess>
#include <cctype>
#include <QStringList>

#include "editor/ui/script/script_driver.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace script {

namespace {

bool startDetached(const std::string& executable, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const auto& a : arguments) args.append(QString::fromStdString(a));
  return QProcess::startDetached(QString::fromStdString(executable), args);
}

ProgramStarter starter = &startDetached;

QStringList words(const QString& commandLine) {
  return commandLine.split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

void setProgramStarter(ProgramStarter s) { starter = s ? s : &startDetached; }

std::string installedExecutable(const QString& commandLine) {
  const QStringList w = words(commandLine);
  if (w.isEmpty()) return {};
  std::string path = platform::mapPath(w.front().toStdString());
  if (platform::fileExists(path)) return path;
  // Off Windows the programs are installed without the extension.
  const std::string exe = ".exe";
  if (path.size() > exe.size()) {
    std::string tail = path.substr(path.size() - exe.size());
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == exe) {
      std::string bare = path.substr(0, path.size() - exe.size());
      if (platform::fileExists(bare)) return bare;
    }
  }
  return {};
}

bool startProgram(const QString& commandLine, QString* reason) {
  ScriptDriver& driver = ScriptDriver::instance();
  if (driver.active()) driver.programStarted(commandLine);
  const QStringList w = words(commandLine);
  const QString program = w.isEmpty() ? QString() : w.front();
  const std::string exe = installedExecutable(commandLine);
  if (exe.empty()) {
    if (reason) *reason = QStringLiteral("Programa não encontrado: ") + program;
    return false;
  }
  std::vector<std::string> args;
  for (qsizetype i = 1; i < w.size(); ++i) args.push_back(w[i].toStdString());
  if (!starter(exe, args)) {
    if (reason) *reason = QStringLiteral("Não foi possível iniciar o programa: ") + program;
    return false;
  }
  return true;
}

}  // namespace script
