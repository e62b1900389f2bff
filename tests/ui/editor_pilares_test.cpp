// The pillar windows, offscreen, on the sample installation: the controls
// of Panel4, Panel7, Panel6 and Panel10 with their captions and panels, the
// key filters of the numeric fields, the fixing-point pictures, the pillar
// tool refused without a drawing and opening on the sample floor, and the
// companion panels hidden when the commands are cleared.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/ui/Unit3.h"
#include "editor/ui/Usalvalancamento.h"
#include "editor/ui/script/program_start.h"
#include "editor/ui/script/script_driver.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

// The pictures of the fixing-point selector that show (one, normally).
QString figuraVisivel(QWidget* painel) {
  QStringList nomes;
  for (auto* f : painel->findChildren<ImagemBotao*>()) {
    const QString n = f->objectName();
    const bool figura = n.startsWith("ImagemPilar") || n == "Image9" || n == "Image13" || n == "Image37";
    if (figura && f->isVisibleTo(painel)) nomes.append(n);
  }
  return nomes.join(',');
}

}  // namespace

class PilaresTest : public EditorDeTeste {
  Q_OBJECT

  void instala() { QCOMPARE(instalaExemplo(raiz->caminho(), true), QString()); }

 private slots:
  void initTestCase() { QVERIFY(modoRoteiroDeTeste(saida, &semInicio)); }
  void init() {
    raiz = std::make_unique<RaizTemporaria>();
    instala();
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
    struct Caso {
      const char* nome;
      const char* painel;
      const char* texto;  // nullptr: a picture or a field without caption
    };
    const Caso casos[] = {
        {"Button2", "Panel4", "Incluir"}, {"Button10", "Panel4", "Retirar"}, {"Button6", "Panel4", "Alterar"},
        {"Button9", "Panel4", "Captura Pilares"}, {"Button146", "Panel4", "Desfazer Pilar"},
        {"Button3", "Panel4", "Fim"}, {"PilarEmPe", "Panel4", "Em Pé"}, {"PilarDeitado", "Panel4", "Deitado"},
        {"PilarCircular", "Panel4", "Circular"}, {"pilarconcretoaparente", "Panel4", "Pilar Concreto Aparente"},
        {"Image9", "Panel4", nullptr}, {"Image13", "Panel4", nullptr}, {"Image37", "Panel4", nullptr},
        {"ImagemPilarCircular4", "Panel4", nullptr}, {"Edit6", "Panel4", nullptr}, {"Edit7", "Panel4", nullptr},
        {"Edit17", "Panel4", nullptr}, {"PilarEncostaCima", "Panel4", nullptr},
        {"PilarEncostaEsquerda", "Panel4", nullptr}, {"PilarEncostaDireita", "Panel4", nullptr},
        {"PilarEncostaBaixo", "Panel4", nullptr},
        {"Button13", "Panel7", "Inclui Pilar neste Ponto"}, {"Button15", "Panel7", "Informa direção do Pilar"},
        {"Button14", "Panel7", "Cancela Inclusao do Pilar"},
        {"RotuloRetiradaPilar", "Panel6", "Confirma retirada Pilar "}, {"Button11", "Panel6", "Sim"},
        {"Button12", "Panel6", "Não"},
        {"RotuloAlteracaoPilares", "Panel10", "Alteração de Pilares"}, {"RotuloNumeroPilar", "Panel10", "NÚMERO"},
        {"Edit30", "Panel10", nullptr}, {"apelidopilar", "Panel10", nullptr},
        {"RotuloCargaPilar", "Panel10", "Carga no Ponto Kg:"}, {"Edit67", "Panel10", nullptr},
        {"PilarNovo", "Panel10", "Pilar Nasce Neste Piso"}, {"RotuloDeltaMov", "Panel10", "Delta Mov."},
        {"Edit19", "Panel10", "0,00"}, {"Button7", "Panel10", "Mover"}, {"Button59", "Panel10", "Salva Pilar"},
        {"Button145", "Panel10", "Captura A Viga"}, {"Button22", "Panel10", "Fim"},
        {"ImagemMovePilarCima", "Panel10", nullptr}, {"ImagemMovePilarBaixo", "Panel10", nullptr},
        {"ImagemMovePilarEsquerda", "Panel10", nullptr}, {"ImagemMovePilarDireita", "Panel10", nullptr},
    };
    for (const Caso& c : casos) {
      const QList<QWidget*> achados = janela->findChildren<QWidget*>(QString::fromLatin1(c.nome));
      QVERIFY2(achados.size() == 1, c.nome);  // one control a name
      QWidget* w = achados.front();
      QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(c.painel));
      if (!c.texto) continue;
      QString texto;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
      else if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
      else if (auto* e = qobject_cast<QLineEdit*>(w)) texto = e->text();
      QCOMPARE(texto, QString::fromUtf8(c.texto));
    }
    // The start-up values: the project's pillar sizes, "22" for Fi.
    QCOMPARE(controle<QLineEdit>("Edit17")->text(), QStringLiteral("22"));
    for (const char* painel : {"Panel4", "Panel6", "Panel7", "Panel10"}) QVERIFY(!controle(painel)->isVisible());
  }

  void filtrosDeTecla() {
    struct Caso {
      const char* campo;
      const char* inicial;
      QList<int> teclas;  // Qt keys; letters and digits as their characters
      const char* final;
    };
    const Caso casos[] = {
        {"Edit6", "", {'1', 'a', '2', '.', '3', '4'}, "123"},  // digits only, at most 3
        {"Edit7", "40", {Qt::Key_Backspace, '5'}, "45"},        // editing keys pass
        {"Edit17", "22", {Qt::Key_Left, Qt::Key_Left, '1'}, "122"},
        {"apelidopilar", "", {'-', '7', ' ', '8'}, "78"},
        {"Edit19", "", {'1', ',', '5', ',', 'x', '2'}, "1,52"},  // one decimal comma
        {"Edit67", "", {'1', '2', '3', '4', '5', '6', ','}, "12345"},  // whole kgf, 5 digits
    };
    clica("Image8");  // nothing without a drawing; the panels' fields still filter
    for (const Caso& c : casos) {
      auto* campo = controle<QLineEdit>(c.campo);
      QVERIFY2(campo, c.campo);
      campo->setText(QString::fromLatin1(c.inicial));
      campo->setCursorPosition(campo->text().size());
      for (int t : c.teclas) {
        if (t < 0x100) QTest::keyClick(campo, char(t));
        else QTest::keyClick(campo, Qt::Key(t));
      }
      QCOMPARE(campo->text(), QString::fromLatin1(c.final));
    }
    // A typed key replaces the selection: a full field selected takes a digit.
    auto* bw = controle<QLineEdit>("Edit6");
    bw->setText(QStringLiteral("123"));
    bw->selectAll();
    QTest::keyClick(bw, '4');
    QCOMPARE(bw->text(), QStringLiteral("4"));
  }

  void ferramentaAbreOPainelESuasFiguras() {
    clica("Image8");
    QVERIFY(!controle("Panel4")->isVisible());  // no drawing yet
    clica("BotaoAbrePiso");
    clica("Image8");
    QWidget* painel = controle("Panel4");
    QVERIFY(painel->isVisible());
    QVERIFY(controle("Button146")->isVisible());
    QCOMPARE(figuraVisivel(painel), QStringLiteral("Image9"));
    clica("PilarCircular");
    QCOMPARE(figuraVisivel(painel), QStringLiteral("Image37"));
    const char* ordem[] = {"Image37", "ImagemPilarCircular1", "ImagemPilarCircular2", "ImagemPilarCircular3",
                           "ImagemPilarCircular4"};
    for (int i = 0; i < 5; ++i) {
      clica(ordem[i]);
      QCOMPARE(figuraVisivel(painel), QString::fromLatin1(ordem[(i + 1) % 5]));
    }
    clica("PilarDeitado");
    clica("Image13");
    QCOMPARE(figuraVisivel(painel), QStringLiteral("ImagemPilarDeitado1"));

    // Docked against the right edge of the drawing area, then the top.
    clica("PilarEncostaDireita");
    QWidget* area = painel->parentWidget();
    QCOMPARE(painel->x() + painel->width(), area->width());
    const int x = painel->x();
    clica("PilarEncostaCima");
    QVERIFY(painel->y() <= 1);
    QCOMPARE(painel->x(), x);

    // "Incluir" hides the panel; a picked point shows Panel7 with the panel
    // stripped to its pictures and fields; the cancel picture hides both.
    clica("Button2");
    QVERIFY(!painel->isVisible());
    QVERIFY(janela->tratadores().incluiPilar(Clique{0, 0, 200, 200}));  // the point (0, 0)
    QVERIFY(controle("Panel7")->isVisible());
    QVERIFY(painel->isVisible());
    QVERIFY(!controle("Button2")->isVisible());
    QVERIFY(!controle("Button146")->isVisible());
    QVERIFY(controle("Edit6")->isVisible());
    QCOMPARE(controle("Panel7")->pos(), QPoint(245, 215));  // 45 px right of, 15 px below the click
    clica("Image98");
    QVERIFY(!painel->isVisible());
    for (const char* nome : {"Panel6", "Panel7", "Panel10"}) QVERIFY(!controle(nome)->isVisible());
  }
};

QTEST_MAIN(PilaresTest)
#include "editor_pilares_test.moc"
