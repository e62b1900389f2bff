// The slab records, model points and usage list as the slab calculation
// reads them, the loads it makes of them and the lines it writes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "obra_laje_teste.h"
#include "suite/laje/arquivos_laje.h"

namespace {

TEST(CargasLaje, PesosEmKgfPorMetroQuadrado) {
  struct Caso {
    // altura, contrapiso, revestimento (cm), adicional (kgf/m²), sobrecarga (kN/m²)
    laje::EspessurasCargas e;
    double total, variavel;    // kgf/m²
  };
  const Caso casos[] = {
      {{10, 0, 0, 0, 0}, 254.925, 0},                       // 25 kN/m³ x 0.10 m
      {{0, 2, 0, 0, 0}, 42.8274, 0},                        // 21 kN/m³ x 0.02 m
      {{0, 0, 2, 0, 0}, 38.7486, 0},                        // 19 kN/m³ x 0.02 m
      {{0, 0, 0, 150, 0}, 150, 0},                          // already kgf/m²
      {{0, 0, 0, 0, 2}, 203.94, 203.94},                    // 2 kN/m²
      {{12, 3, 1.5, 0, 1.5}, 5.415 * 101.97, 1.5 * 101.97}  // the panel's defaults, a bedroom
  };
  for (const Caso& c : casos) {
    laje::Cargas q = laje::cargasLaje(c.e);
    EXPECT_NEAR(q.total, c.total, 1e-9) << c.e.altura << " " << c.e.cargaAdicional;
    EXPECT_NEAR(q.variavel, c.variavel, 1e-9);
  }
}

// The edge that condicaoBorda[0] names depends on the slab's shape: the
// editor keeps it for a long edge, +x on a wide slab, +y on a tall one.
TEST(ArquivosLaje, CantosDaoORetanguloEOsBordosPorDirecao) {
  std::vector<std::pair<int, int>> pontos;
  // Only condicaoBorda[0] fixed.
  LajeTeste larga = lajeRetangular(pontos, 1000, 2000, 6000, 6000, {1, 0, 0, 2});
  LajeTeste alta = lajeRetangular(pontos, 1000, 2000, 5000, 7000, {1, 0, 0, 2});
  LajeTeste quadrada = lajeRetangular(pontos, 0, 0, 3000, 3000, {1, 0, 0, 2});
  std::vector<laje::DadosLaje> lajes;
  ASSERT_EQ(laje::interpretaLajes(bytesLA({larga, alta, quadrada}), lajes), "");
  std::vector<laje::PontoModelo> p;
  ASSERT_EQ(laje::interpretaPontos(bytesPt(pontos), p), "");
  ASSERT_EQ(p.size(), 13u);
  EXPECT_EQ(p[12].xMm, 3000);
  EXPECT_EQ(p[12].yMm, 3000);

  struct Esperado {
    double lx, ly;
    std::array<int, 4> condicao;  // +x, +y, -x, -y
  };
  const Esperado esperados[] = {{5, 4, {1, 0, 0, 2}}, {4, 5, {2, 1, 0, 0}}, {3, 3, {2, 1, 0, 0}}};
  ASSERT_EQ(lajes.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    laje::Retangulo r;
    ASSERT_EQ(laje::retanguloLaje(lajes[k], p, r), "") << k;
    EXPECT_DOUBLE_EQ(r.lx, esperados[k].lx) << k;
    EXPECT_DOUBLE_EQ(r.ly, esperados[k].ly) << k;
    EXPECT_EQ(r.condicao, esperados[k].condicao) << k;
  }
  // The record's loads and usage.
  EXPECT_EQ(lajes[0].uso, 1);
  EXPECT_FLOAT_EQ(lajes[0].cargas.altura, 12);
  EXPECT_FLOAT_EQ(lajes[0].cargas.hContrapiso, 3);
  EXPECT_FLOAT_EQ(lajes[0].cargas.hRevestimento, 1.5);

  // A corner known from an earlier floor carries x negative.
  pontos[0].first = -pontos[0].first;
  ASSERT_EQ(laje::interpretaPontos(bytesPt(pontos), p), "");
  laje::Retangulo r;
  ASSERT_EQ(laje::retanguloLaje(lajes[0], p, r), "");
  EXPECT_DOUBLE_EQ(r.lx, 5);
}

TEST(ArquivosLaje, SobrecargaDoRegistroDeUso) {
  const std::string lista = bytesUsos({{"(reservado)", 0}, {"Dormitório", 1.5f}, {"Garagem", 3}});
  double q = -1;
  EXPECT_EQ(laje::sobrecargaUso(lista, 2, q), "");
  EXPECT_DOUBLE_EQ(q, 3.0);
  EXPECT_EQ(laje::sobrecargaUso(lista, 1, q), "");
  EXPECT_DOUBLE_EQ(q, 1.5);
  EXPECT_NE(laje::sobrecargaUso(lista, 3, q).find("não há o registro 3"), std::string::npos);
  EXPECT_NE(laje::sobrecargaUso(lista, -1, q), "");
  EXPECT_NE(laje::sobrecargaUso(lista.substr(0, 207), 1, q), "");  // record 1 cut short
  EXPECT_NE(laje::sobrecargaUso(bytesUsos({{"x", 0}, {"y", -2}}), 1, q).find("sobrecarga inválida"),
            std::string::npos);
}

// Each fault is reported with what it is, never read past.
TEST(ArquivosLaje, DefeitosDosArquivos) {
  std::vector<std::pair<int, int>> pontos;
  const LajeTeste boa = lajeRetangular(pontos, 0, 0, 4000, 5000, {0, 0, 1, 1});
  const std::string la = bytesLA({boa});
  std::vector<laje::DadosLaje> lajes;
  struct CasoLA {
    std::string bytes;
    const char* trecho;
  };
  LajeTeste condicao = boa, altura = boa, adicional = boa;
  condicao.condicao[2] = 3;
  altura.altura = -12;
  adicional.cargaAdicional = std::numeric_limits<float>::quiet_NaN();
  const CasoLA casosLA[] = {
      {"", "tem 0 bytes"},
      {la.substr(0, 627), "tem 627 bytes"},
      {la.substr(0, 628 + 300), "tem 928 bytes"},
      {bytesLA({condicao}), "condição de bordo 3"},
      {bytesLA({altura}), "altura inválida"},
      {bytesLA({adicional}), "carga adicional inválida"},
  };
  for (const CasoLA& c : casosLA)
    EXPECT_NE(laje::interpretaLajes(c.bytes, lajes).find(c.trecho), std::string::npos) << c.trecho;
  EXPECT_EQ(laje::interpretaLajes(la.substr(0, 628), lajes), "");  // a floor without slabs
  EXPECT_TRUE(lajes.empty());

  const std::string pt = bytesPt(pontos);
  std::vector<laje::PontoModelo> p;
  EXPECT_NE(laje::interpretaPontos(pt.substr(0, pt.size() - 12), p).find("ponto 4 de 4"), std::string::npos);
  EXPECT_NE(laje::interpretaPontos("-1\r\n", p), "");
  EXPECT_NE(laje::interpretaPontos("dois\r\n", p).find("linha 1"), std::string::npos);

  ASSERT_EQ(laje::interpretaPontos(pt, p), "");
  struct CasoCantos {
    std::array<int, 4> cantos;
    const char* trecho;
  };
  const CasoCantos casosCantos[] = {
      {{0, 0, 0, 0}, "sem os pontos dos cantos"},
      {{1, 2, 0, 4}, "sem os pontos dos cantos"},
      {{1, 2, 3, 5}, "o canto 4 é o ponto 5, que não existe"},
      {{1, 1, 1, 1}, "não formam um retângulo"},
  };
  for (const CasoCantos& c : casosCantos) {
    laje::DadosLaje d;
    d.canto = c.cantos;
    laje::Retangulo r;
    EXPECT_NE(laje::retanguloLaje(d, p, r).find(c.trecho), std::string::npos) << c.trecho;
  }
}

TEST(ArquivosLaje, DozeLinhasPorLajeNoArquivoDeReacoes) {
  laje::Retangulo quadrada{4, 4, {0, 0, 0, 0}};
  laje::Retangulo balanco{2, 1.5, {1, 2, 2, 2}};
  const std::vector<laje::ValoresLaje> v = {
      laje::valoresLaje(quadrada, {4, 4, 4, 4}, {500, 150}),
      laje::valoresLaje(balanco, {3, 0, 0, 0}, {400.25, 0}),
  };
  EXPECT_EQ(laje::bytesRlla(v),
            "500.000000\r\n500.000000\r\n500.000000\r\n500.000000\r\n"
            "150.000000\r\n150.000000\r\n150.000000\r\n150.000000\r\n"
            "500.000000\r\n150.000000\r\n4.000000\r\n4.000000\r\n"
            "600.375000\r\n0.000000\r\n0.000000\r\n0.000000\r\n"
            "0.000000\r\n0.000000\r\n0.000000\r\n0.000000\r\n"
            "400.250000\r\n0.000000\r\n2.000000\r\n1.500000\r\n");
  EXPECT_EQ(laje::bytesRlla({}), "");
}

}  // namespace
