// The beam editing windows, offscreen, on the sample installation: the
// alteration controls in Panel12 and the removal panel Panel15, the load
// field's key filter, alteration and removal driven by clicks on a beam,
// the beam under the pointer marked before the click, and "Captura A Viga"
// of the pillar alteration panel splitting the beam under a pillar.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "editor/pillars/geometria_pilar.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/view/vista.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

// A level beam of one bar from (x1, y) to (x2, y), 12 cm wide, free ends.
int planta_viga(Piso& p, double x1, double x2, double y) {
  BarraViga& b = *p.barras.adiciona();
  b = BarraViga{};
  b.numero = p.barras.n;
  b.bw = 12;
  b.h = 40;
  b.eixoIni = {x1, y};
  b.eixoFim = {x2, y};
  b.face1Ini = {x1, y + 0.06};
  b.face1Fim = {x2, y + 0.06};
  b.face2Ini = {x1, y - 0.06};
  b.face2Fim = {x2, y - 0.06};
  b.tipoInicio = b.tipoFim = 1;
  b.alturaParede = 260;
  Viga& v = *p.vigas.adiciona();
  v = Viga{};
  v.ladoFixacao = 3;
  v.secao = 1;
  v.nBarras = 1;
  v.barra[1] = p.barras.n;
  v.inicioLivre = v.fimLivre = 1;
  v.xExtremos[0] = v.xExtremos[1] = v.xExtremos[2] = x1;
  v.xExtremos[3] = v.xExtremos[4] = v.xExtremos[5] = x2;
  v.yExtremos[0] = v.yExtremos[3] = y + 0.06;
  v.yExtremos[1] = v.yExtremos[4] = y;
  v.yExtremos[2] = v.yExtremos[5] = y - 0.06;
  return p.vigas.n;
}

// A 20 x 40 pillar with its lower-left corner at (x, y).
int planta_pilar(Piso& p, double x, double y) {
  Pilar& pil = *p.pilares.adiciona();
  pil = Pilar{};
  pil.forma = 1;
  pil.nCantos = 4;
  pil.bw = 20;
  pil.h = 40;
  pil.marca = 88;
  const XY cantos[4] = {{x, y + 0.4}, {x + 0.2, y + 0.4}, {x + 0.2, y}, {x, y}};
  for (int k = 1; k <= 4; ++k) {
    pil.xCanto[k] = pil.xVertice[k] = cantos[k - 1].x;
    pil.yCanto[k] = pil.yVertice[k] = cantos[k - 1].y;
  }
  contornoRetangulo(pil, cantos);
  return p.pilares.n;
}

}  // namespace

class VigasTest : public EditorDeTeste {
  Q_OBJECT

  // The sample floor opened, its beams replaced by two level beams far
  // from its pillars: beam A at y 30 and beam B at y 33.
  void abreComVigas(int& a, int& b) {
    clica("BotaoAbrePiso");
    janela->piso().vigas.n = janela->piso().barras.n = janela->piso().lajes.n = 0;
    a = planta_viga(janela->piso(), 2, 8, 30);
    b = planta_viga(janela->piso(), 2, 8, 33);
    clica("Image61");
    QVERIFY(controle("Panel12")->isVisible());
  }

 private slots:
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &semInicio)); }
  void init() {
    raiz = std::make_unique<RaizTemporaria>();
    QCOMPARE(instalaExemplo(raiz->caminho(), true), QString());
    saida.clear();
    janela = criaEditor();
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
  }
  void cleanup() {
    janela.reset();
    raiz.reset();
  }

  void controlesNosSeusPaineis() {
    for (const char* nome : {"Edit31", "apelidoviga", "Edit32", "Edit35", "Button74", "Button75", "Edit52",
                             "Label83", "Button93", "Button108", "Button142", "Button43", "Button44"}) {
      QWidget* w = controle(nome);
      QVERIFY2(w, nome);
      QVERIFY2(controle("Panel12")->isAncestorOf(w), nome);
    }
    for (const char* nome : {"Button64", "Button65", "Button70", "Button138", "Button139"}) {
      QWidget* w = controle(nome);
      QVERIFY2(w, nome);
      QVERIFY2(controle("Panel15")->isAncestorOf(w), nome);
    }
    QCOMPARE(controle<QAbstractButton>("Button108")->text(), QStringLiteral("H Parede H Viga P/Todos"));
    QCOMPARE(controle<QLineEdit>("Edit52")->text(), QStringLiteral("0"));
  }

  void campoDeCargaSoDigitosAteCinco() {
    auto* carga = controle<QLineEdit>("Edit52");
    carga->setText(QString());
    for (char c : {'1', '2', ',', '3', '.', '4', '5', '6', 'a'}) QTest::keyClick(carga, c);
    QCOMPARE(carga->text(), QStringLiteral("12345"));
    QTest::keyClick(carga, Qt::Key_Backspace);
    QTest::keyClick(carga, '9');
    QCOMPARE(carga->text(), QStringLiteral("12349"));
  }

  void alteracaoERetiradaPorCliques() {
    int a = 0, b = 0;
    abreComVigas(a, b);
    clica("Button44");
    QVERIFY(controle("CamposAlteracaoViga")->isVisible());
    // The pointer near beam B marks it before any click.
    QVERIFY(janela->desenho().vigaApontada == 0 || janela->desenho().vigaApontada == a);
    QVERIFY(janela->tratadores().alteraViga(clique(5, 33.2)));
    QCOMPARE(janela->desenho().vigaSelecionada, b);
    QCOMPARE(controle<QLineEdit>("Edit31")->text(), QString::number(b));
    QCOMPARE(controle<QLineEdit>("Edit32")->text(), QStringLiteral("1"));
    controle<QLineEdit>("Edit52")->setText(QStringLiteral("250"));
    clica("Button93");
    QCOMPARE(janela->piso().barras[janela->piso().vigas[b].barra[1]].carga, 250.0f);
    QVERIFY(!controle("Panel12")->isVisible());

    // Removal: the panel at the click, "Sim" frees the last slot.
    clica("Image61");
    clica("Button43");
    QVERIFY(!controle("Panel12")->isVisible());
    QVERIFY(janela->tratadores().retiraViga(clique(5, 33.1)));
    QVERIFY(controle("Panel15")->isVisible());
    QCOMPARE(janela->desenho().vigaSelecionada, b);
    const QPoint lugar = controle("Panel15")->pos();
    QCOMPARE(lugar.x(), MundoParaTelaX(janela->vista(), 5));
    clica("Button64");
    QCOMPARE(janela->piso().vigas.n, a);
    QVERIFY(controle("Panel15")->isVisible());  // the next click may pick another
    clica("Button65");
    QVERIFY(!controle("Panel15")->isVisible());
  }

  void vigaSobOPonteiroMarcada() {
    int a = 0, b = 0;
    abreComVigas(a, b);
    QWidget* superficie = controle("Image1");
    QVERIFY(superficie);
    const Vista& v = janela->vista();
    auto aponta = [&](double x, double y) {
      const QPointF p(MundoParaTelaX(v, x), MundoParaTelaY(v, y));
      QMouseEvent e(QEvent::MouseMove, p, superficie->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(superficie, &e);
    };
    aponta(5, 30.1);
    QCOMPARE(janela->desenho().vigaApontada, 0);  // not while nothing waits for a beam
    clica("Button44");
    aponta(5, 30.1);
    QCOMPARE(janela->desenho().vigaApontada, a);
    aponta(5, 32.9);
    QCOMPARE(janela->desenho().vigaApontada, b);
  }

  void capturaAVigaDivideSobOPilar() {
    clica("BotaoAbrePiso");
    Piso& p = janela->piso();
    p.vigas.n = p.barras.n = p.lajes.n = 0;
    const int v = planta_viga(p, 2, 8, 30.2);
    const int pil = planta_pilar(p, 4.9, 30.0);
    QCOMPARE(p.vigas[v].nBarras, 1);
    clica("Image8");
    clica("Button6");
    QVERIFY(janela->tratadores().alteraPilar(clique(4.9, 30.4)));
    QVERIFY(controle("Panel10")->isVisible());
    clica("Button145");
    QCOMPARE(p.vigas[v].nBarras, 2);
    const BarraViga& antes = p.barras[p.vigas[v].barra[1]];
    QCOMPARE(antes.pilarFim, pil);
    QVERIFY(std::fabs(antes.eixoFim.x - 4.9) < 1e-9);
    QCOMPARE(janela->obra().pisoNaoSalvo, 1);
  }
};

QTEST_MAIN(VigasTest)
#include "editor_vigas_test.moc"
