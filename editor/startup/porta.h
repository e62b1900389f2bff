#pragma once
// How the core reaches the user: one implementation draws real windows, the
// tests use a recording fake. Every text crossing it is UTF-8.
#include <string>
#include <string_view>

// Answer codes of the message box's four buttons, left to right.
constexpr int kResposta1 = 55;
constexpr int kResposta2 = 5;
constexpr int kResposta3 = 6;
constexpr int kResposta4 = 66;

struct BotoesMensagem {
  // Captions of the four buttons; an empty caption hides the button.
  std::string_view b1, b2, b3, b4;
};

class Porta {
 public:
  virtual ~Porta() = default;
  // The editor's message box: title, one line of text, up to four buttons.
  virtual int mensagem(std::string_view titulo, std::string_view texto, BotoesMensagem botoes) = 0;
  // The platform's plain message dialog.
  virtual void mensagemPlataforma(std::string_view texto) = 0;
  virtual void prompt(std::string_view texto) = 0;
  virtual void redesenha() = 0;
  virtual void processaEventos() = 0;
  // Starts a program by its command line, without waiting.
  virtual void iniciaPrograma(std::string_view linhaComando) = 0;
  // Open-file dialog; false when cancelled.
  virtual bool escolheArquivo(std::string_view filtro, std::string& caminho) = 0;
  // Status line and busy indicator of the save dialog.
  virtual void andamentoSalvamento(std::string_view status, bool ocupado) = 0;
};

// The usual warning: only the second button, "Ok".
inline void aviso(Porta& porta, std::string_view titulo, std::string_view texto) {
  porta.mensagem(titulo, texto, {"", "Ok", "", ""});
}

// A yes/no question: second button "Sim", third "Não". True for "Sim".
inline bool pergunta(Porta& porta, std::string_view titulo, std::string_view texto) {
  return porta.mensagem(titulo, texto, {"", "Sim", "Não", ""}) == kResposta2;
}

inline constexpr std::string_view kTituloCriticaEntrada = " Crítica da entrada de dados ";
inline constexpr std::string_view kTituloCriticaDados = " Crítica  de dados ";

// A port that shows nothing and answers every message box with its second
// button, for runs without a user (benchmarks, fuzzing).
class PortaMuda : public Porta {
 public:
  int mensagens = 0;  // message boxes asked for
  int mensagem(std::string_view, std::string_view, BotoesMensagem) override {
    ++mensagens;
    return kResposta2;
  }
  void mensagemPlataforma(std::string_view) override {}
  void prompt(std::string_view) override {}
  void redesenha() override {}
  void processaEventos() override {}
  void iniciaPrograma(std::string_view) override {}
  bool escolheArquivo(std::string_view, std::string&) override { return false; }
  void andamentoSalvamento(std::string_view, bool) override {}
};
