// The calculation model toggle ImagemModelo, offscreen, on the sample
// installation with the file tests' floor: its place on the tool strip,
// the refusal before any export, the model drawn over the plan after the
// export and gone when toggled off, and not drawn on a floor it was not
// exported for.
#include <QAbstractButton>
#include <QImage>
#include <QtTest>
#include <memory>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/SuperficieDesenho.h"
#include "editor/ui/Unit2014v8de.h"
#include "editor/view/redesenha.h"
#include "support/test_support.h"
#include "ui/janela_teste.h"

namespace {

bool semInicio(const std::string&, const std::vector<std::string>&) { return true; }

QString linhaPrompt(std::string_view texto) {
  return QStringLiteral("prompt \"%1\"").arg(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
}

}  // namespace

class ModeloTest : public EditorDeTeste {
  Q_OBJECT

  // Pixels of the model's colour on the surface.
  int pixelsDoModelo() {
    const QImage& im = janela->superficie()->canvas().imagem();
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x)
        if ((im.pixel(x, y) & 0xffffff) == 0xff00ff) ++n;
    return n;
  }

  // The open floor exported as the project's foundation floor (no slab
  // question, no program started).
  void exportaComoFundacao() {
    clica("BotaoAbrePiso");
    janela->obra().pisoAtivo = janela->obra().nPisos;
    clica("Image89");
    QVERIFY(saida.contains(linhaPrompt("Piso Fundação Pronto Para o Cálculo")));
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

  // In the right-hand place of the view command's "Fim" row.
  void lugarNaBarra() {
    auto* modelo = controle<ImagemBotao>("ImagemModelo");
    auto* fim = controle<ImagemBotao>("Image4");
    QVERIFY(modelo && fim);
    QCOMPARE(modelo->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(modelo->y(), fim->y());
    QVERIFY(modelo->x() > fim->x() + fim->width());
    QVERIFY(modelo->isVisible());
    QCOMPARE(modelo->imagem(), QStringLiteral(":/imagens/ImagemModelo.svg"));
  }

  void semExportacaoRecusa() {
    clica("BotaoAbrePiso");
    const int antes = pixelsDoModelo();
    clica("ImagemModelo");
    QVERIFY(saida.contains(linhaPrompt(kPromptSemModeloCalculo)));
    QVERIFY(janela->desenho().modelo == nullptr);
    QCOMPARE(pixelsDoModelo(), antes);
  }

  void ligaEDesligaDepoisDaExportacao() {
    exportaComoFundacao();
    const int semModelo = pixelsDoModelo();
    clica("ImagemModelo");
    QVERIFY(janela->desenho().modelo != nullptr);
    QVERIFY(saida.contains(linhaPrompt(kPromptModeloCalculo)));
    QVERIFY(pixelsDoModelo() > semModelo);
    clica("ImagemModelo");
    QVERIFY(janela->desenho().modelo == nullptr);
    QCOMPARE(pixelsDoModelo(), semModelo);
  }

  // The toggle stays on, but the model of the foundation is not drawn over
  // another floor; back on its floor it shows again.
  void soNoPisoExportado() {
    exportaComoFundacao();
    const int semModelo = pixelsDoModelo();
    clica("ImagemModelo");
    const int comModelo = pixelsDoModelo();
    QVERIFY(comModelo > semModelo);
    janela->obra().pisoAtivo = 1;
    janela->redesenha();
    QCOMPARE(pixelsDoModelo(), semModelo);
    QVERIFY(janela->desenho().modelo != nullptr);
    janela->obra().pisoAtivo = janela->obra().nPisos;
    janela->redesenha();
    QCOMPARE(pixelsDoModelo(), comModelo);
  }
};

QTEST_MAIN(ModeloTest)
#include "editor_modelo_test.moc"
