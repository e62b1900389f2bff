// The suite menu window, offscreen: its controls, the active project, and
// what each picture starts.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <string>
#include <vector>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_driver.h"
#include "platform/paths.h"
#include "menu/Uinicio1.h"
#include "support/test_support.h"

namespace {

struct Inicio {
  std::string executavel;
  std::vector<std::string> argumentos;
};
// A plain function is the only state the starter can hold, so records go to this global list,
// which init clears for each test.
std::vector<Inicio> inicios;

bool gravaInicio(const std::string& exe, const std::vector<std::string>& args) {
  inicios.push_back({exe, args});
  return true;
}

template <class T>
T* controle(QWidget& janela, const char* nome) {
  return janela.findChild<T*>(QString::fromLatin1(nome));
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

  QStringList saida;  // what the script driver logged
  // Created in init and deleted in cleanup; semArquivoDaObra swaps it for a root with no files.
  RaizTemporaria* raiz = nullptr;

 private slots:
  // The starter is gravaInicio, so a program found in the root is recorded, never run.
  void initTestCase() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Script mode with an empty script: starts and messages are logged, never shown.
    auto& driver = script::ScriptDriver::instance();
    driver.setSink([this](const QString& l) { saida.append(l); });
    QVERIFY(driver.loadText(QString(), QDir::tempPath()));
    script::setProgramStarter(&gravaInicio);
  }
  void init() {
    raiz = new RaizTemporaria;
    // The default active project for every test, written with CR LF line ends.
    raiz->escreve("tabelas/ObraAtiva.par", "DEMO\r\n");
    saida.clear();
    inicios.clear();
  }
  void cleanup() { delete raiz; }

  // The window must be frameless, 515 x 409, and centred on the primary screen's available area.
  void janelaEControles() {
    JanelaInicio janela({QStringLiteral("124")});
    janela.show();
    QCOMPARE(janela.size(), QSize(515, 409));
    QVERIFY(janela.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(janela.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

    struct Caso {
      const char* nome;
      bool comImagem, visivel;
    };
    // AreaFim and AreaSobre are clickable areas with no picture. ImagemSobre has a picture but
    // starts hidden.
    const Caso casos[] = {
        {"ImagemFundo", true, true},      {"ImagemObra", true, true},      {"ImagemEscritorio", true, true},
        {"ImagemGeometria", true, true},  {"ImagemCalculo", true, true},   {"ImagemPranchas", true, true},
        {"AreaFim", false, true},         {"AreaSobre", false, true},      {"ImagemSobre", true, false}};
    for (const Caso& c : casos) {
      auto* b = controle<ImagemBotao>(janela, c.nome);
      QVERIFY2(b, c.nome);
      QCOMPARE(b->isVisible(), c.visivel);
      // Every drawn picture loads and is drawn at its control's size.
      QCOMPARE(!b->pixmap().isNull(), c.comImagem);
      // deviceIndependentSize divides out the pixel ratio, so a high-density pixmap still matches
      // the control's logical size.
      if (c.comImagem) QCOMPARE(b->pixmap().deviceIndependentSize().toSize(), b->size());
    }
    QCOMPARE(controle<QLabel>(janela, "LabelObra")->text(), QStringLiteral("Obra :DEMO"));
    QCOMPARE(controle<QLabel>(janela, "LabelVersao")->text(), QStringLiteral("vortanav10-r001-2504"));
    QVERIFY(saida.isEmpty());  // argument 124 opens no web page
  }

  // The name is the first line of the file without its line end, with blanks kept, cut to 149
  // characters. Bytes are read in code page 1252, and an empty file gives an empty name.
  void obraAtiva_data() {
    QTest::addColumn<QByteArray>("arquivo");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("CR LF") << QByteArray("DEMO\r\n") << "DEMO";
    QTest::newRow("LF") << QByteArray("OBRA12\n") << "OBRA12";
    QTest::newRow("só a primeira linha") << QByteArray("A1\r\nB2\r\n") << "A1";
    QTest::newRow("sem fim de linha") << QByteArray("X") << "X";
    QTest::newRow("vazio") << QByteArray() << "";
    QTest::newRow("brancos mantidos") << QByteArray(" ED 2 \r\n") << " ED 2 ";
    QTest::newRow("149 caracteres no máximo") << QByteArray(200, 'A') + "\r\n" << QString(149, u'A');
    QTest::newRow("página de código 1252") << QByteArray("CONSTRU\xC7\xC3O\r\n") << QStringLiteral("CONSTRUÇÃO");
  }
  // Both the static reader and the window's label must show the same name.
  void obraAtiva() {
    QFETCH(QByteArray, arquivo);
    QFETCH(QString, codigo);
    raiz->escreve("tabelas/ObraAtiva.par", arquivo.toStdString());
    QCOMPARE(JanelaInicio::obraAtiva(), codigo);
    JanelaInicio janela({});
    QCOMPARE(controle<QLabel>(janela, "LabelObra")->text(), QStringLiteral("Obra :") + codigo);
  }

  // Without the file the label keeps only its prefix.
  void semArquivoDaObra() {
    delete raiz;
    raiz = new RaizTemporaria;  // no tabelas/ObraAtiva.par
    JanelaInicio janela({});
    QCOMPARE(controle<QLabel>(janela, "LabelObra")->text(), QStringLiteral("Obra :"));
  }

  // linha is the command as logged, in the installation's own path form. instalado is the file the
  // start must resolve to, which for some rows lacks the .exe the logged line carries.
  void figuras_data() {
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QString>("instalado");  // the executable in the installation
    QTest::addColumn<QString>("linha");      // the command line logged
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<bool>("espera");
    QTest::newRow("obra") << "ImagemObra" << "VortanaV10obra.exe"
                          << "c:\\vortana.v10\\VortanaV10obra.exe 124 cad" << QStringList{"124", "cad"} << true;
    QTest::newRow("escritório") << "ImagemEscritorio" << "VortanaV10Configura"
                                << "c:\\vortana.v10\\VortanaV10Configura.exe 10  cad" << QStringList{"10", "cad"}
                                << true;
    QTest::newRow("geometria") << "ImagemGeometria" << "VortanaV10DesenhosArq"
                               << "c:\\vortana.v10\\VortanaV10DesenhosArq 99 cad" << QStringList{"99", "cad"}
                               << true;
    QTest::newRow("cálculo") << "ImagemCalculo" << "VortanaV10Calculos"
                             << "c:\\vortana.v10\\VortanaV10Calculos.exe 124 cad" << QStringList{"124", "cad"}
                             << true;
    QTest::newRow("pranchas") << "ImagemPranchas" << "VortanaV10MontaPranchas"
                              << "c:\\vortana.v10\\VortanaV10MontaPranchas.exe 124 cad"
                              << QStringList{"124", "cad"} << false;
  }
  void figuras() {
    QFETCH(QString, figura);
    QFETCH(QString, instalado);
    QFETCH(QString, linha);
    QFETCH(QStringList, argumentos);
    QFETCH(bool, espera);
    // A stub file is written so the program counts as present in the root.
    raiz->escreve(instalado.toStdString(), "#!/bin/sh\n");
    JanelaInicio janela({});
    janela.show();
    QTest::mouseClick(controle<ImagemBotao>(janela, figura.toLatin1().constData()), Qt::LeftButton);

    // Exactly one start line is logged and exactly one start is recorded, with the executable
    // resolved inside the temporary root.
    QCOMPARE(saida, QStringList{QStringLiteral("start \"%1\"").arg(linha)});
    QCOMPARE(inicios.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(inicios[0].executavel), QString::fromStdString(raiz->caminho()) + "/" + instalado);
    QStringList args;
    for (const auto& a : inicios[0].argumentos) args.append(QString::fromStdString(a));
    QCOMPARE(args, argumentos);

    if (espera) {
      // Still there, taking no clicks, for one second; then gone.
      QVERIFY(janela.isVisible());
      QVERIFY(!janela.isEnabled());
      // These warnings are expected: the press and release on the disabled window go unaccepted.
      // QtTest also fails the test if they never come.
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MousePress.* not accepted"));
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MouseRelease.* not accepted"));
      QTest::mouseClick(controle<ImagemBotao>(janela, "ImagemCalculo"), Qt::LeftButton);
      // The second click while the window is disabled started nothing more.
      QCOMPARE(inicios.size(), std::size_t(1));
      QTRY_VERIFY_WITH_TIMEOUT(!janela.isVisible(), 5000);
    } else {
      // For the sheets picture the window is hidden at once, with no waiting period.
      QVERIFY(!janela.isVisible());
    }
  }

  // No stub is written, so the start is logged, followed by a "not found" message; the starter is
  // never called, and the window still closes.
  void programaAusente() {
    JanelaInicio janela({});
    janela.show();
    QTest::mouseClick(controle<ImagemBotao>(janela, "ImagemObra"), Qt::LeftButton);
    QCOMPARE(saida, (QStringList{QStringLiteral("start \"c:\\vortana.v10\\VortanaV10obra.exe 124 cad\""),
                                 QStringLiteral("platform \"Programa não encontrado: c:\\vortana.v10\\VortanaV10obra.exe\"")}));
    QVERIFY(inicios.empty());
    QTRY_VERIFY_WITH_TIMEOUT(!janela.isVisible(), 5000);  // closes all the same
  }

  // AreaSobre shows the about picture, a click on that picture hides it again, and AreaFim closes
  // the window; none of them logs anything.
  void areasInvisiveis() {
    JanelaInicio janela({});
    janela.show();
    auto* sobre = controle<ImagemBotao>(janela, "ImagemSobre");
    QTest::mouseClick(controle<ImagemBotao>(janela, "AreaSobre"), Qt::LeftButton);
    QVERIFY(sobre->isVisible());
    QTest::mouseClick(sobre, Qt::LeftButton);
    QVERIFY(!sobre->isVisible());
    QTest::mouseClick(controle<ImagemBotao>(janela, "AreaFim"), Qt::LeftButton);
    QVERIFY(!janela.isVisible());
    QVERIFY(saida.isEmpty());
  }

  // Argument 999 starts the help program with a page as soon as the window is built, before any
  // show.
  void argumento999() {
    raiz->escreve("vortajuda.exe", "#!/bin/sh\n");
    JanelaInicio janela({QStringLiteral("999")});
    QCOMPARE(saida, QStringList{QStringLiteral(
                        "start \"c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\vortanav10-r001-2504.htm\"")});
    QCOMPARE(inicios.size(), std::size_t(1));
    // The page is handed over as a path of this machine.
    QCOMPARE(inicios[0].argumentos,
             std::vector<std::string>{platform::mapPath("c:\\vortana.v10\\ajuda\\vortanav10-r001-2504.htm")});
    // isHidden checks that the picture was hidden explicitly, since isVisible would be false
    // anyway for a window that was never shown.
    QVERIFY(janela.findChild<ImagemBotao*>("ImagemSobre")->isHidden());
  }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
