/*
 * Carries out the core's requests to the user with Qt. Each text is converted from UTF-8, message
 * boxes go to the linked TForm3, and the save progress goes to the linked TSalvalancamento. Prompt
 * and redraw go to the callbacks given at construction and are skipped when those are empty. While
 * the script driver is active, event pumping and file choice are handled by the script rather than
 * by the user.
 */
#include "editor/ui/PortaQt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QStringList>

#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/platform_message.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_driver.h"
#include "platform/paths.h"

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

// With no '|' the text comes back unchanged. Otherwise the name is cut at its first '(' and
// trimmed. Example: "Dados|*.DAT" has no parenthesis and gives "Dados (*.dat *.DAT)".
QString filtroQt(std::string_view filtro) {
  const QString f = q(filtro);
  const qsizetype barra = f.indexOf(u'|');
  if (barra < 0) return f;
  QString nome = f.left(barra);
  const qsizetype par = nome.indexOf(u'(');
  if (par >= 0) nome = nome.left(par).trimmed();
  QStringList padroes;
  // Empty pieces between ';' are dropped. Each pattern is listed in lower case first, and then as
  // written when that differs, so both spellings reach the dialog.
  for (const QString& p : f.mid(barra + 1).split(u';', Qt::SkipEmptyParts)) {
    padroes << p.toLower();
    if (p.toLower() != p) padroes << p;
  }
  return QStringLiteral("%1 (%2)").arg(nome, padroes.join(u' '));
}

int PortaQt::mensagem(std::string_view titulo, std::string_view texto, BotoesMensagem b) {
  // All four button texts are always passed in order, and the result is whatever the box returns
  // for the chosen button.
  return l_.caixa->mostra(q(titulo), q(texto), {q(b.b1), q(b.b2), q(b.b3), q(b.b4)});
}

void PortaQt::mensagemPlataforma(std::string_view texto) { script::platformMessage(l_.janela, q(texto)); }

void PortaQt::prompt(std::string_view texto) {
  if (l_.prompt) l_.prompt(std::string(texto));
}

void PortaQt::redesenha() {
  if (l_.redesenha) l_.redesenha();
}

void PortaQt::processaEventos() {
  // A script runs its next line from the event loop: it waits for the
  // handler to end. The user's clicks and keys wait too, so that a handler
  // never starts inside another.
  if (script::ScriptDriver::instance().active()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PortaQt::iniciaPrograma(std::string_view linhaComando) {
  QString motivo;
  if (script::startProgram(q(linhaComando), &motivo)) return;
  // Noted on the error output and told to the user; nothing else changes.
  qWarning("%s: %s", qPrintable(motivo), qPrintable(q(linhaComando)));
  script::platformMessage(l_.janela, motivo);
}

bool PortaQt::escolheArquivo(std::string_view filtro, std::string& caminho) {
  script::ScriptDriver& driver = script::ScriptDriver::instance();
  QString escolhido;
  // While a script runs, the driver supplies the answer and no dialog opens; a missing answer
  // counts as a cancel.
  if (driver.active()) {
    std::optional<QString> f = driver.fileChoice();
    if (!f) return false;
    escolhido = *f;
  } else {
    const QString pasta = QString::fromStdString(platform::mapPath("c:\\vortana.v10\\obras"));
    escolhido = QFileDialog::getOpenFileName(l_.janela, QString(), pasta, filtroQt(filtro));
    // A cancelled dialog gives an empty name. caminho is written only when a file was chosen, so a
    // false return leaves it as it was.
    if (escolhido.isEmpty()) return false;
  }
  caminho = escolhido.toStdString();
  return true;
}

void PortaQt::andamentoSalvamento(std::string_view status, bool ocupado) {
  l_.salvamento->andamento(q(status), ocupado);
}
