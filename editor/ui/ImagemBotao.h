#pragma once
// A picture used as a button: shows an SVG drawn at the control's size (or a
// bitmap) and emits clicked() when the left button is pressed and released
// over it. Without a picture it is an invisible area that takes clicks.
#include <QLabel>
#include <QString>

class ImagemBotao : public QLabel {
  Q_OBJECT

 public:
  explicit ImagemBotao(QWidget* parent = nullptr);
  // Loads the picture from a file or a resource (":/..."); false when it
  // cannot be read.
  bool defineImagem(const QString& caminho);
  const QString& imagem() const { return caminho_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool desenha();
  QString caminho_;
  bool pressionado_ = false;
};
