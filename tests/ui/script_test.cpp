// The script driver against small windows built here: the script language,
// the lookup of controls, real key and mouse events, the queued answers and
// the output lines.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_controls.h"
#include "editor/ui/script/script_driver.h"
#include "editor/ui/script/script_surface.h"
#include "support/test_support.h"

using script::Kind;

namespace {

// Lets through digits, one comma and the editing keys, as the editor's
// numeric fields do.
class SoNumeros : public QObject {
 public:
  using QObject::QObject;
  // Returns true to swallow a key press; other event types pass. Backspace, Return and a single
  // digit pass, and a comma passes only while the field has none, so after "12," a second comma is
  // dropped. Letters and keys such as Home are swallowed. The cast assumes the filter sits on a
  // QLineEdit.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return) return false;
    const QString t = k->text();
    if (t.size() == 1 && t[0].isDigit()) return false;
    if (t == QLatin1String(",") && !static_cast<QLineEdit*>(o)->text().contains(u',')) return false;
    return true;
  }
};

// A drawing surface of 200 x 100 pixels at 10 pixels a metre, y upward.
class Superficie : public QWidget, public script::ScriptSurface {
 public:
  // One "kind x y button" entry per press, release or move, in the surface's own pixels.
  QStringList eventos;
  // Scripts find it by the name Image1, and mouse tracking lets move events arrive with no button
  // held.
  Superficie() {
    setObjectName("Image1");
    setFixedSize(200, 100);
    setMouseTracking(true);
  }
  QWidget* widget() override { return this; }
  // Scales by 10 and flips y about the height. World (1.5, 2) is pixel (15, 80), (10, 5) is the
  // centre (100, 50), and (30, 1) gives (300, 90), past the width.
  QPointF worldToPixel(double x, double y) const override { return {x * 10, 100 - y * 10}; }

 protected:
  void mousePressEvent(QMouseEvent* e) override { grava("press", e); }
  void mouseReleaseEvent(QMouseEvent* e) override { grava("release", e); }
  void mouseMoveEvent(QMouseEvent* e) override { grava("move", e); }

 private:
  // A move carries no button, so it records "none". arg on a double writes 15, not 15.0, as the
  // expected strings assume.
  void grava(const char* o, QMouseEvent* e) {
    eventos.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(o)
                       .arg(e->position().x())
                       .arg(e->position().y())
                       .arg(e->button() == Qt::RightButton  ? "right"
                            : e->button() == Qt::LeftButton ? "left"
                                                            : "none"));
  }
};

// A window like the editor's, with a message box that asks the driver.
struct Janela : QWidget {
  QLineEdit* edit1 = new QLineEdit(this);
  QLineEdit* numero = new QLineEdit(this);
  // It has the same caption as fimOculto, which is hidden, so a caption lookup of Fim finds only
  // this one; the two visible Ok buttons make "Ok" ambiguous.
  QPushButton* fim = new QPushButton("Fim", this);
  QPushButton* fimOculto = new QPushButton("Fim", this);
  QPushButton* ok1 = new QPushButton("Ok", this);
  QPushButton* ok2 = new QPushButton("Ok", this);
  QCheckBox* marca = new QCheckBox("Marca", this);
  QLabel* rotulo = new QLabel("Rótulo", this);
  ImagemBotao* figura = new ImagemBotao(this);
  QStringList registro;
  // Must be set before BotaoFim is clicked, since its handler calls through it.
  script::ScriptDriver* driver = nullptr;

  Janela() {
    auto* l = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{edit1, numero, fim, fimOculto, ok1, ok2, marca, rotulo, figura})
      l->addWidget(w);
    edit1->setObjectName("Edit1");
    numero->setObjectName("Edit5");
    numero->installEventFilter(new SoNumeros(numero));
    fim->setObjectName("BotaoFim");
    fimOculto->setObjectName("BotaoFimVelho");
    fimOculto->hide();
    marca->setObjectName("CheckBox1");
    rotulo->setObjectName("Label1");
    figura->setObjectName("Image3");
    figura->setFixedSize(20, 20);
    connect(figura, &ImagemBotao::clicked, this, [this] { registro.append("figura"); });
    connect(numero, &QLineEdit::returnPressed, this, [this] { registro.append("enter " + numero->text()); });
    connect(fim, &QPushButton::clicked, this, [this] {
      // Empty captions mark absent buttons, and the result is an index into this list, so Não
      // gives 2.
      int r = driver->answerMessage(" Fim ", "Deseja \"sair\"?", {"", "Sim", "Não", ""});
      registro.append(QStringLiteral("resposta %1").arg(r));
    });
  }
};

}  // namespace

// saida gathers every line the drivers built here write, and init empties it before each test
// function.
class ScriptTest : public QObject {
  Q_OBJECT

  QStringList saida;

  // A driver writing to `saida`, loaded with a script.
  std::unique_ptr<script::ScriptDriver> driver(const QString& texto, bool esperaOk = true) {
    // Relative file answers resolve against /roteiros. A load result other than esperaOk only
    // warns, so the output comparison still runs.
    auto d = std::make_unique<script::ScriptDriver>();
    d->setSink([this](const QString& l) { saida.append(l); });
    bool ok = d->loadText(texto, QStringLiteral("/roteiros"));
    if (ok != esperaOk) qWarning("loadText deu %d", ok);
    return d;
  }

  // Runs a whole script against a window until the driver closes it.
  QStringList roda(const QString& texto, QWidget& janela, script::ScriptDriver** fora = nullptr) {
    // Linking the Janela lets its Fim handler reach the driver. The window is shown first so
    // lookups find visible controls, and the driver hides it when the script ends.
    auto d = driver(texto);
    if (auto* j = dynamic_cast<Janela*>(&janela)) j->driver = d.get();
    if (fora) *fora = d.get();
    janela.show();
    d->start(&janela);
    // qWaitFor keeps processing events, which is what runs the driver's steps, until the window
    // closes, the driver fails or 5 seconds pass.
    if (!QTest::qWaitFor([&] { return !janela.isVisible() || d->failed(); }, 5000)) qWarning("o roteiro não terminou");
    d->finish(d->failed() ? 1 : 0);
    return saida;
  }

 private slots:
  // Keeps the driver's closing of a test's only window from quitting the application mid-run.
  void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
  void init() { saida.clear(); }

  // Quotes keep inner spaces and \" escapes. set keeps everything after the single space that
  // follows the name, so "set Edit5  2,50 " keeps " 2,50 ". An unquoted answer is trimmed.
  void linhas_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("legenda");
    QTest::addColumn<QString>("texto");
    QTest::newRow("click nome") << "click Image3" << int(Kind::Click) << "Image3" << false << "";
    QTest::newRow("click legenda") << "  click \" Ok \"" << int(Kind::Click) << " Ok " << true << "";
    QTest::newRow("legenda com aspas") << "click \"diz \\\"sim\\\"\"" << int(Kind::Click) << "diz \"sim\"" << true << "";
    QTest::newRow("set com brancos") << "set Edit5  2,50 " << int(Kind::Set) << "Edit5" << false << " 2,50 ";
    QTest::newRow("set vazio") << "set Edit5" << int(Kind::Set) << "Edit5" << false << "";
    QTest::newRow("keys") << "keys Edit5 1,5{Enter}" << int(Kind::Keys) << "Edit5" << false << "1,5{Enter}";
    QTest::newRow("answer livre") << "answer  Não " << int(Kind::Answer) << "" << false << "Não";
    QTest::newRow("answer entre aspas") << "answer \" Sim \"" << int(Kind::Answer) << "" << false << " Sim ";
    QTest::newRow("file") << "file dados/planta.dxf" << int(Kind::File) << "" << false << "dados/planta.dxf";
    QTest::newRow("show") << "show \"Obra :X\"" << int(Kind::Show) << "Obra :X" << true << "";
    QTest::newRow("screenshot") << "screenshot tela.png" << int(Kind::Screenshot) << "" << false << "tela.png";
    QTest::newRow("quit") << "quit" << int(Kind::Quit) << "" << false << "";
    QTest::newRow("hover") << "hover Image34" << int(Kind::Hover) << "Image34" << false << "";
    QTest::newRow("place") << "place \"Ok\"" << int(Kind::Place) << "Ok" << true << "";
  }
  void linhas() {
    QFETCH(QString, linha);
    QFETCH(int, tipo);
    QFETCH(QString, nome);
    QFETCH(bool, legenda);
    QFETCH(QString, texto);
    script::Script s = script::parseScript("# comentário\n\n" + linha + "\r\n");
    QVERIFY(s.errors.isEmpty());
    QCOMPARE(s.commands.size(), 1);
    const script::Command& c = s.commands[0];
    QCOMPARE(c.line, 3);
    QCOMPARE(int(c.kind), tipo);
    QCOMPARE(c.control.text, nome);
    QCOMPARE(c.control.caption, legenda);
    QCOMPARE(c.text, texto);
  }

  // press takes signed decimal world coordinates, presspx takes pixels with an optional right,
  // wait takes milliseconds, and file cancel sets a flag instead of a path.
  void coordenadas() {
    script::Script s = script::parseScript("press 1.5 -2.25\npresspx 10 20 right\nmove 3 4\nwait 250\nfile cancel");
    QVERIFY(s.errors.isEmpty());
    QCOMPARE(s.commands[0].x, 1.5);
    QCOMPARE(s.commands[0].y, -2.25);
    QVERIFY(!s.commands[0].right);
    QVERIFY(s.commands[1].right);
    QCOMPARE(int(s.commands[2].kind), int(Kind::Move));
    QCOMPARE(s.commands[3].ms, 250);
    QVERIFY(s.commands[4].cancel);
  }

  void linhasErradas_data() {
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("erro");
    QTest::newRow("desconhecido") << "clica X" << "comando desconhecido: clica";
    QTest::newRow("sem nome") << "click" << "falta o nome do controle";
    QTest::newRow("aspas abertas") << "click \"Fim" << "aspas sem fechamento";
    QTest::newRow("vírgula decimal") << "press 1,5 2" << "número inválido: \"1,5\" (use ponto decimal)";
    QTest::newRow("uma coordenada") << "press 1" << "faltam as coordenadas X Y";
    QTest::newRow("move sem botão") << "move 1 2 right" << "texto a mais no fim da linha: right";
    QTest::newRow("tempo negativo") << "wait -5" << "tempo inválido: \"-5\" (milissegundos)";
    QTest::newRow("quit com texto") << "quit agora" << "texto a mais no fim da linha: agora";
    QTest::newRow("answer vazio") << "answer" << "falta a legenda do botão";
    QTest::newRow("screenshot sem arquivo") << "screenshot" << "falta o nome do arquivo";
  }
  void linhasErradas() {
    QFETCH(QString, linha);
    QFETCH(QString, erro);
    // The valid quit first shows that errors carry the script line and that one bad line yields
    // exactly one error.
    script::Script s = script::parseScript("quit\n" + linha);
    QCOMPARE(s.errors.size(), 1);
    QCOMPARE(s.errors[0].line, 2);
    QCOMPARE(s.errors[0].what, erro);
  }

  // quote escapes quotes and writes both \n and \r\n as \n, but copies a lone backslash as is.
  // unquote reads the quoted text at pos and leaves pos just past the closing quote, before "
  // resto".
  void aspas() {
    QCOMPARE(script::quote("a \"b\"\nc\r\nd c:\\x"), QStringLiteral("\"a \\\"b\\\"\\nc\\nd c:\\x\""));
    QString volta;
    qsizetype pos = 0;
    const QString q = script::quote("Pé \"direito\"\n2");
    QVERIFY(script::unquote(q + " resto", pos, volta));
    QCOMPARE(volta, QStringLiteral("Pé \"direito\"\n2"));
    QCOMPARE(pos, q.size());
  }

  // With caption set, the text is matched against captions, a label's text included; otherwise it
  // is matched against object names. A hidden duplicate caption is ignored, a hidden control is
  // refused unless allowed, and two visible matches are ambiguous.
  void procuraControles() {
    Janela j;
    j.show();
    struct Caso {
      script::ControlName nome;
      bool ocultoPermitido;
      QWidget* esperado;
      QString erro;
    };
    const Caso casos[] = {
        {{"Edit1", false}, false, j.edit1, {}},
        {{"Fim", true}, false, j.fim, {}},  // the hidden "Fim" does not count
        {{"BotaoFimVelho", false}, true, j.fimOculto, {}},
        {{"BotaoFimVelho", false}, false, nullptr, "controle BotaoFimVelho está oculto"},
        {{"Ok", true}, false, nullptr, "\"Ok\" é ambíguo: 2 controles visíveis"},
        {{"Nada", false}, false, nullptr, "controle Nada não encontrado"},
        {{"Rótulo", true}, false, j.rotulo, {}},
    };
    for (const Caso& c : casos) {
      script::Found f = script::findControl(c.nome, c.ocultoPermitido);
      QCOMPARE(f.widget, c.esperado);
      QCOMPARE(f.error, c.erro);
    }
  }

  // click returns an empty string on success, or else an error naming the control by object name.
  // A disabled control is refused without emitting clicked.
  void cliques() {
    Janela j;
    j.show();
    QCOMPARE(script::click(j.figura), QString());
    QCOMPARE(j.registro, QStringList{"figura"});
    QCOMPARE(script::click(j.marca), QString());
    QVERIFY(j.marca->isChecked());
    QCOMPARE(script::click(j.rotulo), QStringLiteral("controle Label1 não aceita clique"));
    j.figura->setEnabled(false);
    QCOMPARE(script::click(j.figura), QStringLiteral("controle Image3 desabilitado"));
    QCOMPARE(j.registro.size(), 1);
  }

  void teclasPassamPeloFiltro() {
    Janela j;
    j.show();
    // Real key events pass the filter: 1 and 2 enter, a is dropped, a comma and 5 give "12,5", the
    // second comma is dropped, Backspace leaves "12,", 7 gives "12,7", and Enter fires
    // returnPressed.
    QCOMPARE(script::typeKeys(j.numero, "12a,5,{Backspace}7{Enter}"), QString());
    QCOMPARE(j.numero->text(), QStringLiteral("12,7"));
    QCOMPARE(j.registro, QStringList{"enter 12,7"});
    // Edit1 has no filter, so Home moves the cursor to the start and X lands before "Pé ".
    QCOMPARE(script::typeKeys(j.edit1, "Pé {Home}X"), QString());
    QCOMPARE(j.edit1->text(), QStringLiteral("XPé "));
    QCOMPARE(script::setText(j.numero, "abc"), QString());  // set replaces, no filter
    QCOMPARE(j.numero->text(), QStringLiteral("abc"));
    QCOMPARE(script::setText(j.fim, "x"), QStringLiteral("controle BotaoFim não é um campo de texto"));
  }

  // set writes the raw rest of the line. Clicking the Fim caption opens the message, which takes
  // the queued Não, logs it and returns 2. show also reports a hidden control, and the script's
  // end closes the window with exit 0.
  void sessaoCompleta() {
    Janela j;
    const QStringList s = roda(
        "set Edit1 texto \"livre\"\n"
        "show Edit1\n"
        "answer Não\n"
        "click \"Fim\"\n"
        "show BotaoFimVelho\n"
        "click Image3\n",
        j);
    QCOMPARE(s, (QStringList{"show Edit1 \"texto \\\"livre\\\"\" visible",
                             "message \" Fim \" \"Deseja \\\"sair\\\"?\" -> \"Não\"",
                             "show BotaoFimVelho \"Fim\" hidden", "exit 0"}));
    QCOMPARE(j.registro, (QStringList{"resposta 2", "figura"}));
    QVERIFY(!j.isVisible());  // closed at the end of the script
  }

  // hover moves the pointer over the middle of a visible control; place
  // prints where a control lies in its parent, hidden or not.
  void sobreELugar() {
    QWidget janela;
    janela.resize(300, 200);
    // Placed at (5, 7) in a plain window and never passed to setSurface, so hover reaches it as a
    // widget.
    auto* sup = new Superficie;
    sup->setParent(&janela);
    sup->QWidget::move(5, 7);
    auto* oculto = new QPushButton("x", &janela);
    oculto->setObjectName("BotaoOculto");
    oculto->setGeometry(1, 2, 30, 20);
    oculto->hide();
    const QStringList s = roda("hover Image1\nplace Image1\nplace BotaoOculto\nhover BotaoOculto\n", janela);
    QCOMPARE(s, (QStringList{"place Image1 5 7 200 100", "place BotaoOculto 1 2 30 20",
                             "error 4: controle BotaoOculto está oculto", "exit 1"}));
    QCOMPARE(sup->eventos, QStringList{"move 100 50 none"});
  }

  void perguntaSemResposta() {
    Janela j;
    // The window still gets 2, but the empty queue is an error on the click's line and stops the
    // script before the second show.
    const QStringList s = roda("show Label1\nclick BotaoFim\nshow Label1\n", j);
    QCOMPARE(s, (QStringList{"show Label1 \"Rótulo\" visible",
                             "error 2: mensagem sem resposta na fila: \" Fim \" \"Deseja \\\"sair\\\"?\"",
                             "exit 1"}));
    QCOMPARE(j.registro, QStringList{"resposta 2"});  // the most cautious button
  }

  void respostaQueNaoExiste() {
    Janela j;
    // An answer that names no button of the message fails on the line of the click that opened it.
    const QStringList s = roda("answer Talvez\nclick BotaoFim\n", j);
    QCOMPARE(s[0], QStringLiteral("error 2: a mensagem \" Fim \" \"Deseja \\\"sair\\\"?\" não tem o botão \"Talvez\""));
  }

  void mensagens() {
    // The hooks are called directly, without start. With one button and nothing queued, that
    // button, index 1, is picked with no error.
    auto d = driver(QString());
    // One button and nothing queued: that button, logged.
    QCOMPARE(d->answerMessage("Aviso", "Linha 1\nLinha 2", {"", "Ok", "", ""}), 1);
    d->platformMessage("VortanaV10- ErroInterno");
    d->prompt("Selecione o Ponto");
    d->programStarted("c:\\vortana.v10\\VortanaV10a.exe 124 cad");
    QCOMPARE(saida, (QStringList{"message \"Aviso\" \"Linha 1\\nLinha 2\" -> \"Ok\"",
                                 "platform \"VortanaV10- ErroInterno\"", "prompt \"Selecione o Ponto\"",
                                 "start \"c:\\vortana.v10\\VortanaV10a.exe 124 cad\""}));
  }

  void escolhaDeArquivo() {
    QWidget w;
    // fileChoice hands out the queued file answers in order: a relative path joined to /roteiros,
    // an absolute one kept, and cancel as nullopt without failing. An empty queue also gives
    // nullopt but fails the driver.
    auto d = driver("file planta.dxf\nfile /dados/outra.dxf\nfile cancel\nquit\n");
    w.show();
    d->start(&w);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(d->fileChoice(), std::optional<QString>("/roteiros/planta.dxf"));
    QCOMPARE(d->fileChoice(), std::optional<QString>("/dados/outra.dxf"));
    QCOMPARE(d->fileChoice(), std::nullopt);
    QVERIFY(!d->failed());
    QCOMPARE(d->fileChoice(), std::nullopt);  // nothing queued: an error
    QVERIFY(d->failed());
    QVERIFY(saida.last().contains("diálogo de arquivo sem escolha"));
  }

  void sobrasNoFim() {
    QWidget w;
    // An answer that no message consumed is reported at its own line when the script ends. Lines
    // after quit fail at the first of them.
    QStringList s = roda("answer Sim\nquit\n", w);
    QCOMPARE(s, (QStringList{"error 1: a resposta \"Sim\" não foi usada por nenhuma mensagem", "exit 1"}));
    saida.clear();
    QWidget w2;
    s = roda("quit\nshow Nada\n", w2);
    QCOMPARE(s, (QStringList{"error 2: o programa terminou antes desta linha", "exit 1"}));
  }

  void superficie() {
    QWidget w;
    Superficie sup;
    sup.setParent(&w);
    script::ScriptDriver* d = nullptr;
    // Through setSurface, press 1.5 2 becomes a left press and release at pixel (15, 80). presspx
    // 5 6 right uses its pixels as given, and move 10 5 reaches (100, 50) with no button.
    auto s = driver("press 1.5 2\npresspx 5 6 right\nmove 10 5\n");
    d = s.get();
    d->setSurface(&sup);
    w.show();
    d->start(&w);
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(sup.eventos, (QStringList{"press 15 80 left", "release 15 80 left", "press 5 6 right",
                                       "release 5 6 right", "move 100 50 none"}));
    QVERIFY(!d->failed());

    saida.clear();
    QWidget w2;
    Superficie sup2;
    sup2.setParent(&w2);
    // Pixel (300, 90) lies outside 200 x 100, so the line fails before any event is sent.
    auto s2 = driver("press 30 1\n");
    s2->setSurface(&sup2);
    w2.show();
    s2->start(&w2);
    QTRY_VERIFY(s2->failed());
    QCOMPARE(saida.value(0), QStringLiteral("error 1: o ponto (30, 1) cai fora da superfície de desenho (pixel 300, 90)"));
    QVERIFY(sup2.eventos.isEmpty());
  }

  void semSuperficie() {
    QWidget w;
    const QStringList s = roda("press 1 1\n", w);
    QCOMPARE(s.value(0), QStringLiteral("error 1: este programa não tem superfície de desenho"));
  }

  void opcaoScript() {
    QString caminho;
    // takeScriptOption removes --script and its value and returns the rest. Without the option the
    // list comes back unchanged and the path untouched, and a trailing --script gives the path
    // "-".
    QCOMPARE(script::ScriptDriver::takeScriptOption({"VortanaV10a", "124", "--script", "a.script"}, &caminho),
             (QStringList{"VortanaV10a", "124"}));
    QCOMPARE(caminho, QStringLiteral("a.script"));
    caminho.clear();
    QCOMPARE(script::ScriptDriver::takeScriptOption({"p", "999"}, &caminho), (QStringList{"p", "999"}));
    QVERIFY(caminho.isEmpty());
    script::ScriptDriver::takeScriptOption({"p", "--script"}, &caminho);
    QCOMPARE(caminho, QStringLiteral("-"));
  }

  void inicioDePrograma() {
    RaizTemporaria raiz;
    raiz.escreve("VortanaV10obra", "#!/bin/sh\n");
    raiz.escreve("VortanaV10Calculos.exe", "#!/bin/sh\n");
    // Only the file name of the command's program is looked up under raiz, either as given or
    // without .exe. The first case matches without the suffix, the second with it, and the third
    // matches neither, giving an empty string.
    QCOMPARE(QString::fromStdString(script::installedExecutable("c:\\vortana.v10\\VortanaV10obra.exe 124 cad")),
             QString::fromStdString(raiz.caminho() + "/VortanaV10obra"));
    QCOMPARE(QString::fromStdString(script::installedExecutable("c:\\vortana.v10\\VortanaV10Calculos.exe 124 cad")),
             QString::fromStdString(raiz.caminho() + "/VortanaV10Calculos.exe"));
    QVERIFY(script::installedExecutable("c:\\vortana.v10\\VortanaV10laje.exe").empty());

    static std::vector<std::string> args;
    // The starter records its arguments and returns false, so startProgram reports a failed start.
    // args is static because the lambda captures nothing.
    script::setProgramStarter([](const std::string&, const std::vector<std::string>& a) {
      args = a;
      return false;
    });
    QString motivo;
    // A program that is not found never reaches the starter.
    QVERIFY(!script::startProgram("c:\\vortana.v10\\VortanaV10laje.exe 1", &motivo));
    QCOMPARE(motivo, QStringLiteral("Programa não encontrado: c:\\vortana.v10\\VortanaV10laje.exe"));
    QVERIFY(args.empty());
    // Runs of spaces split the arguments, and the program path is not among them.
    QVERIFY(!script::startProgram("c:\\vortana.v10\\VortanaV10obra.exe  10  cad", &motivo));
    QCOMPARE(args, (std::vector<std::string>{"10", "cad"}));
    QCOMPARE(motivo, QStringLiteral("Não foi possível iniciar o programa: c:\\vortana.v10\\VortanaV10obra.exe"));
    script::setProgramStarter(nullptr);
  }
};

QTEST_MAIN(ScriptTest)
#include "script_test.moc"
