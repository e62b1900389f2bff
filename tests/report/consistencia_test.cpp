#include "editor/report/consistencia.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "editor/beams/edicao_viga.h"
#include "editor/slabs/captura_laje.h"
#include "editor/slabs/segmentos_laje.h"
#include "slabs/lajes_teste.h"

using ::testing::HasSubstr;

namespace {

// A clean floor made by the real commands: a room of four pillars and four
// beams (1 below, 2 above, 3 left, 4 right) with its slab captured, a
// cantilever (beam 5) from the upper right pillar out to a wall point, and
// a window on the cantilever's bar.
struct PisoLimpo : LajesTeste {
  PisoLimpo() {
    retangulo(1, 1, 6, 4);
    ponto(8, 4.1);
    balanco = vigaNoEixo({direita(6, 4), {8, 4.1}});
    rotulo(3.5, 2.5, "SALA");
    montaSegmentos(*piso);
    capturaAutomatica(*piso, modelo, porta);
    PortaJanela* pj = piso->portasJanelas.adiciona();
    pj->viga = balanco;
    pj->posicaoBarra = 1;
    pj->p1 = {7, 4.04};
    pj->p2 = {7.8, 4.04};
    pj->p3 = {7.8, 4.16};
    pj->p4 = {7, 4.16};
    pj->alturaAbertura = 1.2f;
  }
  // Beam 6 from wall point (10, 8) to (14, 8); beam 7 between pillars
  // below and above it crosses it and is split across its width.
  void cruzamento() {
    ponto(10, 8);
    ponto(14, 8);
    ASSERT_EQ(vigaNoEixo({{10, 8}, {14, 8}}), 6);
    pilar(12, 6);
    pilar(12, 10);
    ASSERT_EQ(vigaV(12, 6, 10), 7);
    ASSERT_EQ(piso->vigas[7].nBarras, 2);
  }
  int balanco = 0;
  std::vector<std::string> naoFechadas;
  bool fundacao = false;

  std::vector<Achado> achados() const { return verificaConsistencia(*piso, naoFechadas, fundacao); }
};

std::set<TipoAchado> tipos(const std::vector<Achado>& achados) {
  std::set<TipoAchado> t;
  for (const Achado& a : achados) t.insert(a.tipo);
  return t;
}

}  // namespace

TEST(Consistencia, PisoLimpoNaoTemAchado) {
  PisoLimpo t;
  ASSERT_EQ(t.piso->vigas.n, 5);
  ASSERT_EQ(t.piso->lajes.n, 1);
  const Viga& balanco = t.piso->vigas[t.balanco];
  ASSERT_EQ(balanco.fimLivre, 1);  // a real cantilever: free end, start on a pillar
  ASSERT_EQ(balanco.inicioLivre, 0);
  for (const Achado& a : t.achados()) ADD_FAILURE() << a.texto;
}

// One fault planted in the clean floor per case: the kinds found, and the
// first finding's element, highlight and words.
TEST(Consistencia, UmAchadoPorDefeito) {
  struct Caso {
    const char* nome;
    std::function<void(PisoLimpo&)> planta;
    std::set<TipoAchado> esperados;
    int numero;           // of the first finding
    const char* trecho;   // in its text
    int viga, laje, portaJanela;
  } casos[] = {
      {"pilar sem viga", [](PisoLimpo& t) { t.pilar(12, 8); }, {TipoAchado::pilarSemViga}, 5,
       "Pilar 5: nenhuma viga", 0, 0, 0},
      {"viga solta entre dois pontos de parede",
       [](PisoLimpo& t) {
         t.ponto(10, 8);
         t.ponto(13, 8);
         ASSERT_EQ(t.vigaNoEixo({{10, 8}, {13, 8}}), 6);
       },
       {TipoAchado::extremoLivre}, 6, "Viga 6: início livre que não é um balanço", 6, 0, 0},
      {"balanço de 8 cm além de uma viga",
       [](PisoLimpo& t) {
         BarraViga& b = t.piso->barras[t.piso->vigas[t.balanco].barra[1]];
         b.pilarInicio = 0;
         b.nVigasInicio = 1;
         b.vigasInicio[1] = 4;
         b.eixoFim = b.face1Fim = b.face2Fim = {b.eixoIni.x + 0.08, b.eixoIni.y};
       },
       {TipoAchado::extremoLivre}, 5, "Viga 5: balanço no fim com menos de 10 cm", 5, 0, 0},
      {"barra de 5 mm",
       [](PisoLimpo& t) {
         BarraViga& b = t.piso->barras[t.piso->vigas[3].barra[1]];
         b.eixoFim = {b.eixoIni.x, b.eixoIni.y + 0.005};
       },
       {TipoAchado::barraCurta}, 3, "Viga 3: a barra 1", 3, 0, 0},
      {"nó que perdeu a viga cruzada",
       [](PisoLimpo& t) {
         // Beam 7 between two pillars crosses beam 6 and is split across
         // its width; the node then forgets beam 6 (a floor saved by an
         // older removal), leaving the 12 cm between the bars unexplained.
         t.cruzamento();
         t.piso->barras[t.piso->vigas[7].barra[1]].nVigasFim = 0;
         t.piso->barras[t.piso->vigas[7].barra[2]].nVigasInicio = 0;
       },
       {TipoAchado::barrasSeparadas}, 7, "Viga 7: as barras 1 e 2 não se encontram", 7, 0, 0},
      {"barras afastadas além da largura da viga cruzada",
       [](PisoLimpo& t) {
         t.cruzamento();
         BarraViga& b = t.piso->barras[t.piso->vigas[7].barra[2]];
         b.eixoIni.y += 1.5;
       },
       {TipoAchado::barrasSeparadas}, 7, "Viga 7: as barras 1 e 2 não se encontram", 7, 0, 0},
      {"viga do lado da laje apagada", [](PisoLimpo& t) { t.piso->vigas[1].nBarras = 0; },
       {TipoAchado::lajeSemApoio}, 1, "Laje 1: o contorno tem lado sem viga, entre os nós ", 0, 1, 0},
      {"junção com viga que não existe", [](PisoLimpo& t) { t.piso->lajes[1].no[2] = 9 * 1000 + 1; },
       {TipoAchado::lajeSemApoio}, 1, "Laje 1: o contorno tem a viga 9, que não existe mais", 0, 1, 0},
      {"pilar do contorno apagado", [](PisoLimpo& t) { t.piso->pilares[t.piso->lajes[1].no[1]].bw = 0; },
       {TipoAchado::lajeSemApoio}, 1, "que não existe mais", 0, 1, 0},
      {"rótulo que não fechou",
       [](PisoLimpo& t) {
         t.rotulo(20, 20, "VARANDA");
         ResultadoCaptura r;
         r.falhas.push_back({"VARANDA", std::string(kMotivoNaoFechou)});
         t.naoFechadas = linhasRecusados(r);
       },
       {TipoAchado::rotuloSemLaje}, 2, "Rótulo sem laje: Laje (VARANDA) : ", 0, 0, 0},
      {"janela numa barra que não existe", [](PisoLimpo& t) { t.piso->portasJanelas[1].posicaoBarra = 2; },
       {TipoAchado::aberturaSemBarra}, 1, "Porta/Janela 1: a viga 5 não tem mais a barra 2", 0, 0, 1},
      {"janela numa viga retirada", [](PisoLimpo& t) { t.piso->portasJanelas[1].viga = 7; },
       {TipoAchado::aberturaSemBarra}, 1, "Porta/Janela 1: a viga 7 não existe mais", 0, 0, 1},
      {"tabela de linhas auxiliares a 90,5 %", [](PisoLimpo& t) { t.piso->linhasAux.n = 180; },
       {TipoAchado::tabelaQuaseCheia}, 180, "Tabela de linhas auxiliares: 180 de 199 (90 %)", 0, 0, 0},
      {"pilar 101",
       [](PisoLimpo& t) {
         t.piso->pilares.n = 101;
         t.piso->pilares[101] = t.piso->pilares[1];
       },
       {TipoAchado::pilarSemViga, TipoAchado::pilarAcimaDoLimite}, 101, "Pilar 101", 0, 0, 0},
  };
  for (const Caso& c : casos) {
    PisoLimpo t;
    c.planta(t);
    const std::vector<Achado> a = t.achados();
    EXPECT_EQ(tipos(a), c.esperados) << c.nome;
    if (a.empty()) continue;
    EXPECT_EQ(a[0].numero, c.numero) << c.nome;
    EXPECT_THAT(a[0].texto, HasSubstr(c.trecho)) << c.nome;
    EXPECT_EQ(a[0].viga, c.viga) << c.nome;
    EXPECT_EQ(a[0].laje, c.laje) << c.nome;
    EXPECT_EQ(a[0].portaJanela, c.portaJanela) << c.nome;
  }
}

// The edges of the rules: bars split across a crossed beam's width and a
// cantilever beyond a beam are sound; the foundation floor is checked for
// its pillars only; a table at 179 of 199 is not reported; pillar 100 is
// within the model.
TEST(Consistencia, LimitesQueNaoSaoAchados) {
  {
    PisoLimpo t;
    t.cruzamento();
    for (const Achado& a : t.achados()) ADD_FAILURE() << a.texto;
  }
  {
    PisoLimpo t;
    t.pilar(12, 8);
    t.piso->vigas[1].nBarras = 0;
    t.piso->portasJanelas[1].viga = 9;
    t.fundacao = true;
    EXPECT_TRUE(t.achados().empty());
  }
  {
    PisoLimpo t;
    t.piso->linhasAux.n = 179;  // 89.9 %
    EXPECT_TRUE(t.achados().empty());
  }
  {
    PisoLimpo t;
    t.piso->pilares.n = 100;
    t.piso->pilares[100] = t.piso->pilares[1];
    EXPECT_EQ(tipos(t.achados()), std::set<TipoAchado>{TipoAchado::pilarSemViga});
  }
}

// A damaged record never takes the report past a table.
TEST(Consistencia, RegistrosDanificadosNaoPassamDaTabela) {
  PisoLimpo t;
  Viga& v = t.piso->vigas[2];
  v.nBarras = 500;
  v.barra[1] = 99999;
  t.piso->lajes[1].nContorno = 400;
  t.piso->portasJanelas[1].viga = -3;
  t.piso->pilares.n = 100000;  // count beyond the storage
  const std::vector<Achado> a = t.achados();
  EXPECT_FALSE(a.empty());
}

// A click on a finding sets the window around its place in the surface's
// proportions; a finding with no place leaves the view as it was.
TEST(Consistencia, EnquadraOAchado) {
  Vista vista;
  DefineTela(vista, 800, 600);
  DefineJanela(vista, 0, 0, 40, 30);
  Achado a;
  a.centro = {12.1, 8.1};
  a.extensao = 1.2;
  ASSERT_TRUE(enquadraAchado(vista, a));
  EXPECT_NEAR(vista.xMinJanela + vista.larguraJanela / 2, 12.1, 1e-9);
  EXPECT_NEAR(vista.yMinJanela + vista.alturaJanela / 2, 8.1, 1e-9);
  EXPECT_NEAR(vista.alturaJanela, 2.4, 1e-9);
  EXPECT_NEAR(vista.larguraJanela, 3.2, 1e-9);

  Achado tabela;
  tabela.tipo = TipoAchado::tabelaQuaseCheia;
  EXPECT_FALSE(enquadraAchado(vista, tabela));
  EXPECT_NEAR(vista.larguraJanela, 3.2, 1e-9);
}

// The export's question: none without a finding; "Sim" goes on, "Não" stops.
TEST(Consistencia, PerguntaAntesDaExportacao) {
  PortaGravadora porta;
  EXPECT_TRUE(continuaComAchados(porta, {}));
  EXPECT_TRUE(porta.registro.empty());

  const std::vector<Achado> dois(2);
  for (const auto& [resposta, continua] : {std::pair{kResposta2, true}, std::pair{kResposta3, false}}) {
    porta.registro.clear();
    porta.respostas = {resposta};
    EXPECT_EQ(continuaComAchados(porta, dois), continua);
    EXPECT_THAT(porta.registro,
                ::testing::ElementsAre(mensagem(kTituloConsistencia,
                                                " A verificação do piso encontrou 2 problema(s), listados no "
                                                "painel.\n CONTINUA a exportação ? Sim ou Não ")));
  }
}
