/*
 * Tests how paths that the programs write with a drive letter are mapped under the install root.
 * It covers where the root comes from and how each component is matched against what already
 * exists, without regard to case. It also covers how project codes are checked and how project
 * file paths are kept inside their project folder.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

using platform::checkProjectCode;
using platform::mapPath;
using platform::projectPath;

TEST(InstallRoot, ComesFromVortanaRootOrHome) {
  RaizTemporaria raiz;
  EXPECT_EQ(platform::installRoot(), raiz.caminho());
  // Trailing separators in VORTANA_ROOT are dropped, so "root//" gives the same root.
  setenv("VORTANA_ROOT", (raiz.caminho() + "//").c_str(), 1);
  EXPECT_EQ(platform::installRoot(), raiz.caminho());
  unsetenv("VORTANA_ROOT");
  // With VORTANA_ROOT unset, the root is HOME plus "/vortana.v10", and "." stands in for HOME when
  // it is unset.
  std::string home = getenv("HOME") ? getenv("HOME") : ".";
  EXPECT_EQ(platform::installRoot(), home + "/vortana.v10");
}

// Every way the programs write a path lands on what exists, whatever its case.
TEST(MapPath, MatchesExistingComponentsWithoutRegardToCase) {
  RaizTemporaria raiz;
  raiz.escreve("tabelas/cor.par", "1\n");
  raiz.escreve("obras/Cur01/cur01.edi", "x");
  raiz.escreve("VortanaV10a", "");
  const std::string r = raiz.caminho();
  struct Caso {
    const char* escrito;
    std::string esperado;
  };
  // The "c:\vortana.v10" prefix, in any case and with either separator, becomes the root, and
  // repeated separators collapse to one.
  const Caso casos[] = {
      {"c:\\vortana.v10\\tabelas\\cor.par", r + "/tabelas/cor.par"},
      {"c://vortana.v10//tabelas//cor.par", r + "/tabelas/cor.par"},
      {"C:/VORTANA.V10/TABELAS/COR.PAR", r + "/tabelas/cor.par"},
      {"c:\\vortana.V10\\Obras\\CUR01\\CUR01.EDI", r + "/obras/Cur01/cur01.edi"},
      {"c:\\vortana.v10\\OBRAS/cur01\\\\Cur01.Edi", r + "/obras/Cur01/cur01.edi"},
      {"c:\\vortana.v10\\vortanav10A", r + "/VortanaV10a"},
      {"c:\\vortana.v10", r},
      {"c:\\vortana.v10\\", r},
      // New components are kept as written, below the matched part.
      {"c:\\vortana.v10\\OBRAS\\NOVA\\NOVA.EDI", r + "/obras/NOVA/NOVA.EDI"},
      {"c:\\vortana.v10\\tabelas\\ObraAtiva.par", r + "/tabelas/ObraAtiva.par"},
      // "." is dropped; ".." never climbs above the root.
      {"c:\\vortana.v10\\.\\tabelas\\.\\cor.par", r + "/tabelas/cor.par"},
      {"c:\\vortana.v10\\obras\\..\\TABELAS\\cor.par", r + "/tabelas/cor.par"},
      {"c:\\vortana.v10\\..\\..\\etc\\passwd", r + "/etc/passwd"},
      // Outside the root only the separators change.
      {"D:\\x\\ABC.EDI", "D:/x/ABC.EDI"},
      {"/tmp//a/B", "/tmp/a/B"},
  };
  // Each case names its written path in the failure message, so a mismatch shows which form broke.
  for (const auto& c : casos) EXPECT_EQ(mapPath(c.escrito), c.esperado) << c.escrito;
}

// When names differ only in case, an exact match wins; otherwise the bytewise smaller name is
// chosen, and "OBRAS" sorts before "obras" because capitals have lower codes.
TEST(MapPath, PrefersTheExactNameWhenTwoDifferOnlyInCase) {
  RaizTemporaria raiz;
  raiz.criaPasta("obras");
  raiz.criaPasta("OBRAS");
  EXPECT_EQ(mapPath("c:\\vortana.v10\\OBRAS\\x"), raiz.caminho() + "/OBRAS/x");
  EXPECT_EQ(mapPath("c:\\vortana.v10\\obras\\x"), raiz.caminho() + "/obras/x");
  EXPECT_EQ(mapPath("c:\\vortana.v10\\Obras\\x"), raiz.caminho() + "/OBRAS/x");  // smallest name
}

TEST(CheckProjectCode, AcceptsPlainCodesAndGivesAReasonOtherwise) {
  // Codes of one to eleven characters pass, including dots, blanks, hyphens and underscores, and
  // an empty reason means accepted.
  for (const char* bom : {"CUR01", "A", "12345678901", "obra.2", "Ed Sol", "A-B_C"})
    EXPECT_EQ(checkProjectCode(bom), "") << bom;
  struct Caso {
    std::string codigo;
    const char* motivo;
  };
  // Each case only checks that the reason contains its fragment. The NUL case is built with an
  // explicit length of 3 so the zero byte stays inside the string, and 0x7f also counts as a
  // control character.
  const Caso casos[] = {{"", "vazio"},
                        {"123456789012", "tem 12 caracteres; o máximo é 11"},
                        {"a\\b", "\\ nem /"},
                        {"a/b", "\\ nem /"},
                        {"..", "\"..\""},
                        {"a..b", "\"..\""},
                        {".", "não pode ser \".\""},
                        {"c:", "\":\""},
                        {"ab\tc", "controle"},
                        {std::string("a\0b", 3), "controle"},
                        {"ab\x7f", "controle"}};
  for (const auto& c : casos) {
    std::string motivo = checkProjectCode(c.codigo);
    EXPECT_NE(motivo.find(c.motivo), std::string::npos) << c.codigo << " -> " << motivo;
  }
}

TEST(ProjectPath, NeverLeavesTheProjectFolder) {
  RaizTemporaria raiz;
  raiz.escreve("obras/abc/ABC.edi", "");
  // The existing "abc/ABC.edi" is found from "ABC" and "ABC.EDI", while the new folder NOVA keeps
  // the case it was written in.
  EXPECT_EQ(projectPath("ABC", "ABC.EDI"), raiz.caminho() + "/obras/abc/ABC.edi");
  EXPECT_EQ(projectPath("NOVA", "PortaJanela.par"), raiz.caminho() + "/obras/NOVA/PortaJanela.par");
  // Any code or file name that checkProjectCode-style rules refuse, or that would climb out with
  // ".." or a separator, gives an empty path instead of a location.
  for (const char* codigo : {"..", "../x", "a\\..\\..", "", "123456789012", "c:"})
    EXPECT_EQ(projectPath(codigo, "x.edi"), "") << codigo;
  for (const char* nome : {"..", "../cor.par", "a\\b", "", "."})
    EXPECT_EQ(projectPath("ABC", nome), "") << nome;
  // Codes are held in code page 1252; the folder on disk is named in UTF-8.
  EXPECT_EQ(projectPath("A\xC7O", "x"), raiz.caminho() + "/obras/AÇO/x");
}
