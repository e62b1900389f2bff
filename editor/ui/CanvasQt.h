#pragma once
// The drawing surface's canvas: QPainter on a QImage, with the back buffer
// (bitmapReserva) as a second image of the same size. Strokes are opaque,
// not antialiased, with flat caps, as the redraw expects.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QStaticText>
#include <QString>
#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QPoint>
#include <QVector>
#include <map>

#include "editor/view/canvas.h"

class CanvasQt : public Canvas {
 public:
  // Both images are recreated at this size, transparent.
  void redimensiona(int largura, int altura);
  const QImage& imagem() const { return imagem_; }
  QImage& imagem() { return imagem_; }
  const QImage& reserva() const { return reserva_; }

  void iniciaCena() override;
  void terminaCena() override;
  void limpa() override;
  void corTraco(Cor cor) override;
  void corPreenchimento(Cor cor) override;
  void espessura(double pixels) override;
  void estiloTraco(EstiloTraco estilo) override;
  void linha(double x1, double y1, double x2, double y2) override;
  void elipse(Caixa caixa) override;
  void arco(double cx, double cy, double rx, double ry, double inicio, double varredura) override;
  void retangulo(Caixa caixa, bool preenche) override;
  void texto(Caixa caixa, std::string_view texto, double tamanho, Giro giro) override;
  void guardaReserva() override;
  void restauraReserva() override;

 private:
  void aplicaCaneta();
  // Pending lines and circle stamps go out before any other drawing or change.
  void descarrega();
  void descarregaLinhas();
  void descarregaMarcas();
  const QVector<QPoint>& formaMarca(int largura, int altura);
  const QFont& fonte(int pixels);
  const QStaticText& textoPronto(const QString& texto, int pixels);

  QImage imagem_, reserva_;
  QPainter pintor_;
  QColor traco_ = Qt::black, preenche_ = Qt::black;
  double espessura_ = 1;
  EstiloTraco estilo_ = EstiloTraco::solido;
  bool canetaPendente_ = true;
  // Small circles (the point markers, tens of thousands per redraw) are
  // stamped as the pixels QPainter draws for them: an opaque colour is
  // written straight into the image, another one gathered and painted in
  // one call.
  QVector<QPoint> marcas_;
  // Lines of the same stroke go out in one call.
  QVector<QLineF> linhas_;
  std::map<int, QVector<QPoint>> formas_;  // by width * 16 + height
  std::map<int, QFont> fontes_;  // by pixel size
  QHash<QPair<int, QString>, QStaticText> textos_;
  uchar* bits_ = nullptr;                  // the image's pixels while a scene is on
  qsizetype linhaBytes_ = 0;
};
