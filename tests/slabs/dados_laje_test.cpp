/*
 * Exercises the slab editing commands on a floor of three slabs, with every command state gathered
 * in one fixture and handed over as a single ContextoLajes. The tests follow the order the
 * commands need: enter the mode with alterarLaje or retirarLaje, then send a click, then save,
 * confirm or give up. Each command answers with a RespostaLaje whose optional fields the tests
 * read. Messages sent to the user are recorded by PortaGravadora and read back through
 * mensagens().
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "editor/slabs/lajes.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

// A floor with three slabs whose labels lie at (2, 2), (6, 2) and (10, 2),
// and every state the slab commands reach.
struct LajesTeste {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoLajes lajes;
  EstadoDesenho desenho;
  ListasProjeto listas;
  PadroesListas padroes;
  Vista vista;
  PortaGravadora porta;
  // ctx is declared after every member it refers to, so all of them are already constructed when
  // it is built.
  ContextoLajes ctx{*piso, obra, comandos, nav, lajes, desenho, listas, padroes, vista, porta};

  LajesTeste() {
    for (int i = 0; i < 3; ++i) {
      Laje& l = *piso->lajes.adiciona();
      // Each added slot is reset to a value-initialised Laje, so the tests do not depend on what
      // adiciona leaves in it.
      l = Laje{};
      // Labels at x 2, 6 and 10; a slab whose label coordinates are both zero counts as removed,
      // which the tests below rely on.
      l.xRotulo = 2 + 4 * i;
      l.yRotulo = 2;
      l.numero = i + 1;
      l.altura = 12;
      l.tipoLaje = 2;
      l.contornoAutomatico = 1;
      l.lado1 = 4;
      l.lado2 = 3.5f;
    }
    // This default reaches the slab's paredeMista when it is saved.
    padroes.paredeLajeMista = 6;
    // Every list tops out at record 5, which limits a slab's out-of-range usage and bounds the
    // list steps.
    for (ListaProjeto* l : {&listas.usoLaje, &listas.reveste, &listas.aplica, &listas.parede})
      l->maiorRegistro = 5;
  }
  Laje& laje(int i) { return piso->lajes[i]; }
  std::vector<std::string> mensagens() const { return porta.linhas("message"); }
};

TEST(BordaDoGrupo, OrientacaoGiraOsGrupos) {
  struct Caso {
    int orientacao, grupo, borda;
  };
  // With orientation 0, group g maps to edge g - 1. Orientation 1 turns the groups by one edge, so
  // group 1 maps to edge 3 and group 2 to edge 0.
  const Caso casos[] = {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 4, 3},
                        {1, 1, 3}, {1, 2, 0}, {1, 3, 1}, {1, 4, 2}};
  for (const Caso& c : casos)
    EXPECT_EQ(bordaDoGrupo(c.orientacao, c.grupo), c.borda) << c.orientacao << " " << c.grupo;
}

TEST(LajeMaisProxima, PulaRemovidasEEmpateFicaComAPrimeira) {
  LajesTeste f;
  EXPECT_EQ(lajeMaisProxima(*f.piso, 5.5, 2), 2);
  // The point (4, 2) lies 2 m from both slab 1 and slab 2; the tie goes to the lower slot.
  EXPECT_EQ(lajeMaisProxima(*f.piso, 4, 2), 1);  // equally near 1 and 2
  f.laje(2).xRotulo = f.laje(2).yRotulo = 0;
  // Once slab 2 is removed, the search skips it and slab 1 is nearest. An empty table gives 0.
  EXPECT_EQ(lajeMaisProxima(*f.piso, 5.5, 2), 1);
  f.piso->lajes.n = 0;
  EXPECT_EQ(lajeMaisProxima(*f.piso, 5.5, 2), 0);
}

TEST(AlteraLaje, CarregaOPainelDaLajeClicada) {
  LajesTeste f;
  Laje& l = f.laje(2);
  l.numero = 7;
  l.orientacao = 1;
  l.condicaoBorda[3] = 2;  // shown in group 1
  l.condicaoBorda[0] = 1;  // shown in group 2
  l.contornoAutomatico = 0;
  l.tipoLaje = 4;
  l.duasDirecoes = 2;
  l.uso = 99;  // beyond the list: limited to its highest record
  alterarLaje(f.ctx);
  EXPECT_EQ(f.comandos.modoAlteraLaje, 1);
  // The click at (6.2, 2.1) picks slot 2. The panel shows numero ("7") as the nickname and the
  // slot ("2") separately.
  const RespostaLaje r = cliqueAlteraLaje(f.ctx, 6.2, 2.1, 300, 200);
  ASSERT_TRUE(r.campos);
  EXPECT_EQ(r.campos->apelido, "7");
  EXPECT_EQ(*r.numeroSlot, "2");
  EXPECT_EQ(r.campos->tipo, TipoLaje::trelica);
  EXPECT_TRUE(r.campos->duasDirecoes);
  EXPECT_FALSE(r.campos->contornoAutomatico);
  // With orientation 1, condicaoBorda[3] appears in group 1 and condicaoBorda[0] in group 2, as in
  // the table above.
  EXPECT_EQ(r.campos->bordas[0], 2);
  EXPECT_EQ(r.campos->bordas[1], 1);
  EXPECT_EQ(f.lajes.uso, 5);
  // The equivalent sides are shown with three decimals.
  EXPECT_EQ(*r.ladoEquivalente1, "4.000");
  EXPECT_EQ(*r.ladoEquivalente2, "3.500");
  EXPECT_EQ(r.bordas, true);  // edges by hand: Panel19 shown
  EXPECT_EQ(r.nervuras, true);
  EXPECT_EQ(*r.tituloNervuras, " LAJES TRELICADA");
  EXPECT_EQ(f.lajes.selecionada, 2);
}

// The rib fields show a mixed slab's ribs; a solid slab (no ribs, all 0)
// leaves the fields at their sizes, which "Mista" then stores.
TEST(AlteraLaje, NervurasSoDaLajeMista) {
  struct Caso {
    int tipo;
    float nervura[5];
    std::string esperado[5];
  };
  // A solid slab with all-zero ribs leaves the fields at 30, 30, 9, 9, 9. Saving it as mixed
  // stores those values; a mixed slab shows and keeps its own.
  const Caso casos[] = {{2, {0, 0, 0, 0, 0}, {"30", "30", "9", "9", "9"}},
                        {3, {25, 40, 8, 7, 6}, {"25", "40", "8", "7", "6"}}};
  for (const Caso& caso : casos) {
    LajesTeste f;
    f.laje(1).tipoLaje = caso.tipo;
    std::memcpy(f.laje(1).nervura, caso.nervura, sizeof caso.nervura);
    alterarLaje(f.ctx);
    const RespostaLaje r = cliqueAlteraLaje(f.ctx, 2, 2, 100, 100);
    ASSERT_TRUE(r.campos);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(r.campos->nervura[k], caso.esperado[k]) << caso.tipo << " " << k;
    CamposLaje c = *r.campos;
    c.tipo = TipoLaje::mista;
    salvaLaje(f.ctx, c);
    EXPECT_FLOAT_EQ(f.laje(1).nervura[0], caso.tipo == 3 ? 25 : 30) << caso.tipo;
    EXPECT_FLOAT_EQ(f.laje(1).nervura[4], caso.tipo == 3 ? 6 : 9) << caso.tipo;
  }
}

// The owner's name comes from the project file in code page 1252: the
// report shows it with its accents.
TEST(VerificaVigas, ProprietarioComAcentos) {
  LajesTeste f;
  std::strcpy(f.obra.codigoObra, "OBRA\xc7");
  std::strcpy(f.obra.proprietario, "Jo\xe3o da Silva");
  const RespostaLaje r = verificaVigas(f.ctx);
  ASSERT_GE(r.linhasRelatorio.size(), 7u);
  EXPECT_EQ(r.linhasRelatorio[4], "OBRA         : OBRAÇ");
  EXPECT_EQ(r.linhasRelatorio[6], "PROPRIETARIO : João da Silva");
}

TEST(AlteraLaje, SemLajesRecusa) {
  LajesTeste f;
  f.piso->lajes.n = 0;
  alterarLaje(f.ctx);
  retirarLaje(f.ctx);
  // Both commands refuse on an empty table, each with its own title, and neither mode is switched
  // on.
  EXPECT_EQ(f.mensagens(), (std::vector<std::string>{
                               "message \" Crítica da entrada de dados \" \" Não há lajes informadas.\"",
                               "message \" Crítica da Retirada de Lajes \" \" Não há lajes informadas.\""}));
  EXPECT_EQ(f.comandos.modoAlteraLaje, 0);
  EXPECT_EQ(f.comandos.modoRetiraLaje, 0);
}

TEST(SalvaLaje, GravaOsCamposEAsListas) {
  LajesTeste f;
  alterarLaje(f.ctx);
  cliqueAlteraLaje(f.ctx, 2, 2, 0, 0);
  CamposLaje c;
  c.apelido = "12";
  // Decimal commas are accepted: "2,5" is stored as 2.5.
  c.rebaixo = "2,5";
  c.altura = "16";
  c.cargaAdicional = "150";
  c.tipo = TipoLaje::mista;
  // For a mixed slab, a ticked two-way box is stored as 2.
  c.duasDirecoes = true;
  c.hRevestimento = "2";
  c.hContrapiso = "4,5";
  c.contornoAutomatico = false;
  c.nervura[0] = "40";
  c.bordas[0] = 1;
  c.bordas[2] = 2;
  f.lajes.uso = 3;
  f.lajes.revestimento = 4;
  f.lajes.aplicacao = 2;
  const RespostaLaje r = salvaLaje(f.ctx, c);
  EXPECT_TRUE(r.mostraNaoSalvo);
  const Laje& l = f.laje(1);
  EXPECT_EQ(l.numero, 12);
  EXPECT_FLOAT_EQ(l.rebaixo, 2.5f);
  EXPECT_FLOAT_EQ(l.altura, 16);
  EXPECT_FLOAT_EQ(l.cargaAdicional, 150);
  EXPECT_EQ(l.tipoLaje, 3);
  EXPECT_EQ(l.duasDirecoes, 2);
  EXPECT_FLOAT_EQ(l.hContrapiso, 4.5f);
  EXPECT_EQ(l.contornoAutomatico, 0);
  EXPECT_FLOAT_EQ(l.nervura[0], 40);
  EXPECT_EQ(l.paredeMista, 6);
  EXPECT_EQ(l.uso, 3);
  EXPECT_EQ(l.revestimento, 4);
  EXPECT_EQ(l.aplicacao, 2);
  EXPECT_EQ(l.condicaoBorda[0], 1);
  EXPECT_EQ(l.condicaoBorda[2], 2);

  // One-way is 0 for the plain types.
  c.tipo = TipoLaje::pre;
  salvaLaje(f.ctx, c);
  EXPECT_EQ(f.laje(1).duasDirecoes, 0);
}

// A field that is not a number stops the whole "Salva": the message names
// it and not one field of the slab changes, also those read before it.
TEST(SalvaLaje, CampoNaoNumericoNaoGravaNada) {
  struct Caso {
    // The member pointer lets one loop spoil each field in turn with "1,,2", which is not a
    // number.
    std::string CamposLaje::*campo;
    const char* nome;
  };
  const Caso casos[] = {{&CamposLaje::apelido, "Número"},
                        {&CamposLaje::altura, "Altura"},
                        {&CamposLaje::cargaAdicional, "Carga Adicional"},
                        {&CamposLaje::hContrapiso, "Espessura do contrapiso"}};
  for (const Caso& caso : casos) {
    LajesTeste f;
    alterarLaje(f.ctx);
    cliqueAlteraLaje(f.ctx, 2, 2, 0, 0);
    const Laje antes = f.laje(1);
    CamposLaje c;
    c.rebaixo = "3";
    c.tipo = TipoLaje::pre;
    c.*caso.campo = "1,,2";
    salvaLaje(f.ctx, c);
    // Comparing the whole Laje byte by byte shows that fields read before the bad one were not
    // written either.
    EXPECT_EQ(std::memcmp(&antes, &f.laje(1), sizeof(Laje)), 0) << caso.nome;
    ASSERT_EQ(f.mensagens().size(), 1u) << caso.nome;
    EXPECT_NE(f.mensagens()[0].find(caso.nome), std::string::npos) << f.mensagens()[0];
  }
}

// A rib field is parsed only when the type is mixed. So "x" in nervura[3] passes for a solid slab
// but stops a mixed one, and the message names it "Nervura 4".
TEST(SalvaLaje, NervuraSoELidaNaLajeMista) {
  LajesTeste f;
  alterarLaje(f.ctx);
  cliqueAlteraLaje(f.ctx, 2, 2, 0, 0);
  CamposLaje c;
  c.tipo = TipoLaje::macica;
  c.nervura[3] = "x";
  salvaLaje(f.ctx, c);
  EXPECT_TRUE(f.mensagens().empty());
  c.tipo = TipoLaje::mista;
  salvaLaje(f.ctx, c);
  ASSERT_EQ(f.mensagens().size(), 1u);
  EXPECT_NE(f.mensagens()[0].find("Nervura 4"), std::string::npos);
}

TEST(PassoEspessura, MeioCentimetroEntreZeroESete) {
  struct Caso {
    const char* antes;
    int sentido;
    const char* depois;
  };
  // Steps are 0.5 and clamped to 0..7. For example, 6.8 + 0.5 gives 7 and 0.2 - 0.5 gives 0. Text
  // that is not a number counts as 0, giving "0,50". Results that land on a whole number by
  // rounding print bare ("2"), while 3.0 - 0.5 prints "2,50".
  const Caso casos[] = {{"6,8", +1, "7"}, {"1,5", +1, "2"}, {"0,2", -1, "0"}, {"3,0", -1, "2,50"}, {"x", +1, "0,50"}};
  for (const Caso& k : casos) {
    CamposLaje c;
    c.hRevestimento = c.hContrapiso = k.antes;
    EXPECT_EQ(*passoEspessuraLaje(c, true, k.sentido).hRevestimento, k.depois) << k.antes;
    EXPECT_EQ(*passoEspessuraLaje(c, false, k.sentido).hContrapiso, k.depois) << k.antes;
  }
}

// The list position stays within 1 and maiorRegistro: at 5 it cannot rise and at 1 it cannot fall.
TEST(PassoLista, FicaEntreUmEOMaiorRegistro) {
  LajesTeste f;
  f.lajes.uso = 5;
  passoListaLaje(f.ctx, ListaLaje::uso, +1);
  EXPECT_EQ(f.lajes.uso, 5);
  f.lajes.parede = 1;
  passoListaLaje(f.ctx, ListaLaje::parede, -1);
  EXPECT_EQ(f.lajes.parede, 1);
  passoListaLaje(f.ctx, ListaLaje::aplicacao, +1);
  EXPECT_EQ(f.lajes.aplicacao, 2);
}

// Removing a slab in the middle only zeroes its label, so the table keeps 3 entries. Removing the
// last one shortens the table, but only by that one slot: the empty slot 2 stays.
TEST(RetiraLaje, UltimaEncurtaATabelaDoMeioDeixaOLugar) {
  LajesTeste f;
  retirarLaje(f.ctx);
  EXPECT_EQ(f.comandos.modoRetiraLaje, 1);
  RespostaLaje r = cliqueRetiraLaje(f.ctx, 6, 2.5);
  EXPECT_EQ(r.retirada, true);
  EXPECT_EQ(f.desenho.lajeRetirada, 2);
  confirmaRetiradaLaje(f.ctx);
  EXPECT_EQ(f.piso->lajes.n, 3);
  EXPECT_EQ(f.laje(2).xRotulo, 0);
  EXPECT_EQ(f.laje(2).yRotulo, 0);
  // A second "Sim" without a new click takes nothing.
  confirmaRetiradaLaje(f.ctx);
  EXPECT_EQ(f.piso->lajes.n, 3);

  cliqueRetiraLaje(f.ctx, 10, 2);
  confirmaRetiradaLaje(f.ctx);
  EXPECT_EQ(f.piso->lajes.n, 2);
  EXPECT_TRUE(f.laje(1).presente());

  // Giving up keeps the mode and asks again; finishing clears the prompt and leaves the mode.
  r = desisteRetiradaLaje(f.ctx);
  EXPECT_EQ(*r.prompt, "Selecione uma Laje para apagar");
  r = fimRetiradaLaje(f.ctx);
  EXPECT_EQ(*r.prompt, "");
  EXPECT_EQ(f.comandos.modoRetiraLaje, 0);
}

TEST(BordasLaje, SalvaPeloGrupoConformeAOrientacao) {
  LajesTeste f;
  f.laje(1).orientacao = 1;
  alterarLaje(f.ctx);
  cliqueAlteraLaje(f.ctx, 2, 2, 0, 0);
  CamposLaje c;
  // Orientation 1 routes group 1 to edge 3 and group 2 to edge 0; edge 1 is left at 0.
  c.bordas[0] = 2;  // group 1 -> condicaoBorda[3]
  c.bordas[1] = 1;  // group 2 -> condicaoBorda[0]
  salvaBordasLaje(f.ctx, c);
  EXPECT_EQ(f.laje(1).condicaoBorda[3], 2);
  EXPECT_EQ(f.laje(1).condicaoBorda[0], 1);
  EXPECT_EQ(f.laje(1).condicaoBorda[1], 0);
}

TEST(RetiraTodas, EsvaziaATabela) {
  LajesTeste f;
  // Emptying the table also marks the floor as unsaved.
  const RespostaLaje r = retiraTodasLajes(f.ctx);
  EXPECT_EQ(f.piso->lajes.n, 0);
  EXPECT_TRUE(r.mostraNaoSalvo);
  EXPECT_EQ(f.obra.pisoNaoSalvo, 1);
}

TEST(TipoLaje, MistaETrelicaAbremONervurado) {
  // Mixed and lattice types both open the rib panel, but only lattice shows the two-way option.
  // The plain types close the panel and the keyboard.
  EXPECT_EQ(*escolheTipoLaje(TipoLaje::mista).tituloNervuras, " LAJES MISTAS");
  EXPECT_EQ(escolheTipoLaje(TipoLaje::mista).duasDirecoesVisivel, false);
  EXPECT_EQ(escolheTipoLaje(TipoLaje::trelica).duasDirecoesVisivel, true);
  const RespostaLaje pre = escolheTipoLaje(TipoLaje::pre);
  EXPECT_EQ(pre.nervuras, false);
  EXPECT_EQ(pre.teclado, false);
}

}  // namespace
