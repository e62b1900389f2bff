// The consistency report panel, offscreen, on the sample installation with
// the file tests' floor (a beam with zero-length bars, a removed opening
// slot): the tool picture shows the list of findings; a click on a line
// zooms the view to the element and highlights it; "Fim" hides the panel
// and clears the highlight.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "editor/report/consistencia.h"
#include "editor/ui/PainelConsistencia.h"
#include "editor/ui/Unit2014v8de.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

}  // namespace

class ConsistenciaTest : public EditorDeTeste {
  Q_OBJECT

  // A real click on line i of the list.
  void clicaLinha(int i) {
    auto* lista = controle<QListWidget>("ListaConsistencia");
    QListWidgetItem* item = lista->item(i);
    QVERIFY(item);
    lista->scrollToItem(item);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, lista->visualItemRect(item).center());
  }
  // The first finding of the panel that the predicate takes; -1 if none.
  template <class F>
  int primeiro(F f) {
    const std::vector<Achado>& a = controle<PainelConsistencia>("PainelConsistencia")->achados();
    for (int i = 0; i < int(a.size()); ++i)
      if (f(a[i])) return i;
    return -1;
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
    clica("BotaoAbrePiso");
  }
  void cleanup() {
    janela.reset();
    raiz.reset();
  }

  // The list holds the core's findings of the open floor, line by line.
  void listaOsAchadosDoPiso() {
    QVERIFY(!controle("PainelConsistencia")->isVisible());
    clica("ImagemConsistencia");
    QVERIFY(controle("PainelConsistencia")->isVisible());
    const std::vector<Achado> esperados = verificaConsistencia(janela->piso(), {}, false);
    QVERIFY(!esperados.empty());
    auto* lista = controle<QListWidget>("ListaConsistencia");
    QCOMPARE(lista->count(), int(esperados.size()));
    for (int i = 0; i < lista->count(); ++i)
      QCOMPARE(lista->item(i)->text(), QString::fromStdString(esperados[i].texto));
    QCOMPARE(controle<QLabel>("RotuloConsistencia")->text(),
             QStringLiteral("Problemas do piso: %1").arg(esperados.size()));
  }

  // A beam's line: the view's window is centred on the finding's place and
  // the beam is drawn selected; a table's line (no place) leaves the view.
  void cliqueNaLinhaEnquadraEDestaca() {
    clica("ImagemConsistencia");
    const int i = primeiro([](const Achado& a) { return a.viga > 0; });
    QVERIFY(i >= 0);
    const Achado a = controle<PainelConsistencia>("PainelConsistencia")->achados()[i];
    janela->comandos().modoRetiraViga = 1;  // a command running: it ends, its selection is not kept
    clicaLinha(i);
    QCOMPARE(janela->comandos().modoRetiraViga, 0);
    QCOMPARE(janela->desenho().vigaSelecionada, a.viga);
    const Vista& v = janela->vista();
    QVERIFY(std::abs(v.xMinJanela + v.larguraJanela / 2 - a.centro.x) < 1e-6);
    QVERIFY(std::abs(v.yMinJanela + v.alturaJanela / 2 - a.centro.y) < 1e-6);
    QVERIFY(std::min(v.larguraJanela, v.alturaJanela) >= 2 * a.extensao - 1e-6);
    QVERIFY(std::min(v.larguraJanela, v.alturaJanela) < 2 * a.extensao + 1e-6);

    clica("BotaoFimConsistencia");
    QVERIFY(!controle("PainelConsistencia")->isVisible());
    QCOMPARE(janela->desenho().vigaSelecionada, 0);
  }

  // A pillar's line draws that pillar marked; "Fim" forgets it.
  void pilarDestacado() {
    clica("ImagemConsistencia");
    const int i = primeiro([](const Achado& a) { return a.pilar > 0; });
    QVERIFY(i >= 0);
    const Achado a = controle<PainelConsistencia>("PainelConsistencia")->achados()[i];
    clicaLinha(i);
    QCOMPARE(janela->desenho().pilarDestacado, a.pilar);
    QCOMPARE(janela->desenho().vigaSelecionada, 0);
    clica("BotaoFimConsistencia");
    QCOMPARE(janela->desenho().pilarDestacado, 0);
  }

  // Opening a floor hides the list made on the floor that was open.
  void abrirPisoOcultaOPainel() {
    clica("ImagemConsistencia");
    QVERIFY(controle("PainelConsistencia")->isVisible());
    clica("ImagemSelecionaPiso");
    clica("BotaoAbrePiso");
    QVERIFY(!controle("PainelConsistencia")->isVisible());
  }

  // Lines of a slab and an opening highlight them (and nothing else).
  void lajeEAberturaDestacadas() {
    Piso& p = janela->piso();
    p.portasJanelas[1].posicaoBarra = 59;  // a bar its beam does not have
    int laje = 0;
    for (int i = 1; i <= p.lajes.n && !laje; ++i)
      if (p.lajes[i].presente()) laje = i;
    QVERIFY(laje > 0);
    p.lajes[laje].no[1] = 150;  // a pillar that does not exist
    clica("ImagemConsistencia");
    const int iLaje = primeiro([&](const Achado& a) { return a.laje == laje; });
    const int iPorta = primeiro([](const Achado& a) { return a.portaJanela == 1; });
    QVERIFY(iLaje >= 0 && iPorta >= 0);
    clicaLinha(iLaje);
    QCOMPARE(janela->desenho().lajeRetirada, laje);
    QCOMPARE(janela->desenho().vigaSelecionada, 0);
    clicaLinha(iPorta);
    QCOMPARE(janela->desenho().portaJanelaSelecionada, 1);
    QCOMPARE(janela->desenho().lajeRetirada, 0);
  }
};

QTEST_MAIN(ConsistenciaTest)
#include "editor_consistencia_test.moc"
