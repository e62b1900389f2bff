/*
 * Tests how command lines are split into words and how programs named by them are launched. The
 * ".exe" suffix is dropped and the name is matched in any case under the install root, and a path
 * argument is mapped like any other path. A failure names either the missing program or an error
 * text.
 */
#include "platform/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/test_support.h"

using platform::splitCommandLine;
using platform::startProgram;

// Tabs count as blanks like spaces, and an empty or blank-only line gives no words.
TEST(SplitCommandLine, RunsOfBlanksAreOneSeparator) {
  using V = std::vector<std::string>;
  struct Caso {
    const char* linha;
    V palavras;
  };
  const Caso casos[] = {
      {"c:\\vortana.v10\\VortanaV10a.exe 124 cad",
       {"c:\\vortana.v10\\VortanaV10a.exe", "124", "cad"}},
      {"c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm",
       {"c:\\vortana.v10\\vortajuda.exe", "c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm"}},
      {"c:\\vortana.v10\\VortanaV10Configura.exe 10  cad",
       {"c:\\vortana.v10\\VortanaV10Configura.exe", "10", "cad"}},
      {"  a\t b  ", {"a", "b"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : casos) EXPECT_EQ(splitCommandLine(c.linha), c.palavras) << c.linha;
}

// A script standing in for a program: writes its arguments to a file beside it.
static void escreveScript(const RaizTemporaria& raiz, const std::string& nome,
                          const std::string& saida) {
  // The script writes to a ".tmp" name and then moves it into place, so esperaArquivo, which
  // returns on the first non-empty read, never sees half a line.
  raiz.escreve(nome, "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$@\" > \"$d/" + saida +
                         ".tmp\"\nmv \"$d/" + saida + ".tmp\" \"$d/" + saida + "\"\n");
  chmod((raiz.caminho() + "/" + nome).c_str(), 0755);
}

static std::string esperaArquivo(const RaizTemporaria& raiz, const std::string& nome) {
  // Polls every 10 ms and returns empty after 500 tries, which then fails the comparison with the
  // expected text.
  for (int i = 0; i < 500; ++i) {  // at most 5 s
    std::string s = raiz.le(nome);
    if (!s.empty()) return s;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return {};
}

TEST(StartProgram, FindsTheProgramWithoutExeInAnyCaseAndMapsItsPathArguments) {
  RaizTemporaria raiz;
  escreveScript(raiz, "vortanav10a", "menu.txt");
  // The script on disk is "vortanav10a", lower case and without ".exe", yet the line names
  // VortanaV10a.exe.
  auto r = startProgram("c:\\vortana.v10\\VortanaV10a.exe 124 cad");
  ASSERT_TRUE(r.started) << r.error << r.missing;
  EXPECT_EQ(esperaArquivo(raiz, "menu.txt"), "124 cad\n");

  escreveScript(raiz, "vortajuda", "ajuda.txt");
  r = startProgram(
      "c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm");
  ASSERT_TRUE(r.started) << r.error << r.missing;
  EXPECT_EQ(esperaArquivo(raiz, "ajuda.txt"), raiz.caminho() + "/ajuda/estrutura/lancamento.htm\n");
}

TEST(StartProgram, NoShellEverReadsTheWords) {
  RaizTemporaria raiz;
  escreveScript(raiz, "prog", "saida.txt");
  // The tab splits "$(touch" from "x)", so the arguments arrive as separate words and echo joins
  // them with a space; a shell would instead have run touch and treated ";" as a command break.
  auto r = startProgram("c:\\vortana.v10\\prog $(touch\tx) ;rm *");
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(esperaArquivo(raiz, "saida.txt"), "$(touch x) ;rm *\n");
}

TEST(StartProgram, NamesTheMissingProgram) {
  RaizTemporaria raiz;
  auto r = startProgram("c:\\vortana.v10\\VortanaV10obra.exe 124 cad");
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.missing, "c:\\vortana.v10\\VortanaV10obra.exe");
  // A blank line names no program, so error is set rather than missing.
  r = startProgram("   ");
  EXPECT_FALSE(r.started);
  EXPECT_FALSE(r.error.empty());
}

TEST(StartProgram, ReportsAFileThatCannotBeRun) {
  RaizTemporaria raiz;
  // The file exists but cannot be run, so missing stays empty and error carries the permission
  // text.
  raiz.escreve("VortanaV10laje.exe", "not a program");
  auto r = startProgram("c:\\vortana.v10\\VortanaV10laje.exe 3 cad");
  EXPECT_FALSE(r.started);
  EXPECT_TRUE(r.missing.empty());
  EXPECT_EQ(r.error, "sem permissão para executar o programa");
}
