// Undo and redo in the window, offscreen, on the sample installation: a
// change made between two idle moments is one step; the tool pictures and
// Ctrl+Z / Ctrl+Y / Ctrl+Shift+Z take it back and forth; undoing back to
// the saved floor shows it saved; opening the floor again forgets both lists.
#include <QAbstractButton>
#include <QtTest>
#include <memory>

#include "editor/ui/Unit2014v8de.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {
bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }
}  // namespace

class HistoricoTest : public EditorDeTeste {
  Q_OBJECT

  // The user's action is over when the event loop waits for the next one.
  void ocioso() {
    QEventLoop laco;
    QTimer::singleShot(30, &laco, &QEventLoop::quit);
    laco.exec();
  }
  bool salvoVisivel() { return controle("ImagemSalvo")->isVisible() && !controle("Image101")->isVisible(); }

 private slots:
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &semInicio)); }
  void init() {
    raiz = std::make_unique<RaizTemporaria>();
    QCOMPARE(instalaExemplo(raiz->caminho(), true), QString());
    janela = criaEditor();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    clica("BotaoAbrePiso");
    ocioso();
  }
  void cleanup() {
    janela.reset();
    raiz.reset();
  }

  void desfazERefazPelasImagensEPeloTeclado() {
    Piso& p = janela->piso();
    const int pilares = p.pilares.n, vigas = p.vigas.n;
    QVERIFY(salvoVisivel());
    p.pilares.adiciona()->bw = 20;
    janela->marcaNaoSalvo();
    ocioso();
    p.vigas.n = 0;  // a second action
    ocioso();
    QVERIFY(!salvoVisivel());

    clica("ImagemDesfazer");
    QCOMPARE(p.vigas.n, vigas);
    QCOMPARE(p.pilares.n, pilares + 1);
    QTest::keyClick(janela.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.pilares.n, pilares);
    QVERIFY(salvoVisivel());  // back to the floor as opened from its files
    clica("ImagemDesfazer");  // nothing more to undo
    QCOMPARE(p.pilares.n, pilares);

    QTest::keyClick(janela.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p.pilares.n, pilares + 1);
    QVERIFY(!salvoVisivel());
    QTest::keyClick(janela.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.vigas.n, 0);
    clica("ImagemRefazer");  // nothing more to redo
    QCOMPARE(p.vigas.n, 0);
  }

  void novaMudancaApagaORefazerEAberturaApagaTudo() {
    Piso& p = janela->piso();
    const int pilares = p.pilares.n;
    p.pilares.adiciona();
    janela->marcaNaoSalvo();
    ocioso();
    clica("ImagemDesfazer");
    p.linhasAux.adiciona();
    janela->marcaNaoSalvo();
    ocioso();
    clica("ImagemRefazer");
    QCOMPARE(p.pilares.n, pilares);
    QVERIFY(!janela->historico().passos.empty());
    clica("ImagemSelecionaPiso");
    clica("BotaoAbrePiso");  // the floor saved and opened again: nothing to undo
    ocioso();
    QVERIFY(janela->historico().passos.empty());
  }
};

QTEST_MAIN(HistoricoTest)
#include "editor_historico_test.moc"
