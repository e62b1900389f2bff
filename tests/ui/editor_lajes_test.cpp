// The slab windows, offscreen, on the sample installation: the controls in
// their panels, the slab tool's refusal without beams, alteration of a slab
// by a click (Panel19 for edges set by hand, Panel20 for ribbed slabs),
// removal through Panel21, and "Fim".
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "editor/ui/Unit2014v8de.h"
#include "editor/view/vista.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

// Answers true for every name and argument list; handed to modoRoteiroDeTeste in initTestCase.
bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

// A present slab whose label lies at (x, y), a 4 x 3 m rectangle around it.
int planta_laje(Piso& p, double x, double y, int orientacao) {
  Laje& l = *p.lajes.adiciona();
  // Cleared to defaults first, so only the fields set below differ from a fresh Laje.
  l = Laje{};
  l.xRotulo = x;
  l.yRotulo = y;
  // The number equals the new count, so once abreComLajes empties the list the two planted slabs
  // are numbered 1 and 2, like their indexes.
  l.numero = p.lajes.n;
  l.altura = 12;
  l.tipoLaje = 2;
  l.contornoAutomatico = 1;
  l.orientacao = orientacao;
  l.lado1 = 4;
  l.lado2 = 3;
  l.nContorno = 5;
  // Corners in order, the last repeating the first to close the ring; for (4, 4) they are (2,
  // 2.5), (6, 2.5), (6, 5.5), (2, 5.5), (2, 2.5).
  const double xs[] = {x - 2, x + 2, x + 2, x - 2, x - 2}, ys[] = {y - 1.5, y - 1.5, y + 1.5, y + 1.5, y - 1.5};
  for (int k = 1; k <= 5; ++k) {
    // Contour indexes start at 1 while xs and ys start at 0; point 5 reuses node 1.
    l.no[k] = k == 5 ? 1 : k;
    l.xContornoLaje[k] = xs[k - 1];
    l.yContornoLaje[k] = ys[k - 1];
  }
  return p.lajes.n;
}

}  // namespace

class LajesTest : public EditorDeTeste {
  Q_OBJECT

  // The sample floor opened with two planted slabs, the slab panel open.
  void abreComLajes() {
    clica("BotaoAbrePiso");
    // The sample floor's own slabs are dropped, so the planted ones are slabs 1 and 2: x from 2 to
    // 6 and from 8 to 12, y from 2.5 to 5.5.
    janela->piso().lajes.n = 0;
    planta_laje(janela->piso(), 4, 4, 0);
    planta_laje(janela->piso(), 10, 4, 1);
    clica("Image76");
    QVERIFY(controle("Panel14")->isVisible());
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
    const std::pair<const char*, std::vector<const char*>> paineis[] = {
        {"Panel14",
         {"Button56", "Button57", "Button58", "Button73", "Retirar", "Button100", "Button111", "Button55",
          "nulajetxt", "apelidolaje", "rebaixotxt", "alturalajetxt", "cargaadilajetxt", "Edit36", "Edit33",
          "Edit34", "hrevesttxt", "hcontrapisotxt", "bwequitxt", "hequitxt", "Button60", "Button61", "Button62",
          "Button63", "Button66", "Button67", "Button68", "Button71", "Button69", "Button72", "TipoLajePre",
          "TipoLajeMacica", "TipoLajeMista", "TipoLajeTrelica", "ContornoAutomatico"}},
        {"Panel17", {"Button94", "MemoRelatorioVigas"}},
        {"Panel19", {"Button103", "BordaApoio1", "BordaEngaste2", "BordaLivre4"}},
        {"Panel20", {"Edit40", "Edit41", "Edit42", "Edit43", "Edit44", "Edit45", "Button99", "Button106", "DuasDirecoes"}},
        {"Panel21", {"Button112", "Button113", "Button114"}}};
    // isAncestorOf accepts any depth, so a control nested inside a sub-panel still counts for its
    // panel.
    for (const auto& [painel, nomes] : paineis)
      for (const char* nome : nomes) {
        QWidget* w = controle(nome);
        QVERIFY2(w, nome);
        QVERIFY2(controle(painel)->isAncestorOf(w), nome);
      }
    QCOMPARE(controle<QLineEdit>("alturalajetxt")->text(), QStringLiteral("12"));
    // Decimal values show with a comma.
    QCOMPARE(controle<QLineEdit>("hrevesttxt")->text(), QStringLiteral("1,5"));
    QCOMPARE(controle<QLineEdit>("hcontrapisotxt")->text(), QStringLiteral("3,0"));
    QCOMPARE(controle<QLineEdit>("Edit42")->text(), QStringLiteral("9"));
    // Start-up names the default records of the lists.
    QVERIFY(!controle<QLineEdit>("Edit36")->text().isEmpty());
    QVERIFY(!controle<QLineEdit>("Edit45")->text().isEmpty());
  }

  void semVigasRecusa() {
    clica("BotaoAbrePiso");
    // Beams and bars are both emptied; the slab tool must then stay closed and ask for beams
    // first.
    janela->piso().vigas.n = janela->piso().barras.n = 0;
    saida.clear();
    clica("Image76");
    QVERIFY(!controle("Panel14")->isVisible());
    QVERIFY2(saida.join('\n').contains(QStringLiteral("Primeiro lance as Vigas")), qPrintable(saida.join('\n')));
  }

  void alteracaoPorClique() {
    abreComLajes();
    clica("Button58");
    QVERIFY(!controle("Button73")->isVisible() || !controle("Panel14")->isVisible());
    // (10.2, 4.1) lies inside slab 2's rectangle, so its values load: number 2, and Button111
    // shown in place of Button73.
    janela->tratadores().alteraLaje(clique(10.2, 4.1));
    QVERIFY(controle("Panel14")->isVisible());
    QVERIFY(controle("Button111")->isVisible());
    QVERIFY(!controle("Button73")->isVisible());
    QCOMPARE(controle<QLineEdit>("nulajetxt")->text(), QStringLiteral("2"));
    QCOMPARE(controle<QLineEdit>("bwequitxt")->text(), QStringLiteral("4.000"));
    QVERIFY(!controle("Panel19")->isVisible());  // automatic edges

    // Edges by hand: Panel19 shows; "Mista" opens Panel20.
    clica("ContornoAutomatico");
    QVERIFY(controle("Panel19")->isVisible());
    clica("BordaLivre1");  // orientacao 1: group 1 is condicaoBorda[3]
    clica("TipoLajeMista");
    QVERIFY(controle("Panel20")->isVisible());
    QCOMPARE(controle<QLabel>("TituloNervuras")->text(), QStringLiteral(" LAJES MISTAS"));
    QVERIFY(!controle("DuasDirecoes")->isVisible());
    controle<QLineEdit>("alturalajetxt")->setText(QStringLiteral("16"));
    clica("Button111");
    // Button111 writes the panel back to slab 2: the typed height, Mista stored as type 3,
    // hand-set edges, and the BordaLivre1 choice kept in condicaoBorda[3].
    const Laje& l = janela->piso().lajes[2];
    QCOMPARE(l.altura, 16.0f);
    QCOMPARE(l.tipoLaje, 3);
    QCOMPARE(l.contornoAutomatico, 0);
    QCOMPARE(l.condicaoBorda[3], 2);
    // Leaving Mista for another type closes Panel20.
    clica("TipoLajePre");
    QVERIFY(!controle("Panel20")->isVisible());

    clica("Button55");
    QVERIFY(!controle("Panel14")->isVisible());
    QVERIFY(!controle("Panel19")->isVisible());
    // Button55 closes every slab panel and ends the alteration mode.
    QCOMPARE(janela->comandos().modoAlteraLaje, 0);
  }

  void retiradaPorClique() {
    abreComLajes();
    clica("Retirar");
    QVERIFY(!controle("Panel14")->isVisible());
    // (4, 4.3) picks slab 1; Panel21 opens with its left edge at the screen x of world x 4.
    janela->tratadores().retiraLaje(clique(4, 4.3));
    QVERIFY(controle("Panel21")->isVisible());
    QCOMPARE(controle("Panel21")->pos().x(), MundoParaTelaX(janela->vista(), 4));
    clica("Button112");
    // Removing slab 1 keeps the count at 2 and only marks it absent; removing slab 2, the last,
    // shrinks the count to 1.
    QCOMPARE(janela->piso().lajes.n, 2);
    QVERIFY(!janela->piso().lajes[1].presente());
    janela->tratadores().retiraLaje(clique(10, 4));
    clica("Button112");
    QCOMPARE(janela->piso().lajes.n, 1);
    // No present slab is left under (10, 4), so no confirmation panel opens.
    janela->tratadores().retiraLaje(clique(10, 4));
    QVERIFY(!controle("Panel21")->isVisible());  // nothing left to take
  }

  void verificaVigasAbreORelatorio() {
    abreComLajes();
    clica("Button56");
    QVERIFY(controle("Panel17")->isVisible());
    // The report opens with the program's heading line.
    QVERIFY(controle<QPlainTextEdit>("MemoRelatorioVigas")->toPlainText().startsWith(
        QStringLiteral("Vortana V10 - Cálculo Estrutural ")));
    // The owner's name from the project file, code page 1252, shown whole.
    QVERIFY(controle<QPlainTextEdit>("MemoRelatorioVigas")->toPlainText().contains(QStringLiteral("PROPRIETARIO : João")));
    // Button94 closes the report.
    clica("Button94");
    QVERIFY(!controle("Panel17")->isVisible());
  }
};

// QTEST_MAIN supplies main, running initTestCase, then init, each test and cleanup in turn.
QTEST_MAIN(LajesTest)
#include "editor_lajes_test.moc"
