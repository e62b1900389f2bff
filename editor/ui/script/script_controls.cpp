/*
 * Finds widgets of the running application by caption or objectName and acts on them, either
 * through Qt's own setters or by sending mouse and key events straight to the target with
 * QApplication::sendEvent, so the handlers run before each call returns. findControl walks
 * allWidgets and hands back the widget that click, setText, typeKeys, pressAt and moveTo then act
 * on, while controlText reads one back. Where a handler may destroy its target, a QPointer is
 * checked before the next event, so a deleted widget is not sent another one. A failed action
 * returns a non-empty message.
 */
#include "editor/ui/script/script_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTextEdit>
#include <QWidget>

namespace script {

namespace {

// "&Fim" shows as "Fim"; "&&" is a plain ampersand.
QString withoutMnemonic(const QString& s) {
  QString out;
  for (qsizetype i = 0; i < s.size(); ++i) {
    // Skipping the '&' keeps only the character after it, so "&&" yields one '&'; a trailing '&'
    // with nothing after it is kept.
    if (s[i] == u'&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

bool hasCaption(QWidget* w, const QString& caption) {
  QString t;
  if (auto b = qobject_cast<QAbstractButton*>(w)) t = b->text();
  else if (auto l = qobject_cast<QLabel*>(w)) t = l->text();
  else if (auto g = qobject_cast<QGroupBox*>(w)) t = g->title();
  else return false;
  // Both forms match, so a script may name the same button "&Fim" or "Fim".
  return t == caption || withoutMnemonic(t) == caption;
}

// Each widget once: a dialog owned by the main window is both a top-level
// widget and one of the main window's children.
QList<QWidget*> allWidgets() {
  QList<QWidget*> all;
  QSet<QWidget*> seen;
  auto add = [&](QWidget* w) {
    if (!seen.contains(w)) {
      seen.insert(w);
      all.append(w);
    }
  };
  // Top-level widgets come first, each followed by its descendants, since findChildren searches
  // recursively; the seen set drops any second sighting.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    add(top);
    for (QWidget* w : top->findChildren<QWidget*>()) add(w);
  }
  return all;
}

void sendMouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button,
               Qt::MouseButtons buttons, bool* accepted = nullptr) {
  // QMouseEvent takes the point three ways: local to the widget, relative to its window, and on
  // the screen, all derived from the same local point.
  QPointF scene = w->mapTo(w->window(), local);
  QPointF global = w->mapToGlobal(local);
  QMouseEvent ev(type, local, scene, global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &ev);
  if (accepted) *accepted = ev.isAccepted();
}

struct NamedKey {
  const char* name;
  Qt::Key key;
  const char* text;
};
// Delete, the arrows, Home and End carry no text, so a widget can react to them only through the
// key code.
constexpr NamedKey kNamedKeys[] = {
    {"{Enter}", Qt::Key_Return, "\r"}, {"{Tab}", Qt::Key_Tab, "\t"},
    {"{Backspace}", Qt::Key_Backspace, "\b"}, {"{Delete}", Qt::Key_Delete, ""},
    {"{Left}", Qt::Key_Left, ""},      {"{Right}", Qt::Key_Right, ""},
    {"{Home}", Qt::Key_Home, ""},      {"{End}", Qt::Key_End, ""},
    {"{Escape}", Qt::Key_Escape, "\x1b"}};

// The key a character's key stroke carries: Qt's key codes of the Latin-1
// characters are their upper-case code points.
int keyOf(QChar ch) {
  if (ch == u' ') return Qt::Key_Space;
  QChar up = ch.toUpper();
  // Example: 'a' upper-cases to 'A', code 0x41, which is Qt::Key_A; a character past Latin-1 gets
  // Key_unknown but its event still carries the character as text.
  return up.unicode() <= 0xff ? int(up.unicode()) : int(Qt::Key_unknown);
}

void sendKey(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

}  // namespace

Found findControl(const ControlName& name, bool hiddenAllowed) {
  QList<QWidget*> matches;
  for (QWidget* w : allWidgets()) {
    // Caption matching covers only buttons, labels and group boxes, while objectName matching
    // covers any widget.
    bool hit = name.caption ? hasCaption(w, name.text) : w->objectName() == name.text;
    if (hit) matches.append(w);
  }
  const QString n = name.written();
  if (matches.isEmpty()) return {nullptr, QStringLiteral("controle %1 não encontrado").arg(n)};
  QList<QWidget*> visible;
  for (QWidget* w : matches)
    if (w->isVisible()) visible.append(w);
  // Example: three matches with one visible resolve to that one; with none visible, a hidden match
  // is used only when hiddenAllowed and it is the only match.
  if (visible.size() == 1) return {visible.front(), {}};
  if (visible.size() > 1)
    return {nullptr, QStringLiteral("%1 é ambíguo: %2 controles visíveis").arg(n).arg(visible.size())};
  if (!hiddenAllowed) return {nullptr, QStringLiteral("controle %1 está oculto").arg(n)};
  if (matches.size() > 1)
    return {nullptr, QStringLiteral("%1 é ambíguo: %2 controles ocultos").arg(n).arg(matches.size())};
  return {matches.front(), {}};
}

QString controlText(QWidget* w) {
  if (auto e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  if (auto t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto g = qobject_cast<QGroupBox*>(w)) return g->title();
  // Any other window reports its title; other kinds, such as a picture, give an empty text.
  if (w->isWindow()) return w->windowTitle();
  return {};
}

QString click(QWidget* w) {
  if (!w->isEnabled()) return QStringLiteral("controle %1 desabilitado").arg(w->objectName());
  if (auto b = qobject_cast<QAbstractButton*>(w)) {
    // QAbstractButton::click performs a whole press and release, emitting clicked and toggling a
    // checkable button.
    b->click();
    return {};
  }
  // A picture or another control that takes a click: a real press and release.
  QPointer<QWidget> alvo = w;
  const QPointF centre = QRectF(w->rect()).center();
  bool accepted = false;
  sendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, &accepted);
  // An ignored press means no handler took the click, so no release is sent.
  if (!accepted) return QStringLiteral("controle %1 não aceita clique").arg(w->objectName());
  // The press may have closed or deleted the widget, so the release goes only to a widget that
  // still exists.
  if (alvo) sendMouse(alvo, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  return {};
}

QString setText(QWidget* w, const QString& text) {
  if (!w->isEnabled()) return QStringLiteral("controle %1 desabilitado").arg(w->objectName());
  if (auto e = qobject_cast<QLineEdit*>(w)) {
    if (e->isReadOnly()) return QStringLiteral("campo %1 somente leitura").arg(w->objectName());
    e->setText(text);
    return {};
  }
  if (auto p = qobject_cast<QPlainTextEdit*>(w)) {
    p->setPlainText(text);
    return {};
  }
  if (auto t = qobject_cast<QTextEdit*>(w)) {
    t->setPlainText(text);
    return {};
  }
  if (auto c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable()) {
      c->setEditText(text);
      return {};
    }
    // A fixed list accepts only one of its own items; an editable one accepts any text.
    int i = c->findText(text, Qt::MatchExactly);
    if (i < 0) return QStringLiteral("a lista %1 não tem o item %2").arg(w->objectName(), quote(text));
    c->setCurrentIndex(i);
    return {};
  }
  return QStringLiteral("controle %1 não é um campo de texto").arg(w->objectName());
}

QString typeKeys(QWidget* w, const QString& text) {
  if (!w->isEnabled()) return QStringLiteral("controle %1 desabilitado").arg(w->objectName());
  QPointer<QWidget> alvo = w;
  // The window is activated and the widget focused first, as a user's typing would need, though
  // the key events still go straight to the widget.
  w->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  qsizetype i = 0;
  while (i < text.size()) {
    // A key such as {Enter} can close the window that owns the control, so each stroke first
    // checks that the target still exists.
    if (!alvo) return QStringLiteral("o controle deixou de existir durante a digitação");
    bool named = false;
    if (text[i] == u'{') {
      for (const NamedKey& k : kNamedKeys) {
        QLatin1String n(k.name);
        // Example: "{Enter}ab" sends Return, then 'a' and 'b'; a brace that starts no listed name,
        // as in "{x}", is typed as the character '{'.
        if (text.mid(i, n.size()) == n) {
          sendKey(alvo, k.key, QString::fromLatin1(k.text));
          i += n.size();
          named = true;
          break;
        }
      }
    }
    if (named) continue;
    sendKey(alvo, keyOf(text[i]), QString(text[i]));
    ++i;
  }
  return {};
}

void pressAt(QWidget* w, QPointF pixel, bool right) {
  Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
  QPointer<QWidget> alvo = w;
  sendMouse(w, QEvent::MouseButtonPress, pixel, b, b);
  // As in click, the release is skipped if the press destroyed the widget, and it reports no
  // buttons held because none are after a release.
  if (alvo) sendMouse(alvo, QEvent::MouseButtonRelease, pixel, b, Qt::NoButton);
}

void moveTo(QWidget* w, QPointF pixel) {
  sendMouse(w, QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton);
}

}  // namespace script
