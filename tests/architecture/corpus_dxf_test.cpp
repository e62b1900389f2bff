// Every drawing of the shared corpus (real files from CAD programs), read in
// place. Expected counts are what this reader keeps; they were checked
// against an independent reader (ezdxf 0.18.1, tests/architecture/
// contagens_ezdxf.py: model space only, every INSERT expanded, paper space
// left out). Where they differ, the reason is the reader's own rule:
//
// file                          ezdxf: LINE CIRC ARC  TEXT+MTEXT POLY(>50 vtx)  here
// r12_autocad_polylines              0    0    0     0        30         same
// r12_freecad_pavilion_in_blocks  3988    0    0     0         0         same
// r12_jwcad_house_shiftjis        1843    3   14     1         0         same
// r12_minimal_no_tables            189    9    0   376       654         599 polylines; the other 55 as 284 lines
// r2000_pavilion_plan             1808  188   83     0         0         same
// r2000_qcad_mall_level            651    0    0     1         0         same; 58 layers: 20 merged into layer 39
// r2004_apartment_building_large  5459  169  361   144      1595 (2)     425 polylines: the vertex table (6012) fills;
//                                                                         706 more as lines until the line table
//                                                                         (14999) fills; 464 skipped
// r2004_campus_floor_georef        983    1    0   136        79         same
// r2004_us_house_xref_layers       685   27   84    98       124         same
// r2007_giraffe360_tab_codes         2    3    0    12        88 (1)     87 polylines; the long one as 60 lines
// r2007_librecad_house_dims          0    0    0     0         8         same (DIMENSIONs not read)
// r2007_librecad_house_left_aligned 171   0    0     0        42         same
// r2010_uk_office_mirrored_inserts   0    0    0     6      5347         591 polylines fill the 6012 vertices (bulges
//                                                                         as chords); 1557 more as lines until the
//                                                                         line table (14999) fills; 3199 skipped
// r2013_tarch_college_floor       3577   50  138   186       182 (2)     180 polylines; the 2 long ones as 260 lines
// bin_r2000_negative_test         (binary)                               refused with a message
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "dxf_teste.h"

namespace {

struct Esperado {
  const char* arquivo;
  int linhas, circulos, arcos, polilinhas, textos, layers;
  int agrupados, polilinhasIgnoradas, polilinhasEmLinhas, insercoes;
};

const Esperado kCorpus[] = {
    {"r12_autocad_polylines.dxf", 0, 0, 0, 30, 0, 1, 0, 0, 0, 0},
    {"r12_freecad_pavilion_in_blocks.dxf", 3988, 0, 0, 0, 0, 1, 0, 0, 0, 2},
    {"r12_jwcad_house_shiftjis.dxf", 1843, 3, 14, 0, 1, 7, 0, 0, 0, 0},
    {"r12_minimal_no_tables.dxf", 473, 9, 0, 599, 376, 6, 0, 0, 55, 0},
    {"r2000_pavilion_plan.dxf", 1808, 188, 83, 0, 0, 9, 0, 0, 0, 0},
    {"r2000_qcad_mall_level.dxf", 651, 0, 0, 0, 1, 39, 20, 0, 0, 0},
    {"r2004_apartment_building_large.dxf", 14999, 169, 361, 425, 144, 11, 0, 464, 706, 589},
    {"r2004_campus_floor_georef.dxf", 983, 1, 0, 79, 136, 18, 0, 0, 0, 7},
    {"r2004_us_house_xref_layers.dxf", 685, 27, 84, 124, 98, 17, 0, 0, 0, 10},
    {"r2007_giraffe360_tab_codes.dxf", 62, 3, 0, 87, 12, 6, 0, 0, 1, 0},
    {"r2007_librecad_house_dims.dxf", 0, 0, 0, 8, 0, 1, 0, 0, 0, 0},
    {"r2007_librecad_house_left_aligned.dxf", 171, 0, 0, 42, 0, 4, 0, 0, 0, 16},
    {"r2010_uk_office_mirrored_inserts.dxf", 14999, 0, 0, 591, 6, 10, 0, 3199, 1557, 720},
    {"r2013_tarch_college_floor.dxf", 3837, 50, 138, 180, 186, 15, 0, 0, 2, 104},
};

std::string corpus(const char* arquivo) { return std::string(VORTANA_SHARED) + "/dxf/" + arquivo; }

}  // namespace

TEST(CorpusDxf, CadaDesenhoLeComAsContagensEsperadas) {
  if (!std::filesystem::exists(corpus(""))) GTEST_SKIP() << "sem a pasta " << corpus("");
  auto p = novoPiso();
  for (const Esperado& e : kCorpus) {
    SCOPED_TRACE(e.arquivo);
    PortaGravadora porta;
    ResultadoDxf r = leArquivoDxf(corpus(e.arquivo), *p, porta, {});
    ASSERT_EQ(r.estado, EstadoLeituraDxf::lido);
    const ContagemDxf& k = r.contagem;
    // Only polylines with no room even as lines get a message.
    EXPECT_EQ(porta.registro.size(), e.polilinhasIgnoradas > 0 ? 1u : 0u);
    EXPECT_EQ(k.linhas, e.linhas);
    EXPECT_EQ(k.circulos, e.circulos);
    EXPECT_EQ(k.arcos, e.arcos);
    EXPECT_EQ(k.polilinhas, e.polilinhas);
    EXPECT_EQ(k.textos, e.textos);
    EXPECT_EQ(k.layers, e.layers);
    EXPECT_EQ(k.layersAgrupados, e.agrupados);
    EXPECT_EQ(k.polilinhasIgnoradas, e.polilinhasIgnoradas);
    EXPECT_EQ(k.polilinhasEmLinhas, e.polilinhasEmLinhas);
    EXPECT_EQ(k.insercoes, e.insercoes);
    EXPECT_EQ(k.insercoesSemBloco + k.insercoesRecursivas + k.insercoesProfundas, 0);

    // The point table follows from the others.
    int vertices = 0;
    for (int i = 1; i <= p->polilinhas.n; ++i) vertices += p->polilinhas[i].nVertices;
    EXPECT_EQ(p->pontos.n, 2 * k.linhas + k.circulos + 10 * k.arcos + vertices + k.textos);
    EXPECT_LE(vertices, kLadosPoli);
    // Moved to the origin: every line and vertex lies within the extents.
    const CabecalhoPiso& c = p->cabecalho;
    EXPECT_EQ(c.xMin, 0);
    EXPECT_EQ(c.yMin, 0);
    const double folga = 1e-6 * (1 + c.xMax + c.yMax);
    for (int i = 1; i <= p->linhas.n; ++i) {
      const Linha& l = p->linhas[i];
      ASSERT_TRUE(l.x1 >= -folga && l.x2 >= -folga && l.y1 >= -folga && l.y2 >= -folga) << i;
      ASSERT_TRUE(l.x1 <= c.xMax + folga && l.x2 <= c.xMax + folga) << i;
      ASSERT_TRUE(l.y1 <= c.yMax + folga && l.y2 <= c.yMax + folga) << i;
    }
    for (int v = 1; v <= vertices; ++v) {
      ASSERT_TRUE(p->ladosPoli[v].x >= -folga && p->ladosPoli[v].x <= c.xMax + folga) << v;
      ASSERT_TRUE(p->ladosPoli[v].y >= -folga && p->ladosPoli[v].y <= c.yMax + folga) << v;
    }
    for (int i = 1; i <= p->textos.n; ++i) EXPECT_LT(std::strlen(p->textos[i].texto), 80u);
  }
}

TEST(CorpusDxf, DxfBinarioRecusado) {
  if (!std::filesystem::exists(corpus(""))) GTEST_SKIP() << "sem a pasta " << corpus("");
  auto p = novoPiso();
  PortaGravadora porta;
  ResultadoDxf r = leArquivoDxf(corpus("bin_r2000_negative_test.dxf"), *p, porta, {});
  EXPECT_EQ(r.estado, EstadoLeituraDxf::recusado);
  ASSERT_EQ(porta.registro.size(), 1u);
  EXPECT_NE(porta.registro[0].find("binário"), std::string::npos);
}

TEST(CorpusDxf, InsercoesEspelhadasCaemOndeODesenhoMostra) {
  // The US house places fixtures through INSERTs on the (0, 0, -1) plane and
  // mirrored. The independent reader puts the box of all its LINEs (blocks
  // expanded) at 866.1524 x 564.0000 drawing units.
  if (!std::filesystem::exists(corpus(""))) GTEST_SKIP() << "sem a pasta " << corpus("");
  auto p = novoPiso();
  PortaGravadora porta;
  leArquivoDxf(corpus("r2004_us_house_xref_layers.dxf"), *p, porta, {});
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (int i = 1; i <= p->linhas.n; ++i) {
    const Linha& l = p->linhas[i];
    x0 = std::min({x0, l.x1, l.x2});
    x1 = std::max({x1, l.x1, l.x2});
    y0 = std::min({y0, l.y1, l.y2});
    y1 = std::max({y1, l.y1, l.y2});
  }
  EXPECT_NEAR(x1 - x0, 866.1524, 1e-3);
  EXPECT_NEAR(y1 - y0, 564.0000, 1e-3);
}
