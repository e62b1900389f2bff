#pragma once
// The suite menu: a borderless window with one picture per program of the
// suite. It shows the active project, starts the chosen program by its
// command line and closes, so that one program of the suite runs at a time.
#include <QString>
#include <QStringList>
#include <QWidget>

class ImagemBotao;
class QLabel;

class JanelaInicio : public QWidget {
  Q_OBJECT

 public:
  // argumentos: the command line without the program name; "999" first
  // opens the maker's page in the help viewer.
  explicit JanelaInicio(const QStringList& argumentos, QWidget* parent = nullptr);

  // The active project code: the first line of tabelas\ObraAtiva.par, at
  // most 149 characters, without its line end; "" when the file is missing.
  static QString obraAtiva();

 private:
  ImagemBotao* imagem(const char* nome, const char* recurso, const QRect& area);
  QLabel* rotulo(const char* nome, const QString& texto, const QRect& area, Qt::Alignment lado);
  // Starts a program and closes the menu, after one second when espera.
  void iniciaEFecha(const char* linhaComando, bool espera);
  void inicia(const QString& linhaComando);

  ImagemBotao* sobre_ = nullptr;
};
