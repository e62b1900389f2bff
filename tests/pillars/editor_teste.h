#pragma once
// A small editor for the pillar tests: a floor 20 x 15 m shown on an
// 800 x 600 surface (40 pixels a metre, y upward), every state the pillar
// commands reach, a recording port and a canvas that records its strokes.
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/linhas_aux.h"
#include "editor/pillars/pilares.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

// One line per stroke or scene step: "linha x1,y1 x2,y2", "elipse ...",
// "restaura", with pixel coordinates.
class CanvasTeste : public CanvasMudo {
 public:
  std::vector<std::string> registro;
  void linha(double x1, double y1, double x2, double y2) override;
  void elipse(Caixa c) override;
  void restauraReserva() override { registro.push_back("restaura"); }
  int conta(const std::string& prefixo) const;
};

struct EditorTeste {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoPilares pilares;
  EstadoLinhasAux linhasAux;
  EstadoDesenho desenho;
  CanvasTeste tela;
  Vista vista;
  CoresPapeis cores;
  PortaGravadora porta;
  ContextoPilares ctx{*piso,    obra,  comandos, nav,   pilares, linhasAux,
                      desenho,  tela,  vista,    cores, porta};
  CamposPilar campos;

  EditorTeste();
  // Appends a point of the architecture and keeps the table sorted by x.
  int ponto(double x, double y);
  // The click at a world point, with its pixel.
  Clique clique(double x, double y) const;
  // Picks the point nearest to (x, y) in pillar entry and creates the
  // pillar there; the number created (0 when refused).
  int inclui(double x, double y);
  // The message lines the port recorded, and forgets them.
  std::vector<std::string> mensagens();
};

// "message \"TITLE\" \"TEXT\"" as the recording port writes it.
std::string mensagem(std::string_view titulo, std::string_view texto);
