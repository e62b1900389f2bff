// Pillar entry: the panel's checks, the pick and its confirmation panel,
// the direction point, creation with the save first, and the full table.
#include <gtest/gtest.h>

#include "editor/model/arquivos_piso.h"
#include "pillars/editor_teste.h"

// Each case breaks one precondition of abrePainelPilares. With no drawing loaded the panel stays
// shut and no message is shown. An unscaled architecture or no base point each gives one message
// under kTituloCriticaEntrada. Only the case with all three set opens the panel.
TEST(PainelPilares, OpeningChecksTheArchitecture) {
  struct Caso {
    int carregado, escalonada, pontoBase;
    const char* texto;  // nullptr: opens; "" nothing at all
  };
  const Caso casos[] = {
      {0, 1, 1, ""},
      {1, 0, 1, " Arquitetuna ainda não foi escalonada"},
      {1, 1, 0, " Ponto Base não informado"},
      {1, 1, 1, nullptr},
  };
  for (const Caso& c : casos) {
    EditorTeste e;
    e.obra.desenhoCarregado = c.carregado;
    e.piso->cabecalho.arquiteturaEscalonada = c.escalonada;
    e.piso->cabecalho.pontoBaseInformado = c.pontoBase;
    // Both are set non-zero so the test can see that opening clears them, while a refusal leaves
    // modoIncluiViga at 1.
    e.comandos.modoIncluiViga = 1;
    e.pilares.pontoFixacao = 3;
    const RespostaPilar r = abrePainelPilares(e.ctx);
    if (c.texto == nullptr) {
      EXPECT_TRUE(e.mensagens().empty());
      EXPECT_EQ(r.painel, true);
      EXPECT_EQ(r.botoesPainel, true);
      EXPECT_EQ(r.desfazerPilar, true);
      EXPECT_EQ(e.comandos.modoIncluiViga, 0);  // the commands were cleared
      EXPECT_EQ(e.pilares.pontoFixacao, 0);
      // The panel opens on Image9 with pontoFixacao 0, the same figure that the standing cycle in
      // the next test wraps back to.
      EXPECT_EQ(r.figura, "Image9");
      EXPECT_EQ(r.caixaPontos, false);
    } else {
      // A refusal leaves painel empty rather than false, so the caller has no panel state to
      // apply.
      EXPECT_FALSE(r.painel.has_value());
      EXPECT_EQ(e.comandos.modoIncluiViga, 1);
      const auto m = e.mensagens();
      // The empty text marks the unloaded-drawing case, which must stay silent; any other text
      // must be the single message shown.
      if (*c.texto) {
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0], mensagem(kTituloCriticaEntrada, c.texto));
      } else {
        EXPECT_TRUE(m.empty());
      }
    }
  }
}

// avancaFixacao steps the fixation point of the current shape and returns its figure, and
// escolheForma switches the shape and restarts the point at 0. The standing shape has four
// positions: three advances reach ImagemPilarEmPe3, and the fourth wraps to Image9 with
// pontoFixacao 0.
TEST(PainelPilares, SelectorsCycleAndEachShapeStartsAtZero) {
  EstadoPilares s;
  const char* emPe[] = {"ImagemPilarEmPe1", "ImagemPilarEmPe2", "ImagemPilarEmPe3", "Image9"};
  for (const char* figura : emPe) EXPECT_EQ(avancaFixacao(s).figura, figura);
  EXPECT_EQ(s.pontoFixacao, 0);

  // This leaves pontoFixacao at 1, so the next check shows that choosing the lying shape resets it
  // to 0.
  avancaFixacao(s);
  EXPECT_EQ(escolheForma(s, FormaPilar::deitado).figura, "Image13");
  EXPECT_EQ(s.pontoFixacao, 0);
  EXPECT_EQ(avancaFixacao(s).figura, "ImagemPilarDeitado1");

  // Five clicks on the circular picture come back to the centre.
  EXPECT_EQ(escolheForma(s, FormaPilar::circular).figura, "Image37");
  // Advance i shows ImagemPilarCircular i and stores i, so the circular shape has five positions,
  // 0 to 4.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(avancaFixacao(s).figura, "ImagemPilarCircular" + std::to_string(i));
    EXPECT_EQ(s.pontoFixacao, i);
  }
  EXPECT_EQ(avancaFixacao(s).figura, "Image37");
  EXPECT_EQ(s.pontoFixacao, 0);
}

// Rectangular shapes check Bw and H and ignore the diameter. The circular shape checks only the
// diameter, even with both sizes empty. An empty Bw or H comes back as "0" in the response
// whatever the shape, and for a rectangular shape it counts as <= 0. A comma decimal such as "3,5"
// is not an integer.
TEST(PainelPilares, IncluirChecksTheSizes) {
  struct Caso {
    FormaPilar forma;
    const char *bw, *h, *diametro;
    const char* texto;  // nullptr: accepted
    bool zeraBw, zeraH;
  };
  const Caso casos[] = {
      {FormaPilar::emPe, "20", "40", "", nullptr, false, false},
      {FormaPilar::deitado, "20", "0", "", " Bw ou H do Pilar <= 0.", false, false},
      {FormaPilar::emPe, "", "40", "30", " Bw ou H do Pilar <= 0.", true, false},
      {FormaPilar::emPe, "", "", "30", " Bw ou H do Pilar <= 0.", true, true},
      {FormaPilar::emPe, "2a", "40", "", " Bw ou H do Pilar não é um número inteiro.", false, false},
      {FormaPilar::circular, "", "", "30", nullptr, true, true},
      {FormaPilar::circular, "20", "40", "0", " Diâmetro do Pilar <= 0.", false, false},
      {FormaPilar::circular, "20", "40", "", " Diâmetro do Pilar <= 0.", false, false},
      {FormaPilar::circular, "20", "40", "3,5", " Diâmetro do Pilar não é um número inteiro.",
       false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.bw << "|" << c.h << "|" << c.diametro);
    EditorTeste e;
    e.pilares.forma = c.forma;
    e.campos.bw = c.bw;
    e.campos.h = c.h;
    e.campos.diametro = c.diametro;
    // These are non-zero before the call so that acceptance can be seen to leave removal mode,
    // drop the earlier pick and end zoom-window navigation. A refusal must keep modoRetiraPilar.
    e.comandos.modoRetiraPilar = 1;
    e.comandos.escolhas.pontoAux2 = 4;
    e.nav.estadoNavegacao = kNavegacaoZoomJanela;
    const RespostaPilar r = botaoIncluir(e.ctx, e.campos);
    EXPECT_EQ(r.bw.has_value(), c.zeraBw);
    EXPECT_EQ(r.h.has_value(), c.zeraH);
    if (c.zeraBw) {
      EXPECT_EQ(*r.bw, "0");
    }
    const auto m = e.mensagens();
    if (c.texto) {
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0], mensagem(kTituloCriticaInclusaoPilares, c.texto));
      EXPECT_EQ(e.comandos.modoIncluiPilar, 0);
      EXPECT_EQ(e.comandos.modoRetiraPilar, 1);
    } else {
      EXPECT_TRUE(m.empty());
      EXPECT_EQ(e.comandos.modoIncluiPilar, 1);
      EXPECT_EQ(e.comandos.modoRetiraPilar, 0);
      EXPECT_EQ(e.comandos.escolhas.pontoAux2, 0);
      EXPECT_EQ(e.nav.estadoNavegacao, kNavegacaoNenhuma);
      // On acceptance the panel and keyboard hide, the prompt asks for a point, and the drawing
      // shows its points so that one can be picked.
      EXPECT_EQ(r.prompt, "Selecione o ponto para incluir o pilar");
      EXPECT_EQ(r.painel, false);
      EXPECT_EQ(r.teclado, false);
      EXPECT_TRUE(r.mostraNaoSalvo);
      EXPECT_TRUE(e.desenho.mostraPontos);
    }
  }
}

// A pick in inclusion mode stores the found point's index in pontoAux2 and opens Panel7 at the
// click's pixel plus an offset. The cases pin the rule: x gets +45 unless that sum passes the
// 800-pixel width, then -205; y gets +15 unless its sum passes 600, then -130. At x = 5 m the
// pixel is 200, and 200 + 45 + 158 = 403 fits, so +45 holds.
TEST(InclusaoPilar, PickOpensTheConfirmationBesideTheClick) {
  struct Caso {
    double x, y;  // world point of the click (a point lies there)
    int dx, dy;   // Panel7's place from the click's pixel
  };
  // 40 pixels a metre on an 800 x 600 surface, y = 0 m at the bottom row.
  const Caso casos[] = {
      {5, 10, 45, 15},
      {17, 10, -205, 15},  // 680 + 45 + 158 passes 800
      {5, 1, 45, -130},    // 560 + 15 + 113 passes 600
      {17, 1, -205, -130},
  };
  for (const Caso& c : casos) {
    EditorTeste e;
    // ponto adds a point at the world position and returns its table index, which the pick must
    // store.
    const int i = e.ponto(c.x, c.y);
    // This enters inclusion mode with the helper's fields, and the click below is made in that
    // mode.
    botaoIncluir(e.ctx, e.campos);
    RespostaPilar r;
    const Clique clique = e.clique(c.x, c.y);
    ASSERT_TRUE(cliqueIncluiPilar(e.ctx, clique, r));
    EXPECT_EQ(e.comandos.escolhas.pontoAux2, i);
    EXPECT_EQ(r.confirmacao, true);
    EXPECT_EQ(r.lugarConfirmacao, (Lugar{int(clique.px) + c.dx, int(clique.py) + c.dy}));
    EXPECT_EQ(r.botaoDirecao, true);
    EXPECT_EQ(r.painel, true);
    // While the confirmation is open, the panel stays visible but its buttons are hidden.
    EXPECT_EQ(r.botoesPainel, false);
    EXPECT_EQ(e.tela.conta("linha"), 2);  // the cross on the point
  }
}

// A click at y 5.5 still finds the point at (5, 5), so half a metre off in y is within the search.
// A click at (5.6, 8) finds nothing and reports " Ponto não encontrado".
TEST(InclusaoPilar, SearchAcceptsHalfAMetreInYAndReportsAMiss) {
  EditorTeste e;
  e.ponto(5, 5);
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  EXPECT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 5.5), r));
  EXPECT_TRUE(e.mensagens().empty());

  // A miss leaves no point picked and closes the confirmation, so the
  // inclusion cannot place the pillar on a point nobody chose.
  RespostaPilar falha;
  EXPECT_FALSE(cliqueIncluiPilar(e.ctx, e.clique(5.6, 8), falha));
  EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(kTituloCriticaEntrada,
                                                             " Ponto não encontrado")});
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 0);
  EXPECT_EQ(falha.confirmacao, false);
  // The miss cleared pontoAux2, so creation right after it adds no pillar and returns 0.
  EXPECT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 0);
  EXPECT_EQ(e.piso->pilares.n, 0);
}

// A floor just opened holds its points in file order; the pick sorts them
// before its x-window search instead of missing a point in plain sight.
TEST(InclusaoPilar, PickFindsPointsOfAnUnsortedTable) {
  EditorTeste e;
  *e.piso->pontos.adiciona() = Ponto{12, 3, 0, 1, 0, 1};
  *e.piso->pontos.adiciona() = Ponto{2, 7, 0, 2, 0, 1};
  *e.piso->pontos.adiciona() = Ponto{6, 1, 0, 3, 0, 1};
  // This marks the table unsorted after the points were appended with x = 12, 2, 6. The pick sorts
  // them and sets the flag back to 1.
  e.linhasAux.pontosOrdenados = 0;
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(2.1, 7), r));
  EXPECT_TRUE(e.mensagens().empty());
  // Sorting moves (2, 7) from slot 2 to slot 1, so it is read back through the stored index.
  const Ponto& p = e.piso->pontos[e.comandos.escolhas.pontoAux2];
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 7);
  EXPECT_EQ(e.linhasAux.pontosOrdenados, 1);
}

// With a point already picked, each further pick draws an auxiliary segment between the new point
// and the picked one, then makes the new point the pick. Here the picked point is (5, 5) and the
// new one is (8, 5.1). Since dx = 3 beats dy = 0.1, the segment keeps y = 5 and runs from x = 8 to
// x = 5.
TEST(InclusaoPilar, SecondClickDrawsTheSegmentFromThePickedPoint) {
  EditorTeste e;
  e.ponto(5, 5);
  e.ponto(8, 9);
  const int alvo = e.ponto(8, 5.1);
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 5), r));
  // Farther in x than in y: the segment runs along the picked point's horizontal.
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(8, 5.3), r));
  // Tables count from 1, so the first segment is entry 1 and n is the count.
  ASSERT_EQ(e.piso->linhasAux.n, 1);
  const LinhaAux& l = e.piso->linhasAux[1];
  EXPECT_EQ(l.x1, 8);
  EXPECT_EQ(l.y1, 5);
  EXPECT_EQ(l.x2, 5);
  EXPECT_EQ(l.y2, 5);
  EXPECT_EQ(e.porta.linhas("redraw").size(), 1u);
  // The target point is now the pick, and the command stays in inclusion mode.
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, alvo);
  EXPECT_EQ(e.comandos.modoIncluiPilar, 1);

  // Farther in y: along the vertical.
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(8.1, 9), r));
  // From the pick (8, 5.1) to (8, 9), dy = 3.9 beats dx = 0. The segment therefore keeps the
  // picked x = 8 and starts at the new y = 9.
  ASSERT_EQ(e.piso->linhasAux.n, 2);
  EXPECT_EQ(e.piso->linhasAux[2].x1, 8);
  EXPECT_EQ(e.piso->linhasAux[2].y1, 9);
}

// Creation appends the pillar at the picked point as the next table entry and marks the floor
// unsaved. It keeps the inclusion command and prompt but clears the pick, so each further pillar
// needs another click.
TEST(InclusaoPilar, CreationAppendsThePillarAndKeepsTheCommand) {
  EditorTeste e;
  e.ponto(5, 5);
  e.pilares.pontoFixacao = 0;
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 5), r));
  const RespostaPilar c = incluiPilarNestePonto(e.ctx, e.campos);
  EXPECT_EQ(c.pilarCriado, 1);
  EXPECT_EQ(e.piso->pilares.n, 1);
  const Pilar& p = e.piso->pilares[1];
  // Without concretoAparente, vertex 1 does not sit on the picked point, unlike the
  // exposed-concrete tests below where it lies exactly at (5, 5).
  EXPECT_NEAR(p.xVertice[1], 5.015, 1e-12);
  EXPECT_NEAR(p.yVertice[3], 4.585, 1e-12);
  EXPECT_EQ(c.desfazerPilar, true);
  EXPECT_EQ(c.confirmacao, false);
  EXPECT_EQ(c.painel, false);
  EXPECT_TRUE(c.redesenhar);
  EXPECT_TRUE(c.mostraNaoSalvo);
  EXPECT_EQ(e.obra.pisoNaoSalvo, 1);
  EXPECT_EQ(e.comandos.modoIncluiPilar, 1);
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 0);
  EXPECT_EQ(c.prompt, "Selecione o ponto para incluir o pilar");
  // Nothing more without a new pick.
  EXPECT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 0);
  EXPECT_EQ(e.piso->pilares.n, 1);
}

// informaDirecao closes the confirmation and panel and drops the pick, so the next click chooses
// the direction point. Creation then holds vertex 1 at the first point and turns the pillar so
// that side P1-P4 heads towards (6, 4), one metre right and one down.
TEST(InclusaoPilar, DirectionPointTurnsThePillarFixedAtTheFirstPoint) {
  EditorTeste e;
  e.campos.concretoAparente = true;
  e.ponto(5, 5);
  e.ponto(6, 4);
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 5), r));
  const Lugar primeiro = *r.lugarConfirmacao;
  const RespostaPilar d = informaDirecao(e.ctx);
  EXPECT_EQ(d.confirmacao, false);
  EXPECT_EQ(d.painel, false);
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 0);

  RespostaPilar segundo;
  // This clears the drawing log so the count below covers only the second click.
  e.tela.registro.clear();
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(6, 4), segundo));
  EXPECT_EQ(segundo.botaoDirecao, false);
  EXPECT_EQ(segundo.lugarConfirmacao, primeiro);  // reopens where it was
  EXPECT_EQ(e.tela.conta("linha"), 4);            // both points marked
  EXPECT_EQ(e.piso->linhasAux.n, 0);              // no segment: no point was picked

  ASSERT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 1);
  const Pilar& p = e.piso->pilares[1];
  EXPECT_EQ(p.xVertice[1], 5);
  EXPECT_EQ(p.yVertice[1], 5);
  EXPECT_NEAR(p.xVertice[4] - 5, -(p.yVertice[4] - 5), 1e-12);  // P1-P4 towards (6, 4)
  EXPECT_EQ(e.comandos.escolhas.pontoDirecao, 0);
}

// A direction point straight below the first leaves nothing to turn. Both clicks are accepted, and
// the refusal comes from creation under the title " Inclusão de Pilares ".
TEST(InclusaoPilar, DirectionOnOneVerticalIsRefused) {
  EditorTeste e;
  e.ponto(5, 5);
  e.ponto(5, 3);
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 5), r));
  informaDirecao(e.ctx);
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(5, 3), r));
  // Reading the messages empties them, so the check below sees only the creation's.
  e.mensagens();
  EXPECT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 0);
  EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(
                               " Inclusão de Pilares ", " Pilar já é ortogonal ângulo = 0.")});
  EXPECT_EQ(e.piso->pilares.n, 0);

  // cancelaInclusao closes both panels and clears both the pick and the direction point.
  const RespostaPilar c = cancelaInclusao(e.ctx);
  EXPECT_EQ(c.confirmacao, false);
  EXPECT_EQ(c.painel, false);
  EXPECT_EQ(e.comandos.escolhas.pontoDirecao, 0);
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 0);
}

TEST(InclusaoPilar, DirectionSurvivesTheReSortOfANewSegment) {
  // A click after the second pick draws a segment whose crossing point
  // goes into the table before the first point: the pillar must still be
  // fixed at the first point.
  EditorTeste e;
  e.campos.concretoAparente = true;
  e.ponto(9, 8);
  e.ponto(7, 3);
  e.ponto(8, 2);
  *e.piso->linhas.adiciona() = Linha{7.5, 0, 7.5, 15, 1, 1};
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(9, 8), r));
  informaDirecao(e.ctx);
  // The direction click also becomes the pick, which is why the next click draws a segment
  // starting from (7, 3).
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(7, 3), r));
  // The segment (8, 3)-(7, 3) crosses the line at (7.5, 3).
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(8, 2), r));
  // From (7, 3) to (8, 2), dx and dy are both 1, and the segment keeps y = 3, so a tie runs along
  // the horizontal. Its crossing (7.5, 3) sorts between x = 7 and x = 8, turning 7, 8, 9 into 7,
  // 7.5, 8, 9, so slot 3 no longer holds (9, 8).
  ASSERT_EQ(e.piso->pontos.n, 4);
  EXPECT_EQ(e.piso->pontos[3].x, 8);  // the direction point's index now names another point
  ASSERT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 1);
  EXPECT_EQ(e.piso->pilares[1].xVertice[1], 9);
  EXPECT_EQ(e.piso->pilares[1].yVertice[1], 8);
}

// Each inclusion saves the floor before adding its pillar. The first leaves the pillar file
// starting with 0 and the floor still unsaved, and the second writes the one existing pillar
// before adding its own. The file is named by nomeArquivoPiso for the work TESTE and floor 1.
TEST(InclusaoPilar, TheSaveComesFirst) {
  RaizTemporaria raiz;
  raiz.criaPasta("obras/TESTE/projeto");
  raiz.criaPasta("obras/TESTE/dxfs");
  EditorTeste e;
  std::snprintf(e.obra.codigoObra, sizeof e.obra.codigoObra, "TESTE");
  e.obra.desenhoCarregado = 1;
  e.ponto(5, 5);
  e.ponto(9, 9);
  // inclui returns the new pillar's number, or 0 when it is refused.
  ASSERT_EQ(e.inclui(5, 5), 1);
  const std::string arquivo = "obras/TESTE/projeto/" + nomeArquivoPiso(ArquivoPiso::pilares, "TESTE", 1);
  // Written before the pillar existed.
  EXPECT_EQ(raiz.le(arquivo).substr(0, 3), "0\r\n");
  EXPECT_EQ(e.obra.pisoNaoSalvo, 1);
  ASSERT_EQ(e.inclui(9, 9), 2);
  EXPECT_EQ(raiz.le(arquivo).substr(0, 3), "1\r\n");
}

// A table of 201 pillars is full, so the inclusion is refused with one message and n stays 201.
// Undoing the last slot frees it, and creation with the kept pick then gives number 201.
TEST(InclusaoPilar, The202ndPillarIsRefused) {
  EditorTeste e;
  e.ponto(5, 5);
  // The 201 slots are filled directly, without picks.
  for (int i = 1; i <= 201; ++i) {
    Pilar& p = *e.piso->pilares.adiciona();
    p.forma = 1;
    p.bw = 20;
    p.h = 20;
  }
  EXPECT_EQ(e.inclui(5, 5), 0);
  EXPECT_EQ(e.mensagens(),
            std::vector<std::string>{mensagem(" Crítica Inclusão de Pilares ",
                                              " Tabela de pilares cheia (201 pilares): o pilar não "
                                              "foi incluído.")});
  EXPECT_EQ(e.piso->pilares.n, 201);
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 1);  // the pick stays for after an undo

  // With the last slot undone, the same pick creates pillar 201.
  EXPECT_TRUE(desfazerPilar(e.ctx).redesenhar);
  EXPECT_EQ(e.piso->pilares.n, 200);
  EXPECT_EQ(incluiPilarNestePonto(e.ctx, e.campos).pilarCriado, 201);
}

// registraTratadoresPilares wires the pillar commands into t: it reads the fields through the
// first callback and hands every response to the second, which collects them. soltaSuperficie
// routes each mouse release. The left button in inclusion mode picks, and with a confirmation
// reported visible in fatos, the right button confirms it.
TEST(InclusaoPilar, RightClickShortcutsReachTheConfirmations) {
  EditorTeste e;
  e.ponto(5, 5);
  TratadoresComandos t;
  std::vector<RespostaPilar> aplicadas;
  registraTratadoresPilares(
      t, e.ctx, [&] { return e.campos; }, [&](const RespostaPilar& r) { aplicadas.push_back(r); });
  botaoIncluir(e.ctx, e.campos);
  const Clique c = e.clique(5, 5);

  FatosSoltura fatos;
  // A release at the point's pixel acts as a click on (5, 5).
  EXPECT_EQ(soltaSuperficie(e.comandos, e.nav, e.vista, t, fatos, BotaoMouse::esquerdo, c.px, c.py),
            DestinoSoltura::comandos);
  ASSERT_EQ(aplicadas.size(), 1u);
  EXPECT_EQ(aplicadas[0].confirmacao, true);

  fatos.confirmacaoPilarVisivel = true;
  soltaSuperficie(e.comandos, e.nav, e.vista, t, fatos, BotaoMouse::direito, c.px, c.py);
  ASSERT_EQ(aplicadas.size(), 2u);
  EXPECT_EQ(aplicadas[1].pilarCriado, 1);
  EXPECT_EQ(e.piso->pilares.n, 1);

  // Removal: a click selects, the right button confirms.
  botaoRetirar(e.ctx);
  // The facts are reset so the inclusion confirmation is no longer reported visible during
  // removal.
  fatos = {};
  soltaSuperficie(e.comandos, e.nav, e.vista, t, fatos, BotaoMouse::esquerdo, c.px, c.py);
  EXPECT_EQ(aplicadas.back().retirada, true);
  fatos.confirmacaoRetiradaVisivel = true;
  soltaSuperficie(e.comandos, e.nav, e.vista, t, fatos, BotaoMouse::direito, c.px, c.py);
  EXPECT_EQ(aplicadas.back().retirada, false);
  EXPECT_FALSE(e.piso->pilares[1].presente());
}

// Redesenha draws the pillars from the floor table after the log is cleared. At 40 pixels a metre
// with y = 0 at row 600, (5, 5) falls on pixel (200, 400), and the 0.2 m by 0.4 m rectangle spans
// 8 by 16 pixels down to row 416.
TEST(InclusaoPilar, CreatedPillarsAreDrawnByTheRedraw) {
  EditorTeste e;
  e.obra.desenhoCarregado = 1;
  e.campos.concretoAparente = true;
  e.ponto(5, 5);
  e.ponto(10, 10);
  ASSERT_EQ(e.inclui(5, 5), 1);
  e.pilares.forma = FormaPilar::circular;
  ASSERT_EQ(e.inclui(10, 10), 2);
  e.tela.registro.clear();
  ASSERT_TRUE(Redesenha(e.tela, *e.piso, e.obra, e.vista, e.cores, e.desenho));
  // The rectangle 20 x 40 from (5, 5) down: its four sides, in pixels.
  const char* lados[] = {"linha 200,400 208,400", "linha 208,400 208,416",
                         "linha 208,416 200,416", "linha 200,416 200,400"};
  for (const char* lado : lados) EXPECT_EQ(e.tela.conta(lado), 1) << lado;
  // The circle of 30 cm around (10, 10).
  char s[64];
  // The expected box goes through MundoParaTelaX/Y so it follows the view's own rounding; 9.85 and
  // 10.15 are the centre minus and plus the 0.15 m radius.
  std::snprintf(s, sizeof s, "elipse %d,%d %d,%d", MundoParaTelaX(e.vista, 9.85),
                MundoParaTelaY(e.vista, 9.85), MundoParaTelaX(e.vista, 10.15),
                MundoParaTelaY(e.vista, 10.15));
  EXPECT_EQ(e.tela.conta(s), 1) << s;
}
