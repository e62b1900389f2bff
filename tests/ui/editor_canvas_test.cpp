// The Qt canvas of the drawing surface: the small circles stamped in one
// call are the pixels QPainter draws for them; arcs turn clockwise on the
// screen; texts take the fill colour; the back buffer round trip.
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include "editor/ui/CanvasQt.h"

namespace {

// A 120 x 120 transparent image, the size the tests give the canvas with redimensiona, for
// QPainter to draw the expected pixels into.
QImage vazia() {
  QImage i(120, 120, QImage::Format_ARGB32_Premultiplied);
  i.fill(Qt::transparent);
  return i;
}

// Counts pixels exactly equal to cor; pixel() carries alpha, so an opaque qRgb value matches only
// fully opaque pixels and never an anti-aliased edge.
int conta(const QImage& img, QRgb cor) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == cor;
  return n;
}

}  // namespace

class EditorCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void circulosPequenos() {
    const Cor azul{0, 0, 255, 255};
    for (int lado : {2, 3, 4}) {
      CanvasQt tela;
      tela.redimensiona(120, 120);
      tela.iniciaCena();
      tela.corTraco(azul);
      tela.espessura(1);
      // Ten circles stepped 9 px right and 1 px down, each given by two corners; for k = 3 and
      // lado = 2 the box runs from (37, 23) to (39, 25).
      for (int k = 0; k < 10; ++k) tela.elipse({10.0 + 9 * k, 20.0 + k, 10.0 + 9 * k + lado, 20.0 + k + lado});
      tela.terminaCena();

      QImage esperado = vazia();
      QPainter p(&esperado);
      p.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::FlatCap));
      // The same boxes given as origin and size and drawn with a 1 px flat-capped pen, so the
      // canvas must stamp exactly these pixels.
      for (int k = 0; k < 10; ++k) p.drawEllipse(QRectF(10 + 9 * k, 20 + k, lado, lado));
      p.end();
      QCOMPARE(tela.imagem(), esperado);
    }
  }

  void arcoNoSentidoHorario() {
    CanvasQt tela;
    tela.redimensiona(120, 120);
    tela.iniciaCena();
    tela.corTraco({255, 0, 0, 255});
    tela.arco(60, 60, 40, 40, 0, 90);  // from +x, a quarter turn clockwise: the lower right
    tela.terminaCena();
    int abaixo = 0, acima = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x)
        if (qAlpha(tela.imagem().pixel(x, y)) > 0) (y >= 60 ? abaixo : acima) += 1;
    QVERIFY(abaixo > 40);
    QVERIFY(acima <= 2);
  }

  void textoNaCorDePreenchimentoEReserva() {
    CanvasQt tela;
    tela.redimensiona(120, 120);
    tela.iniciaCena();
    tela.limpa();
    tela.corPreenchimento({0, 128, 0, 255});
    tela.corTraco({255, 0, 0, 255});
    tela.texto({5, 5, 115, 40}, "P12", 15, {});
    tela.terminaCena();
    QVERIFY(conta(tela.imagem(), qRgb(0, 128, 0)) > 10);
    // No red at all: the text ignores the stroke colour set just before it.
    QCOMPARE(conta(tela.imagem(), qRgb(255, 0, 0)), 0);

    tela.guardaReserva();
    const QImage antes = tela.imagem().copy();
    tela.iniciaCena();
    tela.corTraco({0, 0, 0, 255});
    tela.linha(0, 100, 119, 100);
    tela.terminaCena();
    QVERIFY(tela.imagem() != antes);
    tela.iniciaCena();
    // Restoring inside a scene brings back the buffer saved before the line was drawn.
    tela.restauraReserva();
    tela.terminaCena();
    QCOMPARE(tela.imagem(), antes);
  }
};

QTEST_MAIN(EditorCanvasTest)
#include "editor_canvas_test.moc"
