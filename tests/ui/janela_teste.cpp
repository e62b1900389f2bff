/*
 * Helpers shared by the editor window tests. instalaExemplo runs the real installer and lays in
 * the floor and link files. criaEditor builds the main window, attaches its two companion windows
 * and starts it. modoRoteiroDeTeste sends script output to a list. EditorDeTeste turns control
 * names and world points into clicks. The tests call modoRoteiroDeTeste once, then, for each test,
 * instalaExemplo before criaEditor.
 */
#include "ui/janela_teste.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QProcess>
#include <QtTest>

#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/script_driver.h"
#include "editor/view/vista.h"

QString instalaExemplo(const std::string& raiz, bool comPiso) {
  QProcess p;
  p.start(QStringLiteral(VORTANA_INSTALACAO), {QStringLiteral("--force"), QString::fromStdString(raiz)});
  // Waits at most 20 s; a timeout or a non-zero exit code yields the failure text.
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("instalação de exemplo falhou");
  if (!comPiso) return {};
  const QDir dados(QStringLiteral(VORTANA_TEST_DATA "/arquivos_piso"));
  const QString projeto = QString::fromStdString(raiz) + "/obras/DEMO/projeto/";
  // Each file ending in 2.plev10 is copied under the same name with that ending changed to
  // 1.plev10, turning the file tests' floor 2 into floor 1 of DEMO.
  for (const QString& f : dados.entryList({"*2.plev10"})) {
    QString nome = f;
    nome.replace(QStringLiteral("2.plev10"), QStringLiteral("1.plev10"));
    if (!QFile::copy(dados.filePath(f), projeto + nome)) return QStringLiteral("cópia de ") + f;
  }
  // The links file goes one level above projeto, into obras/DEMO.
  if (!QFile::copy(dados.filePath("TESTE2.vincvg"), projeto + "../DEMO1.vincvg"))
    return QStringLiteral("cópia de TESTE2.vincvg");
  return {};
}

std::unique_ptr<TForm2014a> criaEditor(const QString& modo) {
  auto janela = std::make_unique<TForm2014a>(QStringList{modo, QStringLiteral("cad")});
  janela->ligaJanelas(new TForm3(janela.get()), new TSalvalancamento(janela.get()));
  janela->inicia();
  return janela;
}

bool modoRoteiroDeTeste(QStringList& saida, script::ProgramStarter inicia) {
  // Closing the editor's last window must not end the test program.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  auto& driver = script::ScriptDriver::instance();
  // The sink holds saida by reference, so saida must outlive the driver's use of it.
  driver.setSink([&saida](const QString& l) { saida.append(l); });
  script::setProgramStarter(inicia);
  return driver.loadText(QString(), QDir::tempPath());
}

void EditorDeTeste::clica(const char* nome) {
  QWidget* w = controle(nome);
  QVERIFY2(w, nome);
  QVERIFY2(w->isVisible(), nome);
  // Buttons, including radio buttons and check boxes, are clicked through click(); pictures get a
  // real left click at their centre.
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
  else QTest::mouseClick(w, Qt::LeftButton);
}

Clique EditorDeTeste::clique(double x, double y) const {
  const Vista& v = janela->vista();
  // Carries both the world point and its screen pixel under the current view.
  return {x, y, double(MundoParaTelaX(v, x)), double(MundoParaTelaY(v, y))};
}
