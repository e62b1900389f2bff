// The beam links tool: the table built from the beams' node lists, the
// walk through it, release and relink, the rebuild, the refusals.
#include "editor/beams/vinculos_viga.h"

#include <gtest/gtest.h>

#include <vector>

#include "beams/vigas_teste.h"
#include "editor/model/comando_salvar.h"

namespace {

struct Vinculos : VigasTeste {
  EstadoVinculos vinculos;
  ContextoVinculos ctxV{*piso, obra, comandos, nav, vinculos, desenho, porta};

  RespostaVinculos abreTool() { return abreVinculos(ctxV); }
  std::vector<int> destacadas() const {
    return {desenho.vigasDestacadas, desenho.vigasDestacadas + 5};
  }
};

// A beam crafted in the tables, bar by bar: each bar's start and end beam lists.
struct BarraCriada {
  std::vector<int> inicio, fim;
};
void criaViga(Piso& piso, const std::vector<BarraCriada>& barras) {
  Viga& v = *piso.vigas.adiciona();
  for (const BarraCriada& b : barras) {
    BarraViga& nova = *piso.barras.adiciona();
    nova.nVigasInicio = int(b.inicio.size());
    for (size_t k = 0; k < b.inicio.size(); ++k) nova.vigasInicio[k + 1] = b.inicio[k];
    nova.nVigasFim = int(b.fim.size());
    for (size_t k = 0; k < b.fim.size(); ++k) nova.vigasFim[k + 1] = b.fim[k];
    v.barra[++v.nBarras] = piso.barras.n;
  }
}

struct Registro {
  int viga;
  std::vector<int> ligadas;
  bool operator==(const Registro&) const = default;
};
std::vector<Registro> tabela(const Piso& piso) {
  std::vector<Registro> t;
  for (int i = 1; i <= piso.vinculos.n; ++i) {
    Registro r{piso.vinculos[i].viga, {}};
    for (int v : piso.vinculos[i].vigasLigadas)
      if (v) r.ligadas.push_back(v);
    t.push_back(r);
  }
  return t;
}

void PrintTo(const Registro& r, std::ostream* os) {
  *os << r.viga << ":" << ::testing::PrintToString(r.ligadas);
}

}  // namespace

// Beam 1 between P1 and P2; beam 2 from P3's bottom middle down onto the
// middle of beam 1 (its end 8 cm above beam 1's axis rests on it), which
// splits beam 1 in two bars there.
TEST(VinculosViga, JuncaoEmTDaUmRegistroParaCadaViga) {
  Vinculos t;
  t.pilar(1, 1);
  t.pilar(6, 1);
  t.pilar(3.4, 4);
  t.ponto(3.5, 1.18);
  ASSERT_EQ(t.vigaNoEixo({{1.2, 1.1, kFontePilar}, {6.0, 1.1, kFontePilar}}), 1);
  ASSERT_EQ(t.vigaNoEixo({{3.5, 4.0, kFontePilar}, {3.5, 1.18}}), 2) << ::testing::PrintToString(t.mensagens());
  ASSERT_EQ(t.piso->vigas[1].nBarras, 2);
  t.mensagens();

  const RespostaVinculos r = t.abreTool();
  EXPECT_EQ(tabela(*t.piso), (std::vector<Registro>{{1, {2}}, {2, {1}}}));
  EXPECT_TRUE(t.mensagens().empty());
  ASSERT_TRUE(r.exibe && r.painel);
  EXPECT_TRUE(*r.painel);
  EXPECT_EQ(r.exibe->viga, "V1");
  EXPECT_EQ(r.exibe->ligadas[0], "V2");
  EXPECT_EQ(r.exibe->ligadas[1], "");
  EXPECT_EQ(r.exibe->atual, "1");
  EXPECT_EQ(r.exibe->total, "2");
  EXPECT_FALSE(r.exibe->liberado);
  EXPECT_EQ(t.desenho.vigaSelecionada, 1);
  EXPECT_EQ(t.destacadas(), (std::vector<int>{2, 0, 0, 0, 0}));
  EXPECT_TRUE(r.redesenhar);
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
  EXPECT_TRUE(r.ocultos.vigas);
  EXPECT_FALSE(r.ocultos.vinculos);  // its own panel stays

  const RespostaVinculos p = passaVinculo(t.ctxV, +1);
  ASSERT_TRUE(p.exibe);
  EXPECT_EQ(p.exibe->viga, "V2");
  EXPECT_EQ(p.exibe->ligadas[0], "V1");
  EXPECT_EQ(t.desenho.vigaSelecionada, 2);
  EXPECT_EQ(t.destacadas(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST(VinculosViga, TabelaDosNosDasVigas) {
  struct Caso {
    const char* nome;
    std::vector<std::vector<BarraCriada>> vigas;
    std::vector<Registro> esperado;
  } casos[] = {
      {"nós sem vigas não dão registro", {{{{}, {}}}, {{{}, {}}, {{}, {}}}}, {}},
      {"início de cada barra e fim da última",
       {{{{2}, {3}}, {{3}, {4, 5}}}},
       {{1, {2}}, {1, {3}}, {1, {4, 5}}}},
      {"o fim de uma barra do meio não conta (é o início da seguinte)",
       {{{{}, {7}}, {{}, {}}}},
       {}},
      {"vigas em ordem, cada uma com seus nós",
       {{{{}, {2}}}, {{{1}, {}}}},
       {{1, {2}}, {2, {1}}}},
      {"entradas vazias da lista puladas",
       {{{{2, 0, 3, 4, 5}, {}}}},
       {{1, {2, 3, 4, 5}}}},
  };
  for (const Caso& c : casos) {
    Vinculos t;
    for (const auto& v : c.vigas) criaViga(*t.piso, v);
    EXPECT_EQ(montaTabelaVinculos(*t.piso), 0) << c.nome;
    EXPECT_EQ(tabela(*t.piso), c.esperado) << c.nome;
  }
}

TEST(VinculosViga, VigaRetiradaNaoDaRegistro) {
  Vinculos t;
  criaViga(*t.piso, {{{}, {2}}});
  criaViga(*t.piso, {{{1}, {}}});
  t.piso->vigas[1] = Viga{};  // removed: zeroed in place
  montaTabelaVinculos(*t.piso);
  EXPECT_EQ(tabela(*t.piso), (std::vector<Registro>{{2, {1}}}));
}

TEST(VinculosViga, TabelaCheiaRecusaOsDemaisComUmaSoMensagem) {
  Vinculos t;
  // 60 beams of one bar, each with a start and an end junction: 120 junctions.
  for (int i = 1; i <= 60; ++i) criaViga(*t.piso, {{{i % 60 + 1}, {(i + 1) % 60 + 1}}});
  const RespostaVinculos r = t.abreTool();
  EXPECT_EQ(t.piso->vinculos.n, 99);
  EXPECT_EQ(t.mensagens(),
            std::vector<std::string>{mensagem(kTituloCriticaEntrada, textoVinculosDeFora(21))});
  EXPECT_EQ(textoVinculosDeFora(21), " A Tabela de Vínculos tem lugar para 99 uniões: 21 uniões ficaram de fora.");
  // The last record that fitted: beam 50's start (two records a beam).
  EXPECT_EQ(tabela(*t.piso).back(), (Registro{50, {51}}));
  ASSERT_TRUE(r.exibe);
  EXPECT_EQ(r.exibe->total, "99");
  // The rebuild refuses the same junctions again, with its own single message.
  recriaVinculos(t.ctxV);
  EXPECT_EQ(t.piso->vinculos.n, 99);
  EXPECT_EQ(t.mensagens().size(), 1u);
}

TEST(VinculosViga, RecusasNaoMudamNada) {
  struct Caso {
    const char* nome;
    int pontoBase;
    int pisoAtivo;
    std::string_view texto;
  } casos[] = {
      {"sem ponto base", 0, 1, kTextoSemPontoBase},
      {"piso fundação", 1, 2, kTextoFundacaoSemVinculos},
      {"os dois: o ponto base primeiro", 0, 2, kTextoSemPontoBase},
  };
  for (const Caso& c : casos) {
    Vinculos t;
    criaViga(*t.piso, {{{}, {2}}});
    criaViga(*t.piso, {{{1}, {}}});
    t.piso->cabecalho.pontoBaseInformado = c.pontoBase;
    t.obra.pisoAtivo = c.pisoAtivo;  // of 2: the last one is the foundation
    t.comandos.modoIncluiViga = 1;
    const RespostaVinculos r = t.abreTool();
    EXPECT_EQ(t.mensagens(), std::vector<std::string>{mensagem(kTituloCriticaEntrada, c.texto)}) << c.nome;
    EXPECT_FALSE(r.painel) << c.nome;
    EXPECT_FALSE(r.exibe) << c.nome;
    EXPECT_FALSE(r.ocultos.vigas) << c.nome;
    EXPECT_EQ(t.comandos.modoIncluiViga, 1) << c.nome;
    EXPECT_EQ(t.piso->vinculos.n, 0) << c.nome;
    EXPECT_EQ(t.obra.pisoNaoSalvo, 0) << c.nome;
  }
}

TEST(VinculosViga, LiberarEVincularMarcamOArquivoDeCalculo) {
  Vinculos t;
  criaViga(*t.piso, {{{}, {2}}});
  criaViga(*t.piso, {{{1}, {}}});
  t.abreTool();
  t.obra.pisoNaoSalvo = 0;
  ASSERT_EQ(t.obra.vinculosAlterados, 0);

  RespostaVinculos r = mudaEstadoVinculo(t.ctxV, kVinculoLiberado);
  EXPECT_EQ(t.piso->vinculos[1].estado, 1);
  EXPECT_EQ(t.obra.vinculosAlterados, 1);
  EXPECT_EQ(t.obra.pisoNaoSalvo, 1);
  ASSERT_TRUE(r.exibe);
  EXPECT_TRUE(r.exibe->liberado);
  EXPECT_TRUE(r.redesenhar);

  // Closing and opening the tool again keeps the change pending for the save.
  fimVinculos(t.ctxV);
  r = t.abreTool();
  EXPECT_EQ(t.obra.vinculosAlterados, 1);
  ASSERT_TRUE(r.exibe);
  EXPECT_TRUE(r.exibe->liberado);

  t.obra.vinculosAlterados = 0;  // as a save leaves it
  r = mudaEstadoVinculo(t.ctxV, kVinculoLigado);
  EXPECT_EQ(t.piso->vinculos[1].estado, 0);
  EXPECT_EQ(t.obra.vinculosAlterados, 1);
  ASSERT_TRUE(r.exibe);
  EXPECT_FALSE(r.exibe->liberado);
  EXPECT_EQ(t.piso->vinculos[2].estado, 0);  // only the record shown
}

TEST(VinculosViga, TabelaAntigaFicaAteRecriarQueVinculaTodos) {
  Vinculos t;
  criaViga(*t.piso, {{{}, {2}}});
  criaViga(*t.piso, {{{1}, {}}});
  t.abreTool();
  mudaEstadoVinculo(t.ctxV, kVinculoLiberado);
  passaVinculo(t.ctxV, +1);
  mudaEstadoVinculo(t.ctxV, kVinculoLiberado);
  fimVinculos(t.ctxV);
  // A third beam meets beam 2: the table is not rebuilt by opening the tool.
  criaViga(*t.piso, {{{2}, {}}});
  t.abreTool();
  EXPECT_EQ(t.piso->vinculos.n, 2);
  EXPECT_EQ(t.vinculos.vinculoAtual, 1);

  t.obra.vinculosAlterados = 0;
  const RespostaVinculos r = recriaVinculos(t.ctxV);
  EXPECT_EQ(tabela(*t.piso), (std::vector<Registro>{{1, {2}}, {2, {1}}, {3, {2}}}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.piso->vinculos[i].estado, 0) << i;
  EXPECT_EQ(t.obra.vinculosAlterados, 1);  // two junctions went back to linked
  ASSERT_TRUE(r.exibe);
  EXPECT_EQ(r.exibe->atual, "1");
  EXPECT_EQ(r.exibe->total, "3");

  // A rebuild that changes no state leaves the calculation file alone.
  t.obra.vinculosAlterados = 0;
  recriaVinculos(t.ctxV);
  EXPECT_EQ(t.obra.vinculosAlterados, 0);
}

// Records of a removed beam (or naming no beam of the floor, as a damaged
// file may) stay in the table but are never shown; nor is a removed other beam.
TEST(VinculosViga, RegistrosDeVigaRetiradaSaoPulados) {
  Vinculos t;
  for (int i = 0; i < 4; ++i) criaViga(*t.piso, {{{}, {}}});
  t.piso->vigas[2] = Viga{};
  *t.piso->vinculos.adiciona() = {0, 2, {1}};
  *t.piso->vinculos.adiciona() = {0, 1, {2, 3}};
  *t.piso->vinculos.adiciona() = {0, 500, {1}};
  *t.piso->vinculos.adiciona() = {0, -3, {1}};
  *t.piso->vinculos.adiciona() = {0, 3, {1}};
  *t.piso->vinculos.adiciona() = {0, 2, {3}};

  RespostaVinculos r = t.abreTool();
  ASSERT_TRUE(r.exibe);
  EXPECT_EQ(r.exibe->atual, "2");
  EXPECT_EQ(r.exibe->ligadas[0], "V3");  // V2 is gone
  EXPECT_EQ(r.exibe->ligadas[1], "");
  EXPECT_EQ(t.destacadas(), (std::vector<int>{3, 0, 0, 0, 0}));
  struct Passo {
    int delta;
    const char* atual;
  } passos[] = {{+1, "5"}, {+1, "5"}, {-1, "2"}, {-1, "2"}};
  for (const Passo& p : passos) {
    r = passaVinculo(t.ctxV, p.delta);
    ASSERT_TRUE(r.exibe);
    EXPECT_EQ(r.exibe->atual, p.atual) << p.delta;
    EXPECT_EQ(r.exibe->total, "6");
  }
}

TEST(VinculosViga, SemRegistroVivoNadaSeMostraNemMuda) {
  Vinculos t;
  criaViga(*t.piso, {{{}, {}}});
  *t.piso->vinculos.adiciona() = {0, 2, {1}};  // beam 2 does not exist
  RespostaVinculos r = t.abreTool();
  ASSERT_TRUE(r.exibe);
  EXPECT_FALSE(r.exibe->haRegistro);
  EXPECT_EQ(r.exibe->atual, "0");
  EXPECT_EQ(r.exibe->total, "1");
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);
  t.obra.pisoNaoSalvo = 0;
  r = mudaEstadoVinculo(t.ctxV, kVinculoLiberado);
  EXPECT_EQ(t.piso->vinculos[1].estado, 0);
  EXPECT_EQ(t.obra.vinculosAlterados, 0);
  EXPECT_EQ(t.obra.pisoNaoSalvo, 0);
  // A floor without junctions: an empty table, built again at each opening.
  Vinculos vazio;
  criaViga(*vazio.piso, {{{}, {}}});
  r = vazio.abreTool();
  ASSERT_TRUE(r.exibe);
  EXPECT_FALSE(r.exibe->haRegistro);
  EXPECT_EQ(r.exibe->total, "0");
  EXPECT_TRUE(vazio.mensagens().empty());
}

TEST(VinculosViga, FimLimpaOsDestaques) {
  Vinculos t;
  criaViga(*t.piso, {{{}, {2, 3}}});
  criaViga(*t.piso, {{{1}, {}}});
  criaViga(*t.piso, {{{1}, {}}});
  t.abreTool();
  ASSERT_EQ(t.destacadas(), (std::vector<int>{2, 3, 0, 0, 0}));
  const RespostaVinculos r = fimVinculos(t.ctxV);
  EXPECT_EQ(r.painel, std::optional<bool>(false));
  EXPECT_TRUE(r.redesenhar);
  EXPECT_EQ(t.desenho.vigaSelecionada, 0);
  EXPECT_EQ(t.destacadas(), (std::vector<int>(5, 0)));
  EXPECT_FALSE(limpaDestaquesVinculos(t.desenho));
}

TEST(VinculosViga, PosicoesDoPainel) {
  struct Caso {
    SetaPainel seta;
    Lugar esperado;
  } casos[] = {{SetaPainel::esquerda, {33, 50}},
               {SetaPainel::acima, {100, 1}},
               {SetaPainel::direita, {800 - 240, 50}},
               {SetaPainel::abaixo, {100, 600 - 180}}};
  for (const Caso& c : casos)
    EXPECT_EQ(posicionaPainelVinculos(c.seta, {100, 50}, 240, 180, 800, 600), c.esperado)
        << int(c.seta);
}
