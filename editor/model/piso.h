#pragma once
// The floor in memory: one fixed table per kind of entity, the floor header,
// and the values of the active project and floor. Plain records; the editor
// holds one Piso and one ObraAtiva for its whole run.
#include <cstdint>
#include <string>

#include "editor/model/tabela.h"

struct XY {
  double x, y;
};

// ---- Architecture (filled by the DXF reader) ----

struct Layer {
  char nome[60];  // compared exactly, case included
  int visivel;    // 1 shown, 0 painted in the background colour
  int bloqueado;  // 1 locked
};

struct Ponto {
  double x, y;
  int tipo;      // 0 line end, 1 from a pillar, 2 circle centre, 3 arc centre, 4 polyline
                 // vertex, 5 text, 6/7 auxiliary line crossings, 10 arc point, 11 aux x aux
  int entidade;  // index of the entity in its own table
  int ordem;
  int layer;
};

struct Linha {
  double x1, y1, x2, y2;
  int numero;  // index at the last renumbering; 0 never renumbered
  int layer;
};

struct Circulo {
  double xc, yc, raio;
  int layer;
};

struct Arco {
  double xc, yc, raio;
  double anguloInicial, anguloFinal;  // degrees, counter-clockwise, final >= inicial
  int layer;
};

struct Polilinha {
  int nVertices;
  int primeiroVertice;  // LadoPoli index of the first vertex
  double reservado;     // always 0
  int layer;
};

struct LadoPoli {
  double x, y;
};

struct Texto {
  double x, y;
  int altura;  // at least 1: the drawing's unit as read; whole centimetres once scaled
  double angulo;
  char texto[80];
  int layer;
  // The height as the drawing gave it, in its current unit (metres once
  // scaled), so scaling rounds it only once; kept in memory, not in the
  // floor files. 0 when unknown (a floor opened from its files).
  double alturaReal = 0;
};

struct LinhaAux {
  double x1, y1, x2, y2;
  int marca;  // carried
};

// ---- Structure ----

struct Pilar {
  int pilarContinuo;  // 1 continues from the floor below, 0 starts here
  int forma;          // 1 rectangle, 5 circle, 2/3/4 shaped (6, 8, 12 corners), 0 empty
  int nCantos;
  int pontoFixacao;
  int apelido;
  double reservado;
  double xCanto[5], yCanto[5];        // 1..4
  double xVertice[13], yVertice[13];  // 1..12
  float bw, bwReserva, h, hReserva;   // cm
  double xContorno[30], yContorno[30];  // 1..8 snap points of the outline
  double cargaPonto;                    // kgf
  int marca;                            // 88 on every created pillar

  bool presente() const { return bw > 0; }
};

struct Viga {
  int ladoFixacao, apelido, secao, nBarras, tipoViga, pilarInicio, nVigasInicio;
  int vigasInicio[6];
  double reservaInicioA[6], reservaInicioB[6];  // carried
  int inicioLivre, pilarFim, nVigasFim;
  int vigasFim[6];
  double reservaFimA[6], reservaFimB[6];  // carried
  int fimLivre;
  int barra[60];  // 1..nBarras: BarraViga indexes in order along the beam
  int cruzaFace2Ini, cruzaFace2Fim, cruzaFace1Ini, cruzaFace1Fim;
  double xExtremos[6], yExtremos[6];

  bool presente() const { return nBarras > 0; }
};

struct BarraViga {
  int numero;
  float bw, h, bwAba, hAba;  // cm
  XY face1Ini, eixoIni, face2Ini;
  XY face1Fim, eixoFim, face2Fim;
  int tipoInicio, tipoFim, pilarInicio, cruzaFace2Fim, cruzaFace1Fim, nVigasInicio;
  int vigasInicio[6];
  double reservaInicioA[6], reservaInicioB[6];  // carried
  int pilarFim, cruzaFace2Ini, cruzaFace1Ini, nVigasFim;
  int vigasFim[6];
  double reservaFimA[6], reservaFimB[6];  // carried
  int arcoInicio, arcoFim;
  double anguloIni, anguloFim;
  float alturaParede;  // cm
  int tipoParede, tipoAplica;
  float reboco, rebaixo, carga;
  float reacao[3];         // entries 1 and 2
  int lajeReacao[3];       // entries 1 and 2
  int direcaoReacao[3];    // entries 1 and 2
};

struct PortaJanela {
  XY p1, p2, p3, p4;
  int viga;  // 0 = empty slot
  int posicaoBarra;
  float alturaAbertura;  // m
  int marca;

  bool presente() const { return viga > 0; }
};

struct VinculoViga {
  int estado;  // 0 linked, 1 released
  int viga;
  int vigasLigadas[5];
};

struct Laje {
  double xRotulo, yRotulo;
  float area;
  float reservaArea[2];  // carried
  int orientacao, numero;
  float rebaixo, altura, cargaAdicional;
  int tipoLaje, duasDirecoes, uso, revestimento, aplicacao;
  float hRevestimento, hContrapiso;
  float lado1, lado2, vaoMaior, vaoMenor;
  int contornoAutomatico;
  float nervura[5];
  int paredeMista;
  int nVertices;
  int vertice[14];
  int condicaoBorda[4];  // 0 "Apoio", 1 "Engaste", 2 "Livre"
  int reservaBordaA[4], reservaBordaB[4], reservaBordaC[4];  // carried
  int nContorno;  // the closing repeat of the first node included (at most 19)
  std::int32_t no[20];
  double xContornoLaje[20], yContornoLaje[20];
  // Per contour side k (1 .. nContorno - 1):
  float reacaoLado[20];
  float dirXPos[20], dirYPos[20], dirXNeg[20], dirYNeg[20];  // share along edges 1..4
  float comprimentoBorda[4][20];  // length along edges 1..4: > 0 shared, < 0 on a free edge
  int reservaFinal[6];            // carried

  bool presente() const { return xRotulo > 0; }
};

struct ParJuncao {
  int vigaA, vigaB;
};

struct TriploJuncao {
  int viga, noInicio, noFim;
};

// ---- Floor header (file piso<n>.plev10, with the architecture counts) ----

struct CabecalhoPiso {
  int arquiteturaEscalonada;
  int layerViga, layerEscala, layerParede, layerPorta, layerJanela, layerLaje, layerPilar;
  double larguraVista, alturaVista, passo, divisorZoom;
  int pontoBaseInformado;
  double xPontoEscolhido, yPontoEscolhido, xPontoBase, yPontoBase;
  double xMin, yMin, xMax, yMax;
};

constexpr int kLadosPoli = 6012;  // every vertex slot is always saved and read
constexpr int kNoLivre = 999;     // node code of a free beam start
constexpr int kBaseJuncao = 300;  // junction node codes are 300 + pair number

struct Piso {
  CabecalhoPiso cabecalho;
  Tabela<Layer, 39> layers;
  Tabela<Ponto, 100001> pontos;
  Tabela<Linha, 15001> linhas;
  Tabela<Circulo, 1001> circulos;
  Tabela<Arco, 1501> arcos;
  Tabela<Polilinha, 1000> polilinhas;
  LadoPoli ladosPoli[kLadosPoli + 1];
  Tabela<Texto, 501> textos;
  Tabela<LinhaAux, 199> linhasAux;
  Tabela<Pilar, 201> pilares;
  Tabela<Viga, 199> vigas;
  Tabela<BarraViga, 1199> barras;
  Tabela<PortaJanela, 199> portasJanelas;
  Tabela<VinculoViga, 99> vinculos;  // count: nVinculos (0 = not built)
  Tabela<Laje, 201> lajes;
  Tabela<ParJuncao, 149> pares;       // written as the counter 300 + n
  Tabela<TriploJuncao, 711> triplos;
};

// ---- Active project and floor ----

constexpr int kMaxPisos = 24;

struct PisoObra {
  char nomePiso[20] = {};
  float peDireito = 0;  // m
  int repeticoes = 0;
  int quartoValor = 0;  // read from the project file and kept
};

struct ObraAtiva {
  char codigoObra[12] = {};
  char proprietario[80] = {};
  int pisoAtivo = 1;
  int pisoDestino = 1;
  int nPisos = 0;
  PisoObra pisos[kMaxPisos + 1];  // 1..24
  int modoInicio = 0;             // 10 = architecture mode
  int desenhoCarregado = 0;
  int pisoNaoSalvo = 0;  // the unsaved picture shows
  int lerArquitetura = 0;
  int vinculosAlterados = 0;
  int gravaArquitetura = 0;
  // What the next save writes (normally copies of the table counts).
  int nBarrasSalvar = 0, nPortasJanelasSalvar = 0, nVigasSalvar = 0, nVinculosSalvar = 0,
      nLajesSalvar = 0;
  // What kept the project file from being read whole (its path and the
  // fault), empty when it was. Then nPisos is a guess, and the save never
  // treats a floor as the last one.
  std::string defeitoArquivoObra;
};

constexpr int kModoArquitetura = 10;

// The active floor is the foundation floor, the project's last one, which
// has pillars only.
inline bool noPisoFundacao(const ObraAtiva& obra) { return obra.nPisos > 0 && obra.pisoAtivo == obra.nPisos; }

// Every command that changes the floor's tables (or the header saved with
// them) calls this once the change is made: the unsaved picture shows, and
// closing the editor or changing floors saves first. The window shows the
// picture from pisoNaoSalvo after each command.
inline void marcaPisoAlterado(ObraAtiva& obra) { obra.pisoNaoSalvo = 1; }

// Empties the floor: every count 0, the header's flags, layer roles and
// extents to their start values. Records are not wiped.
void limpaPiso(Piso& piso);
