// The save action: folders, counts, the beam cleaning and safe writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "editor/model/arquivos_piso.h"
#include "editor/model/salva_piso.h"
#include "model/piso_exemplo.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Each fixture gets its own temporary root, the projeto and dxfs folders, and the sample floor for
// floor 2 of 3.
struct Salvamento {
  RaizTemporaria raiz;
  PortaGravadora porta;
  std::unique_ptr<Piso> piso = std::make_unique<Piso>();
  ObraAtiva obra;
  std::string obraDir;

  Salvamento() {
    obraDir = raiz.caminho() + "/obras/TESTE";
    raiz.criaPasta("obras/TESTE/projeto");
    raiz.criaPasta("obras/TESTE/dxfs");
    montaPisoExemplo(*piso, obra);
  }
  std::string le(const std::string& nome, const std::string& pasta = "projeto") const {
    return raiz.le(relativoObra(nome, pasta));
  }
  bool existe(const std::string& nome, const std::string& pasta) const {
    return fs::exists(raiz.caminho() + "/" + relativoObra(nome, pasta));
  }
  // Every file under the project folder with its bytes.
  std::map<std::string, std::string> conteudo() const {
    std::map<std::string, std::string> r;
    // Keys are full paths, so two snapshots of the same fixture compare file by file.
    for (const auto& e : fs::recursive_directory_iterator(obraDir))
      if (e.is_regular_file()) r[e.path().string()] = leBytes(e.path().string());
    return r;
  }
};

// The names of the files that differ between two snapshots.
std::string arquivosDiferentes(const std::map<std::string, std::string>& a,
                               const std::map<std::string, std::string>& b) {
  // Lists names that are missing from b or differ from it, then names found only in b; "" means
  // the snapshots match.
  std::string r;
  for (const auto& [nome, bytes] : a)
    if (!b.count(nome) || b.at(nome) != bytes) r += nome + " ";
  for (const auto& [nome, bytes] : b)
    if (!a.count(nome)) r += nome + " ";
  return r;
}

// The ten architecture files of floor 2; the structure and links files are not in this list.
const char* kArquitetura[] = {"piso2.plev10",   "layer2.plev10",  "laux2.plev10",
                              "ponto2.plev10",  "linha2.plev10",  "circu2.plev10",
                              "arco2.plev10",   "polili2.plev10", "ladospoli2.plev10",
                              "text2.plev10"};

}  // namespace

TEST(SalvaPiso, ArchitectureGoesToTheFoldersTheModeAsks) {
  struct Caso {
    int modoInicio, gravaArquitetura;
    bool gravaDxfs;
    bool emDxfs, emProjeto;
  };
  // As these cases show, the dxfs copy appears only in mode 10 with gravaDxfs true, and the
  // projeto copy appears only when gravaArquitetura is 1.
  const Caso casos[] = {
      {0, 1, true, false, true},    // full layout
      {10, 1, true, true, true},    // architecture mode
      {10, 0, true, true, false},
      {10, 1, false, false, true},  // a floor copy never writes dxfs
      {0, 0, true, false, false},
  };
  for (const Caso& c : casos) {
    Salvamento s;
    s.obra.modoInicio = c.modoInicio;
    s.obra.gravaArquitetura = c.gravaArquitetura;
    ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta, c.gravaDxfs));
    for (const char* nome : kArquitetura) {
      // The reference bytes come from the test data set for floor 2.
      const std::string esperado = leBytes(dadosTeste(std::string("arquivos_piso/") + nome));
      EXPECT_EQ(s.existe(nome, "dxfs"), c.emDxfs) << nome << " modo " << c.modoInicio;
      EXPECT_EQ(s.existe(nome, "projeto"), c.emProjeto) << nome << " modo " << c.modoInicio;
      if (c.emDxfs) {
        EXPECT_EQ(s.le(nome, "dxfs"), esperado) << nome;
      }
    }
    // The structure always goes to projeto\, the links to the project folder.
    for (const char* nome : {"Vigas2.plev10", "pilar2.plev10", "lajes2.plev10"}) {
      EXPECT_TRUE(s.existe(nome, "projeto")) << nome;
      EXPECT_FALSE(s.existe(nome, "dxfs")) << nome;
    }
    // The empty folder is ignored, because relativoObra places the links file in the project
    // folder.
    EXPECT_TRUE(s.existe("TESTE2.vincvg", ""));
  }
}

TEST(SalvaPiso, FilesTakeTheDestinationFloorNumber) {
  Salvamento s;
  s.obra.pisoDestino = 1;
  ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta));
  for (const std::string& nome : nomesArquivos(1)) EXPECT_TRUE(s.existe(nome, "projeto")) << nome;
  EXPECT_FALSE(s.existe("piso2.plev10", "projeto"));
  // A successful save leaves exactly these two status lines, the busy one first.
  EXPECT_EQ(s.porta.registro, (std::vector<std::string>{"status \"Aguarde... Salvando o Piso\" busy",
                                                        "status \"Ok Dados do Piso Salvos ...\""}));
}

TEST(SalvaPiso, LastFloorKeepsOnlyPillarsAndArchitecture) {
  Salvamento s;
  s.obra.pisoAtivo = s.obra.pisoDestino = s.obra.nPisos;
  // On the last floor, preparing the counts empties beams and slabs; the 4 pillars include the
  // empty slot.
  preparaContagensSalvamento(*s.piso, s.obra);
  EXPECT_EQ(s.piso->vigas.n, 0);
  EXPECT_EQ(s.piso->lajes.n, 0);
  EXPECT_EQ(s.piso->pilares.n, 4);
  ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta));
  // The emptied tables are still written, each as a single count line of zero.
  for (const char* nome : {"Vigas3.plev10", "barrasviga3.plev10", "portJanela3.plev10",
                           "TESTE3.vincvg", "lajes3.plev10"})
    EXPECT_EQ(s.le(nome), "0\r\n") << nome;
  // The pillar file has the same bytes as the floor 2 reference, so the floor number does not
  // appear inside it.
  EXPECT_EQ(s.le("pilar3.plev10"), leBytes(dadosTeste("arquivos_piso/pilar2.plev10")));
  EXPECT_EQ(s.le("expandejuncao3.plev10"),
            leBytes(dadosTeste("arquivos_piso/expandejuncao2.plev10")));
}

TEST(SalvaPiso, CountsComeFromTheTablesOnOtherFloors) {
  Salvamento s;
  s.obra.gravaArquitetura = 0;
  s.obra.nVigasSalvar = s.obra.nLajesSalvar = 0;
  preparaContagensSalvamento(*s.piso, s.obra);
  // Outside the last floor, gravaArquitetura is forced to 1 and each save count is taken from its
  // table, whatever it held before.
  EXPECT_EQ(s.obra.gravaArquitetura, 1);
  EXPECT_EQ(s.obra.nVigasSalvar, 4);
  EXPECT_EQ(s.obra.nBarrasSalvar, 8);
  EXPECT_EQ(s.obra.nPortasJanelasSalvar, 2);
  EXPECT_EQ(s.obra.nVinculosSalvar, 2);
  EXPECT_EQ(s.obra.nLajesSalvar, 4);
}

TEST(SalvaPiso, BeamsAreCleanedBeforeTheyAreWritten) {
  Salvamento s;
  ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta));
  const Piso& p = *s.piso;
  // Bars 2 and 4 of beam 2 had zero length: bars 1, 3, 5 remain, in order.
  EXPECT_EQ(p.vigas[2].nBarras, 3);
  EXPECT_EQ(p.vigas[2].barra[1], 3);
  EXPECT_EQ(p.vigas[2].barra[2], 5);
  EXPECT_EQ(p.vigas[2].barra[3], 7);
  // Cleaning only renumbers the beam's bar list; bars 4 and 6 stay in the table.
  EXPECT_EQ(p.barras.n, 8);  // the records stay in the bar table
  // The rectangular beam's bars lose their flanges; the T beam's keep them.
  for (int i : {1, 2}) {
    EXPECT_EQ(p.barras[i].bwAba, 0.0f);
    EXPECT_EQ(p.barras[i].hAba, 0.0f);
  }
  EXPECT_EQ(p.barras[5].bwAba, 60.0f);
  EXPECT_EQ(p.barras[5].hAba, 8.0f);
}

TEST(SalvaPiso, OnlyTheBeamsToBeSavedAreCleaned) {
  Salvamento s;
  // With one beam to save, only beam 1 is cleaned, beam 2 keeps its 5 bars, and the beam file
  // starts with count 1.
  s.obra.nVigasSalvar = 1;
  ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta));
  EXPECT_EQ(s.piso->vigas[2].nBarras, 5);
  EXPECT_EQ(s.le("Vigas2.plev10").substr(0, 3), "1\r\n");
}

// A save that cannot write one file names it and leaves every old file.
TEST(SalvaPiso, FailedSaveKeepsTheOldFiles) {
  struct Caso {
    const char* descricao;
    int modoInicio;
    std::function<void(const std::string& obraDir)> estraga;
    const char* falha;  // relative to the project folder
  };
  // Each case first saves successfully and then damages one part of the project folder before
  // saving a changed floor.
  const Caso casos[] = {
      {"pasta projeto ausente", 0,
       [](const std::string& d) { fs::rename(d + "/projeto", d + "/projeto-antigo"); },
       "projeto/piso2.plev10"},
      {"pasta dxfs ausente", 10, [](const std::string& d) { fs::remove_all(d + "/dxfs"); },
       "dxfs/piso2.plev10"},
      {"dxfs antes de projeto", 10,
       [](const std::string& d) { fs::rename(d + "/projeto", d + "/projeto-antigo"); },
       "projeto/piso2.plev10"},
      {"o ultimo arquivo e um link", 0,
       [](const std::string& d) {
         fs::remove(d + "/projeto/lajes2.plev10");
         // The final name becomes a link to another file of the floor.
         fs::create_symlink(d + "/projeto/piso2.plev10", d + "/projeto/lajes2.plev10");
       },
       "projeto/lajes2.plev10"},
      {"o diario nao pode ser criado", 0,
       [](const std::string& d) { fs::create_directory(d + "/projeto/piso2.diario"); },
       "projeto/piso2.diario"},
      {"uma pasta no lugar do arquivo de vinculos", 0,
       [](const std::string& d) {
         fs::remove(d + "/TESTE2.vincvg");
         fs::create_directory(d + "/TESTE2.vincvg");
       },
       "TESTE2.vincvg"},
  };
  for (const Caso& c : casos) {
    Salvamento s;
    s.obra.modoInicio = c.modoInicio;
    ASSERT_TRUE(salvaArquivosPiso(*s.piso, s.obra, s.porta)) << c.descricao;
    c.estraga(s.obraDir);
    // The snapshot is taken after the damage, so the failed save must leave the damaged state
    // exactly as it is.
    const auto antes = s.conteudo();

    // A different floor: every file would change.
    montaPisoExemplo(*s.piso, s.obra);
    // montaPisoExemplo replaces the project record, so the mode has to be set again.
    s.obra.modoInicio = c.modoInicio;
    s.piso->cabecalho.passo = 9;
    s.piso->pilares[1].apelido = 7;
    s.piso->lajes[1].numero = 11;
    // The log is cleared so the checks see only the failing save's lines.
    s.porta.registro.clear();
    EXPECT_FALSE(salvaArquivosPiso(*s.piso, s.obra, s.porta)) << c.descricao;
    EXPECT_EQ(arquivosDiferentes(s.conteudo(), antes), "") << c.descricao;
    EXPECT_EQ(s.porta.linhas("message"),
              std::vector<std::string>{"message \" Crítica  de dados \" \" Não foi possível gravar "
                                       "o arquivo " + s.obraDir + "/" + c.falha +
                                       ". Os arquivos anteriores do piso foram mantidos.\""})
        << c.descricao;
    // The last status line reports the failure.
    EXPECT_EQ(s.porta.linhas("status").back(), "status \"Dados do Piso não foram salvos\"");
  }
}

// Links planted in the floor's folders never make the save write elsewhere:
// a temporary name taken by a link is passed over, a final name that is a
// link refuses the save.
TEST(SalvaPiso, PlantedLinksNeverLeadTheSaveOutside) {
  for (bool finalELink : {false, true}) {
    Salvamento s;
    s.obra.pisoDestino = 1;
    s.raiz.escreve("fora.txt", "de fora");
    const std::string fora = s.raiz.caminho() + "/fora.txt";
    const std::string pilar = s.obraDir + "/projeto/pilar1.plev10";
    // The link sits either at the final name or at its ".tmp" temporary name.
    if (finalELink) fs::create_symlink(fora, pilar);
    else fs::create_symlink(fora, pilar + ".tmp");
    // A link at the temporary name is passed over and the save succeeds; a link at the final name
    // makes it fail.
    EXPECT_EQ(salvaArquivosPiso(*s.piso, s.obra, s.porta), !finalELink);
    EXPECT_EQ(s.raiz.le("fora.txt"), "de fora");
    EXPECT_EQ(fs::is_symlink(pilar), finalELink);
    if (finalELink) {
      EXPECT_EQ(s.porta.linhas("message"),
                std::vector<std::string>{"message \" Crítica  de dados \" \" Não foi possível gravar "
                                         "o arquivo " + pilar +
                                         ". Os arquivos anteriores do piso foram mantidos.\""});
      // When refused, the save leaves no file of floor 1, not even piso1, which it writes before
      // pilar1.
      EXPECT_FALSE(s.existe("piso1.plev10", "projeto"));
    } else {
      // Even with the link in the way, the pillar file gets the same bytes as the floor 2
      // reference.
      EXPECT_EQ(s.le("pilar1.plev10"), leBytes(dadosTeste("arquivos_piso/pilar2.plev10")));
    }
  }
}
