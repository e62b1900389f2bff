/*
 * Builds the suite menu window and starts the chosen program. The window has a fixed size and is
 * centred on the primary screen. The background is created first, then the five picture buttons,
 * two invisible click areas, two labels, and last the about picture. Each button passes its
 * command line to iniciaEFecha, which starts the program and closes the menu: after one second for
 * four of them, at once for the last. When the first argument is "999", the constructor also opens
 * the help viewer at a page named after the version.
 */
#include "menu/Uinicio1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string>

#include "editor/ui/ImagemBotao.h"
#include "editor/ui/script/platform_message.h"
#include "editor/ui/script/program_start.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

// The pictures are compiled into the library; this keeps the linker from
// dropping them.
static void carregaImagens() { Q_INIT_RESOURCE(imagens); }

namespace {

constexpr int kLargura = 515;
constexpr int kAltura = 409;
// Limits the project code that obraAtiva reads, counted in bytes before conversion to UTF-8.
constexpr std::size_t kMaxCodigoObra = 149;

constexpr const char* kVersao = "vortanav10-r001-2504";
constexpr const char* kArquivoObraAtiva = "c:\\vortana.v10\\tabelas\\ObraAtiva.par";
constexpr const char* kAjuda = "c:\\vortana.v10\\vortajuda.exe";
// The maker's page is a page of the installation's help folder, named after
// the version.
constexpr const char* kPaginaFabricante = "c:\\vortana.v10\\ajuda\\";

constexpr const char* kLinhaObra = "c:\\vortana.v10\\VortanaV10obra.exe 124 cad";
constexpr const char* kLinhaConfigura = "c:\\vortana.v10\\VortanaV10Configura.exe 10  cad";
constexpr const char* kLinhaDesenhos = "c:\\vortana.v10\\VortanaV10DesenhosArq 99 cad";
constexpr const char* kLinhaCalculos = "c:\\vortana.v10\\VortanaV10Calculos.exe 124 cad";
constexpr const char* kLinhaPranchas = "c:\\vortana.v10\\VortanaV10MontaPranchas.exe 124 cad";

// The five picture buttons side by side, 100 px apart.
QRect botao(int i) { return QRect(14 + 100 * i, 128, 88, 100); }

}  // namespace

// Order of creation matters. Qt draws a later sibling above earlier ones, so the background,
// created first, lies under everything, and the about picture, created last, covers the buttons
// and labels while it is shown.
JanelaInicio::JanelaInicio(const QStringList& argumentos, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  carregaImagens();
  setObjectName(QStringLiteral("Inicio1"));
  setWindowTitle(QStringLiteral("Vortana V10"));
  setFixedSize(kLargura, kAltura);
  // With no primary screen, no move is made and the window keeps its default position.
  if (QScreen* tela = QGuiApplication::primaryScreen())
    move(tela->availableGeometry().center() - QPoint(kLargura / 2, kAltura / 2));

  imagem("ImagemFundo", ":/menu/fundo.svg", rect())->setCursor(Qt::ArrowCursor);

  connect(imagem("ImagemObra", ":/menu/obra.svg", botao(0)), &ImagemBotao::clicked, this,
          [this] { iniciaEFecha(kLinhaObra, true); });
  connect(imagem("ImagemEscritorio", ":/menu/escritorio.svg", botao(1)), &ImagemBotao::clicked, this,
          [this] { iniciaEFecha(kLinhaConfigura, true); });
  connect(imagem("ImagemGeometria", ":/menu/geometria.svg", botao(2)), &ImagemBotao::clicked, this,
          [this] { iniciaEFecha(kLinhaDesenhos, true); });
  connect(imagem("ImagemCalculo", ":/menu/calculo.svg", botao(3)), &ImagemBotao::clicked, this,
          [this] { iniciaEFecha(kLinhaCalculos, true); });
  connect(imagem("ImagemPranchas", ":/menu/pranchas.svg", botao(4)), &ImagemBotao::clicked, this,
          [this] { iniciaEFecha(kLinhaPranchas, false); });

  // The two invisible areas lie over the close mark and the emblem drawn in
  // the background.
  connect(imagem("AreaFim", nullptr, QRect(476, 12, 28, 28)), &ImagemBotao::clicked, this, &QWidget::close);
  // sobre_ is only assigned further down. The lambda reads it only on a click, which cannot come
  // before the constructor has finished.
  connect(imagem("AreaSobre", nullptr, QRect(16, 14, 58, 58)), &ImagemBotao::clicked, this, [this] {
    sobre_->show();
    sobre_->raise();
  });

  rotulo("LabelObra", QStringLiteral("Obra :") + obraAtiva(), QRect(16, 381, 280, 22), Qt::AlignLeft);
  rotulo("LabelVersao", QString::fromLatin1(kVersao), QRect(300, 381, 199, 22), Qt::AlignRight);

  sobre_ = imagem("ImagemSobre", ":/menu/sobre.svg", QRect(78, 95, 360, 220));
  // A click on the about picture itself hides it again, so the picture closes itself.
  connect(sobre_, &ImagemBotao::clicked, sobre_, &QWidget::hide);
  sobre_->hide();

  // value(0) gives an empty string when there are no arguments, so a plain start opens nothing.
  // The help command line is the viewer, two spaces, then the folder, the version and ".htm".
  if (argumentos.value(0).trimmed() == QLatin1String("999"))
    inicia(QStringLiteral("%1  %2%3.htm").arg(kAjuda, kPaginaFabricante, kVersao));
}

ImagemBotao* JanelaInicio::imagem(const char* nome, const char* recurso, const QRect& area) {
  auto* b = new ImagemBotao(this);
  b->setObjectName(QString::fromLatin1(nome));
  b->setGeometry(area);
  // A picture that cannot be loaded only logs a warning; the button still exists and still takes
  // clicks in its area.
  if (recurso && !b->defineImagem(QString::fromLatin1(recurso)))
    qWarning("imagem %s não encontrada", recurso);
  return b;
}

QLabel* JanelaInicio::rotulo(const char* nome, const QString& texto, const QRect& area, Qt::Alignment lado) {
  auto* l = new QLabel(texto, this);
  l->setObjectName(QString::fromLatin1(nome));
  l->setGeometry(area);
  l->setAlignment(lado | Qt::AlignVCenter);
  // Plain text, so a project code holding markup characters shows as written.
  l->setTextFormat(Qt::PlainText);
  // The transparent background lets the background picture show through behind the text.
  l->setStyleSheet(QStringLiteral("color: #e6eff7; background: transparent;"));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(13);
  l->setFont(f);
  return l;
}

QString JanelaInicio::obraAtiva() {
  std::string bytes;
  // A missing or unreadable file gives an empty code, and the label shows only "Obra :".
  if (!platform::readFile(platform::mapPath(kArquivoObraAtiva), bytes)) return {};
  // With no newline, find returns npos and substr keeps the whole content.
  std::string linha = bytes.substr(0, bytes.find('\n'));
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  // Cuts at the first NUL and at most 149 bytes; npos is larger than any size, so min ignores it.
  // Example: "ABC\0xyz" gives "ABC".
  linha = linha.substr(0, std::min({linha.find('\0'), linha.size(), kMaxCodigoObra}));
  // The file's bytes are taken as CP1252 and converted to UTF-8 for QString.
  return QString::fromStdString(platform::cp1252ToUtf8(linha));
}

void JanelaInicio::inicia(const QString& linhaComando) {
  QString motivo;
  // On failure, the reason given by startProgram is shown through platformMessage, and the menu
  // stays as it is.
  if (!script::startProgram(linhaComando, &motivo)) script::platformMessage(this, motivo);
}

void JanelaInicio::iniciaEFecha(const char* linhaComando, bool espera) {
  inicia(QString::fromLatin1(linhaComando));
  if (!espera) {
    close();
    return;
  }
  // One second before closing; the pictures take no second click meanwhile.
  setEnabled(false);
  // The window is the timer's context object, so if the window is destroyed first, the close is
  // not called.
  QTimer::singleShot(1000, this, &QWidget::close);
}
