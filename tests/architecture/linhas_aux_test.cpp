// Auxiliary lines: the routes of "Gera A Linha" and their refusals, the
// crossing points, the full tables, the press, the end step and the panel.
#include "editor/architecture/linhas_aux.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/limites_edicao.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

// Records the strokes drawn straight onto the surface.
class CanvasRegistro : public CanvasMudo {
 public:
  // Each stroke is kept as "x1,y1 x2,y2" in %g, plus " tpp" when drawn dash-dot-dot, so tests
  // compare plain strings.
  std::vector<std::string> linhas, elipses;
  // The style last set, which linha reads when recording each stroke.
  EstiloTraco estilo = EstiloTraco::solido;
  // The colour last set. Tests check it after the strokes they expect.
  Cor cor;
  void corTraco(Cor c) override { cor = c; }
  void estiloTraco(EstiloTraco e) override { estilo = e; }
  void linha(double x1, double y1, double x2, double y2) override {
    char s[128];
    std::snprintf(s, sizeof s, "%g,%g %g,%g%s", x1, y1, x2, y2,
                  estilo == EstiloTraco::tracoPontoPonto ? " tpp" : "");
    linhas.push_back(s);
  }
  // Ellipses keep only their bounding box.
  void elipse(Caixa c) override {
    char s[64];
    std::snprintf(s, sizeof s, "%g,%g %g,%g", c.x1, c.y1, c.x2, c.y2);
    elipses.push_back(s);
  }
};

// A 20 x 10 m drawing on a 1000 x 500 pixel surface (0.02 m a pixel).
struct Cena {
  // ctx below holds a reference to *piso, so the floor must stay where it is.
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  EstadoComandos comandos;
  Navegacao nav;
  EstadoLinhasAux aux;
  EstadoDesenho desenho;
  CanvasRegistro tela;
  Vista vista;
  CoresPapeis cores;
  PortaGravadora porta;
  ObraAtiva obra;
  // Declared after every member it refers to, because members are built in declaration order.
  // Moving it above them would bind references to objects not yet built. campos is kept out of the
  // context and passed to each call.
  ContextoLinhasAux ctx{*piso, obra, comandos, nav, aux, desenho, tela, vista, cores, porta};
  CamposLinhasAux campos;

  Cena() {
    // World extent 20 × 10 m shown on 1000 × 500 pixels, 0.02 m a pixel. A vertical auxiliary line
    // spans y 0 to 10 and a horizontal one spans x 0 to 20.
    limpaPiso(*piso);
    piso->cabecalho.xMin = piso->cabecalho.yMin = 0;
    piso->cabecalho.xMax = 20;
    piso->cabecalho.yMax = 10;
    DefineTela(vista, 1000, 500);
    DefineJanela(vista, 0, 0, 20, 10);
    // Colour 7 is what the pick cross is drawn in. Command state 2 is what the tests expect to
    // find again after a generation or a refusal.
    cores.corDxf = 7;
    comandos.modoLinhaAux = 2;
  }
  // Appends a point and returns its 1-based index, the form the pick fields hold.
  int ponto(double x, double y, int tipo = 0, int layer = 1) {
    *piso->pontos.adiciona() = Ponto{x, y, tipo, 0, 0, layer};
    return piso->pontos.n;
  }
  void linha(double x1, double y1, double x2, double y2, int layer = 1) {
    *piso->linhas.adiciona() = Linha{x1, y1, x2, y2, 0, layer};
  }
  void linhaAux(double x1, double y1, double x2, double y2) {
    *piso->linhasAux.adiciona() = LinhaAux{x1, y1, x2, y2, 0};
  }
  // The new polyline's vertices start right after the previous polyline's, with slot 0 serving
  // when the table is empty. A square then a triangle take vertices s to s+3 and s+4 to s+6.
  void polilinha(std::vector<XY> vertices, int layer) {
    const Polilinha& anterior = piso->polilinhas[piso->polilinhas.n];
    Polilinha* p = piso->polilinhas.adiciona();
    p->primeiroVertice = anterior.primeiroVertice + anterior.nVertices;
    p->nVertices = static_cast<int>(vertices.size());
    p->layer = layer;
    for (int k = 0; k < p->nVertices; ++k)
      piso->ladosPoli[p->primeiroVertice + k] = {vertices[k].x, vertices[k].y};
  }
  bool gera(RespostaLinhasAux& r) { return geraALinha(ctx, campos, r); }
  bool pressiona(double x, double y, RespostaLinhasAux& r) {
    return pressaoLinhaAux(ctx, campos, Clique{x, y, 0, 0}, r);
  }
  // Joins the port's "message" lines, each ending in a newline, to compare with mensagem().
  std::string mensagens() const {
    std::string s;
    for (const auto& l : porta.linhas("message")) s += l + "\n";
    return s;
  }
};

std::string texto(const LinhaAux& l) {
  char s[96];
  std::snprintf(s, sizeof s, "(%g,%g)-(%g,%g)", l.x1, l.y1, l.x2, l.y2);
  return s;
}

// Starts at desde to skip lines that were there before.
std::vector<std::string> linhasAux(const Piso& p, int desde = 1) {
  std::vector<std::string> v;
  for (int k = desde; k <= p.linhasAux.n; ++k) v.push_back(texto(p.linhasAux[k]));
  return v;
}

// The form the port records: message, the title and the text each in quotes, then a newline.
std::string mensagem(std::string_view titulo, std::string_view texto) {
  return "message \"" + std::string(titulo) + "\" \"" + std::string(texto) + "\"\n";
}

// Compares every pick: both point indices, the outline point and both mouse positions.
bool mesmasEscolhas(const EscolhasPendentes& a, const EscolhasPendentes& b) {
  return a.pontoAux1 == b.pontoAux1 && a.pontoAux2 == b.pontoAux2 &&
         a.pontoContorno == b.pontoContorno && a.mouseAux1.x == b.mouseAux1.x &&
         a.mouseAux1.y == b.mouseAux1.y && a.mouseAux2.x == b.mouseAux2.x &&
         a.mouseAux2.y == b.mouseAux2.y;
}

TEST(GeraALinha, RotaDigitada) {
  struct Caso {
    const char* x1;
    const char* y1;
    bool horizontal, vertical;
    std::vector<std::string> linhas;
    std::string_view recusa;  // empty: generated
  };
  // "2,5" with a decimal comma reads as 2.5, and spaces around " 7,25 " are accepted. When both
  // directions are ticked, the vertical comes first, then the horizontal.
  const Caso casos[] = {
      {"2,5", "3", true, true, {"(2.5,0)-(2.5,10)", "(0,3)-(20,3)"}, ""},
      {"2,5", "3", false, true, {"(2.5,0)-(2.5,10)"}, ""},
      {"2,5", "3", true, false, {"(0,3)-(20,3)"}, ""},
      {" 7,25 ", "1.5", true, true, {"(7.25,0)-(7.25,10)", "(0,1.5)-(20,1.5)"}, ""},
      // Both values are required, even for one direction.
      {"2,5", "", false, true, {}, kTextoValorZero},
      {"0", "3", true, true, {}, kTextoValorZero},
      {"", "", true, true, {}, kTextoValorZero},
      {"abc", "3", true, true, {}, kTextoX1Invalido},
      {"2", "1,2,3", true, true, {}, kTextoY1Invalido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.x1) + " / " + c.y1);
    Cena cena;
    cena.linhaAux(19, 0, 19, 10);  // an earlier line stays first
    // x1 and y1 typed; x2 and y2 left empty.
    cena.campos = {c.horizontal, c.vertical, false, false, c.x1, c.y1, "", ""};
    RespostaLinhasAux r;
    const bool gerou = cena.gera(r);
    EXPECT_EQ(gerou, c.recusa.empty());
    // Only the new lines, from index 2 on.
    EXPECT_EQ(linhasAux(*cena.piso, 2), c.linhas);
    EXPECT_EQ(cena.piso->linhasAux[1].x1, 19);
    if (!c.recusa.empty()) {
      EXPECT_EQ(cena.mensagens(), mensagem(kTituloLinhasAux, c.recusa));
      // A refusal leaves the command state as it was.
      EXPECT_EQ(cena.comandos.modoLinhaAux, 2);
      continue;
    }
    EXPECT_EQ(cena.mensagens(), "");
    // auxAntes is the count before this generation: the one earlier line.
    EXPECT_EQ(cena.aux.auxAntes, 1);
    // The continuation: ready for the next line, fields emptied.
    EXPECT_EQ(cena.comandos.modoLinhaAux, 2);
    EXPECT_EQ(r.x1, "");
    EXPECT_EQ(r.y1, "");
    EXPECT_EQ(r.botaoUmPonto, true);
    EXPECT_EQ(r.botaoSegundoPonto, false);
    EXPECT_EQ(r.usaMouse, true);
    EXPECT_EQ(r.painel, false);
    EXPECT_TRUE(r.ocultos.linhasAux);
    // The new lines are drawn dash-dot-dot in colour 10.
    EXPECT_EQ(cena.tela.linhas.size(), c.linhas.size());
    EXPECT_EQ(cena.tela.cor, corPaleta(10));
  }
}

TEST(GeraALinha, DoisPontosAtravessamODesenhoOuSaoSegmentoNaInclusaoDePilar) {
  for (int incluiPilar : {0, 1}) {
    SCOPED_TRACE(incluiPilar);
    Cena cena;
    cena.comandos.escolhas.pontoAux1 = cena.ponto(1, 1);
    cena.comandos.escolhas.pontoAux2 = cena.ponto(3, 5);
    cena.comandos.modoIncluiPilar = incluiPilar;
    RespostaLinhasAux r;
    ASSERT_TRUE(cena.gera(r));
    // Through (1,1) and (3,5) x = 1 + (y − 1) / 2, so y = 0 gives 0.5 and y = 10 gives 5.5. In
    // pillar entry, the segment between the two picks is stored as is.
    const std::vector<std::string> esperado = {incluiPilar ? "(1,1)-(3,5)" : "(0.5,0)-(5.5,10)"};
    EXPECT_EQ(linhasAux(*cena.piso), esperado);
    EXPECT_EQ(r.botaoUmPonto, true);
    EXPECT_EQ(r.geraNoDxf, false);
    // Both picks are cleared after a success.
    EXPECT_EQ(cena.comandos.escolhas.pontoAux1, 0);
    EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 0);
    // Pillar entry stays on and the view is redrawn; otherwise the next pick waits.
    EXPECT_EQ(cena.comandos.modoIncluiPilar, incluiPilar);
    EXPECT_EQ(r.redesenhar, incluiPilar == 1);
    EXPECT_EQ(cena.comandos.modoLinhaAux, 2);  // kept, or set again by the continuation
    EXPECT_EQ(r.ocultos.linhasAux, incluiPilar == 0);
  }
}

TEST(GeraALinha, RecusasDeDoisPontosNadaMudam) {
  struct Caso {
    const char* nome;
    XY a, b;
    bool mesmoIndice;
    std::string_view recusa;
  };
  const Caso casos[] = {
      {"mesmo ponto", {2, 2}, {2, 2}, true, kTextoPontosIguais},
      {"mesmo x", {2, 2}, {2, 6}, false, kTextoMesmoX},
      {"mesmo y", {2, 2}, {6, 2}, false, kTextoMesmoY},
      {"mesmo x e y em pontos distintos", {2, 2}, {2, 2}, false, kTextoMesmoX},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    const int a = cena.ponto(c.a.x, c.a.y);
    // mesmoIndice puts one point into both picks.
    const int b = c.mesmoIndice ? a : cena.ponto(c.b.x, c.b.y);
    cena.comandos.escolhas.pontoAux1 = a;
    cena.comandos.escolhas.pontoAux2 = b;
    const EscolhasPendentes antes = cena.comandos.escolhas;
    RespostaLinhasAux r;
    EXPECT_FALSE(cena.gera(r));
    EXPECT_EQ(cena.mensagens(), mensagem(kTituloLinhasAux, c.recusa));
    EXPECT_EQ(cena.piso->linhasAux.n, 0);
    EXPECT_EQ(cena.piso->pontos.n, c.mesmoIndice ? 1 : 2);
    EXPECT_TRUE(mesmasEscolhas(cena.comandos.escolhas, antes));
    // A refusal sets none of the panel's buttons.
    EXPECT_FALSE(r.botaoUmPonto.has_value());
  }
}

TEST(GeraALinha, UmPonto) {
  struct Caso {
    const char* nome;
    XY ponto;
    bool usaMouse;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"ponto da tabela", {4, 6}, false, {"(4,0)-(4,10)", "(0,6)-(20,6)"}},
      // A picked point on the drawing's left edge cannot serve.
      {"ponto em x = 0", {0, 6}, false, {}},
      {"posição do mouse", {4, 6}, true, {"(4,0)-(4,10)", "(0,6)-(20,6)"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    cena.campos.usaMouse = c.usaMouse;
    // A mouse pick lands in mouseAux1; a table pick lands in pontoAux2.
    if (c.usaMouse)
      cena.comandos.escolhas.mouseAux1 = c.ponto;
    else
      cena.comandos.escolhas.pontoAux2 = cena.ponto(c.ponto.x, c.ponto.y);
    RespostaLinhasAux r;
    // The refused case adds no line and sends ValorZero.
    EXPECT_EQ(cena.gera(r), !c.linhas.empty());
    EXPECT_EQ(linhasAux(*cena.piso), c.linhas);
    EXPECT_EQ(cena.mensagens(),
              c.linhas.empty() ? mensagem(kTituloLinhasAux, kTextoValorZero) : "");
  }
}

TEST(GeraALinha, DuasPosicoesDoMouse) {
  Cena cena;
  cena.campos.usaMouse = true;
  cena.comandos.escolhas.mouseAux1 = {1, 1};
  cena.comandos.escolhas.mouseAux2 = {3, 5};
  RespostaLinhasAux r;
  ASSERT_TRUE(cena.gera(r));
  // Two mouse positions give the same line as two points: (0.5,0)-(5.5,10). Both positions are
  // cleared after.
  EXPECT_EQ(linhasAux(*cena.piso), std::vector<std::string>{"(0.5,0)-(5.5,10)"});
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.x, 0);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux2.x, 0);
}

// "Seleciona segundo Ponto" pressed with one pick, then "Usa a Posição do
// Mouse" ticked: both picks name the same point. No line runs through it
// alone; it is refused instead of storing undefined coordinates.
TEST(GeraALinhasAuxiliares, DoisPontosIguaisComMouseSaoRecusados) {
  Cena cena;
  const int p = cena.ponto(2, 2);
  // pontoAux1 and pontoAux2 name the same point while the mouse option is ticked.
  cena.comandos.escolhas.pontoAux1 = cena.comandos.escolhas.pontoAux2 = p;
  cena.campos.usaMouse = true;
  RespostaLinhasAux r;
  EXPECT_FALSE(cena.gera(r));
  EXPECT_EQ(cena.mensagens(), mensagem(kTituloLinhasAux, kTextoPontosIguais));
  EXPECT_EQ(cena.piso->linhasAux.n, 0);
}

TEST(GeraNoDxf, UmaLinhaDeLayer1RenumeradaEOrdenadaSemLinhaAuxiliar) {
  Cena cena;
  cena.linha(8, 9, 9, 1, 4);  // stored with its upper end first
  cena.linha(2, 0, 2, 3, 4);
  cena.comandos.escolhas.pontoAux1 = cena.ponto(5, 1);
  cena.comandos.escolhas.pontoAux2 = cena.ponto(1, 7);
  // With geraNoDxf the picks make an architecture line on layer 1 instead of an auxiliary line.
  cena.campos.geraNoDxf = true;
  RespostaLinhasAux r;
  ASSERT_TRUE(cena.gera(r));
  const Piso& p = *cena.piso;
  EXPECT_EQ(p.linhasAux.n, 0);
  EXPECT_EQ(p.pontos.n, 2);  // no points for the new line's ends
  ASSERT_EQ(p.linhas.n, 3);
  struct Esperado {
    double x1, y1, x2, y2;
    int numero, layer;
  };
  // The new line runs from the second pick to the first, then takes its
  // lower end first; the table is sorted by x1 and numero keeps the index
  // each line had before the sort.
  const Esperado e[] = {{2, 0, 2, 3, 2, 4}, {5, 1, 1, 7, 3, 1}, {9, 1, 8, 9, 1, 4}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Linha& l = p.linhas[k + 1];
    EXPECT_EQ(l.x1, e[k].x1);
    EXPECT_EQ(l.y1, e[k].y1);
    EXPECT_EQ(l.x2, e[k].x2);
    EXPECT_EQ(l.y2, e[k].y2);
    EXPECT_EQ(l.numero, e[k].numero);
    EXPECT_EQ(l.layer, e[k].layer);
  }
  EXPECT_EQ(r.prompt, std::string(kPromptLinhaGerada));
  EXPECT_EQ(r.botaoUmPonto, true);
  EXPECT_EQ(r.geraNoDxf, false);
  // A line added this way asks for no redraw.
  EXPECT_FALSE(r.redesenhar);
}

TEST(BotaoDxf, LinhaDigitada) {
  struct Caso {
    const char* nome;
    CamposLinhasAux campos;
    bool gera;
    std::string recusa;
  };
  // All zeros, "0,00" included, is refused with no message. Values that add to zero, 2 + 0 + 0 −
  // 2, still make a line, and an empty field does not refuse. The "x" is in the x2 field.
  const Caso casos[] = {
      {"todos zero", {true, true, false, false, "0", "0", "0,00", ""}, false, ""},
      {"uma linha", {true, true, false, false, "1", "2,5", "4", "0"}, true, ""},
      {"soma zero ainda gera", {true, true, false, false, "2", "0", "", "-2"}, true, ""},
      {"campo não numérico", {true, true, false, false, "1", "2", "x", "3"}, false,
       mensagem(kTituloLinhasAux, kTextoX2Invalido)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    cena.campos = c.campos;
    RespostaLinhasAux r;
    EXPECT_EQ(geraLinhaDxf(cena.ctx, cena.campos, r), c.gera);
    EXPECT_EQ(cena.mensagens(), c.recusa);
    EXPECT_EQ(cena.piso->linhas.n, c.gera ? 1 : 0);
    if (!c.gera) {
      EXPECT_FALSE(r.x1.has_value());
      continue;
    }
    EXPECT_EQ(cena.piso->linhas[1].layer, 1);
    EXPECT_EQ(cena.piso->linhas[1].numero, 1);
    EXPECT_EQ(r.prompt, std::string(kPromptLinhaGerada));
    // After a success, all four fields are set back to "0".
    EXPECT_EQ(r.x1, "0");
    EXPECT_EQ(r.y1, "0");
    EXPECT_EQ(r.x2, "0");
    EXPECT_EQ(r.y2, "0");
    EXPECT_TRUE(r.redesenhar);
  }
  // Typed from (1,2.5) to (4,0), the line is stored with its y = 0 end first.
  Cena cena;
  cena.campos = {true, true, false, false, "1", "2,5", "4", "0"};
  RespostaLinhasAux r;
  ASSERT_TRUE(geraLinhaDxf(cena.ctx, cena.campos, r));
  const Linha& l = cena.piso->linhas[1];
  EXPECT_EQ(l.x1, 4);  // lower end first
  EXPECT_EQ(l.y1, 0);
  EXPECT_EQ(l.x2, 1);
  EXPECT_EQ(l.y2, 2.5);
}

// Vertical line x = 4 and horizontal y = 6 typed, after one earlier line.
// Lines: one crossed by the vertical, one by the horizontal, one crossed
// only by the vertical's extension far off its segment. Polylines: a square
// crossed by the horizontal on two sides, a triangle by the vertical.
TEST(GeraPontosIntersecao, TiposEntidadesOrdensELayersNaOrdemDaTabela) {
  Cena cena;
  cena.linhaAux(19, 0, 19, 10);
  cena.linha(0, 2, 10, 2, 3);
  cena.linha(5, 0, 5, 8, 4);
  cena.linha(7, 0, 8, 1, 8);
  cena.polilinha({{1, 1}, {3, 1}, {3, 7}, {1, 7}}, 5);
  cena.polilinha({{3.5, 3}, {4.5, 3}, {4.5, 5}}, 6);
  // The architecture points are built first, so they sit before the crossings and arquitetura
  // counts them.
  ASSERT_TRUE(montaPontosArquitetura(*cena.piso));
  const int arquitetura = cena.piso->pontos.n;
  cena.campos = {true, true, false, false, "4", "6", "", ""};
  RespostaLinhasAux r;
  ASSERT_TRUE(cena.gera(r));
  const Piso& p = *cena.piso;
  // Six crossings: one on each of two lines, two on square sides, two on triangle sides. The line
  // (7,0)-(8,1) meets x = 4 only beyond its ends, so it gives none.
  ASSERT_EQ(p.pontos.n, arquitetura + 6);
  // Sorted by x at the end, equal x in the order they were appended: the
  // line crossings of each new line, then the polyline sides of each one.
  std::vector<std::string> cruzamentos;
  // Starts below every x in the drawing, so the first point passes the order check.
  double xAnterior = -1;
  for (int k = 1; k <= p.pontos.n; ++k) {
    const Ponto& pt = p.pontos[k];
    EXPECT_GE(pt.x, xAnterior);
    xAnterior = pt.x;
    // Only crossing points are listed: tipo 6 on lines and tipo 7 on polyline sides.
    if (pt.tipo != 6 && pt.tipo != 7) continue;
    char s[96];
    std::snprintf(s, sizeof s, "(%g,%g) tipo %d entidade %d ordem %d layer %d", pt.x, pt.y,
                  pt.tipo, pt.entidade, pt.ordem, pt.layer);
    cruzamentos.push_back(s);
  }
  // Triangle: the side (3.5,3)-(4.5,3) meets x = 4 at y 3. The side (3.5,3)-(4.5,5) rises 2 per
  // unit of x, so it meets x = 4 at y 4.
  EXPECT_EQ(cruzamentos, (std::vector<std::string>{
                             "(1,6) tipo 7 entidade 1 ordem 3 layer 5",
                             "(3,6) tipo 7 entidade 1 ordem 1 layer 5",
                             "(4,2) tipo 6 entidade 1 ordem 2 layer 3",
                             "(4,3) tipo 7 entidade 2 ordem 0 layer 6",
                             "(4,4) tipo 7 entidade 2 ordem 2 layer 6",
                             "(5,6) tipo 6 entidade 2 ordem 3 layer 4",
                         }));
  EXPECT_EQ(cena.aux.pontosOrdenados, 1);
  EXPECT_EQ(contaPontosIntersecao(p, 0, 1), 6);
}

TEST(GeraPontosIntersecao, NaEntradaDeVigaCruzaAsOutrasLinhasAuxiliares) {
  Cena cena;
  cena.linhaAux(0, 5, 20, 5);
  cena.linhaAux(3, 0, 3, 10);
  cena.linhaAux(0, 1, 10, 11);  // parallel to the new one
  cena.linhaAux(0, 0, 10, 10);  // the new line
  cena.linha(0, 8, 20, 8);      // architecture lines are not tried here
  cena.aux.auxAntes = 3;
  cena.aux.pontosOrdenados = 1;
  cena.comandos.modoAuxViga = 1;
  cena.comandos.modoIncluiViga = 1;
  cena.desenho.entradaViga = true;
  cena.comandos.escolhas.mouseAux1 = {2, 2};
  RespostaLinhasAux r;
  ASSERT_TRUE(GeraPontosIntersecao(cena.ctx, r));
  const Piso& p = *cena.piso;
  ASSERT_EQ(p.pontos.n, 2);
  // Sorted by x: (3, 3) with line 2, then (5, 5) with line 1.
  const Ponto esperado[] = {{3, 3, 11, 2, 4, 99}, {5, 5, 11, 1, 4, 99}};
  for (int k = 0; k < 2; ++k) {
    const Ponto& pt = p.pontos[k + 1];
    EXPECT_DOUBLE_EQ(pt.x, esperado[k].x);
    EXPECT_DOUBLE_EQ(pt.y, esperado[k].y);
    EXPECT_EQ(pt.tipo, 11);
    EXPECT_EQ(pt.entidade, esperado[k].entidade);
    // ordem is the new line's index, 4. entidade is the auxiliary line crossed.
    EXPECT_EQ(pt.ordem, 4);
    EXPECT_EQ(pt.layer, 99);
  }
  // One ellipse marks each crossing.
  EXPECT_EQ(cena.tela.elipses.size(), 2u);
  EXPECT_EQ(r.prompt, std::string(kPromptContinueViga));
  EXPECT_EQ(cena.comandos.modoAuxViga, 0);
  // Beam entry goes on: no clearing, the picks stay.
  EXPECT_EQ(cena.comandos.modoIncluiViga, 1);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.x, 2);
  EXPECT_FALSE(r.painel.has_value());
}

// A table without room refuses the whole generation: no line, no point,
// the picks and the command as they were, nothing drawn.
TEST(TabelasCheias, RecusamTudoEMantemOEditorEOPiso) {
  struct Caso {
    const char* nome;
    int linhasAux;  // auxiliary lines already there
    int pontos;     // points already there
    bool vertical, horizontal;
    bool gera;
  };
  // The vertical line x = 4 crosses both architecture lines: 2 points.
  const Caso casos[] = {
      {"linhas auxiliares no limite", 199, 10, true, false, false},
      {"só cabe uma de duas linhas", 198, 10, true, true, false},
      {"cabe a última linha", 198, 10, true, false, true},
      {"pontos sem lugar para os dois cruzamentos", 0, kLimitePontos - 1, true, false, false},
      {"pontos no limite exato", 0, kLimitePontos - 2, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    Piso& p = *cena.piso;
    cena.linha(0, 2, 10, 2);
    cena.linha(0, 7, 10, 7);
    for (int k = 0; k < c.linhasAux; ++k) cena.linhaAux(k * 0.01, 0, k * 0.01, 10);
    // The slots past the count, which a refusal must leave alone.
    for (int k = c.linhasAux + 1; k <= 199; ++k) p.linhasAux.reg[k] = {-1, -2, -3, -4, 5};
    // The count is set directly and the records get increasing x, so the table stays sorted as
    // pontosOrdenados claims.
    p.pontos.n = c.pontos;
    for (int k = 1; k <= c.pontos; ++k) p.pontos[k] = Ponto{k * 0.001, 1, 0, k, 0, 1};
    cena.aux.pontosOrdenados = 1;
    cena.comandos.escolhas.pontoAux2 = 0;
    cena.comandos.escolhas.mouseAux2 = {0, 0};
    const EscolhasPendentes escolhas = cena.comandos.escolhas;
    cena.campos = {c.horizontal, c.vertical, false, false, "4", "6", "", ""};
    RespostaLinhasAux r;
    EXPECT_EQ(cena.gera(r), c.gera);
    if (c.gera) {
      EXPECT_EQ(cena.mensagens(), "");
      EXPECT_EQ(p.linhasAux.n, c.linhasAux + 1);
      EXPECT_EQ(p.pontos.n, c.pontos + 2);
      continue;
    }
    const bool faltamLinhas = c.linhasAux > 0;
    EXPECT_EQ(cena.porta.linhas("message").size(), 1u);
    // The message carries "199" when auxiliary lines ran out and "99999" when points did.
    EXPECT_NE(cena.mensagens().find(faltamLinhas ? "199" : "99999"), std::string::npos);
    EXPECT_EQ(p.linhasAux.n, c.linhasAux);
    for (int k = c.linhasAux + 1; k <= 199; ++k) {
      EXPECT_EQ(texto(p.linhasAux.reg[k]), "(-1,-2)-(-3,-4)");
      EXPECT_EQ(p.linhasAux.reg[k].marca, 5);
    }
    EXPECT_EQ(p.pontos.n, c.pontos);
    // The last point already there keeps its values.
    EXPECT_EQ(p.pontos[c.pontos].x, c.pontos * 0.001);
    EXPECT_EQ(p.pontos[c.pontos].entidade, c.pontos);
    EXPECT_TRUE(mesmasEscolhas(cena.comandos.escolhas, escolhas));
    EXPECT_EQ(cena.comandos.modoLinhaAux, 2);
    EXPECT_TRUE(cena.tela.linhas.empty());
    EXPECT_FALSE(r.prompt.has_value());
    EXPECT_FALSE(r.ocultos.linhasAux);
  }
}

TEST(TabelasCheias, CruzamentosDaEntradaDeVigaSemLugar) {
  Cena cena;
  Piso& p = *cena.piso;
  cena.linhaAux(0, 5, 20, 5);
  cena.linhaAux(3, 0, 3, 10);
  p.pontos.n = kLimitePontos;
  cena.aux.auxAntes = 1;
  cena.aux.pontosOrdenados = 1;
  cena.comandos.modoAuxViga = 2;
  RespostaLinhasAux r;
  EXPECT_FALSE(GeraPontosIntersecao(cena.ctx, r));
  EXPECT_EQ(p.pontos.n, kLimitePontos);
  // The beam step stays at 2 after the refusal.
  EXPECT_EQ(cena.comandos.modoAuxViga, 2);
  EXPECT_EQ(cena.porta.linhas("message").size(), 1u);
  EXPECT_TRUE(cena.tela.linhas.empty());
}

TEST(TabelasCheias, LinhasDoArquitetonico) {
  Cena cena;
  Piso& p = *cena.piso;
  // The line table is at capacity; its last record, numero 77, must survive the refusal.
  p.linhas.n = p.linhas.capacidade;
  p.linhas[p.linhas.n] = Linha{1, 2, 3, 4, 77, 5};
  cena.campos = {true, true, false, false, "1", "2", "3", "4"};
  RespostaLinhasAux r;
  EXPECT_FALSE(geraLinhaDxf(cena.ctx, cena.campos, r));
  EXPECT_EQ(cena.mensagens(), mensagem(kTituloLinhasAux, kTextoLinhasCheias));
  EXPECT_EQ(p.linhas.n, p.linhas.capacidade);
  EXPECT_EQ(p.linhas[p.linhas.n].numero, 77);
  EXPECT_FALSE(r.x1.has_value());
}

TEST(PressaoLinhaAux, PosicaoDoMouse) {
  struct Passo {
    double x, y;
    bool aceita;
    std::string_view recusa;
    XY mouse1, mouse2;
  };
  struct Caso {
    const char* nome;
    std::vector<Passo> passos;
  };
  // Traces: x = 0 or a negative coordinate is refused with ValorZero. A negative x is still kept
  // in mouseAux1, and the next press becomes the second position. A second position sharing x or y
  // with the first is refused and not kept. Once both are set, an accepted press replaces
  // mouseAux2.
  const Caso casos[] = {
      {"x = 0 não deixa posição",
       {{0, 3, false, kTextoValorZero, {0, 3}, {0, 0}},
        {2, 3, true, "", {2, 3}, {0, 0}}}},
      {"x negativo fica guardado e o próximo é o segundo",
       {{-1, 2, false, kTextoValorZero, {-1, 2}, {0, 0}},
        {4, 5, true, "", {-1, 2}, {4, 5}}}},
      {"segundo recusado não fica guardado",
       {{2, 3, true, "", {2, 3}, {0, 0}},
        {2, 6, false, kTextoMesmaOrdenada, {2, 3}, {0, 0}},
        {5, 3, false, kTextoMesmaOrdenada, {2, 3}, {0, 0}},
        {5, -1, false, kTextoValorZero, {2, 3}, {0, 0}},
        {5, 6, true, "", {2, 3}, {5, 6}},
        {7, 3, false, kTextoMesmaOrdenada, {2, 3}, {5, 6}},
        {7, 8, true, "", {2, 3}, {7, 8}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    cena.campos.usaMouse = true;
    int n = 0;
    for (const Passo& p : c.passos) {
      SCOPED_TRACE(++n);
      // Cleared each step so only this press's message is compared.
      cena.porta.registro.clear();
      const std::size_t marcas = cena.tela.linhas.size();
      RespostaLinhasAux r;
      EXPECT_EQ(cena.pressiona(p.x, p.y, r), p.aceita);
      EXPECT_EQ(cena.mensagens(), p.recusa.empty() ? "" : mensagem(kTituloLinhasAux, p.recusa));
      const EscolhasPendentes& e = cena.comandos.escolhas;
      EXPECT_EQ(e.mouseAux1.x, p.mouse1.x);
      EXPECT_EQ(e.mouseAux1.y, p.mouse1.y);
      EXPECT_EQ(e.mouseAux2.x, p.mouse2.x);
      EXPECT_EQ(e.mouseAux2.y, p.mouse2.y);
      EXPECT_EQ(cena.tela.linhas.size(), marcas + (p.aceita ? 2 : 0));  // the cross
      EXPECT_EQ(r.painel, p.aceita ? std::optional<bool>(true) : std::nullopt);
    }
  }
}

TEST(PressaoLinhaAux, PontoMaisProximoNaJanelaDeX) {
  Cena cena;
  cena.ponto(1, 1);
  cena.ponto(4, 4);
  cena.ponto(9.8, 5);  // the last point of the table
  RespostaLinhasAux r;
  // (9.9,5.2) lies 0.1 m in x and 0.2 m in y from (9.8,5), inside the 0.5 m window. It is the
  // table's last point, so the search reaches the end.
  ASSERT_TRUE(cena.pressiona(9.9, 5.2, r));
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 3);
  EXPECT_EQ(r.painel, true);
  // The cross in corDxf at the point.
  const int px = MundoParaTelaX(cena.vista, 9.8), py = MundoParaTelaY(cena.vista, 5);
  char cruz[2][64];
  std::snprintf(cruz[0], 64, "%d,%d %d,%d", px - 10, py - 10, px + 10, py + 10);
  std::snprintf(cruz[1], 64, "%d,%d %d,%d", px + 10, py - 10, px - 10, py + 10);
  EXPECT_EQ(cena.tela.linhas, (std::vector<std::string>{cruz[0], cruz[1]}));
  EXPECT_EQ(cena.tela.cor, corPaleta(7));
  // Nothing within 0.5 m: refused, the earlier pick stays.
  RespostaLinhasAux r2;
  // The nearest point, (4,4), is 2 m off in x.
  EXPECT_FALSE(cena.pressiona(6, 6, r2));
  EXPECT_EQ(cena.mensagens(), mensagem(kTituloCriticaEntrada, kTextoPontoNaoEncontrado));
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 3);
  // Near in x but 0.6 m off in y: not found either.
  cena.porta.registro.clear();
  // x matches (4,4) but y is 0.6 m off, so y is checked as well as the x window.
  EXPECT_FALSE(cena.pressiona(4, 4.6, r2));
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 3);
}

// After a move of the drawing the point table is in entity order; the
// first pick sorts it, so the points in the x window are found.
TEST(PressaoLinhaAux, TabelaForaDeOrdemEOrdenadaNaPrimeiraEscolha) {
  Cena cena;
  cena.ponto(9, 1);
  cena.ponto(1, 1);
  cena.ponto(5, 5);
  cena.ponto(3, 2);
  // Points stored with x 9, 1, 5, 3, and the flag says unsorted.
  cena.aux.pontosOrdenados = 0;
  RespostaLinhasAux r;
  // (3,2) is found only because the press sorts the table first.
  ASSERT_TRUE(cena.pressiona(3.1, 2.1, r));
  EXPECT_EQ(cena.aux.pontosOrdenados, 1);
  const Ponto& p = cena.piso->pontos[cena.comandos.escolhas.pontoAux2];
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 2);
  for (int k = 2; k <= cena.piso->pontos.n; ++k)
    EXPECT_LE(cena.piso->pontos[k - 1].x, cena.piso->pontos[k].x);
}

TEST(PressaoLinhaAux, PontosDePilarNaEntradaDeViga) {
  Cena cena;
  cena.desenho.entradaViga = true;
  cena.desenho.fontePonto = kFontePilar;
  Pilar* pilar = cena.piso->pilares.adiciona();
  pilar->bw = 20;
  // Outline from index 1, slot 0 unused: four corners and four mid-sides of a 0.2 × 0.3 m box.
  const XY contorno[9] = {{}, {2, 2}, {2.1, 2}, {2.2, 2}, {2.2, 2.15}, {2.2, 2.3}, {2.1, 2.3},
                          {2, 2.3}, {2, 2.15}};
  for (int k = 1; k <= 8; ++k) {
    pilar->xContorno[k] = contorno[k].x;
    pilar->yContorno[k] = contorno[k].y;
  }
  RespostaLinhasAux r;
  // (2.21,2.31) snaps to outline point 5, the corner (2.2,2.3). The pillar goes into pontoAux2 and
  // the outline index into pontoContorno.
  ASSERT_TRUE(cena.pressiona(2.21, 2.31, r));
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.x, 2.2);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.y, 2.3);
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 1);
  EXPECT_EQ(cena.comandos.escolhas.pontoContorno, 5);
  EXPECT_EQ(r.pilarReferencia, 1);
  EXPECT_EQ(r.pontoReferencia, 5);
  RespostaLinhasAux r2;
  // The second press snaps to outline point 1, (2,2), stored as mouseAux2.
  ASSERT_TRUE(cena.pressiona(1.95, 1.9, r2));
  EXPECT_EQ(cena.comandos.escolhas.mouseAux2.x, 2);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux2.y, 2);
  EXPECT_EQ(cena.comandos.escolhas.pontoContorno, 1);
  // "Gera A Linha" takes the two outline points by their positions.
  cena.comandos.modoIncluiViga = 1;
  RespostaLinhasAux r3;
  ASSERT_TRUE(cena.gera(r3));
  ASSERT_EQ(cena.piso->linhasAux.n, 1);
  const LinhaAux& l = cena.piso->linhasAux[1];
  // The line through (2,2) and (2.2,2.3) moves 0.2 in x for every 0.3 in y. At y = 0, x = 2 − 2 ·
  // 0.2 / 0.3 ≈ 0.667, and the line is extended up to y 10.
  EXPECT_NEAR(l.x1, 2 - 2 * 0.2 / 0.3, 1e-12);
  EXPECT_EQ(l.y1, 0);
  EXPECT_EQ(l.y2, 10);
  // No pillar near: refused.
  cena.porta.registro.clear();
  RespostaLinhasAux r4;
  EXPECT_FALSE(cena.pressiona(8, 8, r4));
  EXPECT_EQ(cena.mensagens(), mensagem(kTituloCriticaEntrada, kTextoPontoNaoEncontrado));
}

TEST(FimLinhasAux, OrdenaUmaVezELimpaOsComandos) {
  Cena cena;
  cena.ponto(5, 0);
  cena.ponto(1, 0);
  cena.ponto(3, 0);
  cena.comandos.modoLinhaAux = 1;
  RespostaLinhasAux r = fimLinhasAux(cena.ctx);
  const Piso& p = *cena.piso;
  EXPECT_EQ(p.pontos[1].x, 1);
  EXPECT_EQ(p.pontos[3].x, 5);
  EXPECT_EQ(cena.aux.pontosOrdenados, 1);
  EXPECT_EQ(cena.comandos.modoLinhaAux, 0);
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(r.teclado, false);
  EXPECT_TRUE(r.ocultos.linhasAux);
  // A second "Fim" does not sort again.
  cena.piso->pontos[1].x = 9;
  fimLinhasAux(cena.ctx);
  EXPECT_EQ(p.pontos[1].x, 9);
  // During pillar entry the command stays and the panel too.
  cena.aux.pontosOrdenados = 0;
  cena.comandos.modoIncluiPilar = 1;
  cena.comandos.modoLinhaAux = 2;
  r = fimLinhasAux(cena.ctx);
  EXPECT_EQ(p.pontos[3].x, 9);
  EXPECT_EQ(cena.comandos.modoIncluiPilar, 1);
  EXPECT_EQ(cena.comandos.modoLinhaAux, 2);
  EXPECT_FALSE(r.painel.has_value());
}

TEST(PainelLinhasAux, AbrirEEscolherPontos) {
  Cena cena;
  cena.comandos.modoIncluiLaje = 1;
  cena.comandos.escolhas.mouseAux1 = {3, 3};
  cena.desenho.linhaAuxViga = 4;
  // Opening the panel ends slab entry, clears the mouse picks and the beam's auxiliary line, and
  // sets the command to 1.
  RespostaLinhasAux r = abreLinhasAux(cena.ctx);
  EXPECT_EQ(cena.comandos.modoIncluiLaje, 0);
  EXPECT_EQ(cena.comandos.modoLinhaAux, 1);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.x, 0);
  EXPECT_EQ(cena.desenho.linhaAuxViga, 0);
  EXPECT_EQ(r.prompt, std::string(kPromptCriaLinhas));
  EXPECT_EQ(r.lugarPainel, (Lugar{40, 494}));
  EXPECT_EQ(r.lugarTeclado, (Lugar{241, 494}));
  EXPECT_EQ(r.painel, true);
  EXPECT_EQ(r.botaoUmPonto, true);
  EXPECT_EQ(r.camposXY, true);
  EXPECT_EQ(r.botaoSegundoPonto, false);
  EXPECT_EQ(r.geraNoDxf, false);
  EXPECT_TRUE(r.cursorPadrao);

  cena.comandos.escolhas.pontoAux2 = 7;
  // Clears the point pick and sets the command to 2.
  r = selecionaUmPonto(cena.ctx);
  EXPECT_EQ(cena.comandos.escolhas.pontoAux2, 0);
  EXPECT_EQ(cena.comandos.modoLinhaAux, 2);
  EXPECT_EQ(r.prompt, std::string(kPromptUmPonto));
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(r.teclado, false);
  EXPECT_EQ(r.botaoUmPonto, false);
  EXPECT_EQ(r.camposXY, false);
  EXPECT_EQ(r.botaoSegundoPonto, true);

  cena.comandos.escolhas.pontoAux2 = 7;
  // The pick in pontoAux2 moves to pontoAux1, and Gera no DXF is offered unticked.
  r = selecionaSegundoPonto(cena.ctx);
  EXPECT_EQ(cena.comandos.escolhas.pontoAux1, 7);
  EXPECT_EQ(r.prompt, std::string(kPromptSegundoPonto));
  EXPECT_EQ(r.botaoUmPonto, false);
  EXPECT_EQ(r.botaoSegundoPonto, false);
  EXPECT_EQ(r.geraNoDxf, true);
  EXPECT_EQ(r.geraNoDxfMarcado, false);

  cena.comandos.escolhas.mouseAux1 = {1, 1};
  cena.comandos.escolhas.mouseAux2 = {2, 2};
  // Clears both mouse positions but keeps the point pick.
  clicaOpcaoMouse(cena.comandos);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux1.x, 0);
  EXPECT_EQ(cena.comandos.escolhas.mouseAux2.x, 0);
  EXPECT_EQ(cena.comandos.escolhas.pontoAux1, 7);

  cena.linhaAux(1, 1, 2, 2);
  const int pontos = cena.piso->pontos.n;
  // Only auxiliary lines are cleared; points stay, and a redraw is asked for.
  r = limpaLinhasAux(cena.ctx);
  EXPECT_EQ(cena.piso->linhasAux.n, 0);
  EXPECT_EQ(cena.piso->pontos.n, pontos);
  EXPECT_TRUE(r.redesenhar);
}

// Whatever adds or removes lines or points marks the floor unsaved, so that
// closing the editor saves it; a refusal or a command that changes nothing
// leaves the mark as it was.
TEST(PisoAlterado, CadaMudancaDasTabelasMarcaOPisoNaoSalvo) {
  struct Caso {
    const char* nome;
    std::function<void(Cena&)> comando;
    bool alterado;
  };
  auto gera = [](Cena& c) {
    RespostaLinhasAux r;
    geraALinha(c.ctx, c.campos, r);
  };
  auto dxf = [](Cena& c) {
    RespostaLinhasAux r;
    geraLinhaDxf(c.ctx, c.campos, r);
  };
  const Caso casos[] = {
      {"linha digitada",
       [&](Cena& c) {
         c.campos = {true, true, false, false, "2,5", "3", "", ""};
         gera(c);
       },
       true},
      {"linha digitada recusada",
       [&](Cena& c) {
         c.campos = {true, true, false, false, "0", "3", "", ""};
         gera(c);
       },
       false},
      {"tabela de linhas auxiliares cheia",
       [&](Cena& c) {
         for (int k = 0; k < 199; ++k) c.linhaAux(k * 0.01, 0, k * 0.01, 10);
         c.campos = {true, true, false, false, "2,5", "3", "", ""};
         gera(c);
       },
       false},
      {"Gera no DXF",
       [&](Cena& c) {
         c.comandos.escolhas.pontoAux1 = c.ponto(5, 1);
         c.comandos.escolhas.pontoAux2 = c.ponto(1, 7);
         c.campos.geraNoDxf = true;
         gera(c);
       },
       true},
      {"DXF digitada",
       [&](Cena& c) {
         c.campos = {true, true, false, false, "1", "2,5", "4", "0"};
         dxf(c);
       },
       true},
      {"DXF toda zero",
       [&](Cena& c) {
         c.campos = {true, true, false, false, "0", "0", "0", "0"};
         dxf(c);
       },
       false},
      {"Limpa linhas auxiliares",
       [](Cena& c) {
         c.linhaAux(1, 1, 2, 2);
         limpaLinhasAux(c.ctx);
       },
       true},
      {"Limpa sem linhas", [](Cena& c) { limpaLinhasAux(c.ctx); }, false},
      {"cruzamentos da entrada de viga",
       [](Cena& c) {
         c.linhaAux(0, 5, 20, 5);
         c.linhaAux(3, 0, 3, 10);
         c.aux.auxAntes = 1;
         c.comandos.modoAuxViga = 2;
         c.desenho.entradaViga = true;
         RespostaLinhasAux r;
         GeraPontosIntersecao(c.ctx, r);
       },
       true},
      {"escolha de ponto", [](Cena& c) {
         c.ponto(3, 3);
         RespostaLinhasAux r;
         c.pressiona(3, 3, r);
       }, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Cena cena;
    // Each case starts with the architecture line y = 2, so typed lines have something to cross.
    cena.linha(0, 2, 10, 2);
    c.comando(cena);
    // 1 when the tables changed, 0 when the mark was left alone.
    EXPECT_EQ(cena.obra.pisoNaoSalvo, c.alterado ? 1 : 0);
  }
}

TEST(PainelLinhasAux, SetasLevamOPainelAUmaBorda) {
  const Lugar atual{300, 200};
  struct Caso {
    SetaPainel seta;
    Lugar lugar;
  };
  // Up sets y to 1, left sets x to 40, right sets x to 1000 − 249, down sets y to 700 − 241. The
  // other coordinate is kept.
  const Caso casos[] = {{SetaPainel::acima, {300, 1}},
                        {SetaPainel::esquerda, {40, 200}},
                        {SetaPainel::direita, {1000 - 249, 200}},
                        {SetaPainel::abaixo, {300, 700 - 241}}};
  for (const Caso& c : casos)
    EXPECT_EQ(movePainelLinhasAux(c.seta, atual, kLarguraPainelLinhasAux, kAlturaPainelLinhasAux,
                                  1000, 700),
              c.lugar);
}

}  // namespace
