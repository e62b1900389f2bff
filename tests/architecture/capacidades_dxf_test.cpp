// The reader at its tables' capacities.
#include <gtest/gtest.h>

#include "dxf_teste.h"

namespace {

std::string circulo(int i) { return "  0\nCIRCLE\n  8\nC\n 10\n" + std::to_string(i) + "\n 20\n0\n 40\n1\n"; }
std::string arco(int i) {
  return "  0\nARC\n  8\nA\n 10\n" + std::to_string(i) + "\n 20\n0\n 40\n1\n 50\n0\n 51\n90\n";
}
std::string texto(int i) { return "  0\nTEXT\n  8\nT\n 10\n" + std::to_string(i) + "\n 20\n0\n  1\nX\n"; }
std::string poligono(int vertices, double x) {
  std::string s = "  0\nLWPOLYLINE\n  8\nP\n 70\n1\n";
  for (int k = 0; k < vertices; ++k)
    s += " 10\n" + std::to_string(x + k) + "\n 20\n" + std::to_string(k % 2) + "\n";
  return s;
}
std::string repete(std::string (*f)(int), int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += f(i);
  return s;
}
std::string linha(int i) { return linhaDxf("L", i, 0, i, 1); }

}  // namespace

TEST(CapacidadesDxf, PassarUmaTabelaEncerraOEditorComAMensagem) {
  struct Caso {
    std::string (*entidade)(int);
    int quantas;
    const char* mensagem;
    int status;
  } casos[] = {
      {linha, 15000, "VortanaV10- ErroInterno 001 LinhasDxf", 0},
      {circulo, 1000, "VortanaV10- ErroInterno 002 CirculosDxf", 888},
      {arco, 1500, "VortanaV10- ErroInterno 003 ArcosDxf", 888},
      {texto, 500, "VortanaV10- ErroInterno 005 TextosDxf", 888},
  };
  for (const auto& c : casos) {
    auto p = novoPiso();
    PortaGravadora porta;
    ResultadoDxf r = leBytesDxf(dxfDeEntidades(repete(c.entidade, c.quantas)), *p, porta, {});
    EXPECT_EQ(r.estado, EstadoLeituraDxf::encerrar) << c.mensagem;
    EXPECT_EQ(r.statusSaida, c.status) << c.mensagem;
    EXPECT_EQ(porta.registro, std::vector<std::string>{"platform \"" + std::string(c.mensagem) + "\""});
    // Full, never past: one fewer entity than the drawing has.
    EXPECT_EQ(r.contagem.linhas + r.contagem.circulos + r.contagem.arcos + r.contagem.textos,
              c.quantas - 1);
  }
  // Exactly at the limits: read, no message.
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(dxfDeEntidades(repete(linha, 14999) + repete(circulo, 999) +
                                             repete(arco, 1499) + repete(texto, 499)),
                              *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
  EXPECT_TRUE(porta.registro.empty());
  EXPECT_EQ(p->pontos.n, 2 * 14999 + 999 + 10 * 1499 + 499);
}

TEST(CapacidadesDxf, PolilinhasAlemDoQueCabeSaoContadas) {
  // 600 polylines: the 600th is skipped without a message.
  std::string muitas;
  for (int i = 0; i < 600; ++i) muitas += poligono(4, i * 10);
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leBytesDxf(dxfDeEntidades(muitas), *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
  EXPECT_EQ(p->polilinhas.n, 599);
  EXPECT_EQ(r.contagem.polilinhasIgnoradas, 1);
  EXPECT_TRUE(porta.registro.empty());

  // 130 polylines of 47 vertices: the vertex table (6012) holds 127 of them.
  std::string grandes;
  for (int i = 0; i < 130; ++i) grandes += poligono(47, i * 100);
  r = leBytesDxf(dxfDeEntidades(grandes), *p, porta, {});
  EXPECT_EQ(p->polilinhas.n, 127);
  EXPECT_EQ(r.contagem.polilinhasIgnoradas, 3);
  EXPECT_EQ(p->polilinhas[127].primeiroVertice + 46, 127 * 47);

  // More than 50 vertices: kept as lines, closing side included.
  r = leBytesDxf(dxfDeEntidades(poligono(4, 0) + poligono(60, 100) + linhaDxf("L", 0, 0, 1, 1)), *p,
                 porta, {});
  EXPECT_EQ(p->polilinhas.n, 1);
  EXPECT_EQ(r.contagem.polilinhasEmLinhas, 1);
  ASSERT_EQ(p->linhas.n, 61);
  EXPECT_STREQ(p->layers[p->linhas[1].layer].nome, "L");  // the LINE of the drawing comes first
  EXPECT_STREQ(p->layers[p->linhas[2].layer].nome, "P");
}
