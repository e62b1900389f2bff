// The beam links panel, offscreen, on the sample installation with the file
// tests' floor (beams 1, 2 and 4, beam 3 removed; two link records, the
// second released): the controls of Panel24, the tool refused without a
// drawing, the records shown with their colours, pictures and highlights,
// the place pictures, and the panel and highlights gone when the commands
// are cleared.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/script/program_start.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

// Every program start the editor asks for is accepted and reported as a success without anything
// being run; it is handed to modoRoteiroDeTeste as the starter.
bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

// Expected text colour of Edit53 for a record whose link is in force: record 1, and record 2 once
// Button119 has linked it. kAzul is the colour for a record that is released.
const QColor kVermelho(0xd0, 0x10, 0x10);
const QColor kAzul(0x10, 0x30, 0xd0);

}  // namespace

class VinculosTest : public EditorDeTeste {
  Q_OBJECT

  QString texto(const char* nome) { return controle<QLineEdit>(nome)->text(); }
  // isVisible is true only when the control and every ancestor are shown, so a field inside a
  // hidden Panel24 reads false even if it was never hidden itself.
  bool visivel(const char* nome) { return controle(nome)->isVisible(); }

  // The selected beam comes first, then the highlighted ones in order. The expected lists below
  // have six entries, so vigasDestacadas has five here and 0 marks an empty slot.
  QList<int> destaques() {
    const EstadoDesenho& d = janela->desenho();
    QList<int> v{d.vigaSelecionada};
    for (int b : d.vigasDestacadas) v.append(b);
    return v;
  }

 private slots:
  // Script mode is set once for the whole run, so message boxes land in saida as text instead of
  // blocking.
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &semInicio)); }
  // Each test gets a fresh scratch installation holding the floor, empties saida so no earlier
  // output is counted, and waits for the window to be exposed because clica refuses hidden
  // controls.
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

  // Each name must be found exactly once in the whole window, with Panel24 as its direct parent,
  // not just an ancestor.
  void controlesDoPainel() {
    struct Caso {
      const char* nome;
      const char* texto;  // nullptr: a picture or a field without caption
    };
    const Caso casos[] = {
        {"RotuloVinculos", "Vínculos entre as Vigas"},
        {"Edit53", nullptr}, {"Edit54", nullptr}, {"Edit55", nullptr}, {"Edit56", nullptr},
        {"Edit57", nullptr}, {"Edit58", nullptr}, {"Edit59", nullptr}, {"RotuloDe", "de"},
        {"Edit60", nullptr}, {"RotuloVinculosTotal", "Vínculos"}, {"Iengaste", nullptr}, {"Iapoio", nullptr},
        {"Button118", "Liberar o Vínculo"}, {"Button119", "Vincular esta União"}, {"Button107", "+"},
        {"Button117", "-"}, {"Button104", "Recria Tabela dos Vínculos"}, {"Button105", "Fim"},
        {"Image90", nullptr}, {"Image91", nullptr}, {"Image92", nullptr}, {"Image93", nullptr},
    };
    for (const Caso& c : casos) {
      const QList<QWidget*> achados = janela->findChildren<QWidget*>(QString::fromLatin1(c.nome));
      QVERIFY2(achados.size() == 1, c.nome);
      QCOMPARE(achados.front()->parentWidget()->objectName(), QStringLiteral("Panel24"));
      if (!c.texto) continue;
      QString t;
      // Captions are read only from buttons and labels; any other kind of widget leaves t empty,
      // so the comparison fails.
      if (auto* b = qobject_cast<QAbstractButton*>(achados.front())) t = b->text();
      else if (auto* l = qobject_cast<QLabel*>(achados.front())) t = l->text();
      QCOMPARE(t, QString::fromUtf8(c.texto));
    }
    QVERIFY(!visivel("Panel24"));
  }

  // Image88 is clicked before any floor is opened, so the tool must refuse and only log the error
  // message.
  void semDesenhoRecusa() {
    clica("Image88");
    QVERIFY(!visivel("Panel24"));
    QVERIFY(saida.contains(QStringLiteral(
        "message \" Crítica da entrada de dados \" \" Ponto Base não informado\" -> \"Ok\"")));
  }

  void registrosCoresEDestaques() {
    clica("BotaoAbrePiso");
    clica("Image88");
    QVERIFY(visivel("Panel24"));
    // Record 1 joins two beams, so Edit53 and Edit54 are shown and Edit55 is hidden. Edit59 is the
    // record's number and Edit60 the total of two.
    QCOMPARE(texto("Edit53"), QStringLiteral("V1"));
    QCOMPARE(controle<QLineEdit>("Edit53")->palette().color(QPalette::Text), kVermelho);
    QCOMPARE(texto("Edit54"), QStringLiteral("V2"));
    QVERIFY(visivel("Edit54"));
    QVERIFY(!visivel("Edit55"));
    QCOMPARE(texto("Edit59"), QStringLiteral("1"));
    QCOMPARE(texto("Edit60"), QStringLiteral("2"));
    QVERIFY(visivel("Button118") && visivel("Iengaste"));
    QVERIFY(!visivel("Button119") && !visivel("Iapoio"));
    // For record 1, beam 1 is selected and beam 2 is highlighted.
    QCOMPARE(destaques(), (QList<int>{1, 2, 0, 0, 0, 0}));

    // Button107 steps to record 2, which joins three beams: selected beam 2, highlighted beams 1
    // and 4.
    clica("Button107");  // record 2, released in the file
    QCOMPARE(texto("Edit53"), QStringLiteral("V2"));
    QCOMPARE(controle<QLineEdit>("Edit53")->palette().color(QPalette::Text), kAzul);
    QCOMPARE(texto("Edit55"), QStringLiteral("V4"));
    QVERIFY(visivel("Edit55") && !visivel("Edit56"));
    QVERIFY(visivel("Button119") && visivel("Iapoio"));
    QVERIFY(!visivel("Button118") && !visivel("Iengaste"));
    QCOMPARE(destaques(), (QList<int>{2, 1, 4, 0, 0, 0}));

    // Linking the released record sets its estado to 0, turns it red, swaps the buttons and
    // pictures back, and flags the links as changed.
    clica("Button119");
    QCOMPARE(controle<QLineEdit>("Edit53")->palette().color(QPalette::Text), kVermelho);
    QVERIFY(visivel("Button118"));
    QCOMPARE(janela->piso().vinculos[2].estado, 0);
    QCOMPARE(janela->obra().vinculosAlterados, 1);

    // The cancel picture clears the commands: the panel and its highlights go.
    clica("Image98");
    QVERIFY(!visivel("Panel24"));
    QCOMPARE(destaques(), (QList<int>{0, 0, 0, 0, 0, 0}));
  }

  // Each place picture moves Panel24 against one edge of its parent: Image90 to x 33, Image91 to y
  // 1, and Image92 and Image93 flush with the right and bottom edges. Button105 then closes it.
  void lugaresDoPainel() {
    clica("BotaoAbrePiso");
    clica("Image88");
    QWidget* painel = controle("Panel24");
    QWidget* area = painel->parentWidget();
    clica("Image90");
    QCOMPARE(painel->x(), 33);
    clica("Image93");
    QCOMPARE(painel->y() + painel->height(), area->height());
    clica("Image92");
    QCOMPARE(painel->x() + painel->width(), area->width());
    clica("Image91");
    QCOMPARE(painel->y(), 1);
    clica("Button105");
    QVERIFY(!visivel("Panel24"));
  }
};

QTEST_MAIN(VinculosTest)
#include "editor_vinculos_test.moc"
