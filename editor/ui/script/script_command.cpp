/*
 * Parses a session script line by line into Command records, keeping one error per bad line
 * instead of stopping. It also provides the quote and unquote pair used for names and texts.
 * parseLine reads the command word, looks it up in a fixed table and hands the rest to small
 * readers. Those readers move a shared position through the line, and each one reports its own
 * Portuguese error.
 */
#include "editor/ui/script/script_command.h"

#include <QHash>

namespace script {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

void skipBlanks(const QString& s, qsizetype& pos) {
  while (pos < s.size() && isBlank(s[pos])) ++pos;
}

// At the end of the line it returns an empty string, with pos at the size.
QString word(const QString& s, qsizetype& pos) {
  skipBlanks(s, pos);
  qsizetype b = pos;
  while (pos < s.size() && !isBlank(s[pos])) ++pos;
  return s.mid(b, pos - b);
}

QString restTrimmed(const QString& s, qsizetype pos) { return s.mid(pos).trimmed(); }

// A control name: one word, or a caption in quotes.
bool controlName(const QString& s, qsizetype& pos, ControlName& name, QString& error) {
  skipBlanks(s, pos);
  if (pos >= s.size()) {
    error = QStringLiteral("falta o nome do controle");
    return false;
  }
  // A quoted caption must be followed by a blank or the end of the line, so "Ok"x is refused.
  if (s[pos] == u'"') {
    name.caption = true;
    if (!unquote(s, pos, name.text)) {
      error = QStringLiteral("aspas sem fechamento");
      return false;
    }
    if (pos < s.size() && !isBlank(s[pos])) {
      error = QStringLiteral("falta um espaço depois das aspas");
      return false;
    }
    return true;
  }
  name.caption = false;
  name.text = word(s, pos);
  return true;
}

// A quoted text or the rest of the line, trimmed.
bool quotedOrRest(const QString& s, qsizetype pos, QString& out, QString& error) {
  skipBlanks(s, pos);
  // pos is taken by value, so the caller's position is not moved. After a closing quote, only
  // blanks may follow.
  if (pos < s.size() && s[pos] == u'"') {
    if (!unquote(s, pos, out)) {
      error = QStringLiteral("aspas sem fechamento");
      return false;
    }
    if (!restTrimmed(s, pos).isEmpty()) {
      error = QStringLiteral("texto a mais depois das aspas: ") + restTrimmed(s, pos);
      return false;
    }
    return true;
  }
  out = restTrimmed(s, pos);
  return true;
}

bool number(const QString& tok, double& v, QString& error) {
  bool ok = false;
  v = tok.toDouble(&ok);  // always the decimal point, whatever the locale
  if (!ok) error = QStringLiteral("número inválido: \"%1\" (use ponto decimal)").arg(tok);
  return ok;
}

bool noMore(const QString& s, qsizetype pos, QString& error) {
  QString rest = restTrimmed(s, pos);
  if (rest.isEmpty()) return true;
  error = QStringLiteral("texto a mais no fim da linha: ") + rest;
  return false;
}

// X Y [right]
bool point(const QString& s, qsizetype& pos, Command& c, bool buttonAllowed, QString& error) {
  QString tx = word(s, pos), ty = word(s, pos);
  if (tx.isEmpty() || ty.isEmpty()) {
    error = QStringLiteral("faltam as coordenadas X Y");
    return false;
  }
  if (!number(tx, c.x, error) || !number(ty, c.y, error)) return false;
  if (buttonAllowed) {
    // right is read from a copy of pos, so any other word is left for noMore to refuse. Example:
    // 10 20 right sets c.right, while 10 20 left fails with extra text.
    qsizetype p = pos;
    QString b = word(s, p);
    if (b == QLatin1String("right")) {
      c.right = true;
      pos = p;
    }
  }
  return noMore(s, pos, error);
}

// The text of set and keys: the rest of the line after the one blank that
// follows the name, kept as written (leading blanks too).
QString freeText(const QString& s, qsizetype pos) {
  // Only one blank is dropped: set Edit1 followed by three blanks and ab keeps two blanks before
  // ab.
  if (pos < s.size() && isBlank(s[pos])) ++pos;
  return s.mid(pos);
}

bool parseLine(const QString& s, Command& c, QString& error) {
  qsizetype pos = 0;
  const QString cmd = word(s, pos);
  // Command words are matched case-sensitively against this table.
  static const QHash<QString, Kind> kinds = {
      {"click", Kind::Click}, {"set", Kind::Set},           {"keys", Kind::Keys},
      {"press", Kind::Press}, {"presspx", Kind::PressPx},   {"move", Kind::Move},
      {"answer", Kind::Answer}, {"file", Kind::File},       {"wait", Kind::Wait},
      {"show", Kind::Show},   {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
      {"hover", Kind::Hover}, {"place", Kind::Place}};
  auto it = kinds.find(cmd);
  if (it == kinds.end()) {
    error = QStringLiteral("comando desconhecido: ") + cmd;
    return false;
  }
  c.kind = *it;
  switch (c.kind) {
    case Kind::Click:
    case Kind::Show:
    case Kind::Hover:
    case Kind::Place:
      return controlName(s, pos, c.control, error) && noMore(s, pos, error);
    case Kind::Set:
    case Kind::Keys:
      if (!controlName(s, pos, c.control, error)) return false;
      // set and keys skip the noMore check, because the whole rest of the line is the text, and
      // that text may be empty.
      c.text = freeText(s, pos);
      return true;
    case Kind::Press:
    case Kind::PressPx:
      return point(s, pos, c, true, error);
    case Kind::Move:
      return point(s, pos, c, false, error);
    case Kind::Answer:
      if (!quotedOrRest(s, pos, c.text, error)) return false;
      if (c.text.trimmed().isEmpty()) {
        error = QStringLiteral("falta a legenda do botão");
        return false;
      }
      return true;
    case Kind::File:
    case Kind::Screenshot:
      if (!quotedOrRest(s, pos, c.text, error)) return false;
      if (c.text.isEmpty()) {
        error = QStringLiteral("falta o nome do arquivo");
        return false;
      }
      // Only a file command whose text is exactly cancel is marked as a cancel; screenshot never
      // is.
      c.cancel = c.kind == Kind::File && c.text == QLatin1String("cancel");
      return true;
    case Kind::Wait: {
      QString t = word(s, pos);
      bool ok = false;
      // toInt refuses fractions and trailing characters, and a negative time is refused as well.
      c.ms = t.toInt(&ok);
      if (!ok || c.ms < 0) {
        error = QStringLiteral("tempo inválido: \"%1\" (milissegundos)").arg(t);
        return false;
      }
      return noMore(s, pos, error);
    }
    case Kind::Quit:
      return noMore(s, pos, error);
  }
  return false;
}

}  // namespace

QString ControlName::written() const { return caption ? quote(text) : text; }

Script parseScript(const QString& text) {
  Script out;
  const QStringList lines = text.split(u'\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString s = lines[i];
    // A trailing carriage return is dropped so CR LF files parse alike. Line numbers count from 1,
    // skipped lines included, and parseLine gets the untrimmed line.
    if (s.endsWith(u'\r')) s.chop(1);
    const QString t = s.trimmed();
    if (t.isEmpty() || t.startsWith(u'#')) continue;
    Command c;
    c.line = i + 1;
    QString error;
    if (parseLine(s, c, error)) out.commands.append(c);
    else out.errors.append({c.line, error});
  }
  return out;
}

QString quote(const QString& text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar ch = text[i];
    if (ch == u'"') {
      out += QLatin1String("\\\"");
    } else if (ch == u'\r') {
      // A CR LF pair, a lone CR and a lone LF each become one \n, so unquote gives back LF only.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += QLatin1String("\\n");
    } else if (ch == u'\n') {
      out += QLatin1String("\\n");
    } else {
      out += ch;
    }
  }
  out += u'"';
  return out;
}

bool unquote(const QString& s, qsizetype& pos, QString& out) {
  out.clear();
  qsizetype i = pos + 1;
  while (i < s.size()) {
    QChar ch = s[i];
    if (ch == u'"') {
      pos = i + 1;
      return true;
    }
    if (ch == u'\\' && i + 1 < s.size() && (s[i + 1] == u'"' || s[i + 1] == u'n')) {
      out += s[i + 1] == u'n' ? QChar(u'\n') : QChar(u'"');
      i += 2;
      continue;
    }
    out += ch;
    ++i;
  }
  // With no closing quote, pos is unchanged and out holds the text read so far.
  return false;
}

}  // namespace script
