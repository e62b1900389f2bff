#pragma once
// Replays a session script against the program's real windows and prints,
// one line each on standard output, what the user would have seen:
//
//   message "TITLE" "TEXT" -> "ANSWER CAPTION"
//   platform "TEXT"
//   prompt "TEXT"
//   start "COMMAND LINE"
//   show NAME "TEXT" visible|hidden
//   place NAME X Y WIDTH HEIGHT      (the control's place in its parent)
//   error LINE-NUMBER: what went wrong
//   exit STATUS
//
// The program wires it in main():
//
//   QString path;
//   QStringList args = script::ScriptDriver::takeScriptOption(app.arguments(), &path);
//   auto& driver = script::ScriptDriver::instance();
//   if (!path.isEmpty() && !driver.load(path)) return driver.finish(1);
//   ... build and show the main window ...
//   driver.start(&mainWindow);
//   return driver.finish(app.exec());
//
// and every window that could block asks active() first and, in script mode,
// goes through answerMessage, platformMessage, fileChoice, prompt (and
// startProgram in program_start.h) instead of showing anything. Lines run one
// per turn of the event loop; the first error stops the script and ends the
// program with status 1. At the end of the script the main window is closed
// through its normal close path, as `quit` does.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "editor/ui/script/script_command.h"

class QWidget;

namespace script {

class ScriptSurface;

class ScriptDriver : public QObject {
  Q_OBJECT

 public:
  // The driver of this program.
  static ScriptDriver& instance();
  ScriptDriver() = default;

  // The arguments without "--script FILE" (FILE goes to scriptPath; a
  // "--script" with no FILE leaves the path "-", which load() refuses).
  static QStringList takeScriptOption(const QStringList& arguments, QString* scriptPath);

  // Reads and checks the script; script mode from here on. False, after
  // printing the errors, when it cannot be read or has malformed lines.
  bool load(const QString& path);
  // The same from a text; paths in `file` lines are relative to folder.
  bool loadText(const QString& text, const QString& folder);
  // Runs the lines from the event loop against this window.
  void start(QWidget* mainWindow);
  // Prints "exit STATUS" (script mode) and returns the process status: the
  // program's own, or 1 when it was 0 and a line did not apply.
  int finish(int programStatus);
  bool active() const { return active_; }
  bool failed() const { return failed_; }

  // The editor's message box: the index in buttons of the answer ("" marks
  // an absent button). A queued `answer` picks its button; with none queued a
  // box with one button takes it; otherwise the script stops with an error
  // and the last button (the most cautious) is returned.
  int answerMessage(const QString& title, const QString& text, const QStringList& buttons);
  void platformMessage(const QString& text);
  void prompt(const QString& text);
  void programStarted(const QString& commandLine);
  // The open-file dialog: the queued path (absolute), or nothing when
  // cancelled. With none queued the script stops with an error.
  std::optional<QString> fileChoice();

  // The editor's drawing surface; null when the program has none.
  void setSurface(ScriptSurface* surface) { surface_ = surface; }

  // Stops the script with an error on the current line.
  void fail(const QString& what);

  // Where the output lines go (standard output unless replaced, for tests).
  void setSink(std::function<void(const QString&)> sink) { sink_ = std::move(sink); }

 private:
  struct Queued {
    int line;
    QString text;
    bool cancel;
  };
  void emitLine(const QString& line);
  void step();
  QString run(const Command& c);
  QString runSurface(const Command& c);
  void closeMain();
  bool mainOpen() const;

  std::function<void(const QString&)> sink_;
  QList<Command> commands_;
  qsizetype next_ = 0;
  int current_ = 0;
  QString folder_;
  QPointer<QWidget> main_;
  ScriptSurface* surface_ = nullptr;
  std::deque<Queued> answers_, files_;
  bool active_ = false;
  bool started_ = false;
  bool stopped_ = false;
  bool failed_ = false;
  bool finished_ = false;
};

}  // namespace script
