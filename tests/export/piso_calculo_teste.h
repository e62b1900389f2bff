#pragma once
// Floors for the calculation export tests, built straight in the tables,
// with every value chosen so the files can be worked out by hand (binary
// exact coordinates: no millimetre lands on a cut).
//
// Project "TST" of 3 floors. The upper floor (floor 2) is a 8 x 3 m frame:
// pillars 1 (1,1), 2 (9,1), 3 (9,4), 4 (1,4), 25 x 25 cm, pillar 4 starting
// on this floor; beams, all on their axes:
//   V1 y = 1: bar 1 (1,1)-(5,1) with a 280 cm wall and a door, bar 2
//      (5,1)-(9,1), drop 2.9; nickname 101
//   V2 y = 4: bar 3 (1,4)-(5,4) with a 150.25 kgf/m load, bar 4 (5,4)-(9,4), drop 3
//   V3 x = 5: bar 5 (5,1)-(5,4), from V1 to V2
//   V4 x = 1: bar 6 (1,1)-(1,4), 30 cm wall, its stored start point 0.125 m
//      off the node
//   V5 x = 9: bar 7 (9,1)-(9,4)
// junction pairs 1 = (V1, V3), 2 = (V2, V3); slabs 1 (left, 1..5) and
// 2 (right, 5..9), and one released link.
#include <memory>
#include <string>

#include "editor/export/modelo_calculo.h"
#include "editor/export/registro_laje.h"
#include "editor/model/piso.h"
#include "support/test_support.h"

struct PisoCalculo {
  RaizTemporaria raiz;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  std::unique_ptr<ModeloCalculo> modelo = std::make_unique<ModeloCalculo>();
  std::unique_ptr<CantosLajes> cantos = std::make_unique<CantosLajes>();
  ObraAtiva obra;
  PortaGravadora porta;

  PisoCalculo();
  // A square pillar of `lado` m centred at (x, y) in slot i.
  void pilar(int i, double x, double y, double lado = 0.25, int continuo = 1);
  // A straight bar from a to b, its faces `bw` cm apart around its axis.
  BarraViga& barra(int i, XY a, XY b, float bw = 12.5f);
  void pisoSuperior();  // the frame above, on floor 2
  void pisoFundacao();  // pillars 1 and 3 only, on floor 3

  // Bytes of a file of the project folder ("" when missing).
  std::string arquivo(const std::string& nome) const;
  bool existe(const std::string& nome) const;
  void planta(const std::string& nome, const std::string& bytes) const;
};

// Lines joined with CR LF, each ended by it.
std::string linhas(std::initializer_list<std::string> l);
// A reaction file for the frame's two slabs: slab 1 R = (500.4, 300, 200,
// 100.7), P = (250, 150, 80, 0); slab 2 R = (0.5, 400, 600, 700),
// P = (0, 100, 300, 350); four further values each.
extern const std::string kRllaPortico;
// The 30 lines of a bar record given its values, as the calculation reads
// them back (ints as text, reals with six decimals).
struct BarraEsperada {
  int p1, p2, tipoParede = 0, tipoAplica = 0;
  const char *espessura = "0.000000", *altura = "0.000000", *reboco = "0.000000", *reduzida = "0.000000";
  int viga = 0, apelido = 0, rebaixo = 0, posicao = 0;
  int laje1 = 0, laje2 = 0, dir1 = 0, dir2 = 0;
  const char *comprimento, *carga = "0.000000", *reacao1 = "0.000000", *reacao2 = "0.000000";
};
std::string registroEsperado(const BarraEsperada& b);
std::int32_t inteiroEm(const std::string& bytes, std::size_t pos);
float realEm(const std::string& bytes, std::size_t pos);
