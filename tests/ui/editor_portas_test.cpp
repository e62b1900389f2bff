// The door and window panel, offscreen, on the sample installation with the
// file tests' floor (two opening slots, the second removed): the controls
// and their captions, the tool doing nothing without a drawing, the panel
// at its place with the start-up heights, the decimal key filter, the
// capture refused, removal and picking by real clicks on the surface,
// "Salva", the dock arrows and "Fim".
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/program_start.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

}  // namespace

class PortasTest : public EditorDeTeste {
  Q_OBJECT

  QString texto(const char* nome) { return controle<QLineEdit>(nome)->text(); }
  bool visivel(const char* nome) { return controle(nome)->isVisible(); }

  // A press and release on the drawing surface at a world point.
  void clicaEm(XY p) {
    const Vista& v = janela->vista();
    QTest::mouseClick(janela->superficie(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(MundoParaTelaX(v, p.x), MundoParaTelaY(v, p.y)));
  }

  // The floor opened and the panel shown.
  void abrePainel() {
    clica("BotaoAbrePiso");
    clica("Image78");
    QVERIFY(visivel("PainelPortaJanela"));
  }

  // A point along the first bar of beam 1, t from its start to its end.
  XY naBarra(double t) {
    const Piso& p = janela->piso();
    const BarraViga& b = p.barras[p.vigas[1].barra[1]];
    return {b.eixoIni.x + t * (b.eixoFim.x - b.eixoIni.x), b.eixoIni.y + t * (b.eixoFim.y - b.eixoIni.y)};
  }

  // The unit normal of the first bar of beam 1.
  XY normal() {
    const Piso& p = janela->piso();
    const BarraViga& b = p.barras[p.vigas[1].barra[1]];
    const double dx = b.eixoFim.x - b.eixoIni.x, dy = b.eixoFim.y - b.eixoIni.y;
    const double l = std::hypot(dx, dy);
    return {-dy / l, dx / l};
  }

  // A window-layer line across the first bar of beam 1 at t, 2 m long.
  void jambaNaBarra(double t) {
    Piso& p = janela->piso();
    const XY c = naBarra(t), n = normal();
    Linha* linha = p.linhas.adiciona();
    QVERIFY(linha);
    *linha = Linha{c.x - n.x, c.y - n.y, c.x + n.x, c.y + n.y, 0, p.cabecalho.layerJanela};
  }

  // A point on the jamb at t, half a metre off the beam's axis (the axis
  // runs along a wall line).
  XY naJamba(double t) {
    const XY c = naBarra(t), n = normal();
    return {c.x + 0.5 * n.x, c.y + 0.5 * n.y};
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

  void controlesDoPainel() {
    struct Caso {
      const char* nome;
      const char* texto;  // nullptr: a picture or a field
    };
    const Caso casos[] = {
        {"RotuloAlturaJanelas", "Altura das Janelas"}, {"Edit37", nullptr},
        {"RotuloUnidadeJanelas", "m"},                  {"RotuloAlturaPortas", "Altura das Portas"},
        {"Edit38", nullptr},                            {"RotuloUnidadePortas", "m"},
        {"RadioPorta", "Porta"},                        {"RadioJanela", "Janela"},
        {"BotaoCapturaPortas", "Captura Porta/Janelas"}, {"BotaoIncluiPortas", "Incluir"},
        {"BotaoRetiraPortas", "Retirar"},               {"BotaoSalvaPortas", "Salva"},
        {"BotaoFimPortas", "Fim"},                      {"SetaPortasAcima", nullptr},
        {"SetaPortasEsquerda", nullptr},                {"SetaPortasAbaixo", nullptr},
        {"SetaPortasDireita", nullptr},
    };
    for (const Caso& c : casos) {
      const QList<QWidget*> achados = janela->findChildren<QWidget*>(QString::fromLatin1(c.nome));
      QVERIFY2(achados.size() == 1, c.nome);
      QCOMPARE(achados.front()->parentWidget()->objectName(), QStringLiteral("PainelPortaJanela"));
      if (!c.texto) continue;
      QString t;
      if (auto* b = qobject_cast<QAbstractButton*>(achados.front())) t = b->text();
      else if (auto* l = qobject_cast<QLabel*>(achados.front())) t = l->text();
      QCOMPARE(t, QString::fromUtf8(c.texto));
    }
    QVERIFY(!visivel("PainelPortaJanela"));
    QVERIFY(controle<QRadioButton>("RadioJanela")->isChecked());
  }

  void semDesenhoNadaAcontece() {
    clica("Image78");
    QVERIFY(!visivel("PainelPortaJanela"));
    QVERIFY(!saida.join('\n').contains(QStringLiteral("message")));
  }

  void abreNoLugarComAsAlturasDoInicio() {
    janela->comandos().modoRetiraViga = 1;
    abrePainel();
    QCOMPARE(controle("PainelPortaJanela")->pos(), QPoint(69, 400));
    QCOMPARE(texto("Edit37"), QString::fromStdString(janela->estadoInicio().campos.alturaJanelas));
    QCOMPARE(texto("Edit38"), QString::fromStdString(janela->estadoInicio().campos.alturaPortas));
    QCOMPARE(janela->comandos().modoRetiraViga, 0);
  }

  void alturasComFiltroDecimal() {
    abrePainel();
    for (const char* nome : {"Edit37", "Edit38"}) {
      auto* campo = controle<QLineEdit>(nome);
      campo->clear();
      campo->setFocus();
      QTest::keyClicks(campo, QStringLiteral("a1,x,25"));
      QCOMPARE(campo->text(), QStringLiteral("1,25"));
    }
  }

  // The keypad opens beside the panel and types into the focused height,
  // with at most one comma.
  void tecladoNasAlturas() {
    abrePainel();
    QWidget* painel = controle("PainelPortaJanela");
    for (const char* nome : {"Edit37", "Edit38"}) {
      auto* campo = controle<QLineEdit>(nome);
      campo->setFocus();
      QVERIFY(visivel("Panel11"));
      QCOMPARE(controle("Panel11")->pos(), QPoint(painel->x() + painel->width(), painel->y()));
      campo->clear();
      for (const char* tecla : {"Tecla2", "TeclaVirgula", "Tecla3", "TeclaVirgula", "Tecla5"}) clica(tecla);
      QCOMPARE(campo->text(), QStringLiteral("2,35"));
    }
  }

  void capturaRecusadaComAberturas() {
    abrePainel();
    clica("BotaoCapturaPortas");
    QVERIFY(saida.contains(QString::fromUtf8(
        "message \" Crítica da entrada de Janelas \" \"Já há Janelas no Projeto, apague-os.\" -> \"Ok\"")));
    QCOMPARE(janela->piso().portasJanelas.n, 2);
  }

  // The floor's first opening: first face from (6, 0.1) to (6.8, 0.1).
  void retiraPorCliqueAcimaDaFace() {
    abrePainel();
    clica("BotaoRetiraPortas");
    QCOMPARE(janela->comandos().modoRetiraPortaJanela, 1);
    QVERIFY(saida.contains(QStringLiteral("prompt \"Selecione a Janela a Retirar.\"")));
    QCOMPARE(janela->obra().pisoNaoSalvo, 1);
    clicaEm({6.4, -0.3});  // below the face: kept
    QVERIFY(janela->piso().portasJanelas[1].presente());
    clicaEm({6.4, 0.4});
    QVERIFY(!janela->piso().portasJanelas[1].presente());
    QCOMPARE(janela->piso().portasJanelas[1].marca, 999);
    QCOMPARE(janela->piso().portasJanelas.n, 2);
    QCOMPARE(janela->comandos().modoRetiraPortaJanela, 1);  // further removals
  }

  void incluiPorDoisCliques() {
    abrePainel();
    jambaNaBarra(0.2);
    jambaNaBarra(0.3);
    controle<QLineEdit>("Edit37")->setText(QStringLiteral("1,35"));
    clica("BotaoIncluiPortas");
    QVERIFY(saida.contains(QStringLiteral("prompt \"Selecione o inicio e o fim da porta/janela.\"")));
    clicaEm(naJamba(0.2));
    QVERIFY(saida.contains(QStringLiteral("prompt \"Informe o Fim da Janela\"")));
    QCOMPARE(janela->piso().portasJanelas.n, 2);
    clicaEm(naJamba(0.3));
    QCOMPARE(janela->piso().portasJanelas.n, 3);
    const PortaJanela& pj = janela->piso().portasJanelas[3];
    QCOMPARE(pj.viga, 1);
    QCOMPARE(pj.posicaoBarra, 1);
    QCOMPARE(pj.alturaAbertura, 1.35f);
    QCOMPARE(pj.marca, 999);
  }

  void salvaGravaAsAlturas() {
    abrePainel();
    controle<QLineEdit>("Edit37")->setText(QStringLiteral("1,5"));
    controle<QLineEdit>("Edit38")->setText(QStringLiteral("2,2"));
    clica("BotaoSalvaPortas");
    QCOMPARE(QString::fromStdString(raiz->le("obras/DEMO/PortaJanela.par")), QStringLiteral("1.500000\r\n2.200000\r\n"));
  }

  void setasEncostamEFimOculta() {
    abrePainel();
    QWidget* painel = controle("PainelPortaJanela");
    QWidget* area = painel->parentWidget();
    clica("SetaPortasAcima");
    QCOMPARE(painel->pos(), QPoint(69, 1));
    clica("SetaPortasDireita");
    QCOMPARE(painel->pos(), QPoint(area->width() - painel->width(), 1));
    clica("SetaPortasAbaixo");
    QCOMPARE(painel->y(), area->height() - painel->height());
    clica("SetaPortasEsquerda");
    QCOMPARE(painel->x(), 1);
    QVERIFY(painel->isVisible());
    clica("BotaoIncluiPortas");
    clica("BotaoFimPortas");
    QVERIFY(!painel->isVisible());
    QCOMPARE(janela->comandos().modoIncluiPortaJanela, 1);
  }

  // Another tool keeps the panel; opening a floor hides it, since its
  // checks were made on the floor that was open.
  void outraFerramentaMantemAbrirPisoOculta() {
    abrePainel();
    clica("Image61");
    QVERIFY(visivel("PainelPortaJanela"));
    clica("ImagemSelecionaPiso");
    clica("BotaoAbrePiso");
    QVERIFY(!visivel("PainelPortaJanela"));
  }
};

QTEST_MAIN(PortasTest)
#include "editor_portas_test.moc"
