/*
 * Checks the text and layer side of DXF reading: removeFormatacaoMtexto and textoDeEntidade turn
 * raw entity text into what the tables call cp1252, cortaTexto shortens it, and pontuacaoLayer
 * scores layer names against roles. The layer cases read whole DXF bytes, one line per layer,
 * through leBytesDxf or a fixture and inspect the role indices and layer table left in the floor.
 */
#include <gtest/gtest.h>

#include "dxf_teste.h"
#include "editor/architecture/layers_dxf.h"
#include "editor/architecture/textos_dxf.h"

// Formatting codes vanish, \P becomes a blank, a stacked \S fraction keeps both parts joined by a
// slash, \\, \{ and \} give the plain character, \~ gives a blank, \U+ is left as it is, and an
// unfinished code at the end is dropped.
TEST(TextosDxf, MtextSemCodigosDeFormatacao) {
  struct Caso {
    const char* mtext;
    const char* texto;
  } casos[] = {
      {"{\\Farial|b1|i0;\\H0.3x;SALA}\\PCOZINHA", "SALA COZINHA"},
      {"\\A1;\\C1;\\c255;\\W0.8;\\Q15;\\T1.1;\\pxqc;Texto", "Texto"},
      {"\\LSublinhado\\l \\Ono\\o \\Kriscado\\k", "Sublinhado no riscado"},
      {"1\\S1^2; e 3\\S3#4; e \\S5/8;", "11/2 e 33/4 e 5/8"},
      {"barra \\\\ chaves \\{ \\} fim", "barra \\ chaves { } fim"},
      {"\\U+00e4 fica \\~para depois", "\\U+00e4 fica  para depois"},
      {"{\\fArial|b0|i0|c0|p34;A}", "A"},
      {"sem fim \\H2.5", "sem fim "},
  };
  std::string r;
  for (const auto& c : casos) {
    removeFormatacaoMtexto(c.mtext, r);
    EXPECT_EQ(r, c.texto) << c.mtext;
  }
}

TEST(TextosDxf, CodigosDeTextoECodificacao) {
  struct Caso {
    const char* bruto;
    bool mtexto, utf8;
    const char* cp1252;
  } casos[] = {
      {"%%uSALA%%u 90%%d %%p5 %%c20 100%%% %%065", false, false, "SALA 90\xB0 \xB1" "5 \xD8" "20 100% A"},
      {"Pl\\U+00e4ne \\U+20AC \\U+4e2d", false, false, "Pl\xE4ne \x80 \\U+4E2D"},
      {"\xC3\xA1rea \xE4\xB8\xAD \xE2\x82\xAC", false, true, "\xE1rea \\U+4E2D \x80"},
      {"\xE7\xE3o", false, true, "\xE7\xE3o"},  // not UTF-8: the bytes stay
      {"\xE7\xE3o", false, false, "\xE7\xE3o"},
      {"Room 307^M^J120000^I-A ^ ok", true, false, "Room 307 120000 -A ^ok"},
      {"{\\H1;\\U+00c1rea}", true, true, "\xC1rea"},
  };
  std::string r;
  for (const auto& c : casos) {
    textoDeEntidade(c.bruto, c.mtexto, c.utf8, r);
    EXPECT_EQ(r, c.cp1252) << c.bruto;
  }
  // At 8 the cut would fall inside the 7-character escape, so it backs off to "abc"; at 11 the
  // escape fits whole with one more character.
  std::string t = "abc\\U+4E2D";
  cortaTexto(t, 8);
  EXPECT_EQ(t, "abc");  // never half an escape
  t = "abc\\U+4E2Dxyz";
  cortaTexto(t, 11);
  EXPECT_EQ(t, "abc\\U+4E2Dx");
}

// One name can score for two roles: JANELAS gets 5 both for janela and for laje.
TEST(LayersDxf, PontuacaoEReconhecimentoPeloNome) {
  struct Caso {
    const char* nome;
    PapelLayer papel;
    int pontos;
  } pontuacoes[] = {
      {"Parede", PapelLayer::parede, 6},       {"PAREDES", PapelLayer::parede, 6},
      {"PAREDE_externa", PapelLayer::parede, 10}, {"JANELAS", PapelLayer::janela, 5},
      {"JANELAS", PapelLayer::laje, 5},         {"ESCALA", PapelLayer::escala, 6},
      {"escala", PapelLayer::escala, 6},        {"ESCALA obra", PapelLayer::escala, 8},
      {"VIGAS", PapelLayer::viga, 4},           {"LAJE", PapelLayer::laje, 4},
      {"A-WALL", PapelLayer::parede, 1},        {"Pilares", PapelLayer::pilar, 5},
  };
  for (const auto& c : pontuacoes) EXPECT_EQ(pontuacaoLayer(c.nome, c.papel), c.pontos) << c.nome;

  auto p = novoPiso();
  const char* nomes[] = {"PORTAS", "JANELAS", "Parede", "portas-2", "PAREDE_externa", "pilar", "VIGAS", "ESCALA"};
  std::string dxf;
  for (const char* n : nomes) dxf += linhaDxf(n, 0, 0, 1, 1);
  PortaGravadora porta;
  // Each name gets its own line, so layers are numbered in the order of nomes, 1 to 8.
  leBytesDxf(dxfDeEntidades(dxf), *p, porta, {});
  const CabecalhoPiso& c = p->cabecalho;
  EXPECT_EQ(c.layerPorta, 4);  // the last layer created that matches wins
  EXPECT_EQ(c.layerJanela, 5);  // PAREDE_externa: A, a, n, E, e score 5 for JANELA
  EXPECT_EQ(c.layerLaje, 2);   // JANELAS is also slabs
  EXPECT_EQ(c.layerParede, 3);
  EXPECT_EQ(c.layerPilar, 6);
  EXPECT_EQ(c.layerViga, 7);
  EXPECT_EQ(c.layerEscala, 8);
}

// Past 38 layers every further name shares the 39th, named kNomeLayerExcedente, so line i lies on
// layer i up to 38 and on 39 after that.
TEST(LayersDxf, AlemDe39LayersNadaSePerde) {
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leArquivoDxf(fixture("layers_demais.dxf"), *p, porta, {});
  ASSERT_EQ(r.estado, EstadoLeituraDxf::lido);
  EXPECT_EQ(p->linhas.n, 45);
  EXPECT_EQ(p->layers.n, 39);
  EXPECT_EQ(r.contagem.layersAgrupados, 7);  // L39 .. L45
  EXPECT_STREQ(p->layers[38].nome, "L38");
  EXPECT_EQ(std::string(p->layers[39].nome), kNomeLayerExcedente);
  for (int i = 1; i <= 45; ++i) EXPECT_EQ(p->linhas[i].layer, i < 39 ? i : 39) << i;

  // Exactly 39 layers: the 39th keeps its name; a role it took is withdrawn
  // once it holds other layers too.
  std::string dxf;
  for (int i = 1; i <= 38; ++i) dxf += linhaDxf("L" + std::to_string(i), 0, 0, 1, 1);
  auto q = novoPiso();
  leBytesDxf(dxfDeEntidades(dxf + linhaDxf("PILAR", 0, 0, 1, 1)), *q, porta, {});
  EXPECT_STREQ(q->layers[39].nome, "PILAR");
  EXPECT_EQ(q->cabecalho.layerPilar, 39);
  std::string dxf37;
  for (int i = 1; i <= 37; ++i) dxf37 += linhaDxf("L" + std::to_string(i), 0, 0, 1, 1);
  // pilar takes layer 1 and L1 to L37 take 2 to 38, so PILAR is the 39th; once OUTRO joins it, the
  // pillar role falls back to layer 1.
  ResultadoDxf r2 = leBytesDxf(
      dxfDeEntidades(linhaDxf("pilar", 0, 0, 1, 1) + dxf37 + linhaDxf("PILAR", 0, 0, 1, 1) +
                     linhaDxf("OUTRO", 0, 0, 1, 1) + linhaDxf("PILAR", 0, 0, 1, 1)),
      *q, porta, {});
  EXPECT_EQ(r2.contagem.layersAgrupados, 2);
  EXPECT_EQ(q->cabecalho.layerPilar, 1);
  EXPECT_EQ(q->linhas[q->linhas.n].layer, 39);
}
