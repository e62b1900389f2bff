#pragma once
// Small builders for the controls of the editor's panels: each control gets
// its objectName, caption and place in one call.
#include <QRect>
#include <QString>
#include <optional>

class ImagemBotao;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A picture used as a button: the drawing ":/imagens/<nome>.svg" when the
// program has it, else a plain framed box with a short text.
ImagemBotao* criaImagem(QWidget* pai, const char* nome, const QString& dica, const QString& marca,
                        const QRect& lugar);
QPushButton* criaBotao(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar);
QLineEdit* criaEdit(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar,
                    bool somenteLeitura);
QLabel* criaRotulo(QWidget* pai, const char* nome, const QString& texto, const QRect& lugar);
// A floating panel: framed, raised, with a solid background.
void estilizaPainel(QWidget* painel);
// Shows (and raises) or hides a control as a command's answer asks; unset
// leaves it as it is.
void mostra(QWidget* controle, std::optional<bool> visivel);
