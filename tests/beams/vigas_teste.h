#pragma once
// A small editor for the beam tests: a scaled floor 20 x 15 m with its base
// point, shown on an 800 x 600 surface (40 pixels a metre), every state the
// beam commands reach, a recording port and a silent canvas. Pillars are
// placed by their lower-left corner; beams are entered by clicks and made
// by "Cria A Viga".
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/linhas_aux.h"
#include "editor/beams/criacao_viga.h"
#include "editor/beams/vigas.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

struct VigasTeste {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoVigas vigas;
  EstadoLinhasAux linhasAux;
  EstadoDesenho desenho;
  ListasProjeto listas;
  CanvasMudo tela;
  Vista vista;
  CoresPapeis cores;
  PortaGravadora porta;
  ContextoVigas ctx{*piso, obra, comandos, nav,  vigas, linhasAux, desenho,
                    listas, tela, vista,    cores, porta};
  CamposViga campos;

  VigasTeste();
  // A rectangular pillar bw x h cm with its lower-left corner at (x, y) m.
  int pilar(double x, double y, double bw = 20, double h = 20);
  // A point of the architecture (a line end, kind 0), the table kept sorted.
  void ponto(double x, double y, int tipo = 0, int entidade = 0, int ordem = 0);
  Clique clique(double x, double y) const;
  // The beam panel opened and "Incluir" pressed.
  void abre();
  // Clicks the points given with the source chosen (pillar, wall or arc).
  bool clica(double x, double y, int fonte = kFonteParede);
  // "Cria A Viga": the beam's number, 0 when refused.
  int cria();
  // A click of the path: a world point and the source it snaps from.
  struct Clicado {
    double x, y;
    int fonte = kFonteParede;
  };
  // A beam on its axis (fixing side 3) through the points clicked, created:
  // its number, 0 when a click or the creation was refused.
  int vigaNoEixo(const std::vector<Clicado>& pontos);
  std::vector<std::string> mensagens();

  const BarraViga& barra(int viga, int k) const { return piso->barras[piso->vigas[viga].barra[k]]; }
};

std::string mensagem(std::string_view titulo, std::string_view texto);
