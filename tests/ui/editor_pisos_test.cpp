// The floor manipulation panel and help mode, offscreen, on the sample
// installation with floor 1 laid out (pillars, beams, slabs, doors and
// windows): the panel's controls and place, its refusal, destination,
// copy and deletions; the summaries of the saved floors; the consistency
// restart; the help bubble's shape, its hint, its rows and the clicks that
// only describe themselves.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/script_controls.h"
#include "editor/view/ajuda.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

// Accepts every start request; given to modoRoteiroDeTeste once in initTestCase.
bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

}  // namespace

// Each test starts from a fresh temporary sample installation and a new editor window, both
// dropped in cleanup, so files written by one test never reach the next.
class PisosTest : public EditorDeTeste {
  Q_OBJECT

  QString texto(const char* nome) { return controle<QLineEdit>(nome)->text(); }

  // Moves the pointer to the control's centre through the script driver, which is how these tests
  // raise the help bubble.
  void passaSobre(const char* nome) {
    QWidget* w = controle(nome);
    QVERIFY2(w, nome);
    script::moveTo(w, QRectF(w->rect()).center());
  }
  // Paths inside the DEMO project of the temporary installation.
  QString projeto(const QString& nome) { return QString::fromStdString(raiz->caminho()) + "/obras/DEMO/" + nome; }
  // The count line of a file of the project ("" when it is missing).
  QString contagem(const QString& nome) {
    QFile f(projeto(nome));
    // Only the first line is read, as Latin-1 and trimmed; a missing or unreadable file gives an
    // empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).trimmed() : QString();
  }
  QString bolha() {
    QStringList l;
    // The four rows joined by '|', so a prefix check can reach across the end of the first row.
    for (const char* n : {"linha01", "linha02", "linha03", "linha04"}) l << texto(n);
    return l.join('|');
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

  void controlesEFormaDaBolha() {
    struct Caso {
      const char* nome;
      const char* painel;
      const char* texto;
      QRect lugar;  // empty: not checked
    };
    const Caso casos[] = {
        {"LabelPisoAtivo", "PainelManipulaPiso", "Piso Ativo ", {}},
        {"LabelPisoDestino", "PainelManipulaPiso", "Piso de Destino", {}},
        {"BotaoDestinoMenos", "PainelManipulaPiso", "-", {}},
        {"BotaoDestinoMais", "PainelManipulaPiso", "+", {}},
        {"BotaoCopiaTudo", "PainelManipulaPiso", "Copia Pilares, Vigas, Lajes etc.", {}},
        {"BotaoCopiaPilaresVigas", "PainelManipulaPiso", "Copia Pilares e Vigas.", {}},
        {"BotaoCopiaPilares", "PainelManipulaPiso", "Copia Somente Pilares", {}},
        {"CheckCopiaArquitetura", "PainelManipulaPiso", "Copia Também a Arquitetura", {}},
        {"BotaoDeletaPilares", "PainelManipulaPiso", "Deleta Pilares Do Piso Ativo", {}},
        {"BotaoDeletaVigas", "PainelManipulaPiso", "Deleta as Vigas Do Piso Ativo", {}},
        {"BotaoDeletaLajes", "PainelManipulaPiso", "Deleta Lajes Do Piso Ativo", {}},
        {"BotaoDeletaJanelas", "PainelManipulaPiso", "Deleta Janelas Do Piso Ativo", {}},
        {"BotaoFimManipula", "PainelManipulaPiso", "Fim", {}},
        {"AjudaDeCampo", "Form2014a", nullptr, {0, 0, 297, 129}},
        {"ContornoAjuda", "AjudaDeCampo", nullptr, {8, 7, 273, 114}},
        {"linha01", "AjudaDeCampo", nullptr, {46, 18, 203, 22}},
        {"linha02", "AjudaDeCampo", nullptr, {24, 42, 241, 22}},
        {"linha03", "AjudaDeCampo", nullptr, {24, 65, 241, 22}},
        {"linha04", "AjudaDeCampo", nullptr, {46, 89, 203, 22}},
        {"fechahelp", "AjudaDeCampo", "X", {267, 3, 25, 22}},
    };
    for (const Caso& c : casos) {
      QWidget* w = controle(c.nome);
      QVERIFY2(w, c.nome);
      QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(c.painel));
      if (c.texto) {
        QString t;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
        QCOMPARE(t, QString::fromUtf8(c.texto));
      }
      // Geometry is compared only for a place off the origin; the bubble's entry at (0, 0) gets
      // only its size checked, since its position follows the hovered control, as
      // ajudaDicaBolhaECliques shows.
      if (!c.lugar.isEmpty() && c.lugar.topLeft() != QPoint(0, 0)) QCOMPARE(w->geometry(), c.lugar);
      if (!c.lugar.isEmpty()) QCOMPARE(w->size(), c.lugar.size());
    }
    // Only the first and last rows are required to be read-only.
    for (const char* n : {"linha01", "linha04"}) QVERIFY(controle<QLineEdit>(n)->isReadOnly());
    QVERIFY(!controle("AjudaDeCampo")->isVisible());
    QVERIFY(!controle("PainelManipulaPiso")->isVisible());
    // The floor selection tells what floor 1 holds.
    QCOMPARE(texto("EditResumoPiso"), QStringLiteral("4 pilares, 4 vigas, 4 lajes"));
  }

  void manipulacaoDestinoEFim() {
    // Image97 opens the floor manipulation panel only when a floor is open.
    clica("Image97");  // no floor open: no base point
    QVERIFY(saida.contains(QStringLiteral(
        "message \" Crítica da entrada de dados \" \" Ponto Base não informado\" -> \"Ok\"")));
    QVERIFY(!controle("PainelManipulaPiso")->isVisible());

    clica("BotaoAbrePiso");
    clica("Image97");
    QWidget* painel = controle("PainelManipulaPiso");
    QVERIFY(painel->isVisible());
    QCOMPARE(painel->pos(), QPoint(72, 0));
    QCOMPARE(texto("EditPisoAtivo"), QStringLiteral("TERREO"));
    QCOMPARE(texto("EditPisoDestino"), QStringLiteral("TERREO"));
    QCOMPARE(texto("EditResumoAtivo"), QStringLiteral("4 pilares, 4 vigas, 4 lajes"));
    clica("BotaoDestinoMenos");
    // Minus at floor 1 stays there: the destination does not go below the first floor.
    QCOMPARE(texto("EditPisoDestino"), QStringLiteral("TERREO"));
    clica("BotaoDestinoMais");
    QCOMPARE(texto("EditPisoDestino"), QStringLiteral("PAV 1"));
    // PAV 1 has no saved files, and its summary says so.
    QCOMPARE(texto("EditResumoDestino"), QStringLiteral("sem lançamento salvo"));
    for (int i = 0; i < 6; ++i) clica("BotaoDestinoMais");
    // Six more clicks would pass floor 7, but the destination stops at the last floor, 5,
    // FUNDACAO.
    QCOMPARE(texto("EditPisoDestino"), QStringLiteral("FUNDACAO"));
    QCOMPARE(janela->obra().pisoDestino, 5);
    clica("BotaoFimManipula");
    QVERIFY(!painel->isVisible());
    QCOMPARE(janela->obra().pisoDestino, 1);  // a save writes the active floor
  }

  void copiaSomentePilaresComArquiteturaQueFaltava() {
    clica("BotaoAbrePiso");
    clica("Image97");
    clica("BotaoDestinoMais");
    clica("BotaoCopiaPilares");
    // Only pillars are copied: floor 2's pillar file counts 4 and its beam file 0.
    QCOMPARE(contagem("projeto/pilar2.plev10"), QStringLiteral("4"));
    QCOMPARE(contagem("projeto/Vigas2.plev10"), QStringLiteral("0"));
    QVERIFY(QFile::exists(projeto("projeto/piso2.plev10")));
    // The missing architecture is written into projeto, not into dxfs.
    QVERIFY(!QFile::exists(projeto("dxfs/piso2.plev10")));
    QVERIFY(saida.contains(QStringLiteral(
        "prompt \"Piso copiado para PAV 1, com a arquitetura, que o Piso de Destino não tinha.\"")));
    QCOMPARE(texto("EditPisoDestino"), QStringLiteral("TERREO"));  // back on the active floor
    // Copying leaves the open floor untouched.
    QCOMPARE(janela->piso().vigas.n, 4);                             // the active floor as it was
  }

  void apagaComRecusaEIndicador() {
    clica("BotaoAbrePiso");
    clica("Image97");
    clica("BotaoDeletaPilares");
    QVERIFY(saida.contains(QStringLiteral("message \" Crítica da entrada de dados \" \" Há Vigas neste Piso, "
                                          "primeiro apague as vigas\" -> \"Ok\"")));
    // The refused deletion keeps all 4 pillars.
    QCOMPARE(janela->piso().pilares.n, 4);
    QVERIFY(!controle("Image101")->isVisible());
    clica("BotaoDeletaLajes");
    // Image101 marks the floor as unsaved; the first deletion that goes through shows it.
    QVERIFY(controle("Image101")->isVisible());
    clica("BotaoDeletaVigas");
    QCOMPARE(janela->piso().vigas.n, 0);
    // Deleting beams also empties the bars, after which the pillars can be deleted.
    QCOMPARE(janela->piso().barras.n, 0);
    clica("BotaoDeletaPilares");
    QCOMPARE(janela->piso().pilares.n, 0);
  }

  void reiniciaAConsistencia() {
    // DEMO: five floors, repetitions 1, 1, 2, 1 below the last: files 0 .. 7.
    for (const QString& nome : {QStringLiteral("DEMOPt.999"), QStringLiteral("DEMOPI#.7"),
                                QStringLiteral("mpiso0.v10"), QStringLiteral("DEMOPI#.8")}) {
      QFile f(projeto(nome));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // DEMOPt.999, DEMOPI#.7 (inside 0 .. 7) and mpiso0.v10 are removed; DEMOPI#.8, past the last
    // floor file, stays.
    clica("BotaoReiniciaConsistencia");
    QVERIFY(!QFile::exists(projeto("DEMOPt.999")));
    QVERIFY(!QFile::exists(projeto("DEMOPI#.7")));
    QVERIFY(!QFile::exists(projeto("mpiso0.v10")));
    QVERIFY(QFile::exists(projeto("DEMOPI#.8")));
  }

  void ajudaDicaBolhaECliques() {
    // The one-time hint, beside the help tool.
    QWidget* ajuda = controle("Image34");
    passaSobre("Image34");
    QWidget* b = controle("AjudaDeCampo");
    QVERIFY(b->isVisible());
    // The hint sits 70 px right of and 10 px above the help tool.
    QCOMPARE(b->pos(), ajuda->pos() + QPoint(70, -10));
    QVERIFY(bolha().startsWith(QStringLiteral("Aciona o modo Ajuda. Leve o mouse |")));
    clica("fechahelp");
    QVERIFY(!b->isVisible());
    passaSobre("Image34");
    QVERIFY(!b->isVisible());  // once only
    passaSobre("Image8");
    QVERIFY(!b->isVisible());  // help mode off

    clica("Image34");
    QCOMPARE(janela->ajuda().modoAjuda, 1);
    QVERIFY(saida.contains(QStringLiteral("prompt \"Aciona e Libera o modo ajuda, com detalhes dos botões.\"")));
    // isVisibleTo is used because Panel3 itself stays hidden until the pointer reaches the
    // drawing's left edge.
    for (const char* n : {"Image71", "Image72", "Image73", "Image74", "Image75"})
      QVERIFY2(controle(n)->isVisibleTo(controle("Panel3")), n);
    struct Caso {
      const char* sobre;
      const char* ancora;
      int dx;
    };
    // Each hovered control with the control the bubble is placed against and the x offset: the
    // colour buttons share ColorButton1, and both saved marks share Image75 at 55 px.
    const Caso casos[] = {{"Image8", "Image8", 70},       {"ColorButton6", "ColorButton1", 70},
                          {"Image101", "Image75", 55},    {"ImagemSalvo", "Image75", 55},
                          {"Image55", "Image55", 90},     {"ilBt44", "ilBt44", 70}};
    for (const Caso& c : casos) {
      passaSobre(c.sobre);
      QVERIFY2(b->isVisible(), c.sobre);
      QCOMPARE(b->pos(), controle(c.ancora)->pos() + QPoint(c.dx, -10));
      // linha01 must show the first row of that control's help entry.
      const LinhaAjuda* l = ajudaDoControle(c.sobre);
      QCOMPARE(texto("linha01"), QString::fromUtf8(l->linhas[0].data(), l->linhas[0].size()));
    }
    // The drawing does not hide the bubble; at its left edge the second
    // strip shows, with no floor open.
    script::moveTo(controle("Image1"), QPointF(300, 300));
    QVERIFY(b->isVisible());
    QVERIFY(!controle("Panel3")->isVisible());
    script::moveTo(controle("Image1"), QPointF(10, 300));
    QVERIFY(controle("Panel3")->isVisible());

    // The view toggles and the background only describe themselves.
    const int fundo = janela->estadoInicio().cores.fundoBranco;
    clica("ilBt45");
    QVERIFY(saida.contains(QStringLiteral("prompt \"Move o Desenho na tela.\"")));
    QCOMPARE(janela->navegacao().estadoNavegacao, 0);
    QVERIFY(!controle<QAbstractButton>("ilBt45")->isChecked());
    clica("ColorButton1");
    QVERIFY(saida.contains(QStringLiteral("prompt \"Altera a côr do Fundo de branco para preto e vice-versa.\"")));
    QCOMPARE(janela->estadoInicio().cores.fundoBranco, fundo);

    // Off with the help tool: the bubble, the pictures and the strip hide, the prompt stays.
    clica("Image34");
    QCOMPARE(janela->ajuda().modoAjuda, 0);
    QVERIFY(!b->isVisible());
    QVERIFY(!controle("Image75")->isVisibleTo(controle("Panel3")));
    QVERIFY(!controle("Panel3")->isVisible());
    QCOMPARE(texto("Edit1"), QStringLiteral("Altera a côr do Fundo de branco para preto e vice-versa."));
    controle<QAbstractButton>("ilBt45")->click();  // and the toggles act again
    // Outside help mode the same toggle switches navigation to state 1.
    QCOMPARE(janela->navegacao().estadoNavegacao, 1);
  }
};

// QTEST_MAIN provides main and runs every private slot.
QTEST_MAIN(PisosTest)
#include "editor_pisos_test.moc"
