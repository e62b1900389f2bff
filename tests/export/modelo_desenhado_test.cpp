// The model kept in memory for its drawing over the plan: the same bars as
// the floor's bar file, with the reactions once they are read, and known as
// the active floor's only after its files were written.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "editor/export/arquivos_calculo.h"
#include "editor/export/exporta_piso.h"
#include "editor/export/reacoes_lajes.h"
#include "export/piso_calculo_teste.h"
#include "platform/binary_file.h"

namespace {

// Lines 27 and 28 of every record of a bar file.
std::vector<std::pair<double, double>> reacoesDoArquivo(const std::string& br) {
  std::istringstream in(br);
  int n = 0;
  in >> n;
  std::vector<std::pair<double, double>> r(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    double v[30];
    for (double& x : v) in >> x;
    r[static_cast<std::size_t>(k)] = {v[26], v[27]};
  }
  return r;
}

// The table for the drawing against the floor's bar file, record by record.
void confereComArquivo(const ModeloCalculo& m, const std::string& br) {
  static PontosBarras pb;
  ASSERT_TRUE(lePontosBarras(br, pb));
  ASSERT_EQ(pb.n, m.nBarras);
  const auto reacoes = reacoesDoArquivo(br);
  for (int k = 1; k <= m.nBarras; ++k) {
    EXPECT_EQ(m.barrasModelo[k].ponto1, pb.p1[k]) << k;
    EXPECT_EQ(m.barrasModelo[k].ponto2, pb.p2[k]) << k;
    EXPECT_NEAR(m.barrasModelo[k].reacao1, reacoes[k].first, 5e-7) << k;
    EXPECT_NEAR(m.barrasModelo[k].reacao2, reacoes[k].second, 5e-7) << k;
  }
}

TEST(ModeloDesenhado, BarrasIguaisAoArquivoAntesEDepoisDasReacoes) {
  PisoCalculo t;
  t.pisoSuperior();
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);
  EXPECT_TRUE(modeloDoPiso(*t.modelo, t.obra));
  confereComArquivo(*t.modelo, t.arquivo("TSTBr.2"));

  t.planta("TSTRLLA.2", kRllaPortico);
  ASSERT_EQ(reacoesDasLajes(*t.piso, t.obra, t.porta, *t.modelo), ResultadoReacoes::lidas);
  EXPECT_TRUE(modeloDoPiso(*t.modelo, t.obra));
  confereComArquivo(*t.modelo, t.arquivo("TSTBr.2"));
  bool algumaReacao = false;
  for (int k = 1; k <= t.modelo->nBarras; ++k) algumaReacao |= t.modelo->barrasModelo[k].reacao1 != 0;
  EXPECT_TRUE(algumaReacao);
}

// The model belongs to the floor and project it was written for; a refused
// export leaves none to show.
TEST(ModeloDesenhado, SoDoPisoEObraExportados) {
  PisoCalculo t;
  t.pisoSuperior();
  EXPECT_FALSE(modeloDoPiso(*t.modelo, t.obra));  // nothing exported yet
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::aguardandoReacoes);

  struct Caso {
    const char* nome;
    int piso;
    const char* codigo;
    bool estourou, doPiso;
  };
  const Caso casos[] = {
      {"o exportado", 2, "TST", false, true},
      {"outro piso", 1, "TST", false, false},
      {"outra obra", 2, "OUTRA", false, false},
      {"tabela estourada", 2, "TST", true, false},
  };
  for (const Caso& c : casos) {
    ObraAtiva obra = t.obra;
    obra.pisoAtivo = c.piso;
    std::snprintf(obra.codigoObra, sizeof obra.codigoObra, "%s", c.codigo);
    t.modelo->estourou = c.estourou;
    EXPECT_EQ(modeloDoPiso(*t.modelo, obra), c.doPiso) << c.nome;
  }
  t.modelo->estourou = false;

  // An export that stops on a full point table: its tables are half built.
  std::string reg(8, '\0');
  for (int k = 1; k <= kMaxPontosModelo; ++k) {
    unsigned char r[8];
    platform::encodeInt32(20000 + 20 * k, r);
    platform::encodeInt32(20000, r + 4);
    reg.append(reinterpret_cast<char*>(r), 8);
  }
  t.planta("TSTPt.999", reg);
  ASSERT_EQ(exportaPiso(*t.piso, t.obra, t.porta, *t.modelo, *t.cantos), ResultadoExporta::recusada);
  EXPECT_FALSE(modeloDoPiso(*t.modelo, t.obra));
}

}  // namespace
