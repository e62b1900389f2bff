// The layer manager: paging, visibility and lock per layer and for all, the
// kind switches, one colour per layer, the label mode and cor.par on "OK".
#include "editor/view/layers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/model/piso.h"
#include "editor/startup/configuracao.h"
#include "editor/view/redesenha.h"
#include "support/test_support.h"

namespace {

// Layers are numbered from 1, each named Lk, visible and unlocked. The loop stops early if
// adiciona returns null, so fewer than n layers may exist.
std::unique_ptr<Piso> pisoComLayers(int n) {
  auto p = std::make_unique<Piso>();
  limpaPiso(*p);
  for (int k = 1; k <= n; ++k) {
    Layer* l = p->layers.adiciona();
    if (!l) break;
    std::snprintf(l->nome, sizeof l->nome, "L%d", k);
    l->visivel = 1;
    l->bloqueado = 0;
  }
  return p;
}

// The page as text: one word per row, "-" for an empty row; a row reads
// name:v|i (the visible layer shows make-invisible) :b|d (locked shows unlock).
std::string pagina(const TelaLayers& t) {
  std::string s;
  for (const LinhaLayer& l : t.linhas) {
    if (!s.empty()) s += ' ';
    // A row with no name must show no buttons and is written as "-".
    if (!l.mostraNome) {
      EXPECT_FALSE(l.tornaInvisivel || l.tornaVisivel || l.bloqueia || l.desbloqueia);
      s += '-';
      continue;
    }
    // Each row shows exactly one of each pair.
    EXPECT_NE(l.tornaInvisivel, l.tornaVisivel);
    EXPECT_NE(l.bloqueia, l.desbloqueia);
    // For example, a visible, unlocked L3 gives "L3:v:d".
    s += l.nome + (l.tornaInvisivel ? ":v" : ":i") + (l.desbloqueia ? ":b" : ":d");
  }
  return s + (t.paginacao ? " +pag" : "");
}

TEST(PainelLayers, PoucosLayersSemPaginacao) {
  auto p = pisoComLayers(3);
  PaginaLayers pg;
  // A stale first row of 4 is reset to 1 on opening. Three layers fill rows 1 to 3 and leave two
  // empty rows. The same pg then opens an empty floor with all five rows empty.
  pg.primeiraLinhaLayer = 4;
  EXPECT_EQ(pagina(abrePainelLayers(*p, pg)), "L1:v:d L2:v:d L3:v:d - -");
  EXPECT_EQ(pg.primeiraLinhaLayer, 1);
  auto vazio = pisoComLayers(0);
  EXPECT_EQ(pagina(abrePainelLayers(*vazio, pg)), "- - - - -");
}

TEST(PainelLayers, PaginasAvancamCincoEVoltamQuatro) {
  struct Passo {
    bool avanca;
    int primeira;
  };
  struct Caso {
    int layers;
    std::vector<Passo> passos;
  };
  // Each step gives the first row after the click. Forward moves by five but stops at count - 4,
  // so the last page is full: 12 layers give 6, then 8. Back moves by four and stops at 1: 39
  // layers go 11, 7, 3, 1. Paging shows from 6 layers.
  const Caso casos[] = {
      // 12 layers: 6 (6..10), 8 (12 < 6 + 9: the last five), back 4, then 1.
      {12, {{true, 6}, {true, 8}, {true, 8}, {false, 4}, {false, 1}, {false, 1}}},
      {39, {{true, 6}, {true, 11}, {false, 7}, {false, 3}, {false, 1}}},
      {6, {{true, 2}, {false, 1}}},
      // The pictures are hidden below 6 layers; a click still stays on page 1.
      {4, {{true, 1}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layers);
    auto p = pisoComLayers(c.layers);
    PaginaLayers pg;
    abrePainelLayers(*p, pg);
    for (const Passo& passo : c.passos) {
      const TelaLayers t =
          passo.avanca ? proximaPaginaLayers(*p, pg) : paginaAnteriorLayers(*p, pg);
      EXPECT_EQ(pg.primeiraLinhaLayer, passo.primeira);
      EXPECT_EQ(t.paginacao, c.layers >= 6);
    }
  }
  auto p = pisoComLayers(12);
  // Aggregate initialisation sets the first row to 6. mostraPaginaLayers shows the page without
  // moving it: rows 6..10, then 8..12.
  PaginaLayers pg{6};
  EXPECT_EQ(pagina(mostraPaginaLayers(*p, pg)), "L6:v:d L7:v:d L8:v:d L9:v:d L10:v:d +pag");
  pg.primeiraLinhaLayer = 8;
  EXPECT_EQ(pagina(mostraPaginaLayers(*p, pg)), "L8:v:d L9:v:d L10:v:d L11:v:d L12:v:d +pag");
}

TEST(PainelLayers, VisibilidadeEBloqueioPorLinha) {
  ObraAtiva obra;
  auto p = pisoComLayers(12);
  PaginaLayers pg{6};
  // Row numbers are relative to the page. Row 2 of a page starting at 6 is layer 7, and row 5 is
  // layer 10, as checked on layers[7] and layers[10].
  clicaLinhaLayer(*p, obra, pg, 2, AcaoLinhaLayer::tornaInvisivel);
  const TelaLayers t = clicaLinhaLayer(*p, obra, pg, 5, AcaoLinhaLayer::bloqueia);
  EXPECT_EQ(pagina(t), "L6:v:d L7:i:d L8:v:d L9:v:d L10:v:b +pag");
  EXPECT_EQ(p->layers[7].visivel, 0);
  EXPECT_EQ(p->layers[10].bloqueado, 1);
  clicaLinhaLayer(*p, obra, pg, 2, AcaoLinhaLayer::tornaVisivel);
  clicaLinhaLayer(*p, obra, pg, 5, AcaoLinhaLayer::desbloqueia);
  EXPECT_EQ(p->layers[7].visivel, 1);
  EXPECT_EQ(p->layers[10].bloqueado, 0);
  // Rows without a layer, and rows outside 1..5, change nothing.
  auto poucos = pisoComLayers(3);
  PaginaLayers inicio;
  // Rows 0 and 6 are outside 1..5, and rows 4 and 5 are empty with three layers. Each click
  // returns the unchanged page.
  for (int linha : {0, 4, 5, 6})
    EXPECT_EQ(pagina(clicaLinhaLayer(*poucos, obra, inicio, linha, AcaoLinhaLayer::bloqueia)),
              "L1:v:d L2:v:d L3:v:d - -");
  EXPECT_EQ(poucos->layers[4].bloqueado, 0);  // past the count
}

TEST(PainelLayers, TodosDeUmaVezVoltamAPrimeiraPagina) {
  ObraAtiva obra;
  auto p = pisoComLayers(7);
  PaginaLayers pg{3};
  // The action reaches layers 1..7 and returns to the first page, even though pg started at 3.
  EXPECT_EQ(pagina(clicaTodosLayers(*p, obra, pg, AcaoTodosLayers::invisiveis)),
            "L1:i:d L2:i:d L3:i:d L4:i:d L5:i:d +pag");
  EXPECT_EQ(pg.primeiraLinhaLayer, 1);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(p->layers[k].visivel, 0);
  pg.primeiraLinhaLayer = 3;
  EXPECT_EQ(pagina(clicaTodosLayers(*p, obra, pg, AcaoTodosLayers::visiveis)),
            "L1:v:d L2:v:d L3:v:d L4:v:d L5:v:d +pag");
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(p->layers[k].visivel, 1);
  clicaTodosLayers(*p, obra, pg, AcaoTodosLayers::bloqueados);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(p->layers[k].bloqueado, 1);
  EXPECT_EQ(pagina(mostraPaginaLayers(*p, pg)), "L1:v:b L2:v:b L3:v:b L4:v:b L5:v:b +pag");
  clicaTodosLayers(*p, obra, pg, AcaoTodosLayers::desbloqueados);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(p->layers[k].bloqueado, 0);
  // The slot past the count is not touched.
  EXPECT_EQ(p->layers[8].visivel, 0);
}

// The flags are saved with the floor: a click that changes one marks the
// floor unsaved, one that changes nothing (already so, or no layer) does not.
TEST(PainelLayers, MudancaDeUmLayerMarcaOPisoNaoSalvo) {
  // Each case clicks on a fresh three-layer floor, work and page, then reads pisoNaoSalvo.
  struct Caso {
    const char* nome;
    std::function<void(Piso&, ObraAtiva&, PaginaLayers&)> clique;
    bool alterado;
  };
  const Caso casos[] = {
      {"torna invisível", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         clicaLinhaLayer(p, o, pg, 2, AcaoLinhaLayer::tornaInvisivel); }, true},
      {"bloqueia", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         clicaLinhaLayer(p, o, pg, 1, AcaoLinhaLayer::bloqueia); }, true},
      {"já visível", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         // pisoComLayers already made layer 2 visible, so nothing changes.
         clicaLinhaLayer(p, o, pg, 2, AcaoLinhaLayer::tornaVisivel); }, false},
      {"linha sem layer", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         // Row 5 is empty with three layers.
         clicaLinhaLayer(p, o, pg, 5, AcaoLinhaLayer::bloqueia); }, false},
      {"todos invisíveis", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         clicaTodosLayers(p, o, pg, AcaoTodosLayers::invisiveis); }, true},
      {"todos já desbloqueados", [](Piso& p, ObraAtiva& o, PaginaLayers& pg) {
         // Every layer starts unlocked, so nothing changes.
         clicaTodosLayers(p, o, pg, AcaoTodosLayers::desbloqueados); }, false},
  };
  for (const Caso& c : casos) {
    auto p = pisoComLayers(3);
    ObraAtiva obra;
    PaginaLayers pg;
    c.clique(*p, obra, pg);
    EXPECT_EQ(obra.pisoNaoSalvo, c.alterado ? 1 : 0) << c.nome;
  }
}

TEST(PainelLayers, NomesEmUtf8) {
  auto p = pisoComLayers(1);
  std::strcpy(p->layers[1].nome, "PAREDE \xC9XTERNA");  // code page 1252
  PaginaLayers pg;
  // The single byte 0xC9 must come back as the two-byte UTF-8 É.
  EXPECT_EQ(abrePainelLayers(*p, pg).linhas[0].nome, "PAREDE ÉXTERNA");
  // A name filling its whole field, without NUL.
  std::memset(p->layers[1].nome, 'A', sizeof p->layers[1].nome);
  // The field has no terminator, so the 60 'A's show that reading stops at the field's end.
  EXPECT_EQ(mostraPaginaLayers(*p, pg).linhas[0].nome, std::string(60, 'A'));
}

TEST(PainelLayers, CaixasDeTiposMudamOEstadoDoDesenho) {
  // A default-constructed EstadoDesenho is the reference for every switch's starting value.
  const EstadoDesenho padrao;
  struct Caso {
    TipoDesenhado tipo;
    // A pointer to member lets one table pair each TipoDesenhado with the bool it drives.
    bool EstadoDesenho::*campo;
    bool marcadoDeInicio;
  };
  const Caso casos[] = {
      {TipoDesenhado::linhas, &EstadoDesenho::mostraLinhas, true},
      {TipoDesenhado::polilinhas, &EstadoDesenho::mostraPolilinhas, true},
      {TipoDesenhado::circulos, &EstadoDesenho::mostraCirculos, true},
      {TipoDesenhado::arcos, &EstadoDesenho::mostraArcos, true},
      {TipoDesenhado::textos, &EstadoDesenho::mostraTextos, true},
      {TipoDesenhado::pontos, &EstadoDesenho::mostraPontos, false},
      {TipoDesenhado::linhasAux, &EstadoDesenho::mostraLinhasAux, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    // In this table only pontos starts off. The field and tipoDesenhado must agree.
    EXPECT_EQ(padrao.*c.campo, c.marcadoDeInicio);
    EXPECT_EQ(tipoDesenhado(padrao, c.tipo), c.marcadoDeInicio);
    EstadoDesenho e;
    // Flip the switch and check it. Then flip it back and compare every field to the defaults,
    // which catches a setter writing the wrong field.
    marcaTipoDesenhado(e, c.tipo, !c.marcadoDeInicio);
    EXPECT_EQ(e.*c.campo, !c.marcadoDeInicio);
    // Only that switch moved.
    marcaTipoDesenhado(e, c.tipo, c.marcadoDeInicio);
    for (const Caso& outro : casos) EXPECT_EQ(e.*outro.campo, padrao.*outro.campo);
  }
}

TEST(PainelLayers, UmaCorPorLayerAlterna) {
  EstadoDesenho e;
  alternaCorPorLayer(e);
  EXPECT_EQ(e.modoCorPorLayer, 1);
  alternaCorPorLayer(e);
  EXPECT_EQ(e.modoCorPorLayer, 0);
}

TEST(PainelLayers, OkGravaCorParComOModoDeRotulo) {
  // Creating tabelas in the temporary root is what lets okPainelLayers write.
  // OkSemPastaDeTabelasAvisa shows the failure without it.
  RaizTemporaria raiz;
  raiz.criaPasta("tabelas");
  CoresPapeis cores = coresPadrao();
  // Mode 3 is set. Modes 0 and 4 both leave it in place, as the check for 3 shows.
  escolheModoRotulo(cores, 3);
  escolheModoRotulo(cores, 0);  // not a mode: ignored
  escolheModoRotulo(cores, 4);
  EXPECT_EQ(cores.modoRotulo, 3);
  PortaGravadora porta;
  EXPECT_TRUE(okPainelLayers(cores, porta));
  // A successful write puts nothing in the message log.
  EXPECT_TRUE(porta.registro.empty());
  EXPECT_EQ(raiz.le("tabelas/cor.par"),
            "1\r\n12\r\n7\r\n9\r\n4\r\n2\r\n13\r\n1\r\n3\r\n0.000000\r\n3\r\n");
  escolheModoRotulo(cores, 2);
  EXPECT_TRUE(okPainelLayers(cores, porta));
  EXPECT_EQ(raiz.le("tabelas/cor.par"), bytesCores(cores));
  // Nine short values take 29 bytes and "0.000000\r\n" takes 10, so the final value starts at
  // offset 39. Here that is the new mode 2.
  EXPECT_EQ(bytesCores(cores).substr(39), "2\r\n");
}

TEST(PainelLayers, OkSemPastaDeTabelasAvisa) {
  RaizTemporaria raiz;
  PortaGravadora porta;
  EXPECT_FALSE(okPainelLayers(coresPadrao(), porta));
  // Without tabelas the write fails and exactly one message is logged.
  EXPECT_EQ(porta.registro.size(), 1u);
}

}  // namespace
