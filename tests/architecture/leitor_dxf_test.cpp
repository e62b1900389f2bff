/*
 * Reads DXF fixtures and in-memory DXF text through leArquivoDxf and leBytesDxf and checks the
 * floor left behind. It covers code alignment and group order not mattering, skipped entity types
 * creating no layers, refused files leaving the floor unchanged, truncated files and bad numbers
 * keeping the complete entities with one warning, text encodings, scaling from a scale reference
 * on read, progress reports and the file dialog. retrato turns a whole floor into text so that two
 * readings, or a floor before and after a refused read, can be compared in one check.
 */
#include "editor/architecture/leitor_dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dxf_teste.h"
#include "platform/files.h"

namespace {

// Everything the reader leaves in the floor, as text, to compare two readings.
std::string retrato(const Piso& p) {
  std::string s;
  // One formatted record fits in b; snprintf cuts a longer one instead of writing past the buffer.
  char b[200];
  for (int i = 1; i <= p.layers.n; ++i) s += std::string("layer ") + p.layers[i].nome + "\n";
  for (int i = 1; i <= p.linhas.n; ++i) {
    const Linha& l = p.linhas[i];
    std::snprintf(b, sizeof b, "L %g %g %g %g %d\n", l.x1, l.y1, l.x2, l.y2, l.layer);
    s += b;
  }
  for (int i = 1; i <= p.circulos.n; ++i) {
    const Circulo& c = p.circulos[i];
    std::snprintf(b, sizeof b, "C %g %g %g %d\n", c.xc, c.yc, c.raio, c.layer);
    s += b;
  }
  for (int i = 1; i <= p.arcos.n; ++i) {
    const Arco& a = p.arcos[i];
    std::snprintf(b, sizeof b, "A %g %g %g %g %g %d\n", a.xc, a.yc, a.raio, a.anguloInicial,
                  a.anguloFinal, a.layer);
    s += b;
  }
  // A polyline's vertices are a run in ladosPoli starting at primeiroVertice, so the run is
  // printed with it.
  for (int i = 1; i <= p.polilinhas.n; ++i) {
    const Polilinha& q = p.polilinhas[i];
    std::snprintf(b, sizeof b, "P %d %d %d:", q.nVertices, q.primeiroVertice, q.layer);
    s += b;
    for (int k = 0; k < q.nVertices; ++k) {
      std::snprintf(b, sizeof b, " %g,%g", p.ladosPoli[q.primeiroVertice + k].x,
                    p.ladosPoli[q.primeiroVertice + k].y);
      s += b;
    }
    s += "\n";
  }
  for (int i = 1; i <= p.textos.n; ++i) {
    const Texto& t = p.textos[i];
    std::snprintf(b, sizeof b, "T %g %g %d %g '%s' %d\n", t.x, t.y, t.altura, t.angulo, t.texto, t.layer);
    s += b;
  }
  for (int i = 1; i <= p.pontos.n; ++i) {
    const Ponto& q = p.pontos[i];
    // Points use six fixed decimals where the other records use %g, so small differences in point
    // coordinates still show.
    std::snprintf(b, sizeof b, "p %.6f %.6f %d %d %d %d\n", q.x, q.y, q.tipo, q.entidade, q.ordem, q.layer);
    s += b;
  }
  const CabecalhoPiso& c = p.cabecalho;
  std::snprintf(b, sizeof b, "ext %g %g %g %g roles %d %d %d %d %d %d %d\n", c.xMin, c.yMin, c.xMax,
                c.yMax, c.layerEscala, c.layerPilar, c.layerPorta, c.layerJanela, c.layerLaje,
                c.layerViga, c.layerParede);
  return s + b;
}

// Reads the named fixture into a fresh floor on construction and keeps the result and the recorded
// messages.
struct Leitura {
  std::unique_ptr<Piso> piso = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r;
  explicit Leitura(const std::string& nome, EliminaDxf elimina = {}) {
    r = leArquivoDxf(fixture(nome), *piso, porta, elimina);
  }
};

}  // namespace

TEST(LeitorDxf, QualquerAlinhamentoDosCodigosLeOMesmoDesenho) {
  Leitura base("alinhamento_direita.dxf");
  ASSERT_EQ(base.r.estado, EstadoLeituraDxf::lido);
  EXPECT_TRUE(base.porta.registro.empty());
  for (const char* nome : {"alinhamento_esquerda.dxf", "alinhamento_tab.dxf", "alinhamento_espaco.dxf"}) {
    Leitura outra(nome);
    EXPECT_EQ(retrato(*outra.piso), retrato(*base.piso)) << nome;
    EXPECT_EQ(outra.r.contagem.linhasArquivo, base.r.contagem.linhasArquivo) << nome;
  }

  // What the plan holds, moved so that its lower-left corner is the origin:
  // the arc's box reaches y = -80, so everything rises by 80.
  const Piso& p = *base.piso;
  const ContagemDxf& k = base.r.contagem;
  // 81 code/value pairs at two lines each.
  EXPECT_EQ(k.linhasArquivo, 162);  // 81 pairs, up to EOF
  EXPECT_EQ(k.linhas, 2);
  EXPECT_EQ(k.circulos, 1);
  EXPECT_EQ(k.arcos, 1);
  EXPECT_EQ(k.polilinhas, 1);
  EXPECT_EQ(k.textos, 1);
  EXPECT_EQ(k.layersAgrupados, 0);
  // The first three layers take the wall, pillar and door roles. No scale layer was found, so
  // layerEscala stays 0.
  ASSERT_EQ(p.layers.n, 4);
  EXPECT_STREQ(p.layers[1].nome, "PAREDE");
  EXPECT_STREQ(p.layers[2].nome, "PILAR");
  EXPECT_EQ(p.layers[2].visivel, 1);
  EXPECT_EQ(p.layers[2].bloqueado, 0);
  EXPECT_EQ(p.cabecalho.layerParede, 1);
  EXPECT_EQ(p.cabecalho.layerPilar, 2);
  EXPECT_EQ(p.cabecalho.layerPorta, 3);
  EXPECT_EQ(p.cabecalho.layerEscala, 0);
  EXPECT_DOUBLE_EQ(p.linhas[2].y2, 380);
  EXPECT_DOUBLE_EQ(p.circulos[1].yc, 180);
  EXPECT_DOUBLE_EQ(p.cabecalho.xMin, 0);
  EXPECT_DOUBLE_EQ(p.cabecalho.yMin, 0);
  EXPECT_DOUBLE_EQ(p.cabecalho.xMax, 400);
  EXPECT_DOUBLE_EQ(p.cabecalho.yMax, 380);
  // The closing vertex repeating the first is dropped.
  EXPECT_EQ(p.polilinhas[1].nVertices, 4);
  EXPECT_EQ(p.polilinhas[1].primeiroVertice, 1);
  EXPECT_EQ(p.polilinhas[1].layer, 2);
  EXPECT_EQ(p.textos[1].altura, 25);
  EXPECT_DOUBLE_EQ(p.textos[1].angulo, 90);
  EXPECT_STREQ(p.textos[1].texto, "SALA DE ESTAR");
  // An arc from 350 to 10 degrees runs through 0: its end becomes 370.
  EXPECT_DOUBLE_EQ(p.arcos[1].anguloFinal, 370);

  // Points: line ends, circle centre, arc centre and nine points, polyline vertices, text.
  std::vector<int> tipos;
  for (int i = 1; i <= p.pontos.n; ++i) tipos.push_back(p.pontos[i].tipo);
  // Four line ends, the circle centre, the arc centre and its nine points, four polyline vertices
  // and the text's point.
  EXPECT_EQ(tipos, (std::vector<int>{0, 0, 0, 0, 2, 3, 10, 10, 10, 10, 10, 10, 10, 10, 10, 4, 4, 4, 4, 5}));
  const Ponto& primeiroDoArco = p.pontos[7];
  EXPECT_EQ(primeiroDoArco.entidade, 1);
  EXPECT_EQ(primeiroDoArco.ordem, 1);
  EXPECT_EQ(primeiroDoArco.layer, 3);
  // The first of the nine arc points lies at the start angle, 350 degrees, on radius 80 about x
  // 200.
  EXPECT_NEAR(primeiroDoArco.x, 200 + 80 * std::cos(350 * 6.2832 / 360), 1e-9);
  // The arc runs from 350 to 370 degrees, so its middle point, ordem 5, is at 360, that is 0
  // degrees: 200 + 80 = 280.
  EXPECT_NEAR(p.pontos[11].x, 280, 1e-3);  // ordem 5: the arc's middle, at 0 degrees
  EXPECT_EQ(p.pontos[15].ordem, 9);
  EXPECT_EQ(p.pontos[16].entidade, 1);
  EXPECT_EQ(p.pontos[20].entidade, 1);
}

// Coordinates come from the group codes whatever order they are written in and with no z.
// Subtracting the lowest corner, (1.5, 2.5), puts the first line at (0, 0) to (2, 2).
TEST(LeitorDxf, ValoresPeloCodigoDeGrupoNaoPelaPosicao) {
  Leitura l("linha_sem_z_e_fora_de_ordem.dxf");
  ASSERT_EQ(l.r.estado, EstadoLeituraDxf::lido);
  const Piso& p = *l.piso;
  ASSERT_EQ(p.linhas.n, 2);
  // Lowest x is 1.5 and lowest y 2.5: that corner goes to the origin.
  EXPECT_DOUBLE_EQ(p.linhas[1].x1, 0);
  EXPECT_DOUBLE_EQ(p.linhas[1].y1, 0);
  EXPECT_DOUBLE_EQ(p.linhas[1].x2, 2);
  EXPECT_DOUBLE_EQ(p.linhas[1].y2, 2);
  EXPECT_DOUBLE_EQ(p.linhas[2].x1, 8.5);
  EXPECT_DOUBLE_EQ(p.linhas[2].y1, 17.5);
  EXPECT_DOUBLE_EQ(p.linhas[2].x2, 28.5);
  EXPECT_DOUBLE_EQ(p.linhas[2].y2, 37.5);
  EXPECT_STREQ(p.layers[p.linhas[2].layer].nome, "B");
}

// A skipped type creates no layer, so only PAREDE exists and the two lines give four points.
// Skipping lines instead makes PILAR the first layer.
TEST(LeitorDxf, EliminaPulaOTipoSemCriarLayers) {
  EliminaDxf elimina;
  elimina.circulos = elimina.arcos = elimina.polilinhas = elimina.textos = true;
  Leitura l("alinhamento_direita.dxf", elimina);
  ASSERT_EQ(l.r.estado, EstadoLeituraDxf::lido);
  EXPECT_EQ(l.piso->linhas.n, 2);
  EXPECT_EQ(l.piso->circulos.n + l.piso->arcos.n + l.piso->polilinhas.n + l.piso->textos.n, 0);
  ASSERT_EQ(l.piso->layers.n, 1);
  EXPECT_STREQ(l.piso->layers[1].nome, "PAREDE");
  EXPECT_EQ(l.piso->pontos.n, 4);

  EliminaDxf linhas;
  linhas.linhas = true;
  Leitura m("alinhamento_direita.dxf", linhas);
  EXPECT_EQ(m.piso->linhas.n, 0);
  EXPECT_STREQ(m.piso->layers[1].nome, "PILAR");
}

// A binary DXF, a missing path and a file that is not DXF at all, this helpers header, are each
// refused with their own message. The floor is loaded first so that the check can show it is
// unchanged afterwards.
TEST(LeitorDxf, ArquivoQueNaoSeLeDeixaOPisoComoEstava) {
  struct Caso {
    std::string caminho;
    const char* mensagem;
  } casos[] = {
      {fixture("binario.dxf"),
       "message \" Crítica da entrada de dados \" \" Arquivo DXF binário: não pode ser lido. Salve o "
       "desenho como DXF ASCII (texto).\""},
      {fixture("nao_existe.dxf"),
       "message \" Crítica da entrada de dados \" \" Não foi possível ler o arquivo DXF escolhido.\""},
      {dadosTeste("../architecture/dxf_teste.h"),
       "message \" Crítica da entrada de dados \" \" O arquivo escolhido não é um arquivo DXF ASCII.\""},
  };
  for (const auto& c : casos) {
    auto piso = novoPiso();
    // The temporary porta lives until the end of the full expression, long enough for the read.
    ASSERT_EQ(leArquivoDxf(fixture("alinhamento_direita.dxf"), *piso, *std::make_unique<PortaGravadora>(), {}).estado,
              EstadoLeituraDxf::lido);
    std::string antes = retrato(*piso);
    PortaGravadora porta;
    ResultadoDxf r = leArquivoDxf(c.caminho, *piso, porta, {});
    EXPECT_EQ(r.estado, EstadoLeituraDxf::recusado) << c.caminho;
    EXPECT_EQ(porta.registro, std::vector<std::string>{c.mensagem});
    EXPECT_EQ(retrato(*piso), antes) << c.caminho;
  }
}

// The cut file keeps the one complete LINE and names the line where the file ends.
TEST(LeitorDxf, ArquivoCortadoGuardaAsEntidadesCompletasEAvisa) {
  Leitura l("truncado.dxf");
  ASSERT_EQ(l.r.estado, EstadoLeituraDxf::lido);
  EXPECT_EQ(l.piso->linhas.n, 1);  // the second LINE was cut
  EXPECT_DOUBLE_EQ(l.piso->cabecalho.xMax, 400);
  EXPECT_EQ(l.porta.registro,
            std::vector<std::string>{"message \" Crítica da entrada de dados \" \" Arquivo DXF "
                                     "incompleto: termina na linha 43. Foram lidas as entidades "
                                     "completas até ali.\""});

  PortaGravadora porta;
  auto piso = novoPiso();
  // Without EOF the line is still kept, and one message is written.
  std::string semEof = "  0\nSECTION\n  2\nENTITIES\n" + linhaDxf("A", 0, 0, 1, 1) + "  0\nENDSEC\n";
  leBytesDxf(semEof, *piso, porta, {});
  EXPECT_EQ(piso->linhas.n, 1);
  EXPECT_EQ(porta.linhas("message").size(), 1u);

  PortaGravadora comBom;
  // A leading UTF-8 byte order mark is skipped without any message.
  ResultadoDxf bom = leBytesDxf("\xEF\xBB\xBF" + dxfDeEntidades(linhaDxf("A", 0, 0, 1, 1)), *piso, comBom, {});
  EXPECT_EQ(bom.estado, EstadoLeituraDxf::lido);
  EXPECT_TRUE(comBom.registro.empty());

  PortaGravadora porta2;
  std::string numeroRuim = dxfDeEntidades(linhaDxf("A", 0, 0, 1, 1) + "  0\nLINE\n 10\nabc\n" +
                                          linhaDxf("A", 2, 2, 3, 3));
  ResultadoDxf r = leBytesDxf(numeroRuim, *piso, porta2, {});
  EXPECT_EQ(piso->linhas.n, 2);
  EXPECT_EQ(r.contagem.invalidas, 1);
  EXPECT_EQ(porta2.registro,
            std::vector<std::string>{"message \" Crítica da entrada de dados \" \" 1 entidade(s) "
                                     "com valor não numérico foram ignoradas (a primeira na linha "
                                     "17).\""});
}

// The older file's bytes are kept as they are, including its \U+ escape. The newer file's text is
// converted, and only characters missing from code page 1252 stay as escapes.
TEST(LeitorDxf, TextosEmCp1252OuUtf8ConformeACabecalho) {
  Leitura antiga("codificacao_r2000.dxf");
  EXPECT_STREQ(antiga.piso->layers[1].nome, "ALVENARIA \xC7\xC3O");
  EXPECT_STREQ(antiga.piso->textos[1].texto, "\xC1rea de servi\xE7o \xE4 \\U+4E2D");
  EXPECT_EQ(antiga.piso->linhas[1].layer, 1);

  Leitura nova("codificacao_r2007.dxf");
  ASSERT_EQ(nova.piso->layers.n, 2);
  // Characters 1252 lacks stay as escapes, so the two layers stay apart.
  EXPECT_STREQ(nova.piso->layers[1].nome, "\\U+5899\\U+7EBF");
  EXPECT_STREQ(nova.piso->layers[2].nome, "\\U+67F1\\U+5B50");
  EXPECT_STREQ(nova.piso->textos[1].texto, "\xC1rea de servi\xE7o \\U+5899 \xE4 \x80");
  EXPECT_EQ(nova.piso->linhas[2].layer, 1);
}

// The scale line and its "5,00" on layer 2 make the reader rescale right away and write one
// prompt.
TEST(LeitorDxf, ReferenciaDeEscalaEscalonaAoLer) {
  Leitura l("escala.dxf");
  ASSERT_EQ(l.r.estado, EstadoLeituraDxf::lido);
  EXPECT_TRUE(l.r.escalonado);
  EXPECT_EQ(l.r.textoEscala, "5,00");
  const Piso& p = *l.piso;
  EXPECT_EQ(p.cabecalho.layerEscala, 2);
  EXPECT_EQ(p.cabecalho.arquiteturaEscalonada, 1);
  EXPECT_EQ(l.porta.linhas("prompt"),
            std::vector<std::string>{"prompt \"A Arquitetura foi Escalonada com sucesso.\""});
  // The scale line measures 5 m; 123.4567 units become 1.235 m.
  ASSERT_EQ(p.linhas.n, 3);
  EXPECT_DOUBLE_EQ(p.linhas[1].x2, 1.235);
  EXPECT_EQ(p.linhas[2].numero, 2);   // equal x1 keep their order
  EXPECT_DOUBLE_EQ(p.linhas[3].x1, 1);  // the third line, its lower end first
  EXPECT_DOUBLE_EQ(p.linhas[3].y1, 1);
  EXPECT_DOUBLE_EQ(p.linhas[3].x2, 5);
  EXPECT_DOUBLE_EQ(p.linhas[3].y2, 9);
  EXPECT_EQ(p.linhas[3].numero, 3);
  EXPECT_DOUBLE_EQ(p.cabecalho.xMax, 5);
  EXPECT_DOUBLE_EQ(p.cabecalho.yMax, 10);
  // After scaling, the point table is sorted by x in ascending order.
  for (int i = 2; i <= p.pontos.n; ++i) EXPECT_LE(p.pontos[i - 1].x, p.pontos[i].x);
}

// 4000 lines give enough work for at least three reports. The fractions rise strictly and end at
// exactly 1.
TEST(LeitorDxf, ProgressoSobeAteUm) {
  std::string ents;
  for (int i = 0; i < 4000; ++i) ents += linhaDxf("PAREDE", i, 0, i, 100);
  std::vector<double> fracoes;
  auto piso = novoPiso();
  PortaGravadora porta;
  leBytesDxf(dxfDeEntidades(ents), *piso, porta, {}, [&](double f) { fracoes.push_back(f); });
  ASSERT_GE(fracoes.size(), 3u);
  for (std::size_t i = 1; i < fracoes.size(); ++i) EXPECT_GT(fracoes[i], fracoes[i - 1]);
  EXPECT_DOUBLE_EQ(fracoes.back(), 1.0);
}

// With no choice set on porta the dialog counts as cancelled: it returns false and writes one
// message. Once a path is set, it is returned through caminho.
TEST(LeitorDxf, DialogoCanceladoAvisa) {
  PortaGravadora porta;
  std::string caminho;
  EXPECT_FALSE(escolheArquivoDxf(porta, caminho));
  EXPECT_EQ(porta.registro, std::vector<std::string>{"message \" Crítica da entrada de dados \" \" "
                                                     "Leitura Arquivo DXF, Cancelada\""});
  porta.escolha = "/tmp/a.dxf";
  EXPECT_TRUE(escolheArquivoDxf(porta, caminho));
  EXPECT_EQ(caminho, "/tmp/a.dxf");
}
