/*
 * Holds one script's commands and runs them one per event-loop turn: start schedules step, each
 * step runs one command through run, reports any error through fail and schedules the next step,
 * after c.ms for a wait line. Answer and file lines are only queued, then consumed when the
 * program calls answerMessage or fileChoice. fail sets stopped_ and failed_ once and ends the
 * event loops, after which step does nothing. finish then reports the first unused line or queued
 * entry and prints the exit status, so load or loadText must come before start, and finish after
 * the main loop returns.
 */
#include "editor/ui/script/script_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "editor/ui/script/script_controls.h"
#include "editor/ui/script/script_surface.h"

namespace script {

ScriptDriver& ScriptDriver::instance() {
  static ScriptDriver driver;
  return driver;
}

// Every "--script" and the word after it are removed; with several, the last path wins. Example:
// {"app", "--script", "a.txt", "-x"} gives {"app", "-x"} and path "a.txt".
QStringList ScriptDriver::takeScriptOption(const QStringList& arguments, QString* scriptPath) {
  QStringList rest;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--script")) {
      if (scriptPath) *scriptPath = i + 1 < arguments.size() ? arguments[i + 1] : QStringLiteral("-");
      ++i;
      continue;
    }
    rest.append(arguments[i]);
  }
  return rest;
}

bool ScriptDriver::load(const QString& path) {
  QFile f(path);
  // active_ is set before failing so that finish still prints the exit line; "-" is refused
  // outright.
  if (path == QLatin1String("-") || !f.open(QIODevice::ReadOnly)) {
    active_ = true;
    fail(QStringLiteral("não foi possível ler o roteiro %1").arg(quote(path)));
    return false;
  }
  // The script's folder becomes the base for relative paths in file lines.
  return loadText(QString::fromUtf8(f.readAll()), QFileInfo(path).absolutePath());
}

bool ScriptDriver::loadText(const QString& text, const QString& folder) {
  active_ = true;
  folder_ = folder;
  Script s = parseScript(text);
  commands_ = s.commands;
  next_ = 0;
  for (const ParseError& e : s.errors) emitLine(QStringLiteral("error %1: %2").arg(e.line).arg(e.what));
  if (!s.errors.isEmpty()) {
    // Every parse error is printed, not only the first, before the script is marked stopped and
    // failed.
    stopped_ = failed_ = true;
    return false;
  }
  return true;
}

void ScriptDriver::start(QWidget* mainWindow) {
  if (!active_) return;
  main_ = mainWindow;
  started_ = true;
  if (!main_) fail(QStringLiteral("o programa não tem janela principal"));
  // Stopped here means a parse error or no main window; the main loop is not running yet, so the
  // exit is queued for when app.exec() begins.
  if (stopped_) {
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    return;
  }
  // A zero-delay timer makes the first line run only once the event loop is processing events.
  QTimer::singleShot(0, this, &ScriptDriver::step);
}

int ScriptDriver::finish(int programStatus) {
  // finished_ makes a second call return the status unchanged without printing anything again.
  if (!active_ || finished_) return programStatus;
  finished_ = true;
  if (!stopped_) {
    // Lines the program ended before, and queued answers nothing asked for.
    if (next_ < commands_.size()) {
      current_ = commands_[next_].line;
      fail(QStringLiteral("o programa terminou antes desta linha"));
    } else if (!answers_.empty()) {
      current_ = answers_.front().line;
      fail(QStringLiteral("a resposta %1 não foi usada por nenhuma mensagem").arg(quote(answers_.front().text)));
    } else if (!files_.empty()) {
      current_ = files_.front().line;
      fail(QStringLiteral("a escolha de arquivo não foi usada por nenhum diálogo"));
    }
  }
  // The program's own non-zero status wins; example: 0 with a failed line gives 1, while 3 stays
  // 3.
  int status = programStatus != 0 ? programStatus : (failed_ ? 1 : 0);
  emitLine(QStringLiteral("exit %1").arg(status));
  return status;
}

void ScriptDriver::emitLine(const QString& line) {
  if (sink_) {
    sink_(line);
    return;
  }
  QByteArray bytes = line.toUtf8();
  bytes += '\n';
  // Flushing each line makes it reach a reading process at once, not when the buffer fills.
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}

void ScriptDriver::fail(const QString& what) {
  if (stopped_) return;
  stopped_ = failed_ = true;
  emitLine(QStringLiteral("error %1: %2").arg(current_).arg(what));
  // Ends every running event loop now, and the main one should it not run yet.
  if (QCoreApplication::instance()) {
    QCoreApplication::exit(1);
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  }
}

bool ScriptDriver::mainOpen() const { return main_ && main_->isVisible(); }

void ScriptDriver::closeMain() {
  if (mainOpen()) main_->close();
}

void ScriptDriver::step() {
  // A closed main window means the program is ending: the lines left are
  // reported by finish().
  if (stopped_ || !mainOpen()) return;
  if (next_ >= commands_.size()) {
    closeMain();
    // The window's close handler can refuse to close, so the window is checked again afterwards.
    if (mainOpen()) fail(QStringLiteral("a janela principal não fechou no fim do roteiro"));
    return;
  }
  const Command c = commands_[next_++];
  // current_ is set before run so any fail during this line, including one from answerMessage or
  // fileChoice called while it runs, reports this line's number.
  current_ = c.line;
  const QString error = run(c);
  if (!error.isEmpty()) fail(error);
  if (stopped_) return;
  // Only a wait line delays the next one; every other line is followed on the next turn of the
  // event loop.
  QTimer::singleShot(c.kind == Kind::Wait ? c.ms : 0, this, &ScriptDriver::step);
}

QString ScriptDriver::run(const Command& c) {
  switch (c.kind) {
    case Kind::Click:
    case Kind::Set:
    case Kind::Keys: {
      // Acting lines need a visible control, whereas show and place below also accept a lone
      // hidden one.
      Found f = findControl(c.control, false);
      if (!f.widget) return f.error;
      if (c.kind == Kind::Click) return click(f.widget);
      if (c.kind == Kind::Set) return setText(f.widget, c.text);
      return typeKeys(f.widget, c.text);
    }
    case Kind::Show: {
      Found f = findControl(c.control, true);
      if (!f.widget) return f.error;
      emitLine(QStringLiteral("show %1 %2 %3")
                   .arg(c.control.written(), quote(controlText(f.widget)),
                        f.widget->isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden")));
      return {};
    }
    case Kind::Hover: {
      Found f = findControl(c.control, false);
      if (!f.widget) return f.error;
      moveTo(f.widget, QRectF(f.widget->rect()).center());
      return {};
    }
    case Kind::Place: {
      Found f = findControl(c.control, true);
      if (!f.widget) return f.error;
      const QRect g = f.widget->geometry();
      emitLine(QStringLiteral("place %1 %2 %3 %4 %5")
                   .arg(c.control.written())
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height()));
      return {};
    }
    case Kind::Press:
    case Kind::PressPx:
    case Kind::Move:
      return runSurface(c);
    case Kind::Answer:
      // answer and file only queue an entry that a later message box or file dialog consumes in
      // order; a cancel entry carries no path.
      answers_.push_back({c.line, c.text, false});
      return {};
    case Kind::File:
      files_.push_back({c.line, c.cancel ? QString() : QDir(folder_).absoluteFilePath(c.text), c.cancel});
      return {};
    case Kind::Wait:
      return {};
    case Kind::Screenshot: {
      // A relative screenshot path is resolved against the current working directory, unlike file
      // lines, which use the script's folder.
      const QString path = QFileInfo(c.text).absoluteFilePath();
      if (!main_->grab().save(path, "PNG"))
        return QStringLiteral("não foi possível gravar a imagem %1").arg(quote(path));
      return {};
    }
    case Kind::Quit:
      closeMain();
      return {};
  }
  return {};
}

QString ScriptDriver::runSurface(const Command& c) {
  QWidget* w = surface_ ? surface_->widget() : nullptr;
  if (!w) return QStringLiteral("este programa não tem superfície de desenho");
  if (!w->isVisible()) return QStringLiteral("a superfície de desenho está oculta");
  if (!w->isEnabled()) return QStringLiteral("a superfície de desenho está desabilitada");
  // presspx takes x and y as pixels, while press and move take world metres converted by the
  // surface; a point outside widget()'s rect is refused with both the given point and the pixel.
  const QPointF px = c.kind == Kind::PressPx ? QPointF(c.x, c.y) : surface_->worldToPixel(c.x, c.y);
  if (!QRectF(w->rect()).contains(px))
    return QStringLiteral("o ponto (%1, %2) cai fora da superfície de desenho (pixel %3, %4)")
        .arg(c.x).arg(c.y).arg(px.x()).arg(px.y());
  if (c.kind == Kind::Move) surface_->move(px);
  else surface_->press(px, c.right);
  return {};
}

int ScriptDriver::answerMessage(const QString& title, const QString& text, const QStringList& buttons) {
  QList<int> present;
  // Blank captions mark absent buttons; example: {"Sim", "", "Não"} gives present {0, 2} and
  // cautious 2.
  for (int i = 0; i < buttons.size(); ++i)
    if (!buttons[i].trimmed().isEmpty()) present.append(i);
  const int cautious = present.isEmpty() ? -1 : present.back();
  // After a stop the box gets the last button and nothing is logged.
  if (stopped_) return cautious;
  auto log = [&](int i) {
    emitLine(QStringLiteral("message %1 %2 -> %3")
                 .arg(quote(title), quote(text), quote(i < 0 ? QString() : buttons[i])));
    return i;
  };
  if (!answers_.empty()) {
    const Queued a = answers_.front();
    answers_.pop_front();
    // The queued answer is consumed even when no button matches it, and captions compare with
    // surrounding spaces trimmed.
    for (int i : present)
      if (buttons[i].trimmed() == a.text.trimmed()) return log(i);
    fail(QStringLiteral("a mensagem %1 %2 não tem o botão %3").arg(quote(title), quote(text), quote(a.text)));
    return cautious;
  }
  // A box with one button takes it without a queued answer; a box with none logs an empty answer
  // and returns -1.
  if (present.size() <= 1) return log(cautious);
  fail(QStringLiteral("mensagem sem resposta na fila: %1 %2").arg(quote(title), quote(text)));
  return cautious;
}

void ScriptDriver::platformMessage(const QString& text) {
  if (!stopped_) emitLine(QStringLiteral("platform ") + quote(text));
}

void ScriptDriver::prompt(const QString& text) {
  if (!stopped_) emitLine(QStringLiteral("prompt ") + quote(text));
}

void ScriptDriver::programStarted(const QString& commandLine) {
  if (!stopped_) emitLine(QStringLiteral("start ") + quote(commandLine));
}

std::optional<QString> ScriptDriver::fileChoice() {
  // After a stop every file dialog is treated as cancelled.
  if (stopped_) return std::nullopt;
  if (files_.empty()) {
    fail(QStringLiteral("diálogo de arquivo sem escolha na fila (use a linha file)"));
    return std::nullopt;
  }
  const Queued f = files_.front();
  files_.pop_front();
  // A cancel entry is consumed like a path and yields nullopt, as a user's cancel would.
  if (f.cancel) return std::nullopt;
  return f.text;
}

}  // namespace script
