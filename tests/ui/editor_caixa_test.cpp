// The editor's message box and save dialog shown for real (no script): the
// four answer codes, the hidden buttons, the busy indicator.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"

class EditorCaixaTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the four labels (an empty one hides its button), the button to click, and the
  // code mostra must return. Both Ok and Sim come back as 5 from Resposta2. A box closed without a
  // button gives 6 when a Não is offered and 5 when only Ok is.
  void respostas_data() {
    QTest::addColumn<QStringList>("botoes");
    QTest::addColumn<QString>("clicado");  // "" closes the box without a button
    QTest::addColumn<int>("codigo");
    QTest::newRow("Ok") << QStringList{"", "Ok", "", ""} << "Resposta2" << 5;
    QTest::newRow("Sim") << QStringList{"", "Sim", "Não", ""} << "Resposta2" << 5;
    QTest::newRow("Não") << QStringList{"", "Sim", "Não", ""} << "Resposta3" << 6;
    QTest::newRow("primeiro") << QStringList{"A", "B", "C", "D"} << "Resposta1" << 55;
    QTest::newRow("quarto") << QStringList{"A", "B", "C", "D"} << "Resposta4" << 66;
    QTest::newRow("fechada, pergunta") << QStringList{"", "Sim", "Não", ""} << "" << 6;
    QTest::newRow("fechada, aviso") << QStringList{"", "Ok", "", ""} << "" << 5;
  }
  void respostas() {
    QFETCH(QStringList, botoes);
    QFETCH(QString, clicado);
    QFETCH(int, codigo);
    TForm3 caixa;
    QStringList visiveis;
    QString titulo, texto;
    // mostra blocks in its own event loop, so the zero-delay timer runs inside it: it reads the
    // title, text and visible buttons, then clicks or rejects, which lets mostra return.
    QTimer::singleShot(0, &caixa, [&] {
      titulo = caixa.windowTitle();
      texto = caixa.findChild<QLabel*>("TextoMensagem")->text();
      for (int i = 1; i <= 4; ++i) {
        auto* b = caixa.findChild<QPushButton*>(QStringLiteral("Resposta%1").arg(i));
        if (b->isVisible()) visiveis << b->text();
      }
      if (clicado.isEmpty()) caixa.reject();
      else caixa.findChild<QPushButton*>(clicado)->click();
    });
    QCOMPARE(caixa.mostra(" Crítica da entrada de dados ", " Ponto Base não informado", botoes), codigo);
    QCOMPARE(titulo, QStringLiteral(" Crítica da entrada de dados "));
    QCOMPARE(texto, QStringLiteral(" Ponto Base não informado"));
    // Dropping the empty labels makes the expected list the non-empty ones in order, which must
    // match the visible buttons.
    QStringList esperados = botoes;
    esperados.removeAll(QString());
    QCOMPARE(visiveis, esperados);
  }

  void dialogoDeSalvamento() {
    TSalvalancamento d;
    d.preenche("DEMO", "TERREO");
    QCOMPARE(d.findChild<QLineEdit*>("EditCodigoObra")->text(), QStringLiteral("DEMO"));
    QVERIFY(d.findChild<QLineEdit*>("EditNomePiso")->isReadOnly());
    auto* indicador = d.findChild<QProgressBar*>("IndicadorOcupado");
    // andamento with busy = true shows the dialog and its indicator; with false it hides only the
    // indicator.
    d.andamento("Aguarde... Salvando o Piso", true);
    QVERIFY(d.isVisible());
    QVERIFY(indicador->isVisible());
    QCOMPARE(d.status(), QStringLiteral("Aguarde... Salvando o Piso"));
    d.andamento("Ok Dados do Piso Salvos ...", false);
    QVERIFY(!indicador->isVisible());
    // Each click on the save button must emit salvaPedido exactly once, and the end button then
    // hides the dialog.
    QSignalSpy pedidos(&d, &TSalvalancamento::salvaPedido);
    d.findChild<QPushButton*>("BotaoSalvaLancamento")->click();
    QCOMPARE(pedidos.size(), 1);
    d.findChild<QPushButton*>("BotaoFimSalvamento")->click();
    QVERIFY(!d.isVisible());
  }
};

QTEST_MAIN(EditorCaixaTest)
#include "editor_caixa_test.moc"
