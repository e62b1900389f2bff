#pragma once
// The core's way to the user in the editor's windows: the message box, the
// platform's plain message, the prompt line, the redraw, pending events,
// program starts, the open-file dialog and the save dialog's progress.
// Texts arrive as UTF-8.
#include <QString>
#include <functional>
#include <string>

#include "editor/startup/porta.h"

class QWidget;
class TForm3;
class TSalvalancamento;

class PortaQt : public Porta {
 public:
  struct Ligacoes {
    QWidget* janela = nullptr;  // parent of the dialogs
    TForm3* caixa = nullptr;
    TSalvalancamento* salvamento = nullptr;
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;
  };
  explicit PortaQt(Ligacoes ligacoes) : l_(std::move(ligacoes)) {}

  int mensagem(std::string_view titulo, std::string_view texto, BotoesMensagem botoes) override;
  void mensagemPlataforma(std::string_view texto) override;
  void prompt(std::string_view texto) override;
  void redesenha() override;
  void processaEventos() override;
  void iniciaPrograma(std::string_view linhaComando) override;
  bool escolheArquivo(std::string_view filtro, std::string& caminho) override;
  void andamentoSalvamento(std::string_view status, bool ocupado) override;

 private:
  Ligacoes l_;
};

// "Arquivos Vortana(*.edi)|*.EDI" as a file dialog filter:
// "Arquivos Vortana (*.edi *.EDI)".
QString filtroQt(std::string_view filtro);
