// Placing the architecture: the move as a whole, the adjust press, the base
// point with its pick, typed coordinates and confirmation.
#include "editor/architecture/posicionamento.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/linhas_aux.h"
#include "editor/model/comando_salvar.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

// Counts the strokes drawn straight onto the surface.
class CanvasContador : public CanvasMudo {
 public:
  // Raised once per linha call; after a base-point pick the tests expect 2, the two strokes of the
  // cross.
  int linhas = 0;
  void linha(double, double, double, double) override { ++linhas; }
};

// A scaled 10 x 8 m drawing: a line, a circle, an arc across 0 degrees, a
// polyline, a text; an auxiliary line, a pillar, and a crossing point made
// by an earlier command.
struct Cena {
  // ctx binds a reference to *piso and to every member below it, so the declaration order here is
  // also the initialisation order ctx relies on.
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoLinhasAux aux;
  Vista vista;
  CanvasContador tela;
  CoresPapeis cores;
  PortaGravadora porta;
  // 800 and 400 come back as vista.larguraTela and alturaTela after an adjust, and give the 2:1
  // ratio behind larguraVista 22 for alturaVista 11.
  ContextoPosicionamento ctx{*piso, obra,    comandos, nav,  aux,   vista,
                             800,   400,     2.0,      tela, cores, porta};

  Cena() {
    Piso& p = *piso;
    limpaPiso(p);
    CabecalhoPiso& c = p.cabecalho;
    c.xMin = c.yMin = 0;
    c.xMax = 10;
    c.yMax = 8;
    // Without this flag botaoPontoBase refuses with a message on the port, as the Botao table
    // shows.
    c.arquiteturaEscalonada = 1;
    // Both buttons act only while a drawing is loaded.
    obra.desenhoCarregado = 1;
    *p.layers.adiciona() = Layer{"A", 1, 0};
    *p.linhas.adiciona() = Linha{10, 5, 4, 5, 1, 1};
    *p.circulos.adiciona() = Circulo{2, 2, 0.5, 1};
    *p.arcos.adiciona() = Arco{5, 5, 1, 350, 10, 1};
    Polilinha* pl = p.polilinhas.adiciona();
    *pl = Polilinha{3, 1, 0, 1};
    p.ladosPoli[1] = {1, 1};
    p.ladosPoli[2] = {3, 1};
    p.ladosPoli[3] = {3, 3};
    p.ladosPoli[4] = {77, 77};  // past the used vertices
    Texto* t = p.textos.adiciona();
    *t = Texto{6, 7, 1, 0, "SALA", 1};
    *p.linhasAux.adiciona() = LinhaAux{1, 0, 1, 8, 0};
    Pilar* pilar = p.pilares.adiciona();
    pilar->bw = 20;
    pilar->xVertice[1] = 4;
    pilar->yVertice[1] = 4;
    // The table as a scaling left it, with a crossing point appended later.
    *p.pontos.adiciona() = Ponto{10, 5, 0, 1, 0, 1};
    *p.pontos.adiciona() = Ponto{1, 5, 6, 1, 1, 1};
    // Set to 1 so the tests can see an adjust clear it, and a reapplied scale set it again.
    aux.pontosOrdenados = 1;
  }
};

// A press at (-2, -3) moves the architecture by (2, 3), the opposite of the press point: line end
// x 10 becomes 12, text y 7 becomes 10.
TEST(AjustaDesenho, PressaoAbaixoEAEsquerdaMoveTudoEReconstroiOsPontos) {
  Cena cena;
  Piso& p = *cena.piso;
  // All these modes are set beforehand so the test shows the adjust clearing each of them.
  cena.comandos.modoAjustaDesenho = 1;
  cena.comandos.modoLinhaAux = 2;
  cena.comandos.escolhas.pontoAux2 = 2;
  RespostaPosicionamento r;
  ASSERT_TRUE(pressaoAjustaDesenho(cena.ctx, Clique{-2, -3, 0, 0}, r));

  // Every architecture coordinate grows by (2, 3).
  EXPECT_EQ(p.linhas[1].x1, 12);
  EXPECT_EQ(p.linhas[1].y1, 8);
  EXPECT_EQ(p.linhas[1].x2, 6);
  EXPECT_EQ(p.circulos[1].xc, 4);
  EXPECT_EQ(p.circulos[1].yc, 5);
  EXPECT_EQ(p.arcos[1].xc, 7);
  EXPECT_EQ(p.arcos[1].yc, 8);
  EXPECT_EQ(p.arcos[1].anguloFinal, 370);
  EXPECT_EQ(p.ladosPoli[1].x, 3);
  EXPECT_EQ(p.ladosPoli[3].y, 6);
  // Entry 4 lies past the polyline's three vertices and keeps 77, so only used entries move.
  EXPECT_EQ(p.ladosPoli[4].x, 77);
  EXPECT_EQ(p.textos[1].x, 8);
  EXPECT_EQ(p.textos[1].y, 10);
  // Auxiliary lines and the structure stay.
  EXPECT_EQ(p.linhasAux[1].x1, 1);
  EXPECT_EQ(p.linhasAux[1].y2, 8);
  EXPECT_EQ(p.pilares[1].xVertice[1], 4);

  // The points in entity order; the crossing point is gone.
  std::vector<int> tipos;
  for (int k = 1; k <= p.pontos.n; ++k) tipos.push_back(p.pontos[k].tipo);
  // Seventeen entries: two line ends, the circle, the arc followed by nine type-10 marks, three
  // polyline vertices and the text, which is pontos[17] at y 10.
  EXPECT_EQ(tipos, (std::vector<int>{0, 0, 2, 3, 10, 10, 10, 10, 10, 10, 10, 10, 10, 4, 4, 4, 5}));
  EXPECT_EQ(p.pontos[1].x, 12);
  EXPECT_EQ(p.pontos[3].x, 4);
  EXPECT_EQ(p.pontos[17].y, 10);
  EXPECT_EQ(cena.aux.pontosOrdenados, 0);

  // Extents, view, flags.
  const CabecalhoPiso& c = p.cabecalho;
  EXPECT_EQ(c.xMin, 0);
  EXPECT_EQ(c.yMin, 0);
  // The maxima grow by the move (10 to 12, 8 to 11) while the minima stay 0.
  EXPECT_EQ(c.xMax, 12);
  EXPECT_EQ(c.yMax, 11);
  EXPECT_EQ(cena.vista.larguraTela, 800);
  EXPECT_EQ(cena.vista.alturaTela, 400);
  // The view height is yMax, 11, and the width follows the 800 x 400 screen: 11 x 800 / 400 = 22.
  EXPECT_EQ(c.alturaVista, 11);
  EXPECT_EQ(c.larguraVista, 22);
  EXPECT_EQ(cena.obra.desenhoCarregado, 1);
  EXPECT_EQ(cena.comandos.modoAjustaDesenho, 0);
  EXPECT_EQ(cena.comandos.modoPontoBase, 0);
  EXPECT_EQ(cena.comandos.modoLinhaAux, 0);
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 0);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.redimensionaBitmaps);
  EXPECT_EQ(r.painelDxf, false);
  EXPECT_TRUE(r.ocultos.linhasAux);
  EXPECT_FALSE(r.textoEscala.has_value());  // no ESCALA layer
  EXPECT_FALSE(r.escalonado);
  EXPECT_TRUE(cena.porta.registro.empty());
}

// A line of 500 on the ESCALA layer with the text 5,00 is rescaled to 5 when the adjust reapplies
// the reference; with no text or an empty one the drawing keeps its size and stays unscaled.
TEST(AjustaDesenho, ReferenciaDeEscalaAplicadaDeNovo) {
  struct Caso {
    const char* nome;
    const char* texto;  // of the text on the ESCALA layer; nullptr: no text there
    bool escalona;
  };
  const Caso casos[] = {
      {"com texto", "5,00", true},
      {"sem texto", nullptr, false},
      {"texto vazio", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    Piso& p = *cena.piso;
    *p.layers.adiciona() = Layer{"ESCALA", 1, 0};
    // Layer 2 is the ESCALA layer just added after Cena's layer A.
    p.cabecalho.layerEscala = 2;
    // Cleared so a reapplied scale shows up as the flag returning to 1.
    p.cabecalho.arquiteturaEscalonada = 0;
    *p.linhas.adiciona() = Linha{0, 0, 500, 0, 2, 2};
    if (c.texto) {
      Texto* t = p.textos.adiciona();
      *t = Texto{0, 0, 1, 0, "", 2};
      std::strcpy(t->texto, c.texto);
    }
    RespostaPosicionamento r;
    // A zero offset, so only the scale reference can change anything.
    AjustaDesenho(cena.ctx, 0, 0, r);
    EXPECT_EQ(r.textoEscala, std::string(c.texto ? c.texto : ""));
    EXPECT_EQ(r.escalonado, c.escalona);
    EXPECT_EQ(p.cabecalho.arquiteturaEscalonada, c.escalona ? 1 : 0);
    EXPECT_EQ(cena.aux.pontosOrdenados, c.escalona ? 1 : 0);
    // After scaling the reference line is checked at index 1, otherwise at index 2 where it was
    // added.
    const Linha& escala = c.escalona ? p.linhas[1] : p.linhas[2];
    EXPECT_DOUBLE_EQ(escala.x2 - escala.x1, c.escalona ? 5 : 500);
  }
}

// The mode follows desenhoCarregado and the prompt appears only when it is 1.
TEST(AjustaDesenho, BotaoSoComDesenho) {
  for (int carregado : {0, 1}) {
    EstadoComandos comandos;
    ObraAtiva obra;
    obra.desenhoCarregado = carregado;
    const RespostaPosicionamento r = botaoAjustaDesenho(comandos, obra);
    EXPECT_EQ(comandos.modoAjustaDesenho, carregado);
    EXPECT_EQ(r.prompt, carregado ? std::optional<std::string>(kPromptAjustaDesenho)
                                  : std::nullopt);
  }
}

TEST(PontoBase, Botao) {
  struct Caso {
    const char* nome;
    int carregado, escalonada;
    int modo;
    bool recusa;
  };
  // A loaded but unscaled drawing is refused with a message; with no drawing nothing is said and
  // the mode stays 0.
  const Caso casos[] = {
      {"sem desenho", 0, 1, 0, false},
      {"não escalonada", 1, 0, 0, true},
      {"pronto", 1, 1, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    cena.obra.desenhoCarregado = c.carregado;
    cena.piso->cabecalho.arquiteturaEscalonada = c.escalonada;
    const RespostaPosicionamento r =
        botaoPontoBase(cena.comandos, cena.obra, *cena.piso, cena.porta);
    EXPECT_EQ(cena.comandos.modoPontoBase, c.modo);
    const std::vector<std::string> esperado =
        c.recusa ? std::vector<std::string>{"message \" Crítica da entrada de dados \" \" "
                                            "Arquitetuna ainda não foi escalonada\""}
                 : std::vector<std::string>{};
    EXPECT_EQ(cena.porta.registro, esperado);
    EXPECT_EQ(r.prompt.has_value(), c.modo == 1);
    if (c.modo == 0) continue;
    EXPECT_EQ(*r.prompt, std::string(kPromptPontoBase));
    EXPECT_EQ(r.painelDxf, false);
    EXPECT_EQ(r.alturaPainelDxf, 345);
  }
}

// From (1, 8) the point (1, 5) is 3 away and (10, 5) about 9.5, so (1, 5) is picked; coordinates
// come back with a decimal comma and three decimals.
TEST(PontoBase, EscolhaDoPontoMaisProximoDeTodaATabela) {
  Cena cena;
  cena.comandos.modoPontoBase = 1;
  RespostaPosicionamento r;
  // 3 m from the nearest point: the whole table is searched, no window.
  ASSERT_TRUE(pressaoPontoBase(cena.ctx, Clique{1, 8, 0, 0}, r));
  const CabecalhoPiso& c = cena.piso->cabecalho;
  EXPECT_EQ(c.xPontoEscolhido, 1);
  EXPECT_EQ(c.yPontoEscolhido, 5);
  EXPECT_EQ(r.xEscolhido, "1,000");
  EXPECT_EQ(r.yEscolhido, "5,000");
  EXPECT_EQ(r.linhasPontoBase, true);
  EXPECT_EQ(r.painelDxf, true);
  EXPECT_EQ(r.alturaPainelDxf, 345);
  EXPECT_EQ(cena.tela.linhas, 2);  // the cross
  // A further press picks again.
  ASSERT_TRUE(pressaoPontoBase(cena.ctx, Clique{9.6, 5.1, 0, 0}, r));
  EXPECT_EQ(c.xPontoEscolhido, 10);
  EXPECT_EQ(r.xEscolhido, "10,000");
  // An empty table finds nothing.
  cena.piso->pontos.n = 0;
  RespostaPosicionamento vazio;
  EXPECT_FALSE(pressaoPontoBase(cena.ctx, Clique{1, 1, 0, 0}, vazio));
  EXPECT_EQ(cena.porta.linhas("message").size(), 1u);
  EXPECT_FALSE(vazio.linhasPontoBase.has_value());
  EXPECT_EQ(c.xPontoEscolhido, 10);
}

// The move is the typed point minus the pick (10, 5); for 3,5 and 7,25 the text at x 6 lands at 6
// - 10 + 3.5 = -0.5 and xMax 10 becomes 3.5.
TEST(PontoBase, ConfirmacaoLevaOPontoEscolhidoAsCoordenadasDigitadas) {
  struct Caso {
    const char* x;
    const char* y;
    double xBase, yBase;
  };
  // Typed values accept a decimal comma and a plain integer.
  const Caso casos[] = {{"0,00", "0,00", 0, 0}, {"3,5", "7,25", 3.5, 7.25}, {"12", "0,5", 12, 0.5}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.x) + " " + c.y);
    Cena cena;
    cena.comandos.modoPontoBase = 1;
    RespostaPosicionamento escolha;
    ASSERT_TRUE(pressaoPontoBase(cena.ctx, Clique{9.9, 5, 0, 0}, escolha));  // (10, 5)
    RespostaPosicionamento r;
    ASSERT_TRUE(confirmaPontoBase(cena.ctx, c.x, c.y, r));
    const Piso& p = *cena.piso;
    const CabecalhoPiso& cab = p.cabecalho;
    // The picked line end lands on the typed point; everything moved alike.
    EXPECT_DOUBLE_EQ(p.linhas[1].x1, c.xBase);
    EXPECT_DOUBLE_EQ(p.linhas[1].y1, c.yBase);
    EXPECT_DOUBLE_EQ(p.textos[1].x, 6 - 10 + c.xBase);
    EXPECT_DOUBLE_EQ(p.pontos[1].x, c.xBase);
    EXPECT_EQ(cab.xPontoEscolhido, 10);
    EXPECT_EQ(cab.yPontoEscolhido, 5);
    EXPECT_EQ(cab.xPontoBase, c.xBase);
    EXPECT_EQ(cab.yPontoBase, c.yBase);
    EXPECT_EQ(cab.pontoBaseInformado, 1);
    // xMax shifts by the same offset, so here it equals the typed x.
    EXPECT_DOUBLE_EQ(cab.xMax, 10 - (10 - c.xBase));
    EXPECT_EQ(cena.comandos.modoPontoBase, 0);
    EXPECT_EQ(cena.obra.pisoNaoSalvo, 1);
    EXPECT_TRUE(r.mostraNaoSalvo);
    EXPECT_EQ(r.painelDxf, false);
    // Auxiliary lines are left where they were.
    EXPECT_EQ(p.linhasAux[1].x1, 1);
  }
}

// A refused x or y reports which one failed and leaves the drawing, the point table, the header
// and the mode as they were.
TEST(PontoBase, ValorDigitadoQueNaoEhNumeroNadaMuda) {
  struct Caso {
    const char* x;
    const char* y;
    std::string_view recusa;
  };
  // "1,2,3" has more than one comma and is refused just like plain text.
  const Caso casos[] = {{"abc", "1", kTextoPontoBaseXInvalido},
                        {"1", "", kTextoPontoBaseYInvalido},
                        {"1,2,3", "1", kTextoPontoBaseXInvalido}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    Cena cena;
    cena.comandos.modoPontoBase = 1;
    RespostaPosicionamento escolha;
    ASSERT_TRUE(pressaoPontoBase(cena.ctx, Clique{9.9, 5, 0, 0}, escolha));
    // Cleared so that only the refusal message remains to compare.
    cena.porta.registro.clear();
    RespostaPosicionamento r;
    EXPECT_FALSE(confirmaPontoBase(cena.ctx, c.x, c.y, r));
    EXPECT_EQ(cena.porta.registro, (std::vector<std::string>{
                                       "message \"" + std::string(kTituloCriticaEntrada) +
                                       "\" \"" + std::string(c.recusa) + "\""}));
    const Piso& p = *cena.piso;
    EXPECT_EQ(p.linhas[1].x1, 10);
    // Still the two points of Cena: the table was not rebuilt.
    EXPECT_EQ(p.pontos.n, 2);
    EXPECT_EQ(p.cabecalho.pontoBaseInformado, 0);
    EXPECT_EQ(p.cabecalho.xPontoBase, 0);
    EXPECT_EQ(cena.comandos.modoPontoBase, 1);
    EXPECT_EQ(cena.obra.pisoNaoSalvo, 0);
    EXPECT_FALSE(r.painelDxf.has_value());
  }
}

}  // namespace
