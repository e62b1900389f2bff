// The scale command on the drawing: the start and its refusal, the two picks
// with Panel8 placed beside the press, "Escolhe outro segmento", "Escalona A
// Arquitetura" and the key filter of the metre fields.
#include "editor/architecture/escala_interativa.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/vista.h"
#include "support/test_support.h"

namespace {

// Counts only the line calls so the tests can tell whether the pick mark was drawn; every other
// drawing call falls through to the silent canvas.
class CanvasContador : public CanvasMudo {
 public:
  int linhas = 0;
  void linha(double, double, double, double) override { ++linhas; }
};

// A drawing in centimetres, not yet scaled: one 500-unit line and a circle.
struct Cena {
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  EstadoComandos comandos;
  Navegacao nav;
  EstadoEscala escala;
  EstadoLinhasAux aux;
  Vista vista;
  CanvasContador tela;
  CoresPapeis cores;
  PortaGravadora porta;
  // Members are built in declaration order, so everything ctx is made from, including the floor
  // behind piso, exists before it.
  ContextoEscala ctx{*piso, obra, comandos, nav, escala, aux, vista, 800, 600, 1.0, tela, cores, porta};

  // Extents run from 0 to 700 by 0 to 300. The single line runs from (600, 100) to (100, 100), 500
  // units long, and the three points sit on its two ends and on the circle centre.
  Cena() {
    Piso& p = *piso;
    limpaPiso(p);
    CabecalhoPiso& c = p.cabecalho;
    c.xMin = c.yMin = 0;
    c.xMax = 700;
    c.yMax = 300;
    obra.desenhoCarregado = 1;
    *p.layers.adiciona() = Layer{"PAREDE", 1, 0};
    *p.linhas.adiciona() = Linha{600, 100, 100, 100, 1, 1};
    *p.circulos.adiciona() = Circulo{350, 300, 20, 1};
    *p.pontos.adiciona() = Ponto{600, 100, 0, 1, 0, 1};
    *p.pontos.adiciona() = Ponto{100, 100, 0, 1, 0, 1};
    *p.pontos.adiciona() = Ponto{350, 300, 2, 1, 0, 1};
    DefineTela(vista, 800, 600);
    VistaInicial(vista, c, 1.0);
  }

  // x and y are drawing coordinates used to find the nearest point; px and py are the screen
  // position of the press, which decides where the panel goes.
  Clique em(double x, double y, double px = 100, double py = 100) { return {x, y, px, py}; }
};

// Starting turns scale mode on and ends only the pillar command, clears navigation and any old
// picks, and marks the floor unsaved. A floor that already has a pillar is refused with one
// message and no change.
TEST(EscalaInterativa, InicioLigaOModoESoPilaresORecusam) {
  Cena s;
  s.comandos.modoIncluiPilar = 1;
  s.comandos.modoLinhaAux = 1;
  s.nav.estadoNavegacao = kNavegacaoMove;
  // Stale picks, so the test can see that the start clears them.
  s.escala = {3, 2};
  RespostaEscala r = iniciaEscala(s.ctx);
  EXPECT_EQ(s.comandos.modoEscala, 1);
  EXPECT_EQ(s.comandos.modoIncluiPilar, 0);
  EXPECT_EQ(s.comandos.modoLinhaAux, 1);  // only the pillar commands end
  EXPECT_EQ(s.nav.estadoNavegacao, kNavegacaoNenhuma);
  EXPECT_EQ(s.escala.ponto1, 0);
  EXPECT_EQ(s.escala.ponto2, 0);
  EXPECT_EQ(r.prompt, std::string(kPromptPrimeiroPontoEscala));
  EXPECT_TRUE(r.cursorPadrao);
  EXPECT_TRUE(r.mostraNaoSalvo);
  EXPECT_EQ(s.obra.pisoNaoSalvo, 1);

  Cena comPilar;
  comPilar.piso->pilares.adiciona();
  r = iniciaEscala(comPilar.ctx);
  EXPECT_EQ(comPilar.comandos.modoEscala, 0);
  EXPECT_FALSE(r.prompt.has_value());
  EXPECT_EQ(comPilar.obra.pisoNaoSalvo, 0);
  ASSERT_EQ(comPilar.porta.registro.size(), 1u);
  EXPECT_NE(comPilar.porta.registro[0].find(" Já há Pilares Nesta Arquitetura."), std::string::npos);
}

// The first press only marks a point and asks for the second; the second press opens the panel and
// keyboard beside the press and puts focus on the measure field.
TEST(EscalaInterativa, DuasEscolhasMostramOPainelAoLadoDaPressao) {
  Cena s;
  iniciaEscala(s.ctx);
  RespostaEscala r;
  // (590, 95) is nearest point 1 at (600, 100).
  ASSERT_TRUE(pressaoEscala(s.ctx, s.em(590, 95), r));
  EXPECT_EQ(s.escala.ponto1, 1);
  EXPECT_EQ(r.prompt, std::string(kPromptSegundoPontoEscala));
  EXPECT_FALSE(r.painel.has_value());
  EXPECT_EQ(s.tela.linhas, 2);  // the X of the pick

  r = {};
  // (120, 90) is nearest point 2 at (100, 100). The press is at screen (300, 200), so the panel
  // lands 15 to the right and below at (315, 215), and the keyboard 185 further right.
  ASSERT_TRUE(pressaoEscala(s.ctx, s.em(120, 90, 300, 200), r));
  EXPECT_EQ(s.escala.ponto2, 2);
  EXPECT_FALSE(r.prompt.has_value());
  EXPECT_EQ(r.painel, true);
  EXPECT_EQ(r.lugarPainel, (Lugar{315, 215}));
  EXPECT_EQ(r.lugarTeclado, (Lugar{315 + 185, 215}));
  EXPECT_EQ(r.teclado, true);
  EXPECT_TRUE(r.focoMedida);

  // A further press replaces the second point; near the right and bottom
  // edges the panel goes to the other side of the press.
  r = {};
  // (340, 290) is nearest point 3, the circle centre at (350, 300). It replaces the second pick
  // while the first stays. At screen (700, 550) the panel goes to (492, 422), above and to the
  // left of the press.
  ASSERT_TRUE(pressaoEscala(s.ctx, s.em(340, 290, 700, 550), r));
  EXPECT_EQ(s.escala.ponto1, 1);
  EXPECT_EQ(s.escala.ponto2, 3);
  EXPECT_EQ(r.lugarPainel, (Lugar{700 - 208, 550 - 128}));
}

// With an empty point table a press picks nothing, draws no mark and leaves one message.
TEST(EscalaInterativa, SemPontosNadaEEscolhido) {
  Cena s;
  s.piso->pontos.n = 0;
  iniciaEscala(s.ctx);
  RespostaEscala r;
  EXPECT_FALSE(pressaoEscala(s.ctx, s.em(1, 1), r));
  EXPECT_EQ(s.escala.ponto1, 0);
  EXPECT_EQ(s.tela.linhas, 0);
  ASSERT_EQ(s.porta.registro.size(), 1u);
  EXPECT_NE(s.porta.registro[0].find(" Ponto não encontrado"), std::string::npos);
}

// The segment from point 1 to point 2 is 500 units, and calling it "5,00" metres gives a factor of
// 0.01. So xMax goes from 700 to 7, yMax from 300 to 3 and the line end from 600 to 6. The points
// are re-sorted by x, so the one at 100 becomes pontos[1] with x 1.
TEST(EscalaInterativa, EscalonaEAjustaAVista) {
  Cena s;
  iniciaEscala(s.ctx);
  RespostaEscala r;
  pressaoEscala(s.ctx, s.em(600, 100), r);
  pressaoEscala(s.ctx, s.em(100, 100), r);
  r = {};
  ASSERT_TRUE(escalonaDoPainel(s.ctx, "5,00", r));
  const Piso& p = *s.piso;
  EXPECT_EQ(p.cabecalho.arquiteturaEscalonada, 1);
  EXPECT_DOUBLE_EQ(p.cabecalho.xMax, 7);
  EXPECT_DOUBLE_EQ(p.cabecalho.yMax, 3);
  EXPECT_DOUBLE_EQ(p.pontos[1].x, 1);  // sorted by x
  EXPECT_DOUBLE_EQ(p.linhas[1].x1, 6);
  EXPECT_EQ(s.comandos.modoEscala, 0);
  EXPECT_EQ(s.escala.ponto1, 0);
  EXPECT_EQ(s.aux.pontosOrdenados, 1);
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(r.teclado, false);
  EXPECT_TRUE(r.redesenhar);
  EXPECT_TRUE(r.redimensionaBitmaps);
  // The view is fitted again to the scaled extents rather than kept on the old 700-unit window.
  EXPECT_GE(s.vista.xMaxJanela, 7);  // the view fits the scaled drawing
  EXPECT_LT(s.vista.xMaxJanela, 70);
}

// Zero, empty, non-numeric and negative measures are each refused. Mode, picks and extents stay as
// they were, no panel state is returned, and exactly one message is written.
TEST(EscalaInterativa, RecusasNaoMudamNada) {
  for (const char* medida : {"0", "", "abc", "-2"}) {
    Cena s;
    iniciaEscala(s.ctx);
    RespostaEscala r;
    pressaoEscala(s.ctx, s.em(600, 100), r);
    pressaoEscala(s.ctx, s.em(100, 100), r);
    r = {};
    EXPECT_FALSE(escalonaDoPainel(s.ctx, medida, r)) << medida;
    EXPECT_EQ(s.comandos.modoEscala, 1) << medida;
    EXPECT_EQ(s.escala.ponto2, 2) << medida;
    EXPECT_DOUBLE_EQ(s.piso->cabecalho.xMax, 700) << medida;
    EXPECT_FALSE(r.painel.has_value()) << medida;
    EXPECT_EQ(s.porta.linhas("message").size(), 1u) << medida;
  }
  // The same point twice: the segment has no length.
  Cena s;
  iniciaEscala(s.ctx);
  RespostaEscala r;
  pressaoEscala(s.ctx, s.em(600, 100), r);
  // (601, 101) is nearest the same point as the first press, so both ends coincide.
  pressaoEscala(s.ctx, s.em(601, 101), r);
  EXPECT_FALSE(escalonaDoPainel(s.ctx, "5", r));
  EXPECT_EQ(s.piso->cabecalho.arquiteturaEscalonada, 0);
}

// Picking another segment switches scale mode back on, clears both picks, asks for the first point
// again and hides the panel and keyboard.
TEST(EscalaInterativa, OutroSegmentoRecomeca) {
  Cena s;
  iniciaEscala(s.ctx);
  RespostaEscala r;
  pressaoEscala(s.ctx, s.em(600, 100), r);
  pressaoEscala(s.ctx, s.em(100, 100), r);
  // Cleared here so the test shows that escolheOutroSegmento sets the mode itself.
  s.comandos.modoEscala = 0;
  r = escolheOutroSegmento(s.ctx);
  EXPECT_EQ(s.comandos.modoEscala, 1);
  EXPECT_EQ(s.escala.ponto1, 0);
  EXPECT_EQ(s.escala.ponto2, 0);
  EXPECT_EQ(r.prompt, std::string(kPromptPrimeiroPontoEscala));
  EXPECT_EQ(r.painel, false);
  EXPECT_EQ(r.teclado, false);
}

// Typed characters are accepted only as digits plus one comma, up to six characters in all.
// Backspace, delete, the arrows and focus pass at any length; any other key is refused.
TEST(FiltroDecimal, TeclasAceitasERecusadas) {
  struct Caso {
    const char* texto;
    TeclaFiltro tecla;
    char32_t c;
    bool aceita;
  };
  const Caso casos[] = {
      {"", TeclaFiltro::caractere, U'7', true},
      {"1", TeclaFiltro::caractere, U',', true},
      {"1,2", TeclaFiltro::caractere, U',', false},  // one comma only
      {"1,2", TeclaFiltro::caractere, U'3', true},
      {"12", TeclaFiltro::caractere, U'.', false},
      {"12", TeclaFiltro::caractere, U'a', false},
      {"12", TeclaFiltro::caractere, U'-', false},
      {"12", TeclaFiltro::caractere, U' ', false},
      {"12", TeclaFiltro::caractere, U'\x16', false},  // Ctrl+V
      {"12345", TeclaFiltro::caractere, U'6', true},
      {"123456", TeclaFiltro::caractere, U'7', false},  // at most 6 characters
      {"12345,", TeclaFiltro::caractere, U'1', false},
      {"1234,5", TeclaFiltro::caractere, U',', false},
      {"123456", TeclaFiltro::retrocesso, 0, true},
      {"123456", TeclaFiltro::apaga, 0, true},
      {"123456", TeclaFiltro::esquerda, 0, true},
      {"123456", TeclaFiltro::direita, 0, true},
      {"12", TeclaFiltro::foco, 0, true},
      {"12", TeclaFiltro::outra, 0, false},
      {"éé", TeclaFiltro::caractere, U'1', true},  // counted as characters, not bytes
  };
  // The character code is streamed as an int so a failing row shows which key it was.
  for (const Caso& c : casos)
    EXPECT_EQ(FiltroDecimal(c.texto, c.tecla, c.c), c.aceita) << c.texto << " " << static_cast<int>(c.c);
}

// Only these field names get the decimal filter; the two names checked after the loop do not.
TEST(FiltroDecimal, CamposQueOUsam) {
  for (const char* campo : {"Edit15", "Edit16", "Edit18", "Edit68", "Edit69", "Edit61", "Edit62"})
    EXPECT_TRUE(usaFiltroDecimal(campo)) << campo;
  EXPECT_FALSE(usaFiltroDecimal("Edit1"));
  EXPECT_FALSE(usaFiltroDecimal("Edit6"));
}

}  // namespace
