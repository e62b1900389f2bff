// Architecture texts on the real surface: once the plan is scaled a text
// stands as high on the screen as it is in the plan, whatever unit the
// drawing came in, at every zoom; a text too small to read is left out.
#include <QGuiApplication>
#include <QtTest>
#include <cstring>
#include <memory>
#include <string>

#include "editor/architecture/leitor_dxf.h"
#include "editor/ui/CanvasQt.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

constexpr int kLargura = 1200, kAltura = 800;

std::string texto(const char* layer, double x, double y, double altura, const char* s) {
  return "  0\nTEXT\n  8\n" + std::string(layer) + "\n 10\n" + std::to_string(x) + "\n 20\n" +
         std::to_string(y) + "\n 40\n" + std::to_string(altura) + "\n  1\n" + s + "\n";
}

// A plan largura metres wide drawn in a unit of u metres: its 5 m scale
// line with "5,00" on ESCALA, and the text "HH" of altura metres at (2, 1).
std::unique_ptr<Piso> planta(double u, double largura, double altura) {
  auto linha = [](const char* layer, double x1, double y1, double x2, double y2) {
    return "  0\nLINE\n  8\n" + std::string(layer) + "\n 10\n" + std::to_string(x1) + "\n 20\n" + std::to_string(y1) +
           "\n 11\n" + std::to_string(x2) + "\n 21\n" + std::to_string(y2) + "\n";
  };
  const std::string dxf = "  0\nSECTION\n  2\nENTITIES\n" + linha("ESCALA", 0, 0, 5 / u, 0) +
                          linha("PAREDE", 0, 0, largura / u, 0.5 * largura / u) +
                          texto("ESCALA", 0, 0, 0.1 / u, "5,00") + texto("LAJES", 2 / u, 1 / u, altura / u, "HH") +
                          "  0\nENDSEC\n  0\nEOF\n";
  auto p = std::make_unique<Piso>();
  limpaPiso(*p);
  PortaGravadora porta;
  const ResultadoDxf r = leBytesDxf(dxf, *p, porta, {});
  if (!r.escalonado) return nullptr;
  // Only the text under test is drawn.
  for (int i = 1; i <= p->textos.n; ++i)
    if (std::strcmp(p->textos[i].texto, "HH") != 0) p->textos[i].texto[0] = '\0';
  return p;
}

// Rows from the first to the last one holding ink.
int alturaTinta(const QImage& img) {
  const QRgb fundo = img.pixel(0, 0);
  int primeira = -1, ultima = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != fundo) {
        if (primeira < 0) primeira = y;
        ultima = y;
        break;
      }
  return primeira < 0 ? 0 : ultima - primeira + 1;
}

int desenha(Piso& piso, Vista& vista) {
  ObraAtiva obra{};
  obra.desenhoCarregado = 1;
  obra.pisoAtivo = 1;
  CoresPapeis cores;
  cores.fundoBranco = 1;
  cores.corDxf = 0;
  EstadoDesenho estado;
  estado.mostraLinhas = false;
  CanvasQt tela;
  tela.redimensiona(kLargura, kAltura);
  Redesenha(tela, piso, obra, vista, cores, estado);
  return alturaTinta(tela.imagem());
}

}  // namespace

class EditorTextosTest : public QObject {
  Q_OBJECT

 private slots:
  void textoNaAlturaRealEmQualquerUnidadeEZoom() {
    struct Caso {
      const char* unidade;
      double u;
    } casos[] = {{"centímetros", 0.01}, {"milímetros", 0.001}, {"metros", 1}};
    for (const auto& c : casos) {
      auto p = planta(c.u, 12, 0.15);
      QVERIFY2(p, c.unidade);
      Vista vista;
      DefineTela(vista, kLargura, kAltura);
      VistaInicial(vista, p->cabecalho, 1.5);
      // The initial view, then a window four times closer around the text.
      for (int zoom : {1, 4}) {
        if (zoom == 4) DefineJanela(vista, 1, 0.5, 1 + 12.0 / 4, 0.5 + 8.0 / 4);
        const double esperado = 0.15 / vista.escalaY;
        const int medido = desenha(*p, vista);
        QVERIFY2(std::abs(medido - esperado) <= 2,
                 qPrintable(QStringLiteral("%1, zoom %2: %3 px, esperado %4")
                                .arg(c.unidade)
                                .arg(zoom)
                                .arg(medido)
                                .arg(esperado)));
      }
    }
  }

  void textoDeUmCentimetroNumaPlantaDe30MetrosNaoEDesenhado() {
    auto p = planta(0.01, 30, 0.01);
    QVERIFY(p);
    QCOMPARE(p->textos[p->textos.n].altura, 1);
    Vista vista;
    DefineTela(vista, kLargura, kAltura);
    VistaInicial(vista, p->cabecalho, 1.5);
    QCOMPARE(desenha(*p, vista), 0);
  }
};

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  EditorTextosTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "editor_textos_test.moc"
