// The reader at its tables' capacities.
#include <gtest/gtest.h>

#include "dxf_teste.h"

namespace {

// Each helper builds one DXF entity as group-code and value lines, placed at x = i on a layer
// named after its kind.
std::string circulo(int i) { return "  0\nCIRCLE\n  8\nC\n 10\n" + std::to_string(i) + "\n 20\n0\n 40\n1\n"; }
std::string arco(int i) {
  return "  0\nARC\n  8\nA\n 10\n" + std::to_string(i) + "\n 20\n0\n 40\n1\n 50\n0\n 51\n90\n";
}
std::string texto(int i) { return "  0\nTEXT\n  8\nT\n 10\n" + std::to_string(i) + "\n 20\n0\n  1\nX\n"; }
// A closed LWPOLYLINE (flag 70 = 1) whose vertices step 1 in x from x and alternate y between 0
// and 1: poligono(4, 0) gives (0,0), (1,1), (2,0), (3,1).
std::string poligono(int vertices, double x) {
  std::string s = "  0\nLWPOLYLINE\n  8\nP\n 70\n1\n";
  for (int k = 0; k < vertices; ++k)
    s += " 10\n" + std::to_string(x + k) + "\n 20\n" + std::to_string(k % 2) + "\n";
  return s;
}
// Concatenates f(0) through f(n-1).
std::string repete(std::string (*f)(int), int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += f(i);
  return s;
}
std::string linha(int i) { return linhaDxf("L", i, 0, i, 1); }

}  // namespace

TEST(CapacidadesDxf, PassarUmaTabelaRecusaODesenhoEOPisoFicaComoEstava) {
  struct Caso {
    std::string (*entidade)(int);
    int quantas;
    const char* limite;
  } casos[] = {
      {linha, 15000, "14999 linhas"},
      {circulo, 1000, "999 círculos"},
      {arco, 1500, "1499 arcos"},
      {texto, 500, "499 textos"},
  };
  for (const auto& c : casos) {
    auto p = novoPiso();
    PortaGravadora porta;
    // A first drawing of one line and one text gives the floor content that must survive the
    // refusal.
    ASSERT_EQ(leBytesDxf(dxfDeEntidades(linha(7) + texto(3)), *p, porta, {}).estado,
              EstadoLeituraDxf::lido);
    p->pilares.n = 1;  // a floor with work on it
    // Cleared so only the refusal message is compared.
    porta.registro.clear();
    ResultadoDxf r = leBytesDxf(dxfDeEntidades(repete(c.entidade, c.quantas)), *p, porta, {});
    EXPECT_EQ(r.estado, EstadoLeituraDxf::recusado) << c.limite;
    EXPECT_EQ(porta.registro,
              std::vector<std::string>{"message \" Crítica da entrada de dados \" \" Desenho grande "
                                       "demais: tem mais de " +
                                       std::string(c.limite) +
                                       ", o limite do programa. O desenho não foi lido e o piso "
                                       "ficou como estava.\""});
    EXPECT_EQ(p->linhas.n, 1);
    EXPECT_EQ(p->textos.n, 1);
    EXPECT_EQ(p->pilares.n, 1);
    // Three points: two for the line's ends and one for the text.
    EXPECT_EQ(p->pontos.n, 3);
  }
  // Exactly at the limits: read, no message.
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(dxfDeEntidades(repete(linha, 14999) + repete(circulo, 999) +
                                             repete(arco, 1499) + repete(texto, 499)),
                              *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
  EXPECT_TRUE(porta.registro.empty());
  // Two points per line, one per circle, ten per arc and one per text: 29998 + 999 + 14990 + 499 =
  // 46486.
  EXPECT_EQ(p->pontos.n, 2 * 14999 + 999 + 10 * 1499 + 499);
}

TEST(CapacidadesDxf, PolilinhasSemLugarNasTabelasChegamComoLinhas) {
  // 600 polylines: the 600th arrives as its four sides.
  std::string muitas;
  for (int i = 0; i < 600; ++i) muitas += poligono(4, i * 10);
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(dxfDeEntidades(muitas), *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
  // The polyline table holds 599 entries, so nothing is skipped and no message is logged.
  EXPECT_EQ(p->polilinhas.n, 599);
  EXPECT_EQ(r.contagem.polilinhasEmLinhas, 1);
  EXPECT_EQ(r.contagem.polilinhasIgnoradas, 0);
  ASSERT_EQ(p->linhas.n, 4);
  EXPECT_DOUBLE_EQ(p->linhas[1].x1 + 5990, p->linhas[4].x2 + 5990);  // closed: the last side returns
  EXPECT_TRUE(porta.registro.empty());

  // 130 polylines of 47 vertices: the vertex table (6012) holds 127 of them,
  // the other three arrive as lines, after the LINE of the drawing.
  std::string grandes;
  for (int i = 0; i < 130; ++i) grandes += poligono(47, i * 100);
  // Reads into the same floor; the counts below show it replaces what the previous drawing left.
  r = leBytesDxf(dxfDeEntidades(grandes + linhaDxf("L", 0, 0, 1, 1)), *p, porta, {});
  EXPECT_EQ(p->polilinhas.n, 127);
  // The 127th polyline ends at vertex 127 × 47 = 5969; a 128th would need 6016, past the 6012
  // vertices.
  EXPECT_EQ(p->polilinhas[127].primeiroVertice + 46, 127 * 47);
  EXPECT_EQ(r.contagem.polilinhasEmLinhas, 3);
  EXPECT_EQ(r.contagem.polilinhasIgnoradas, 0);
  // The drawing's LINE is listed first, on layer L, then the three closed 47-vertex polygons, 47
  // sides each, on layer P.
  ASSERT_EQ(p->linhas.n, 1 + 3 * 47);
  EXPECT_STREQ(p->layers[p->linhas[1].layer].nome, "L");
  EXPECT_STREQ(p->layers[p->linhas[2].layer].nome, "P");

  // More than 50 vertices: kept as lines, closing side included.
  r = leBytesDxf(dxfDeEntidades(poligono(4, 0) + poligono(60, 100) + linhaDxf("L", 0, 0, 1, 1)), *p,
                 porta, {});
  EXPECT_EQ(p->polilinhas.n, 1);
  EXPECT_EQ(r.contagem.polilinhasEmLinhas, 1);
  // 60 sides of the 60-vertex closed polygon plus the drawing's LINE.
  ASSERT_EQ(p->linhas.n, 61);
  EXPECT_TRUE(porta.registro.empty());
}

TEST(CapacidadesDxf, PolilinhaSemLugarNemComoLinhasEIgnoradaEContada) {
  // The line table nearly full: the 600th polyline's four sides do not fit.
  std::string d = repete(linha, 14997);
  for (int i = 0; i < 601; ++i) d += poligono(i < 600 ? 4 : 2, i * 10);
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(dxfDeEntidades(d), *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
  EXPECT_EQ(p->polilinhas.n, 599);
  // The two-vertex one (one side) fits, the square does not.
  EXPECT_EQ(p->linhas.n, 14998);
  EXPECT_EQ(r.contagem.polilinhasEmLinhas, 1);
  EXPECT_EQ(r.contagem.polilinhasIgnoradas, 1);
  EXPECT_EQ(porta.registro,
            std::vector<std::string>{"message \" Crítica da entrada de dados \" \" 1 polilinha(s) não "
                                     "couberam nas tabelas, nem como linhas, e foram ignoradas.\""});
}
