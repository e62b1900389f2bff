#pragma once
// The commands of a session script, one a line, and the quoting shared by the
// script and the output lines: a text between double quotes, with \" for a
// quote and \n for a line break; any other backslash is kept as written.
#include <QList>
#include <QString>

namespace script {

// hover NAME: a pointer move over the middle of a visible control.
// place NAME: prints "place NAME X Y WIDTH HEIGHT", the control's place in its parent.
enum class Kind {
  Click, Set, Keys, Press, PressPx, Move, Answer, File, Wait, Show, Screenshot, Quit, Hover, Place
};

// A control named by its objectName, or by its caption written in quotes.
struct ControlName {
  QString text;
  bool caption = false;
  QString written() const;  // as the script wrote it
};

struct Command {
  Kind kind = Kind::Quit;
  int line = 0;
  ControlName control;  // click, set, keys, show, hover, place
  QString text;         // set, keys (typed text); answer (caption); file, screenshot (path)
  double x = 0, y = 0;  // press, presspx, move
  bool right = false;   // press, presspx
  bool cancel = false;  // file
  int ms = 0;           // wait
};

struct ParseError {
  int line = 0;
  QString what;
};

struct Script {
  QList<Command> commands;
  QList<ParseError> errors;
};

// Reads a whole script. Blank lines and lines whose first non-blank character
// is '#' are skipped; every malformed line gives one error.
Script parseScript(const QString& text);

// The text between double quotes, escaped for one output line.
QString quote(const QString& text);

// Reads a quoted text that starts at s[pos] == '"'; pos ends after the
// closing quote. False when the quote is not closed.
bool unquote(const QString& s, qsizetype& pos, QString& out);

}  // namespace script
