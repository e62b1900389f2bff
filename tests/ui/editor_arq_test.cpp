// The architecture panels of the editor's window, offscreen on a sample
// installation: their controls and captions, the decimal key filter, the
// progress of a DXF read, the scaling panel beside the second pick, the
// auxiliary-line panel's arrows, and the layer panel's pages and the line
// about merged layers.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_controls.h"
#include "editor/ui/script/script_driver.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

// Given to the script mode as the program starter; it reports every start request as done and does
// nothing else.
bool gravaInicio(const std::string&, const std::vector<std::string>&) { return true; }

// An R12 drawing of horizontal lines, one layer after another: the line k
// goes from (0, 10k) to (500 + k, 10k) on layer "L<k mod nLayers + 1>".
std::string dxfDeLinhas(int nLinhas, int nLayers) {
  std::string s = "  0\nSECTION\n  2\nENTITIES\n";
  for (int k = 0; k < nLinhas; ++k) {
    char l[256];
    // Layer names are zero-padded to two digits, so with nLayers 12 the lines k = 0 and k = 12
    // both go to "L01". Each LINE entity takes 16 text lines (8 code/value pairs); the header and
    // trailer add 4 each.
    std::snprintf(l, sizeof l,
                  "  0\nLINE\n  8\nL%02d\n 10\n0.0\n 20\n%d.0\n 30\n0.0\n 11\n%d.0\n 21\n%d.0\n 31\n0.0\n",
                  k % nLayers + 1, 10 * k, 500 + k, 10 * k);
    s += l;
  }
  return s + "  0\nENDSEC\n  0\nEOF\n";
}

}  // namespace

class EditorArqTest : public QObject {
  Q_OBJECT

  QStringList saida;
  std::unique_ptr<RaizTemporaria> raiz;
  std::unique_ptr<TForm2014a> janela;

  // instalaExemplo reports failure as a message; an empty QString means the sample installation
  // was written.
  void instala() { QCOMPARE(instalaExemplo(raiz->caminho(), false), QString()); }

  void abreJanela() {
    janela = criaEditor();
    janela->show();
    // Waiting for exposure makes sure geometry, visibility and mouse clicks act on a window that
    // is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
  }

  template <class T = QWidget>
  T* controle(const char* nome) {
    // Returns null with a warning instead of failing, so each caller decides whether a missing
    // control is an error.
    T* w = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!w) qWarning("controle %s não encontrado", nome);
    return w;
  }

  void clica(const char* nome) {
    QWidget* w = controle(nome);
    QVERIFY2(w, nome);
    // script::click returns an error text, empty when the click went through.
    QVERIFY2(script::click(w).isEmpty(), nome);
  }

  // Reads a drawing written into the installation root.
  void leDesenho(const std::string& bytes) {
    raiz->escreve("desenho.dxf", bytes);
    janela->leDxfDe(raiz->caminho() + "/desenho.dxf");
    // desenhoCarregado = 1 confirms the read finished before the test looks at counts or layers.
    QCOMPARE(janela->obra().desenhoCarregado, 1);
  }

  // A press and release on the drawing surface at a pixel.
  void pressiona(QPoint pixel) {
    QTest::mouseClick(janela->superficie(), Qt::LeftButton, Qt::NoModifier, pixel);
  }

 private slots:
  // Runs once: switches the editor into script mode, collecting its output in saida and routing
  // program starts to gravaInicio.
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &gravaInicio)); }
  // Order matters: the root must exist (and be VORTANA_ROOT) before the sample is installed under
  // it, and the window is opened only after the installation is there.
  void init() {
    raiz = std::make_unique<RaizTemporaria>();
    instala();
    saida.clear();
    abreJanela();
  }
  void cleanup() {
    // The window goes first, while its root folder and VORTANA_ROOT still exist; the root then
    // removes the folder.
    janela.reset();
    raiz.reset();
  }

  void controlesComSeusTextos() {
    struct Caso {
      const char* nome;
      const char* texto;
      // Checked with isVisibleTo(parent), so the answer does not depend on the panel itself, which
      // starts hidden.
      bool visivel;  // within its panel
    };
    const Caso casos[] = {
        // Panel22.
        {"RotuloTituloDxf", "Lendo extraindo e Convertendo Arquivo .DXF", true},
        {"RotuloElimina", "Elimina", true}, {"RotuloQuantidade", "Quantidade", true},
        {"RotuloNumeroLinhas", "Número de Linhas", true}, {"RotuloLinhasDxf", "LINHAS DO DXF", true},
        {"RotuloCirculosDxf", "CÍRCULOS DO DXF", true}, {"RotuloArcosDxf", "ARCOS DO DXF", true},
        {"RotuloPolilinhasDxf", "POLILINHAS DO DXF", true}, {"RotuloTextosDxf", "TEXTOS DO DXF", true},
        {"Edit3", "", true}, {"Edit46", "", true}, {"Edit51", "", true},
        {"Button115", "Fim", true}, {"Button116", "Ajusta Desenho Acima e a Direita ", true},
        {"Button120", "Informe o Ponto Base deste Piso", true},
        {"Button121", "Ajusta a Escala do Arquitetônico", true},
        {"RotuloPontoBaseX", "Ponto Base X =", false}, {"Label95", "", false}, {"Edit62", "0,00", false},
        {"RotuloUnidadeX", "m ", false}, {"RotuloPontoBaseY", "Ponto Base Y =", false},
        {"Label96", "", false}, {"Edit61", "0,00", false}, {"RotuloUnidadeY", "m", false},
        {"Button122", "Confirma o Ponto Base", false},
        // Panel8.
        {"RotuloTituloEscala", "Escalonamento da Arquitetura.", true}, {"RotuloTamanho", "Tamanho ", true},
        {"Edit15", "", true}, {"RotuloMetros", "metros", true},
        {"Button16", "Escolhe outro segmento", true}, {"Button17", "Escalona A Arquitetura", true},
        // Panel9.
        {"RotuloTituloLinhasAux", "Cria linhas Auxiliares", true}, {"AuxiHorizontal", "Horizontal", true},
        {"AuxiVertical", "Vertical", true}, {"RotuloX1", "X1 (m)", true}, {"RotuloY1", "Y1 (m)", true},
        {"RotuloX2", "X2 (m)", true}, {"RotuloY2", "Y2 (m)", true}, {"Edit16", "", true},
        {"Edit18", "", true}, {"Edit68", "", true}, {"Edit69", "", true}, {"Button140", "DXF", true},
        {"Button18", "Seleciona Um Ponto", true}, {"Button19", "Seleciona segundo Ponto", false},
        {"Button20", "Gera A Linha", true}, {"geralinhanodxf", "Gera no DXF", false},
        {"UsaMouse", "Usa a Posição do Mouse", true}, {"Button8", "Fim", true},
        {"Button21", "Limpa linhas auxiliares", true},
        // Panel5.
        {"RotuloTituloLayers", "Layers do Desenho", true}, {"RotuloLayersAgrupados", "", true},
        {"CheckBoxlinha", "Linhas", true}, {"CheckBoxponto", "Pontos", true}, {"Button4", "OK", true},
    };
    for (const Caso& c : casos) {
      QWidget* w = controle(c.nome);
      QVERIFY2(w, c.nome);
      QCOMPARE(script::controlText(w), QString::fromUtf8(c.texto));
      QVERIFY2(w->isVisibleTo(w->parentWidget()) == c.visivel, c.nome);
    }
    for (const char* nome : {"Image103", "Image102", "Image104", "Image94", "Image55", "Image56", "Image53",
                             "Image54", "Image19", "Image23", "Image24", "Image28", "Image43", "Image47",
                             "Image48", "Image52", "Image29", "Image30", "Image31", "Image32", "Image33"})
      QVERIFY2(controle<ImagemBotao>(nome), nome);
    for (const char* nome : {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12"}) {
      QVERIFY2(controle<QLineEdit>(nome), nome);
      QVERIFY2(controle<QLineEdit>(nome)->isReadOnly(), nome);
    }
    for (const char* nome : {"CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8"})
      QVERIFY2(!controle<QCheckBox>(nome)->isChecked(), nome);
    QVERIFY(controle<QCheckBox>("AuxiHorizontal")->isChecked());
    QVERIFY(controle<QCheckBox>("AuxiVertical")->isChecked());
    QVERIFY(!controle<QCheckBox>("UsaMouse")->isChecked());
    for (const char* nome : {"Panel22", "Panel8", "Panel9", "Panel5", "IndicadorAtividade"})
      QVERIFY2(!controle(nome)->isVisible(), nome);
    // These sizes are the ones the position checks below rely on: 249 x 241 for the corners of
    // Panel9, 185 for the keypad offset from Panel8.
    QCOMPARE(controle("Panel9")->size(), QSize(249, 241));
    QCOMPARE(controle("Panel8")->size(), QSize(185, 113));  // the keypad stands at its x + 185
  }

  // Digits and one comma, at most six characters; the editing keys always.
  void filtroDecimal() {
    // Ctrl+V later pastes this text; the paste must be refused whole because of the letters.
    QApplication::clipboard()->setText(QStringLiteral("99abc"));
    for (const char* nome : {"Edit15", "Edit16", "Edit18", "Edit68", "Edit69", "Edit61", "Edit62"}) {
      auto* campo = controle<QLineEdit>(nome);
      campo->clear();
      // The second comma is refused: "1,2,3" becomes "1,23". Then only digits pass, and only up to
      // six characters: 4 and 5 give "1,2345", 6 and 7 are dropped.
      QTest::keyClicks(campo, QStringLiteral("1,2,3"));
      QCOMPARE(campo->text(), QStringLiteral("1,23"));
      QTest::keyClicks(campo, QStringLiteral("a.-4 5x67"));
      QCOMPARE(campo->text(), QStringLiteral("1,2345"));
      QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(campo->text(), QStringLiteral("1,2345"));
      // Left puts the cursor between 4 and 5, and Backspace removes the 4. Home is refused, so
      // Left and Right bring the cursor back before the 5, which Delete removes; three Lefts then
      // reach the spot after the 1.
      QTest::keyClick(campo, Qt::Key_Left);
      QTest::keyClick(campo, Qt::Key_Backspace);
      QCOMPARE(campo->text(), QStringLiteral("1,235"));
      QTest::keyClick(campo, Qt::Key_Home);  // refused: the cursor stays
      QTest::keyClick(campo, Qt::Key_Left);
      QTest::keyClick(campo, Qt::Key_Right);
      QTest::keyClick(campo, Qt::Key_Delete);
      QCOMPARE(campo->text(), QStringLiteral("1,23"));
      QTest::keyClick(campo, Qt::Key_Left);
      QTest::keyClick(campo, Qt::Key_Left);
      QTest::keyClick(campo, Qt::Key_Left);
      QTest::keyClicks(campo, QStringLiteral("0"));
      QCOMPARE(campo->text(), QStringLiteral("10,23"));
    }
    // The other fields keep any text.
    auto* prompt = controle<QLineEdit>("Edit1");
    // Filtered fields carry the filtroDecimal property; its absence here shows the filter is not
    // installed on every QLineEdit.
    QVERIFY(!prompt->property("filtroDecimal").toBool());
  }

  // The progress bar follows the reading and ends full; the counts show.
  void progressoDaLeitura() {
    auto* barra = controle<QProgressBar>("BarraProgressoDxf");
    QList<int> valores;
    // Every emitted value is kept, so the test can check the sequence as well as the final 100.
    connect(barra, &QProgressBar::valueChanged, this, [&valores](int v) { valores << v; });
    leDesenho(dxfDeLinhas(6000, 3));  // about 0.5 MB: several steps of 64 KiB
    QCOMPARE(valores.last(), 100);
    QSet<int> intermedios;
    for (int v : valores)
      if (v > 0 && v < 100) intermedios.insert(v);
    QVERIFY2(intermedios.size() >= 3, qPrintable(QStringLiteral("%1 valores intermediários").arg(intermedios.size())));
    // Progress never goes back, except when it drops to 0.
    for (qsizetype i = 1; i < valores.size(); ++i) QVERIFY(valores[i] >= valores[i - 1] || valores[i] == 0);
    QCOMPARE(controle<QLineEdit>("Edit47")->text(), QStringLiteral("6000"));
    QCOMPARE(controle<QLineEdit>("Edit48")->text(), QStringLiteral("0"));
    // 6000 LINE entities x 16 lines each, plus 4 header and 4 trailer lines, gives 96008.
    QCOMPARE(controle<QLineEdit>("Edit46")->text(), QString::number(6000 * 16 + 8));  // every line of the file
    QVERIFY(!controle("Panel22")->isVisible());
    // Reading a drawing leaves the floor unscaled.
    QCOMPARE(janela->piso().cabecalho.arquiteturaEscalonada, 0);
  }

  // The second pick opens Panel8 beside the press, pulled back inside the
  // surface near its edges, with the keypad at its x + 185 and the focus.
  void painelDeEscalaAoLadoDaPressao() {
    leDesenho(dxfDeLinhas(40, 1));
    SuperficieDesenho* s = janela->superficie();
    // Image17 starts the scale command; the first press alone must not open the panel.
    clica("Image17");
    QCOMPARE(janela->comandos().modoEscala, 1);
    // The picks fall near the drawing corners: the widest line ends at x = 500 + 39 = 539, and the
    // top line lies at y = 10 x 39 = 390.
    const QPointF a = s->worldToPixel(2, 2), b = s->worldToPixel(537, 388);
    pressiona(a.toPoint());
    QVERIFY(!controle("Panel8")->isVisible());
    pressiona(b.toPoint());
    QWidget* painel = controle("Panel8");
    QVERIFY(painel->isVisible());
    // The panel stands 208 pixels left of and 15 below the second press.
    QCOMPARE(painel->pos(), QPoint(b.toPoint().x() - 208, b.toPoint().y() + 15));
    QWidget* teclado = controle("Panel11");
    QVERIFY(teclado->isVisible());
    QCOMPARE(teclado->pos(), QPoint(painel->x() + 185, painel->y()));
    QCOMPARE(janela->focusWidget(), controle("Edit15"));
    // The keypad types into the length while the scale command is on.
    controle<QLineEdit>("Edit15")->clear();
    clica("Tecla5");
    clica("TeclaVirgula");
    clica("Tecla4");
    QCOMPARE(controle<QLineEdit>("Edit15")->text(), QStringLiteral("5,4"));
    clica("Button17");
    QCOMPARE(janela->piso().cabecalho.arquiteturaEscalonada, 1);
    QVERIFY(!painel->isVisible());
    QVERIFY(!teclado->isVisible());
    QCOMPARE(janela->comandos().modoEscala, 0);
    // The segment (0, 0)-(539, 390) measures 5.4 m now.
    QVERIFY(qAbs(janela->piso().cabecalho.xMax - 539 * 5.4 / std::hypot(539.0, 390.0)) < 0.002);
  }

  void setasDoPainelDeLinhasAuxiliares() {
    // Image42 opens Panel9 at (40, 494) with the keypad 201 pixels to its right.
    clica("Image42");
    QWidget* painel = controle("Panel9");
    QVERIFY(painel->isVisible());
    QCOMPARE(painel->pos(), QPoint(40, 494));
    QCOMPARE(controle("Panel11")->pos(), QPoint(40 + 201, 494));
    const QSize tela = janela->superficie()->size();
    // Each arrow moves the panel to one side of the surface: right, top (y = 1), bottom, left (x =
    // 40); the panel's 249 x 241 size sets the far positions.
    clica("Image104");
    QCOMPARE(painel->pos(), QPoint(tela.width() - 249, 494));
    clica("Image103");
    QCOMPARE(painel->pos(), QPoint(tela.width() - 249, 1));
    clica("Image94");
    QCOMPARE(painel->pos(), QPoint(tela.width() - 249, tela.height() - 241));
    clica("Image102");
    QCOMPARE(painel->pos(), QPoint(40, tela.height() - 241));
  }

  // Twelve layers: two pages forward (to 6, then to 8), back to 4 and 1.
  void paginasDosLayers() {
    // 24 lines over 12 layers; the panel shows five rows, Edit8 to Edit12.
    leDesenho(dxfDeLinhas(24, 12));
    clica("Image18");
    QVERIFY(controle("Panel5")->isVisible());
    QCOMPARE(controle("Panel5")->x(), 34);
    auto primeira = [this] { return controle<QLineEdit>("Edit8")->text(); };
    QCOMPARE(primeira(), QStringLiteral("L01"));
    QCOMPARE(controle<QLineEdit>("Edit12")->text(), QStringLiteral("L05"));
    for (const char* nome : {"Image29", "Image30", "Image31", "Image32", "Image33"}) QVERIFY2(controle(nome)->isVisible(), nome);
    clica("Image29");
    QCOMPARE(primeira(), QStringLiteral("L06"));
    // The second step stops at L08 so the last page still fills all five rows (L08 to L12) instead
    // of starting at L11.
    clica("Image29");
    QCOMPARE(primeira(), QStringLiteral("L08"));
    QCOMPARE(controle<QLineEdit>("Edit12")->text(), QStringLiteral("L12"));
    // Row 2 (layer 9) made invisible and locked: its pictures swap.
    clica("Image20");
    clica("Image44");
    QCOMPARE(janela->piso().layers[9].visivel, 0);
    QCOMPARE(janela->piso().layers[9].bloqueado, 1);
    QVERIFY(!controle("Image20")->isVisible());
    QVERIFY(controle("Image25")->isVisible());
    QVERIFY(!controle("Image44")->isVisible());
    QVERIFY(controle("Image51")->isVisible());
    clica("Image33");
    QCOMPARE(primeira(), QStringLiteral("L04"));
    // Going back clamps at the first layer: L04 goes to L01, not below.
    clica("Image33");
    QCOMPARE(primeira(), QStringLiteral("L01"));
    // Every layer invisible, then visible again: page 1.
    clica("Image56");
    // Layers are indexed from 1 here, so k runs from 1 to 12.
    for (int k = 1; k <= 12; ++k) QCOMPARE(janela->piso().layers[k].visivel, 0);
    clica("Image29");
    clica("Image55");
    QCOMPARE(primeira(), QStringLiteral("L01"));
    for (int k = 1; k <= 12; ++k) QCOMPARE(janela->piso().layers[k].visivel, 1);
    // "OK" hides the panel, the rows and the paging pictures.
    clica("Button4");
    QVERIFY(!controle("Panel5")->isVisible());
    QVERIFY(!controle("Edit8")->isVisibleTo(controle("Panel5")));
    QVERIFY(!controle("Image29")->isVisibleTo(controle("Panel5")));
  }

  // More layers than the table holds: the panel tells how many were merged.
  void layersAgrupados() {
    // 45 layers do not fit: the table ends at 39, layers 1 to 38 keep their own rows, and 45 − 38
    // = 7 are merged into row 39.
    leDesenho(dxfDeLinhas(45, 45));
    clica("Image18");
    QCOMPARE(janela->piso().layers.n, 39);
    QCOMPARE(controle<QLabel>("RotuloLayersAgrupados")->text(),
             QStringLiteral("7 layers do DXF foram agrupados no layer 39 (\"Demais layers (agrupados)\")."));
    // A drawing within the table clears the line.
    leDesenho(dxfDeLinhas(3, 3));
    QVERIFY(controle<QLabel>("RotuloLayersAgrupados")->text().isEmpty());
  }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(EditorArqTest)
#include "editor_arq_test.moc"
