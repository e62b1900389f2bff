// The editor's main window, offscreen, on a sample installation: its
// controls, the architecture mode, the wheel and the middle button, the
// pointer feedback over the back buffer, the saved/unsaved pair and the end.
// Messages and program starts go through the script driver's log.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_driver.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

std::vector<std::string> inicios;
bool gravaInicio(const std::string& exe, const std::vector<std::string>&) {
  inicios.push_back(exe);
  return true;
}

// The pixels where two images differ.
QList<QPoint> diferencas(const QImage& a, const QImage& b) {
  QList<QPoint> d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) d.append(QPoint(x, y));
  return d;
}

}  // namespace

class EditorTest : public QObject {
  Q_OBJECT

  QStringList saida;
  std::unique_ptr<RaizTemporaria> raiz;
  std::unique_ptr<TForm2014a> janela;

  // The sample installation, with floor 1 of DEMO laid out from the file tests' set.
  void instala() { QCOMPARE(instalaExemplo(raiz->caminho(), true), QString()); }

  void abreJanela(const QString& modo = QStringLiteral("99")) {
    janela = criaEditor(modo);
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
  }

  template <class T = QWidget>
  T* controle(const char* nome) {
    T* w = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!w) qWarning("controle %s não encontrado", nome);
    return w;
  }

  void clica(const char* nome) {
    QWidget* w = controle(nome);
    QVERIFY(w);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    else QTest::mouseClick(w, Qt::LeftButton);
  }

  void abrePiso() {
    clica("BotaoAbrePiso");
    QCOMPARE(janela->obra().desenhoCarregado, 1);
  }

  QString arquivo(const char* relativo) { return QString::fromStdString(raiz->caminho()) + "/" + relativo; }

 private slots:
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &gravaInicio)); }
  void init() {
    raiz = std::make_unique<RaizTemporaria>();
    instala();
    saida.clear();
    inicios.clear();
  }
  void cleanup() {
    janela.reset();
    raiz.reset();
  }

  // Every control a user can see or act on carries a name, so scripts and
  // tests reach it (the dialogs' own widgets included).
  void todoControleTemNome() {
    abreJanela();
    QStringList semNome;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
      const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                            qobject_cast<ImagemBotao*>(w) || qobject_cast<QLabel*>(w) ||
                            qobject_cast<QProgressBar*>(w);
      // Qt's own parts of composite widgets (a line edit's clear button...) are not ours.
      if (!controle || w->objectName().startsWith(QStringLiteral("qt_"))) continue;
      if (w->objectName().isEmpty())
        semNome.append(QString::fromLatin1(w->metaObject()->className()) + " in " +
                       (w->parentWidget() ? w->parentWidget()->objectName() : QString()));
    }
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(QStringLiteral("; "))));
  }

  void controlesComSeusTextos() {
    abreJanela();
    struct Caso {
      const char* nome;
      const char* texto;
    };
    const Caso casos[] = {
        {"ilBt9", "+"}, {"ilBt10", "-"}, {"ilBt44", " Zoom +"}, {"Button5", "Zoom - "},
        {"ilBt47", "Z Janela"}, {"ilBt45", "Move"}, {"ilBt46", "#"},
        {"Button124", "Desenha Padrão de Teste"}, {"Button125", "Ok"}, {"Label97", "Passo de Ajuste"},
        {"Edit63", "0,001"}, {"Edit64", "1"}, {"BotaoFim", "Fim"}, {"BotaoAjuda", "Ajuda"},
        {"BotaoPisoMais", "+"}, {"BotaoPisoMenos", "-"}, {"LabelSelecionePiso", "Selecione o Piso"},
        {"LabelCodigoObra", "Código Obra:"}, {"EditObra", "DEMO"}, {"EditPiso", "TERREO"},
        {"BotaoPisoAcima", "+"}, {"BotaoPisoAbaixo", "-"}, {"BotaoAbrePiso", "Ok"},
        {"BotaoRecuperaArquitetura", "Recupera A Arquitetura"}, {"LabelLerObra", "Ler outra Obra -->"},
        {"BotaoReiniciaConsistencia", "Reinicia a Consistência"},
        {"Button90", "Altera a Côr dos Elementos"}, {"Button4", "OK"}, {"sonumero", "Número"},
        {"soapelido", "Apelido"}, {"osdois", "Os Dois"}, {"LabelPanel16", "Defina a Côr dos Elementos"},
        {"Button76", "+"}, {"Button77", "-"}, {"Button109", "+"}, {"Button110", "-"}, {"Button91", "Teste"},
        {"Button92", "Fim"}, {"BotaoSalvaLancamento", "Salva os Dados do Lançamento desta Obra"},
        {"BotaoFimSalvamento", "Fim"}, {"Tecla7", "7"}, {"TeclaVirgula", ","}, {"TeclaC", "C"},
        {"CheckBoxLaux", "Linhas Auxiliares"},
    };
    for (const Caso& c : casos) {
      QWidget* w = controle(c.nome);
      QVERIFY2(w, c.nome);
      QCOMPARE(script::controlText(w), QString::fromUtf8(c.texto));
    }
    // The colour panel's rows.
    QStringList rotulos;
    for (QLabel* l : controle("Panel16")->findChildren<QLabel*>()) rotulos << l->text();
    for (const char* r : {"Dxf", "Fundo Tela", "Linha Auxiliar", "Pilar", "Viga", "viga sem parede", "Parede",
                          "Parede menor", "Porta/Janelas"})
      QVERIFY2(rotulos.contains(QString::fromUtf8(r)), r);
    // Every picture that the tool strips hold, and the read-out.
    for (const char* nome : {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image17",
                             "Image18", "Image34", "Image35", "Image36", "Image42", "Image61", "Image62",
                             "Image63", "Image64", "Image65", "Image66", "Image71", "Image72", "Image73",
                             "Image74", "Image75", "Image76", "Image78", "Image87", "Image88", "Image89",
                             "Image95", "Image96", "Image97", "Image98", "Image101", "ImagemSalvo",
                             "ImagemSelecionaPiso", "ImagemLerObra"})
      QVERIFY2(controle<ImagemBotao>(nome), nome);
    for (const char* nome : {"Edit1", "ilEdit3", "ilEdit2", "Edit13", "Edit14"}) QVERIFY2(controle<QLineEdit>(nome), nome);
    QCOMPARE(janela->findChild<TSalvalancamento*>()->windowTitle(), QStringLiteral("Salva o Lançamento da Obra"));
    QCOMPARE(janela->windowTitle(), QStringLiteral("Obra : DEMO  Piso = TERREO (1)x   Pé Direito = 2.88 m"));
    // Placed at the top-left corner with the size of resotela.par (1280 x 800).
    QCOMPARE(janela->size(), QSize(1280, 800));
    // The redraw's switches: every kind drawn but the points.
    for (const char* nome : {"CheckBoxlinha", "CheckBoxpolyline", "CheckBoxcirculo", "CheckBoxarco", "CheckBoxtesto",
                             "CheckBoxLaux"})
      QVERIFY2(controle<QAbstractButton>(nome)->isChecked(), nome);
    QVERIFY(!controle<QAbstractButton>("CheckBoxponto")->isChecked());
    QVERIFY(saida.isEmpty());
  }

  void modoDoInicio_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<bool>("estrutura");
    QTest::newRow("lançamento") << "99" << true;
    QTest::newRow("arquitetura") << "10" << false;
  }
  void modoDoInicio() {
    QFETCH(QString, modo);
    QFETCH(bool, estrutura);
    abreJanela(modo);
    for (const char* nome : {"Image8", "Image61", "Image78", "Image76", "Image88", "Image89", "ImagemModelo"})
      QVERIFY2(controle(nome)->isVisible() == estrutura, nome);
    QCOMPARE(controle("ImagemSalvo")->isVisible(), estrutura);
    QVERIFY(!controle("Image101")->isVisible());
    for (const char* nome : {"Image2", "Image3", "Image35", "PainelSelecaoPiso"}) QVERIFY2(controle(nome)->isVisible(), nome);
    for (const char* nome : {"Panel3", "Panel25", "Panel16", "Panel5", "Panel11", "LimpaComandos"})
      QVERIFY2(!controle(nome)->isVisible(), nome);
  }

  // The wheel zooms about the pointer and the middle button pans; neither
  // touches the command flags, the picks or the view command.
  void rodaEBotaoDoMeio() {
    abreJanela();
    abrePiso();
    EstadoComandos& c = janela->comandos();
    c.modoIncluiPilar = 1;
    c.escolhas.nPontosEscolhidos = 1;
    c.escolhas.pontoAux2 = 7;
    const Vista antes = janela->vista();
    SuperficieDesenho* s = janela->superficie();
    const QPoint p(300, 200);
    const double x = TelaParaMundoX(antes, p.x()), y = TelaParaMundoY(antes, p.y());
    QWheelEvent roda(p, s->mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(s, &roda);
    const Vista& v = janela->vista();
    QVERIFY(v.larguraJanela < antes.larguraJanela * 0.8);
    QVERIFY(qAbs(TelaParaMundoX(v, p.x()) - x) <= v.escalaX);
    QVERIFY(qAbs(TelaParaMundoY(v, p.y()) - y) <= v.escalaY);

    const Vista meio = v;
    QTest::mousePress(s, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent arrasta(QEvent::MouseMove, QPointF(150, 130), s->mapToGlobal(QPointF(150, 130)), Qt::NoButton,
                        Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(s, &arrasta);
    QTest::mouseRelease(s, Qt::MiddleButton, Qt::NoModifier, QPoint(150, 130));
    QVERIFY(qAbs(v.xMinJanela - (meio.xMinJanela - 50 * meio.escalaX)) < 1e-9);
    QVERIFY(qAbs(v.yMinJanela - (meio.yMinJanela + 30 * meio.escalaY)) < 1e-9);
    QCOMPARE(c.modoIncluiPilar, 1);
    QCOMPARE(c.escolhas.nPontosEscolhidos, 1);
    QCOMPARE(c.escolhas.pontoAux2, 7);
    QCOMPARE(janela->navegacao().estadoNavegacao, 0);
  }

  // Guide lines and the rubber band: the last redraw copied back and a few
  // lines over it; the back buffer itself stays as the redraw left it.
  void retornoDoPonteiro() {
    abreJanela();
    abrePiso();
    SuperficieDesenho* s = janela->superficie();
    CanvasQt& tela = s->canvas();
    const QImage reserva = tela.reserva().copy();
    QCOMPARE(diferencas(tela.imagem(), reserva).size(), 0);

    clica("ilBt44");
    QTest::mouseMove(s, QPoint(400, 300));
    QCOMPARE(tela.reserva(), reserva);
    const QList<QPoint> guias = diferencas(tela.imagem(), reserva);
    QVERIFY(guias.size() > 300);
    for (const QPoint& d : guias)
      QVERIFY2((d.x() == 400 && d.y() <= 300) || (d.y() == 300 && d.x() >= 400),
               qPrintable(QStringLiteral("%1,%2").arg(d.x()).arg(d.y())));

    clica("ilBt44");  // off again
    clica("ilBt47");
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(s, QPoint(300, 250));
    QCOMPARE(tela.reserva(), reserva);
    const QList<QPoint> banda = diferencas(tela.imagem(), reserva);
    QVERIFY(!banda.isEmpty());
    for (const QPoint& d : banda)
      QVERIFY2(d.x() == 100 || d.x() == 300 || d.y() == 100 || d.y() == 250,
               qPrintable(QStringLiteral("%1,%2").arg(d.x()).arg(d.y())));
  }

  // A view command suspends the entity command; ending it (Image4) or
  // switching it off again gives the command back with its prompt.
  void suspensaoDoComando() {
    abreJanela();
    abrePiso();
    EstadoComandos& c = janela->comandos();
    auto* prompt = controle<QLineEdit>("Edit1");
    // Image4 ends it; "Z Janela", the command then on, switches it off.
    for (const char* fim : {"Image4", "ilBt47"}) {
      c.modoIncluiPilar = 1;
      clica("ilBt45");
      QCOMPARE(c.modoIncluiPilar, 0);
      QCOMPARE(janela->navegacao().estadoNavegacao, 1);
      QCOMPARE(prompt->text(), QStringLiteral("Escolha uma posição do Desenho, e Mova o mouse."));
      clica("ilBt47");  // from one view command to another: still suspended
      QCOMPARE(c.modoIncluiPilar, 0);
      clica(fim);
      QCOMPARE(janela->navegacao().estadoNavegacao, 0);
      QCOMPARE(c.modoIncluiPilar, 1);
      QCOMPARE(prompt->text(), QStringLiteral(" Selecione o Ponto Para Incluir o Pilar"));
    }
  }

  // The saved/unsaved pair, the toolbar's refusal, and the selection's save first.
  void naoSalvo() {
    abreJanela();
    abrePiso();
    janela->marcaNaoSalvo();
    QVERIFY(controle("Image101")->isVisible());
    QVERIFY(!controle("ImagemSalvo")->isVisible());

    clica("BotaoPisoMais");
    QCOMPARE(saida, QStringList{QStringLiteral("platform \"Salve os Dados Antes de Mudar de Piso\"")});
    QCOMPARE(janela->obra().pisoAtivo, 1);

    // The unsaved picture saves, as the save picture does.
    QVERIFY(QFile::remove(arquivo("obras/DEMO/projeto/linha1.plev10")));
    clica("Image101");
    QVERIFY(QFile::exists(arquivo("obras/DEMO/projeto/linha1.plev10")));
    QVERIFY(!controle("Image101")->isVisible());
    QVERIFY(controle("ImagemSalvo")->isVisible());
    QVERIFY(!janela->findChild<TSalvalancamento*>()->isVisible());

    // The selection panel's "+" saves an unsaved floor without a question.
    janela->marcaNaoSalvo();
    QVERIFY(QFile::remove(arquivo("obras/DEMO/projeto/linha1.plev10")));
    clica("BotaoPisoAcima");
    QVERIFY(QFile::exists(arquivo("obras/DEMO/projeto/linha1.plev10")));
    QCOMPARE(janela->obra().pisoAtivo, 2);
    QCOMPARE(janela->obra().pisoNaoSalvo, 0);
  }

  // Closing with an unsaved floor: the warning, the save, the menu started.
  void fimComPisoNaoSalvo() {
    abreJanela();
    abrePiso();
    janela->marcaNaoSalvo();
    QVERIFY(QFile::remove(arquivo("obras/DEMO/projeto/pilar1.plev10")));
    QVERIFY(janela->close());
    QVERIFY(QFile::exists(arquivo("obras/DEMO/projeto/pilar1.plev10")));
    const QStringList esperado = {
        QStringLiteral("message \" Crítica da entrada de dados \" \"Piso Ativo não tinha sido  Salvo\" -> \"Ok\""),
        QStringLiteral("start \"c:\\vortana.v10\\VortanaV10a.exe 124 cad\""),
        QStringLiteral("platform \"Programa não encontrado: c:\\vortana.v10\\VortanaV10a.exe\"")};
    QCOMPARE(saida, esperado);
  }

  // A window too small for the tools: the default size, and the calibration offered.
  void janelaPequena() {
    raiz->escreve("tabelas/resotela.par", "300\r\n400\r\n   1.60000\r\n  10.00000\r\n   8.00000\r\n");
    abreJanela();
    QCOMPARE(janela->size(), QSize(1440, 900));
    QVERIFY(controle("Panel25")->isVisible());
    QCOMPARE(controle<QLineEdit>("Edit64")->text(), QStringLiteral("1,6"));
    QCOMPARE(saida.size(), 2);
    QVERIFY(saida[0].contains(QStringLiteral("(400 x 300) menor que o mínimo")));
    QVERIFY(saida[1].startsWith(QStringLiteral("prompt \" Calibre a tela")));
  }

  // A window larger than the screen: the window passes the screen's room to
  // the check, and gets the default size within it.
  void janelaMaiorQueATela() {
    raiz->escreve("tabelas/resotela.par", "30000\r\n30000\r\n   1.60000\r\n  10.00000\r\n   8.00000\r\n");
    abreJanela();
    const QRect disponivel = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(janela->width() <= std::max(disponivel.width(), 800));
    QVERIFY(janela->height() <= std::max(disponivel.height(), 640));
    QCOMPARE(saida.size(), 2);
    QVERIFY2(saida[0].contains(QStringLiteral("(30000 x 30000) maior que a tela disponível de %1 x %2")
                                   .arg(disponivel.width())
                                   .arg(disponivel.height())),
             qPrintable(saida[0]));
    QVERIFY(saida[1].startsWith(QStringLiteral("prompt \" Calibre a tela")));
  }
};

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
