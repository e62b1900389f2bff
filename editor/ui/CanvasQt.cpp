/*
 * Implements the Canvas drawing calls with one QPainter on imagem_, active only between iniciaCena
 * and terminaCena; drawing outside a scene is ignored. Consecutive lines are gathered in linhas_.
 * Small one-pixel solid circles are stamped from cached pixel shapes, either written straight into
 * the pixels or gathered in marcas_. Any pen change or other primitive first flushes these
 * batches, so the drawing order is kept. The pen itself is rebuilt only when canetaPendente_ says
 * it changed.
 */
#include "editor/ui/CanvasQt.h"

#include <QPen>
#include <QString>
#include <cmath>
#include <cstring>

#include "platform/numbers.h"

namespace {

QColor qcor(Cor c) { return QColor(c.r, c.g, c.b, c.a); }

QRectF caixaNormal(Caixa c) {
  return QRectF(QPointF(std::min(c.x1, c.x2), std::min(c.y1, c.y2)),
                QPointF(std::max(c.x1, c.x2), std::max(c.y1, c.y2)));
}

// Circles at most this many pixels wide and high may be stamped.
constexpr int kMaiorMarca = 4;  // pixels: larger circles go to QPainter
// Above this count, the whole label cache is dropped and refilled.
constexpr qsizetype kMaximoTextos = 20000;  // shaped labels kept

}  // namespace

void CanvasQt::redimensiona(int largura, int altura) {
  // The painter is ended first, because the image it paints on is replaced. Both images come back
  // blank, so the back buffer is lost too.
  if (pintor_.isActive()) pintor_.end();
  largura = std::max(largura, 1);
  altura = std::max(altura, 1);
  imagem_ = QImage(largura, altura, QImage::Format_ARGB32_Premultiplied);
  imagem_.fill(Qt::transparent);
  reserva_ = QImage(largura, altura, QImage::Format_ARGB32_Premultiplied);
  reserva_.fill(Qt::transparent);
}

void CanvasQt::iniciaCena() {
  // A second call during a scene changes nothing.
  if (pintor_.isActive()) return;
  // Taken before the painter starts, so the image is not detached under it.
  bits_ = imagem_.bits();
  linhaBytes_ = imagem_.bytesPerLine();
  pintor_.begin(&imagem_);
  pintor_.setRenderHint(QPainter::Antialiasing, false);
  pintor_.setRenderHint(QPainter::TextAntialiasing, true);
  // Forces the first stroke of the scene to set the pen.
  canetaPendente_ = true;
}

void CanvasQt::terminaCena() {
  descarrega();
  if (pintor_.isActive()) pintor_.end();
}

void CanvasQt::limpa() {
  // Pending batches are dropped, not drawn.
  marcas_.clear();
  linhas_.clear();
  if (!pintor_.isActive()) {
    imagem_.fill(Qt::transparent);
    return;
  }
  // Source mode makes transparent replace the pixels; with SourceOver, filling with transparent
  // would leave them unchanged.
  pintor_.setCompositionMode(QPainter::CompositionMode_Source);
  pintor_.fillRect(imagem_.rect(), Qt::transparent);
  pintor_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CanvasQt::corTraco(Cor cor) {
  QColor c = qcor(cor);
  if (c == traco_) return;
  // Lines already queued are drawn in the old colour before it changes.
  descarrega();
  traco_ = c;
  canetaPendente_ = true;
}

// Not flushed: only retangulo and texto use this colour, and both flush first.
void CanvasQt::corPreenchimento(Cor cor) { preenche_ = qcor(cor); }

void CanvasQt::espessura(double pixels) {
  if (pixels == espessura_) return;
  descarrega();
  espessura_ = pixels;
  canetaPendente_ = true;
}

void CanvasQt::estiloTraco(EstiloTraco estilo) {
  if (estilo == estilo_) return;
  descarrega();
  estilo_ = estilo;
  canetaPendente_ = true;
}

void CanvasQt::aplicaCaneta() {
  if (!canetaPendente_) return;
  QPen caneta(traco_);
  caneta.setWidthF(espessura_);
  caneta.setCapStyle(Qt::FlatCap);
  caneta.setStyle(estilo_ == EstiloTraco::tracoPontoPonto ? Qt::DashDotDotLine : Qt::SolidLine);
  pintor_.setPen(caneta);
  pintor_.setBrush(Qt::NoBrush);
  canetaPendente_ = false;
}

void CanvasQt::linha(double x1, double y1, double x2, double y2) {
  if (!pintor_.isActive()) return;
  // Queued marks go out first, so they stay under this line.
  descarregaMarcas();
  linhas_.append(QLineF(x1, y1, x2, y2));
}

void CanvasQt::descarrega() {
  descarregaLinhas();
  descarregaMarcas();
}

void CanvasQt::descarregaLinhas() {
  if (linhas_.isEmpty() || !pintor_.isActive()) {
    linhas_.clear();
    return;
  }
  aplicaCaneta();
  // All queued lines share the current pen and go out in one call.
  pintor_.drawLines(linhas_.constData(), int(linhas_.size()));
  linhas_.clear();
}

// The pixels QPainter paints for the outline of a small ellipse of that box,
// found once by drawing it.
const QVector<QPoint>& CanvasQt::formaMarca(int largura, int altura) {
  // Example: a 4 by 3 box gives key 4 * 16 + 3 = 67. Heights never exceed kMaiorMarca, so keys
  // cannot collide.
  auto [it, novo] = formas_.try_emplace(largura * 16 + altura);
  if (!novo) return it->second;
  // The 4-pixel margin catches pixels drawn just outside the box. Offsets are stored relative to
  // the box's corner, so they can be negative.
  QImage amostra(largura + 8, altura + 8, QImage::Format_ARGB32_Premultiplied);
  amostra.fill(Qt::transparent);
  QPainter p(&amostra);
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
  p.drawEllipse(QRectF(4, 4, largura, altura));
  p.end();
  for (int y = 0; y < amostra.height(); ++y)
    for (int x = 0; x < amostra.width(); ++x)
      if (qAlpha(amostra.pixel(x, y)) > 0) it->second.append(QPoint(x - 4, y - 4));
  return it->second;
}

void CanvasQt::elipse(Caixa caixa) {
  if (!pintor_.isActive()) return;
  const QRectF r = caixaNormal(caixa);
  // Stamping is only used where it matches what QPainter would draw: whole-pixel boxes of at most
  // 4 pixels, a 1-pixel solid pen, and coordinates small enough to convert to int.
  const bool pequena = r.width() <= kMaiorMarca && r.height() <= kMaiorMarca && espessura_ == 1 &&
                       estilo_ == EstiloTraco::solido && r.x() == std::floor(r.x()) &&
                       r.y() == std::floor(r.y()) && r.width() == std::floor(r.width()) &&
                       r.height() == std::floor(r.height()) && std::abs(r.x()) < 1e6 &&
                       std::abs(r.y()) < 1e6;
  if (pequena) {
    // Queued lines are flushed so they stay under the stamped pixels.
    descarregaLinhas();
    const QPoint origem(int(r.x()), int(r.y()));
    const QVector<QPoint>& forma = formaMarca(int(r.width()), int(r.height()));
    if (traco_.alpha() == 255) {
      // Opaque: the pixels are the colour itself, whatever lies under them.
      const QRgb cor = traco_.rgba();
      const int w = imagem_.width(), h = imagem_.height();
      for (const QPoint& d : forma) {
        const int x = origem.x() + d.x(), y = origem.y() + d.y();
        // Writes go through bits_, taken at iniciaCena, and are clipped to the image. Example:
        // corner (10, 20) with offset (-1, 2) sets pixel (9, 22).
        if (x >= 0 && y >= 0 && x < w && y < h) reinterpret_cast<QRgb*>(bits_ + y * linhaBytes_)[x] = cor;
      }
    } else if (traco_.alpha() > 0) {
      // Translucent colours must blend, so their pixels are queued for QPainter. A fully
      // transparent colour draws nothing.
      for (const QPoint& d : forma) marcas_.append(origem + d);
    }
    return;
  }
  descarrega();
  aplicaCaneta();
  pintor_.drawEllipse(r);
}

void CanvasQt::descarregaMarcas() {
  if (marcas_.isEmpty() || !pintor_.isActive()) {
    marcas_.clear();
    return;
  }
  QPen caneta(traco_);
  // This replaces the pen, so canetaPendente_ is set for the next stroke.
  caneta.setWidth(1);
  pintor_.setPen(caneta);
  pintor_.drawPoints(marcas_.constData(), int(marcas_.size()));
  marcas_.clear();
  canetaPendente_ = true;
}

void CanvasQt::arco(double cx, double cy, double rx, double ry, double inicio, double varredura) {
  if (!pintor_.isActive()) return;
  descarrega();
  aplicaCaneta();
  // The canvas measures angles clockwise on the screen; QPainter counter-clockwise.
  pintor_.drawArc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry),
                  platform::toIntOr(std::round(-inicio * 16), 0),
                  platform::toIntOr(std::round(-varredura * 16), 0));
}

void CanvasQt::retangulo(Caixa caixa, bool preenche) {
  if (!pintor_.isActive()) return;
  descarrega();
  aplicaCaneta();
  const QRectF r = caixaNormal(caixa);
  if (preenche) {
    // The box is filled with the fill colour, then outlined with the pen.
    pintor_.fillRect(r, preenche_);
    pintor_.drawRect(r);
    return;
  }
  pintor_.drawRect(r);
}

const QFont& CanvasQt::fonte(int pixels) {
  // Each pixel size gets its own DejaVu Sans font, created once.
  auto [it, novo] = fontes_.try_emplace(pixels, QStringLiteral("DejaVu Sans"));
  if (novo) it->second.setPixelSize(pixels);
  return it->second;
}

const QStaticText& CanvasQt::textoPronto(const QString& texto, int pixels) {
  // The labels repeat from one redraw to the next: each is shaped once.
  if (textos_.size() > kMaximoTextos) textos_.clear();
  const auto chave = qMakePair(pixels, texto);
  auto it = textos_.find(chave);
  if (it == textos_.end()) {
    QStaticText pronto(texto);
    pronto.setTextFormat(Qt::PlainText);
    pronto.prepare(QTransform(), fonte(pixels));
    it = textos_.insert(chave, pronto);
  }
  return *it;
}

void CanvasQt::texto(Caixa caixa, std::string_view texto, double tamanho, Giro giro) {
  if (!pintor_.isActive() || texto.empty()) return;
  descarrega();
  // Example: a size of 0.4 rounds to 0 and is raised to 1.
  const int pixels = std::max(1, platform::toIntOr(std::round(tamanho), 1));
  pintor_.setFont(fonte(pixels));
  // Text is drawn in the fill colour, which displaces the stroke pen.
  pintor_.setPen(preenche_);
  canetaPendente_ = true;
  const QStaticText& t =
      textoPronto(QString::fromUtf8(texto.data(), qsizetype(texto.size())), pixels);
  // Left- and top-aligned in the box, one line, not cut.
  const QPointF canto = caixaNormal(caixa).topLeft();
  if (giro.radianos == 0) {
    pintor_.drawStaticText(canto, t);
    return;
  }
  // Rotates about (px, py): move there, turn by the angle in degrees, and move back. Example: π/2
  // radians turns 90 degrees.
  pintor_.save();
  pintor_.translate(giro.px, giro.py);
  pintor_.rotate(giro.radianos * 180.0 / M_PI);
  pintor_.translate(-giro.px, -giro.py);
  pintor_.drawStaticText(canto, t);
  pintor_.restore();
}

void CanvasQt::guardaReserva() {
  descarrega();
  // When size or format differ, a full copy is made; otherwise the bytes go into the existing
  // buffer.
  if (reserva_.size() != imagem_.size() || reserva_.format() != imagem_.format()) {
    reserva_ = imagem_.copy();
    return;
  }
  std::memcpy(reserva_.bits(), imagem_.constBits(), size_t(imagem_.sizeInBytes()));
}

void CanvasQt::restauraReserva() {
  marcas_.clear();
  linhas_.clear();
  // Nothing is restored when the sizes differ; pending batches are discarded either way.
  if (reserva_.size() != imagem_.size()) return;
  std::memcpy(imagem_.bits(), reserva_.constBits(), size_t(reserva_.sizeInBytes()));
}
