// Removal, undo of the last pillar and alteration (move, nickname, new
// pillar flag, point load).
#include <gtest/gtest.h>

#include "editor/model/arquivos_piso.h"
#include "pillars/editor_teste.h"

namespace {

// Five standing pillars at x = 2, 4, ..., 10 on y = 5 (exposed concrete).
void cincoPilares(EditorTeste& e) {
  // Each pillar is included at its own freshly added point, so pillar k stands at (2k, 5) and gets
  // number k.
  e.campos.concretoAparente = true;
  for (int k = 1; k <= 5; ++k) e.ponto(2.0 * k, 5);
  for (int k = 1; k <= 5; ++k) ASSERT_EQ(e.inclui(2.0 * k, 5), k);
}

// A beam with one bar from pillar `inicio` to pillar `fim`.
void viga(Piso& piso, int inicio, int fim) {
  // The new bar's index is barras.n after the append, and the beam's first bar slot takes it. Its
  // two ends name the pillars that removal and undo must refuse.
  BarraViga& b = *piso.barras.adiciona();
  b.pilarInicio = inicio;
  b.pilarFim = fim;
  Viga& v = *piso.vigas.adiciona();
  v.nBarras = 1;
  v.barra[1] = piso.barras.n;
}

// The bytes of every file of the floor except the pillars'.
std::string restoDoPiso(const Piso& piso) {
  // This serializes every floor file in kOrdemGravacao except the pillars' into one string.
  // Comparing it before and after shows that an action touched nothing else.
  std::string s;
  for (ArquivoPiso a : kOrdemGravacao)
    if (a != ArquivoPiso::pilares) s += escreveArquivo(a, piso, contagensDasTabelas(piso));
  return s;
}

}  // namespace

// Removal empties the slot in place: n stays 5, pillar 4 keeps its number and geometry, and the
// next inclusion gets 6. The shape, vertices and contour are zeroed, while the load, the
// continuity flag, the fixation point and the corners stay.
TEST(RetiradaPilar, RemovingInTheMiddleKeepsTheNumbers) {
  EditorTeste e;
  cincoPilares(e);
  // This is a reference, so the checks after confirmation see the slot as removal left it; antes
  // holds the prior copy.
  Pilar& terceiro = e.piso->pilares[3];
  terceiro.cargaPonto = 120;
  terceiro.pilarContinuo = 0;
  const Pilar antes = terceiro;
  const Pilar quarto = e.piso->pilares[4];
  const std::string resto = restoDoPiso(*e.piso);

  botaoRetirar(e.ctx);
  RespostaPilar r;
  // The click at (6.3, 5.4) lies nearest pillar 3 at (6, 5), and the confirmation opens 15 pixels
  // right of and below it.
  ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(6.3, 5.4), r));
  EXPECT_EQ(r.retirada, true);
  EXPECT_EQ(r.textoRetirada, "Confirma retirada Pilar ");
  const Clique c = e.clique(6.3, 5.4);
  EXPECT_EQ(r.lugarRetirada, (Lugar{int(c.px) + 15, int(c.py) + 15}));
  const RespostaPilar s = confirmaRetirada(e.ctx);
  EXPECT_EQ(s.retirada, false);
  EXPECT_TRUE(s.redesenhar);

  EXPECT_EQ(e.piso->pilares.n, 5);
  EXPECT_FALSE(terceiro.presente());
  EXPECT_EQ(terceiro.forma, 0);
  EXPECT_EQ(terceiro.xVertice[1], 0);
  EXPECT_EQ(terceiro.xContorno[5], 0);
  // What the slot keeps.
  EXPECT_EQ(terceiro.pilarContinuo, 0);
  EXPECT_EQ(terceiro.cargaPonto, 120);
  EXPECT_EQ(terceiro.marca, 88);
  EXPECT_EQ(terceiro.pontoFixacao, antes.pontoFixacao);
  EXPECT_EQ(terceiro.xCanto[2], antes.xCanto[2]);
  EXPECT_EQ(e.piso->pilares[4].xVertice[1], quarto.xVertice[1]);
  EXPECT_EQ(restoDoPiso(*e.piso), resto);  // nothing else of the floor changed

  // The next pillar becomes number 6, and a click never selects the hole.
  e.ponto(12, 5);
  EXPECT_EQ(e.inclui(12, 5), 6);
  botaoRetirar(e.ctx);
  // The hole's zeroed vertex sits at the origin, right by this click, yet pillar 1 is selected. So
  // in removal mode pontoAux2 holds a pillar number.
  ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(0.1, 0.1), r));
  EXPECT_EQ(e.comandos.escolhas.pontoAux2, 1);
}

// A pillar at either end of a beam's bar is not removed. The confirmation gives one message,
// leaves retirada unset and keeps the pillar, and recusaRetirada closes the panel and removes
// nothing.
TEST(RetiradaPilar, PillarOfABeamIsNotRemoved) {
  EditorTeste e;
  cincoPilares(e);
  viga(*e.piso, 2, 4);
  for (int alvo : {2, 4}) {
    botaoRetirar(e.ctx);
    RespostaPilar r;
    ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(2.0 * alvo, 5), r));
    e.mensagens();
    const RespostaPilar s = confirmaRetirada(e.ctx);
    EXPECT_FALSE(s.retirada.has_value());
    EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(
                                 " Crítica da Retirada de Pilares ",
                                 " Pilar já foi usado em uma viga, Retire A Viga")});
    EXPECT_TRUE(e.piso->pilares[alvo].presente());
  }
  // "Não" only closes the panel.
  EXPECT_EQ(recusaRetirada(e.ctx).retirada, false);
  EXPECT_TRUE(e.piso->pilares[4].presente());
}

// With an empty table the click selects nothing, returns false and says so.
TEST(RetiradaPilar, ClickWithoutPillarsSaysSo) {
  EditorTeste e;
  botaoRetirar(e.ctx);
  RespostaPilar r;
  EXPECT_FALSE(cliqueRetiraPilar(e.ctx, e.clique(5, 5), r));
  EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(" Crítica da Retirada de Pilares ",
                                                             " Não há pilares neste Piso.")});
  EXPECT_FALSE(r.retirada.has_value());
}

// desfazerPilar drops the last slot and lowers n, unless a beam bar uses that pillar or it carries
// a point load. Both refusals use the removal title and leave n at 5.
TEST(DesfazerPilar, UndoesTheLastSlotUnlessABeamOrALoadHoldsIt) {
  struct Caso {
    bool viga;
    double carga;
    const char* texto;  // nullptr: undone
  };
  const Caso casos[] = {
      {false, 0, nullptr},
      {true, 0, " Pilar já foi usado em uma viga, Retire A Viga"},
      {false, 10, " Pilar possui Carga Adiciona, Primeiro Retire a Carga"},
  };
  for (const Caso& c : casos) {
    EditorTeste e;
    cincoPilares(e);
    if (c.viga) viga(*e.piso, 1, 5);
    e.piso->pilares[5].cargaPonto = c.carga;
    // Earlier messages are cleared so that only the undo's can show.
    e.mensagens();
    const RespostaPilar r = desfazerPilar(e.ctx);
    if (c.texto) {
      EXPECT_EQ(e.mensagens(),
                std::vector<std::string>{mensagem(" Crítica da Retirada de Pilares ", c.texto)});
      EXPECT_EQ(e.piso->pilares.n, 5);
      EXPECT_TRUE(e.piso->pilares[5].presente());
    } else {
      EXPECT_TRUE(e.mensagens().empty());
      EXPECT_TRUE(r.redesenhar);
      EXPECT_EQ(e.piso->pilares.n, 4);
      EXPECT_FALSE(e.piso->pilares[5].presente());
      EXPECT_EQ(e.piso->pilares[5].marca, 88);
    }
  }
}

// Undo works on the last slot whatever its state. After removing 4 and 5 the table still holds 5
// slots, and two undos bring n to 3. From 0, undo reports that there are no pillars.
TEST(DesfazerPilar, EmptySlotsAtTheEndAreUndoneOneByOne) {
  EditorTeste e;
  cincoPilares(e);
  for (int alvo : {5, 4}) {
    botaoRetirar(e.ctx);
    RespostaPilar r;
    ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(2.0 * alvo, 5), r));
    confirmaRetirada(e.ctx);
  }
  EXPECT_EQ(e.piso->pilares.n, 5);
  desfazerPilar(e.ctx);
  desfazerPilar(e.ctx);
  EXPECT_EQ(e.piso->pilares.n, 3);
  for (int i = 1; i <= 3; ++i) desfazerPilar(e.ctx);
  EXPECT_EQ(e.piso->pilares.n, 0);
  e.mensagens();
  desfazerPilar(e.ctx);
  EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(" Crítica da Retirada de Pilares ",
                                                             " Não há pilares neste Piso.")});
}

// botaoAlterar enters alteration mode with the panel hidden. A click then fills the panel from the
// nearest pillar, here pillar 2 although the click is 4 m off in y. The load shows a decimal
// comma, and pilarNovo is set where pilarContinuo is 0.
TEST(AlteracaoPilar, ClickFillsThePanel) {
  EditorTeste e;
  cincoPilares(e);
  e.piso->pilares[2].apelido = 17;
  e.piso->pilares[2].cargaPonto = 250.5;
  e.piso->pilares[2].pilarContinuo = 0;
  const RespostaPilar a = botaoAlterar(e.ctx);
  EXPECT_EQ(a.prompt, "Selecione o pilar a ser alterado.");
  EXPECT_EQ(a.painel, false);
  EXPECT_EQ(e.comandos.modoAlteraPilar, 1);

  RespostaPilar r;
  const Clique c = e.clique(4.1, 9);
  ASSERT_TRUE(cliqueAlteraPilar(e.ctx, c, r));
  EXPECT_EQ(r.alteracao, true);
  EXPECT_EQ(r.setas, false);
  EXPECT_EQ(r.numero, "2");
  EXPECT_EQ(r.apelido, "17");
  EXPECT_EQ(r.carga, "250,5");
  EXPECT_EQ(r.pilarNovo, true);
  EXPECT_EQ(r.lugarAlteracao, (Lugar{int(c.px) + 50, int(c.py) + 50}));

  // Near the right and bottom edges the panel opens left of and above the click.
  const Clique canto = e.clique(10, 1);
  ASSERT_TRUE(cliqueAlteraPilar(e.ctx, canto, r));
  EXPECT_EQ(r.numero, "5");
  EXPECT_EQ(r.carga, "0");
  EXPECT_EQ(r.pilarNovo, false);
  // Row 560 of the click at (10, 1) is near the bottom, so y flips to -259 while x keeps +50.
  // Narrowing the surface to 450 pixels flips x to -275 as well.
  EXPECT_EQ(r.lugarAlteracao, (Lugar{int(canto.px) + 50, int(canto.py) - 259}));
  e.vista.larguraTela = 450;
  ASSERT_TRUE(cliqueAlteraPilar(e.ctx, canto, r));
  EXPECT_EQ(r.lugarAlteracao, (Lugar{int(canto.px) - 275, int(canto.py) - 259}));
}

// Alteration skips the slot that removal emptied and takes pillar 2 instead.
TEST(AlteracaoPilar, EmptySlotsAreNotSelected) {
  EditorTeste e;
  cincoPilares(e);
  botaoRetirar(e.ctx);
  RespostaPilar r;
  ASSERT_TRUE(cliqueRetiraPilar(e.ctx, e.clique(2, 5), r));
  confirmaRetirada(e.ctx);
  botaoAlterar(e.ctx);
  // Pillar 1's emptied vertex lies at the origin, nearer than any pillar.
  ASSERT_TRUE(cliqueAlteraPilar(e.ctx, e.clique(0.2, 0.2), r));
  EXPECT_EQ(r.numero, "2");
}

TEST(AlteracaoPilar, MoveArrowsShiftVerticesAndOutlineButNotTheCorners) {
  EditorTeste e;
  cincoPilares(e);
  botaoAlterar(e.ctx);
  RespostaPilar r;
  ASSERT_TRUE(cliqueAlteraPilar(e.ctx, e.clique(6, 5), r));
  const Pilar antes = e.piso->pilares[3];

  // Zero in either spelling and an empty field are refused alike, and the arrows stay unset.
  for (const char* passo : {"0,00", "", "0"}) {
    e.campos.deltaMov = passo;
    EXPECT_FALSE(botaoMover(e.ctx, e.campos).setas.has_value());
    EXPECT_EQ(e.mensagens(), std::vector<std::string>{mensagem(
                                 " Altera Pilares ", " Valor a movimentar deve ser maior que 0.")});
  }
  e.campos.deltaMov = "2,5x";
  botaoMover(e.ctx, e.campos);
  EXPECT_EQ(e.mensagens(), std::vector<std::string>{
                               mensagem(" Altera Pilares ", " Delta Mov. não é um número.")});
  // No step yet: the arrows do nothing.
  movePilarSelecionado(e.ctx, SetaMover::direita);
  EXPECT_EQ(e.piso->pilares[3].xVertice[1], antes.xVertice[1]);

  e.campos.deltaMov = "2,5";
  EXPECT_EQ(botaoMover(e.ctx, e.campos).setas, true);
  e.tela.registro.clear();
  movePilarSelecionado(e.ctx, SetaMover::direita);
  movePilarSelecionado(e.ctx, SetaMover::direita);
  const RespostaPilar m = movePilarSelecionado(e.ctx, SetaMover::abaixo);
  EXPECT_TRUE(m.mostraNaoSalvo);
  const Pilar& p = e.piso->pilares[3];
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(p.xVertice[k], antes.xVertice[k] + 0.05, 1e-12);
    EXPECT_NEAR(p.yVertice[k], antes.yVertice[k] - 0.025, 1e-12);
    EXPECT_EQ(p.xCanto[k], antes.xCanto[k]);
  }
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(p.xContorno[k], antes.xContorno[k] + 0.05, 1e-12);
  // Each move: the saved view, then the pillar's four sides.
  EXPECT_EQ(e.tela.conta("restaura"), 3);
  EXPECT_EQ(e.tela.conta("linha"), 12);
  EXPECT_EQ(e.piso->pilares[2].xVertice[1], 4);  // the others stay

  // fimAlteracao leaves alteration mode, after which an arrow leaves the pillar where the three
  // moves put it.
  fimAlteracao(e.ctx);
  EXPECT_EQ(e.comandos.modoAlteraPilar, 0);
  movePilarSelecionado(e.ctx, SetaMover::acima);
  EXPECT_NEAR(p.yVertice[1], antes.yVertice[1] - 0.025, 1e-12);
}

// Marking a pillar new clears pilarContinuo, unless the floor has two or more repetitions. In that
// case the mark is refused with a message, the flag keeps its old value and the response's
// pilarNovo matches it. Unmarking sets 1 in each case shown, and the nickname is saved either way.
TEST(AlteracaoPilar, NewPillarFlagFollowsTheRepetitionRule) {
  struct Caso {
    int repeticoes;
    bool marcado;
    int continuoAntes, continuoDepois;
    bool recusa;
  };
  const Caso casos[] = {
      {0, true, 1, 0, false}, {1, true, 1, 0, false}, {2, true, 1, 1, true},
      {3, true, 0, 0, true},  {2, false, 0, 1, false}, {1, false, 0, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "repeticoes " << c.repeticoes << " marcado " << c.marcado);
    EditorTeste e;
    cincoPilares(e);
    e.obra.pisos[1].repeticoes = c.repeticoes;
    e.piso->pilares[1].pilarContinuo = c.continuoAntes;
    botaoAlterar(e.ctx);
    RespostaPilar r;
    ASSERT_TRUE(cliqueAlteraPilar(e.ctx, e.clique(2, 5), r));
    e.campos.apelido = "7";
    e.campos.carga = "0";
    e.campos.pilarNovo = c.marcado;
    e.mensagens();
    const RespostaPilar s = salvaPilar(e.ctx, e.campos);
    EXPECT_EQ(e.piso->pilares[1].pilarContinuo, c.continuoDepois);
    EXPECT_EQ(e.piso->pilares[1].apelido, 7);
    const auto m = e.mensagens();
    if (c.recusa) {
      EXPECT_EQ(m, std::vector<std::string>{mensagem(
                       kTituloCriticaEntrada, " Piso com repetição não pode conter Pilar Novo")});
      EXPECT_EQ(s.pilarNovo, c.continuoDepois == 0);
    } else {
      EXPECT_TRUE(m.empty());
    }
  }
}

// A load that parses is stored even when the check refuses it, with a message: "500" passes and
// "500,5" does not. An empty field stores 0. A text that is not a number stops the save, so the
// old load 33 and nickname 4 remain.
TEST(AlteracaoPilar, PointLoadAboveTheLimitIsReportedAndKept) {
  struct Caso {
    const char* texto;
    double carga;
    const char* mensagem;  // nullptr: none
  };
  const Caso casos[] = {
      {"500", 500, nullptr},
      {"500,5", 500.5, " Carga Adicional Inválida"},
      {"9999", 9999, " Carga Adicional Inválida"},
      {"", 0, nullptr},
      {"12a", 33, " Carga no Ponto não é um número."},  // nothing stored
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EditorTeste e;
    cincoPilares(e);
    e.piso->pilares[1].cargaPonto = 33;
    e.piso->pilares[1].apelido = 4;
    botaoAlterar(e.ctx);
    RespostaPilar r;
    ASSERT_TRUE(cliqueAlteraPilar(e.ctx, e.clique(2, 5), r));
    e.campos.apelido = "9";
    e.campos.carga = c.texto;
    e.mensagens();
    salvaPilar(e.ctx, e.campos);
    EXPECT_EQ(e.piso->pilares[1].cargaPonto, c.carga);
    const auto m = e.mensagens();
    if (c.mensagem) {
      EXPECT_EQ(m, std::vector<std::string>{mensagem(kTituloCriticaEntrada, c.mensagem)});
    } else {
      EXPECT_TRUE(m.empty());
    }
    // Only the "12a" case keeps load 33, which tells the check when the nickname must stay.
    EXPECT_EQ(e.piso->pilares[1].apelido, c.carga == 33 ? 4 : 9);
  }
}

// salvaPilar and botaoMover do nothing outside alteration mode. After this pick, pontoAux2 = 1
// would name pillar 1, yet its nickname stays 0.
TEST(AlteracaoPilar, PanelButtonsActOnlyDuringAlteration) {
  EditorTeste e;
  cincoPilares(e);
  // In pillar entry pontoAux2 names a point, not a pillar.
  botaoIncluir(e.ctx, e.campos);
  RespostaPilar r;
  ASSERT_TRUE(cliqueIncluiPilar(e.ctx, e.clique(2, 5), r));
  e.campos.apelido = "99";
  salvaPilar(e.ctx, e.campos);
  EXPECT_EQ(e.piso->pilares[e.comandos.escolhas.pontoAux2].apelido, 0);
  e.campos.deltaMov = "5";
  EXPECT_FALSE(botaoMover(e.ctx, e.campos).setas.has_value());
}
