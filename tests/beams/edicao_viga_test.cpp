// Beams once they exist: selection by a click, alteration bar by bar,
// removal (and what every other beam and the link table forget), the trim
// of short loose end bars, the split at a pillar placed on a beam, and the
// faces copied into the architecture. Pillars are 20 x 20 cm placed by
// their lower-left corner, beams 12 cm wide on their axis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beams/vigas_teste.h"
#include "editor/beams/divisao_viga.h"
#include "editor/beams/edicao_viga.h"
#include "editor/slabs/tabela_lajes.h"

namespace {

XY direita(double x, double y) { return {x + 0.2, y + 0.1}; }
XY esquerda(double x, double y) { return {x, y + 0.1}; }

struct Edicao : VigasTeste {
  int reta(std::vector<XY> pontos) {
    std::vector<Clicado> cliques;
    for (XY p : pontos) cliques.push_back({p.x, p.y, kFontePilar});
    return vigaNoEixo(cliques);
  }
  // Beam 1 along y 1.10 between pillars 1 (1, 1) and 2 (7, 1); beam 2 down
  // from pillar 3 (3.9, 5) onto beam 1, so beam 1 is split under it.
  void te() {
    pilar(1, 1);
    pilar(7, 1);
    ASSERT_EQ(reta({direita(1, 1), esquerda(7, 1)}), 1);
    pilar(3.9, 5);
    ponto(4.0, 1.1);
    ASSERT_EQ(vigaNoEixo({{4.0, 5.0, kFontePilar}, {4.0, 1.1}}), 2) << ::testing::PrintToString(mensagens());
    ASSERT_EQ(piso->vigas[1].nBarras, 2);
    ASSERT_EQ(barra(1, 2).vigasInicio[1], 2);
  }
  // Every node list of every beam in use, and every link record.
  bool algumaListaNomeia(int viga) const {
    auto nomeia = [viga](const int* lista) {
      for (int j = 1; j <= kMaxVigasNo; ++j)
        if (lista[j] == viga) return true;
      return false;
    };
    for (int i = 1; i <= piso->vigas.n; ++i) {
      const Viga& v = piso->vigas[i];
      if (v.nBarras == 0) continue;
      if (nomeia(v.vigasInicio) || nomeia(v.vigasFim)) return true;
      for (int k = 1; k <= v.nBarras; ++k)
        if (nomeia(barra(i, k).vigasInicio) || nomeia(barra(i, k).vigasFim)) return true;
    }
    for (int j = 1; j <= piso->vinculos.n; ++j) {
      const VinculoViga& r = piso->vinculos[j];
      if (r.viga == viga) return true;
      for (int b : r.vigasLigadas)
        if (b == viga) return true;
    }
    return false;
  }
  // A slab whose contour is the nodes given.
  void laje(std::vector<int> nos) {
    Laje* l = piso->lajes.adiciona();
    l->xRotulo = 2;
    l->yRotulo = 2;
    l->numero = piso->lajes.n;
    l->nContorno = int(nos.size());
    for (size_t j = 0; j < nos.size(); ++j) l->no[j + 1] = nos[j];
  }
};

}  // namespace

TEST(SelecaoViga, PelaRetaDaBarraDeReferenciaEmpateFicaComAMenor) {
  Edicao t;
  t.pilar(1, 1);
  t.pilar(4, 1);
  t.pilar(10, 1);
  t.pilar(13, 1);
  t.pilar(1, 5);
  t.pilar(1, 9);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(4, 1)}), 1);
  ASSERT_EQ(t.reta({direita(10, 1), esquerda(13, 1)}), 2);
  ASSERT_EQ(t.reta({{1.1, 5.2}, {1.1, 9.0}}), 3);
  struct Caso {
    XY clique;
    int viga;
  } casos[] = {
      {{2.5, 1.3}, 1},
      // Beside beam 2, but beam 1's infinite line is as near: the lower number.
      {{11.5, 1.3}, 1},
      {{1.3, 7.0}, 3},
      // Far along beam 3's line, nearer to it than to the y 1.10 line.
      {{1.15, 30.0}, 3},
  };
  for (const Caso& c : casos) EXPECT_EQ(vigaMaisProxima(*t.piso, c.clique.x, c.clique.y), c.viga);
  // A removed slot is never selected.
  t.piso->vigas[1].nBarras = 0;
  EXPECT_EQ(vigaMaisProxima(*t.piso, 2.5, 1.3), 2);
}

TEST(AlteracaoViga, SemVigasOuVigaDeBordoLivreERecusada) {
  Edicao t;
  alterarViga(t.ctx);
  retirarViga(t.ctx);
  EXPECT_EQ(t.mensagens(), (std::vector<std::string>{mensagem(kTituloCriticaEntrada, kTextoNaoHaViga),
                                                     mensagem(kTituloCriticaEntrada, kTextoNaoHaViga)}));
  EXPECT_EQ(t.comandos.modoAlteraViga, 0);
  EXPECT_EQ(t.comandos.modoRetiraViga, 0);

  t.pilar(1, 1);
  t.pilar(7, 1);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
  t.piso->vigas[1].tipoViga = kVigaFechamentoBordo;
  alterarViga(t.ctx);
  EXPECT_EQ(t.comandos.modoAlteraViga, 1);
  RespostaViga r;
  EXPECT_FALSE(cliqueAlteraViga(t.ctx, t.clique(3, 1.2), r));
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kTituloAlteracaoVigas, kTextoBordoLivre)});
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);
  EXPECT_FALSE(r.painel.has_value());
}

TEST(AlteracaoViga, BarraABarraGuardaEAnda) {
  Edicao t;
  t.pilar(1, 1);
  t.pilar(4, 1);
  t.pilar(7, 1);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
  ASSERT_EQ(t.piso->vigas[1].nBarras, 2);
  const RespostaViga a = alterarViga(t.ctx);
  EXPECT_EQ(a.prompt, std::string(kPromptAlteraViga));
  RespostaViga r;
  ASSERT_TRUE(cliqueAlteraViga(t.ctx, t.clique(2, 1.3), r));
  EXPECT_EQ(t.desenho.vigaSelecionada, 1);
  EXPECT_EQ(r.numero, "1");
  EXPECT_EQ(r.nBarras, "2");
  EXPECT_EQ(r.barraAtual, "1");
  EXPECT_EQ(r.h, "40");  // the fixture's beams are 40 cm deep
  EXPECT_EQ(r.carga, "0");
  EXPECT_EQ(r.alteracao, true);

  // Bar 1 gets the panel; bar 2 is shown.
  t.campos.h = "60";
  t.campos.alturaParede = "200";
  t.campos.carga = "150";
  t.campos.apelido = "7";
  r = passoBarra(t.ctx, t.campos, +1);
  EXPECT_EQ(t.barra(1, 1).h, 60);
  EXPECT_EQ(t.barra(1, 1).alturaParede, 200);
  EXPECT_EQ(t.barra(1, 1).carga, 150);
  EXPECT_EQ(t.piso->vigas[1].apelido, 7);
  EXPECT_EQ(t.desenho.barraAtual, 2);
  EXPECT_EQ(r.h, "40");
  EXPECT_EQ(r.alturaParede, "280");
  EXPECT_EQ(r.carga, "0");
  EXPECT_TRUE(r.mostraNaoSalvo);
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);

  // Past the last bar it stays at the last; below the first at the first.
  t.campos.h = *r.h;
  t.campos.carga = *r.carga;
  t.campos.alturaParede = *r.alturaParede;
  passoBarra(t.ctx, t.campos, +1);
  EXPECT_EQ(t.desenho.barraAtual, 2);
  for (int i = 0; i < 3; ++i) passoBarra(t.ctx, t.campos, -1);
  EXPECT_EQ(t.desenho.barraAtual, 1);
  // The panel still held bar 2's values when it stepped down: bar 1 took them.
  EXPECT_EQ(t.barra(1, 1).h, 40);
  EXPECT_EQ(t.barra(1, 1).carga, 0);

  // A field that is no number: a message naming it, nothing stored, no step.
  t.campos.h = "4O";
  t.campos.carga = "99";
  r = passoBarra(t.ctx, t.campos, +1);
  EXPECT_EQ(t.mensagens(),
            std::vector<std::string>{mensagem(kTituloCriticaEntrada, " h da Viga não é um número: nada foi alterado.")});
  EXPECT_EQ(t.barra(1, 1).carga, 0);
  EXPECT_EQ(t.barra(1, 1).h, 40);
  EXPECT_EQ(t.desenho.barraAtual, 1);
  EXPECT_FALSE(r.mostraNaoSalvo);

  // "H Parede H Viga P/Todos" then "Salva".
  t.campos.h = "50";
  t.campos.alturaParede = "280";
  alturasParaTodas(t.ctx, t.campos);
  for (int k : {1, 2}) {
    EXPECT_EQ(t.barra(1, k).h, 50) << k;
    EXPECT_EQ(t.barra(1, k).alturaParede, 280) << k;
  }
  r = salvaAlteracao(t.ctx, t.campos);
  EXPECT_EQ(r.prompt, std::string(kPromptAlteracaoSalva));
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);
  EXPECT_EQ(t.comandos.modoAlteraViga, 1);  // another beam may be clicked
}

TEST(RetiradaViga, SlotLivreEReusadoUltimoBaixaAContagem) {
  Edicao t;
  for (double y : {1.0, 4.0, 7.0}) {
    t.pilar(1, y);
    t.pilar(7, y);
  }
  for (double y : {1.0, 4.0, 7.0}) ASSERT_GT(t.reta({direita(1, y), esquerda(7, y)}), 0);
  ASSERT_EQ(t.piso->vigas.n, 3);
  retirarViga(t.ctx);
  EXPECT_EQ(t.comandos.modoRetiraViga, 1);
  RespostaViga r;
  ASSERT_TRUE(cliqueRetiraViga(t.ctx, t.clique(3, 4.2), r));
  EXPECT_EQ(r.retirada, true);
  EXPECT_EQ(t.desenho.vigaSelecionada, 2);
  const int barra = t.piso->vigas[2].barra[1];
  r = confirmaRetirada(t.ctx);
  EXPECT_TRUE(r.mostraNaoSalvo);
  EXPECT_EQ(t.piso->vigas[2].nBarras, 0);
  EXPECT_EQ(t.piso->barras[barra].pilarFim, 9999);
  EXPECT_EQ(t.piso->vigas.n, 3);
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);

  // The last one lowers the count.
  ASSERT_TRUE(cliqueRetiraViga(t.ctx, t.clique(3, 7.2), r));
  EXPECT_EQ(t.desenho.vigaSelecionada, 3);
  confirmaRetirada(t.ctx);
  EXPECT_EQ(t.piso->vigas.n, 2);

  // The next beam takes the free slot.
  EXPECT_EQ(t.reta({direita(1, 4), esquerda(7, 4)}), 2);
}

TEST(RetiradaViga, AsOutrasVigasEsquecemAViga) {
  {
    // The stem of the T goes: beam 1's inner node lists empty again.
    Edicao t;
    t.te();
    t.piso->vinculos.n = 2;
    t.piso->vinculos[1] = {0, 1, {2, 0, 0, 0, 0}};
    t.piso->vinculos[2] = {0, 2, {1, 0, 0, 0, 0}};
    ASSERT_TRUE(retiraVigaDoPiso(*t.piso, 2));
    EXPECT_FALSE(t.algumaListaNomeia(2));
    EXPECT_EQ(t.piso->vigas[1].nBarras, 2);  // the split stays
    EXPECT_EQ(t.barra(1, 2).nVigasInicio, 0);
    EXPECT_EQ(t.barra(1, 1).nVigasFim, 0);
    EXPECT_EQ(t.piso->vinculos.n, 0);
    EXPECT_EQ(t.piso->vigas.n, 1);
  }
  {
    // The bar of the T goes: the stem's end becomes free, at its own bar's end.
    Edicao t;
    t.te();
    ASSERT_TRUE(retiraVigaDoPiso(*t.piso, 1));
    EXPECT_FALSE(t.algumaListaNomeia(1));
    const Viga& haste = t.piso->vigas[2];
    EXPECT_EQ(haste.fimLivre, 1);
    EXPECT_EQ(haste.nVigasFim, 0);
    const BarraViga& ultima = t.barra(2, haste.nBarras);
    EXPECT_DOUBLE_EQ(haste.xExtremos[4], ultima.eixoFim.x);
    EXPECT_DOUBLE_EQ(haste.yExtremos[4], ultima.eixoFim.y);
    EXPECT_DOUBLE_EQ(haste.yExtremos[3], ultima.face1Fim.y);
    EXPECT_EQ(t.piso->vigas.n, 2);  // slot 1 free, the count stays
  }
}

TEST(RetiradaViga, LajeQueUsaAVigaImpede) {
  struct Caso {
    const char* nome;
    std::vector<int> contorno;
    bool impede;
  } casos[] = {
      {"junção com a viga 2", {1, 1002, 2, 1}, true},
      {"junção 2 x 1", {2001, 2, 2001}, true},
      {"pilar onde a viga nasce", {3, 1, 3}, true},
      {"outro pilar e outra junção", {1, 2, 1003, 1}, false},
  };
  for (const Caso& c : casos) {
    Edicao t;
    t.te();
    t.laje(c.contorno);
    t.desenho.vigaSelecionada = 2;
    confirmaRetirada(t.ctx);
    if (c.impede) {
      EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kTituloRetiradaVigas, kTextoVigaEmLaje)})
          << c.nome;
      EXPECT_EQ(t.piso->vigas[2].nBarras, 1) << c.nome;
    } else {
      EXPECT_TRUE(t.mensagens().empty()) << c.nome;
      EXPECT_EQ(t.piso->vigas[2].nBarras, 0) << c.nome;
    }
  }
}

TEST(RetiradaViga, PassosMostramAVigaNoPainel) {
  Edicao t;
  t.te();
  retirarViga(t.ctx);
  RespostaViga r = passoRetirada(t.ctx, +1);
  EXPECT_EQ(t.desenho.vigaSelecionada, 1);
  EXPECT_EQ(r.numero, "1");
  EXPECT_EQ(r.painel, true);
  passoRetirada(t.ctx, +1);
  r = passoRetirada(t.ctx, +1);
  EXPECT_EQ(t.desenho.vigaSelecionada, 2);
  r = desisteRetirada(t.ctx);
  EXPECT_EQ(r.retirada, false);
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);
  r = fimRetirada(t.ctx);
  EXPECT_EQ(r.retirada, false);
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(t.comandos.modoRetiraViga, 0);
}

TEST(BalancoCurto, PontaSoltaAteDezCentimetrosCai) {
  struct Caso {
    double ponta;  // m of the loose last bar
    int barras;
  } casos[] = {{0.07, 1}, {0.10, 1}, {0.12, 2}};
  for (const Caso& c : casos) {
    // A beam from pillar 1 crossing a vertical beam at x 4.00 and running on
    // free to x 14: its last bar starts at the junction. The loose bar is
    // then shortened by hand to the case's length.
    Edicao t;
    t.pilar(1, 1);
    t.ponto(14, 1.1);
    ASSERT_EQ(t.vigaNoEixo({{1.2, 1.1, kFontePilar}, {14, 1.1}}), 1);
    t.pilar(3.9, 3);
    t.pilar(3.9, -1);
    ASSERT_EQ(t.reta({{4.0, 3.0}, {4.0, -0.8}}), 2);
    ASSERT_EQ(t.piso->vigas[1].nBarras, 2);
    BarraViga& solta = t.piso->barras[t.piso->vigas[1].barra[2]];
    ASSERT_GE(solta.nVigasInicio, 1);
    solta.eixoFim.x = solta.eixoIni.x + c.ponta;
    t.obra.pisoNaoSalvo = 0;
    EXPECT_EQ(ajustaBalancoCurto(*t.piso, t.obra), c.barras == 1) << c.ponta;
    EXPECT_EQ(t.obra.pisoNaoSalvo, c.barras == 1 ? 1 : 0) << c.ponta;
    const Viga& v = t.piso->vigas[1];
    EXPECT_EQ(v.nBarras, c.barras) << c.ponta;
    if (c.barras == 1) {
      EXPECT_EQ(v.fimLivre, 0);
      ASSERT_EQ(v.nVigasFim, 1);
      EXPECT_EQ(v.vigasFim[1], 2);
      EXPECT_DOUBLE_EQ(v.xExtremos[4], t.barra(1, 1).eixoFim.x);
    }
  }
}

TEST(PilarNaViga, DivideNasFacesDoPilar) {
  Edicao t;
  t.pilar(1, 1);
  t.pilar(7, 1);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
  const int p = t.pilar(3.9, 1.0);
  ASSERT_TRUE(incluiPilarEmViga(*t.piso, p, t.porta));
  const Viga& v = t.piso->vigas[1];
  ASSERT_EQ(v.nBarras, 2);
  const BarraViga& a = t.barra(1, 1);
  const BarraViga& b = t.barra(1, 2);
  EXPECT_NEAR(a.eixoFim.x, 3.9, 1e-9);
  EXPECT_NEAR(a.face1Fim.x, 3.9, 1e-9);
  EXPECT_NEAR(a.face1Fim.y, 1.16, 1e-9);
  EXPECT_NEAR(b.eixoIni.x, 4.1, 1e-9);
  EXPECT_NEAR(b.eixoFim.x, 7.0, 1e-9);
  EXPECT_EQ(a.tipoFim, 2);
  EXPECT_EQ(a.pilarFim, p);
  EXPECT_EQ(b.tipoInicio, 2);
  EXPECT_EQ(b.pilarInicio, p);
  EXPECT_EQ(a.cruzaFace1Fim, 2);
  EXPECT_EQ(b.cruzaFace2Ini, 2);
  EXPECT_EQ(b.numero, t.piso->barras.n);
  EXPECT_EQ(b.pilarFim, 2);
  // A second capture finds nothing more to split.
  EXPECT_FALSE(incluiPilarEmViga(*t.piso, p, t.porta));
  // A pillar beside the beam splits nothing.
  EXPECT_FALSE(incluiPilarEmViga(*t.piso, t.pilar(5, 3), t.porta));
}

TEST(PilarNaViga, LajesDaVigaSaemETabelaCompacta) {
  Edicao t;
  t.pilar(1, 1);
  t.pilar(7, 1);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
  t.laje({5, 6, 5});     // 1: pillars that do not exist on the beam
  t.laje({1, 2, 1});     // 2: on the beam's pillars
  t.laje({5, 6, 5});     // 3
  const int p = t.pilar(3.9, 1.0);
  ASSERT_TRUE(incluiPilarEmViga(*t.piso, p, t.porta));
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(
                               kTituloRetiradaVigas, "Laje 2 , que englobava o pilar incluido foi Retirada")});
  ASSERT_EQ(t.piso->lajes.n, 2);
  EXPECT_EQ(t.piso->lajes[2].numero, 2);
  EXPECT_EQ(t.piso->lajes[2].no[1], 5);
}

TEST(PilarNaViga, SemLugarParaMaisUmaBarraAvisaENaoDivide) {
  for (bool pisoCheio : {false, true}) {
    Edicao t;
    t.pilar(1, 1);
    t.pilar(7, 1);
    ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
    if (pisoCheio) t.piso->barras.n = t.piso->barras.capacidade;
    else t.piso->vigas[1].nBarras = kMaxBarrasViga;  // the other entries name bar 1 too
    if (!pisoCheio)
      for (int k = 2; k <= kMaxBarrasViga; ++k) t.piso->vigas[1].barra[k] = t.piso->vigas[1].barra[1];
    const int barras = t.piso->barras.n;
    const int p = t.pilar(3.9, 1.0);
    EXPECT_FALSE(incluiPilarEmViga(*t.piso, p, t.porta));
    const std::vector<std::string> m = t.mensagens();
    ASSERT_EQ(m.size(), 1u) << pisoCheio;
    EXPECT_NE(m[0].find("não foi dividida"), std::string::npos) << m[0];
    EXPECT_EQ(t.piso->barras.n, barras);
    EXPECT_TRUE(t.piso->pilares[p].presente());
  }
}

TEST(DxfDaViga, FacesViramLinhasOrdenadas) {
  Edicao t;
  t.pilar(1, 1);
  t.pilar(7, 1);
  ASSERT_EQ(t.reta({direita(1, 1), esquerda(7, 1)}), 1);
  // Two lines already there, one drawn right to left.
  *t.piso->linhas.adiciona() = Linha{9, 0, 0.5, 3, 0, 2};
  *t.piso->linhas.adiciona() = Linha{0.2, 5, 3, 5, 0, 2};
  t.desenho.vigaSelecionada = 1;
  const RespostaViga r = dxfDaViga(t.ctx);
  EXPECT_EQ(r.prompt, std::string(kPromptDxfViga));
  ASSERT_EQ(t.piso->linhas.n, 4);
  const Linha* l = &t.piso->linhas[1];
  EXPECT_DOUBLE_EQ(l[0].x1, 0.2);
  EXPECT_DOUBLE_EQ(l[1].x1, 0.5);  // swapped end to end
  EXPECT_DOUBLE_EQ(l[1].y1, 3);
  // The beam's faces from its own ends, on layer 1.
  for (int j : {2, 3}) {
    EXPECT_DOUBLE_EQ(l[j].x1, 1.0);
    EXPECT_DOUBLE_EQ(l[j].x2, 7.2);
    EXPECT_EQ(l[j].layer, 1);
  }
  EXPECT_NEAR(l[2].y1 + l[3].y1, 2.2, 1e-9);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(l[j].numero, j + 1);

  // A full line table: a message and nothing changed.
  t.piso->linhas.n = t.piso->linhas.capacidade - 1;
  dxfDaViga(t.ctx);
  EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kTituloCriticaEntrada, kTextoLinhasCheiasDxf)});
  EXPECT_EQ(t.piso->linhas.n, t.piso->linhas.capacidade - 1);
}

TEST(VigaApontada, SoEnquantoAlteraOuRetira) {
  Edicao t;
  t.te();
  EXPECT_EQ(vigaApontada(t.ctx, 4.1, 3.0), 0);
  alterarViga(t.ctx);
  EXPECT_EQ(vigaApontada(t.ctx, 4.1, 3.0), 2);
  EXPECT_EQ(vigaApontada(t.ctx, 2.0, 1.2), 1);
  fimVigas(t.ctx);
  EXPECT_EQ(vigaApontada(t.ctx, 4.1, 3.0), 0);
}
