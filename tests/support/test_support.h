#pragma once
// Shared test helpers: a recording port and a scratch installation root.
#include <string>
#include <vector>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"
#include "editor/view/vista.h"

// Records every call as one line of text; answers message boxes from a queue
// (the first shown button when the queue is empty).
class PortaGravadora : public Porta {
 public:
  std::vector<std::string> registro;
  std::vector<int> respostas;

  int mensagem(std::string_view titulo, std::string_view texto, BotoesMensagem botoes) override;
  void mensagemPlataforma(std::string_view texto) override;
  void prompt(std::string_view texto) override;
  void redesenha() override;
  void processaEventos() override;
  void iniciaPrograma(std::string_view linhaComando) override;
  bool escolheArquivo(std::string_view filtro, std::string& caminho) override;
  void andamentoSalvamento(std::string_view status, bool ocupado) override;

  std::string escolha;  // what escolheArquivo returns; empty = cancelled
  // The lines that start with prefix.
  std::vector<std::string> linhas(std::string_view prefixo) const;
};

// A fresh empty folder under the system's temporary folder, removed at the
// end of its scope, set as VORTANA_ROOT while it lives.
class RaizTemporaria {
 public:
  RaizTemporaria();
  ~RaizTemporaria();
  const std::string& caminho() const { return caminho_; }
  // Creates folders (relative to the root, '/' separated) and returns the full path.
  std::string criaPasta(const std::string& relativo) const;
  void escreve(const std::string& relativo, const std::string& bytes) const;
  std::string le(const std::string& relativo) const;

 private:
  std::string caminho_;
  std::string anterior_;
  bool tinhaAnterior_ = false;
};

// Path of a file under tests/data.
std::string dadosTeste(const std::string& relativo);

// The floor the editing tests work on: emptied, scaled, given its base
// point, 20 x 15 m, shown whole on an 800 x 600 surface (40 pixels a metre).
void pisoDeEdicao(Piso& piso, Vista& vista);
