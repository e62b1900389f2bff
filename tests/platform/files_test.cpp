// Safe writes: temporary files that never follow a planted name, final
// names that are links refused, and the journal of a group settled after a
// crash.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/file_journal.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using platform::FileGroupWriter;
using platform::GroupRecovery;
using platform::JournalEntry;
using platform::recoverFileGroup;

namespace {

// A project-like folder "obra" with two subfolders and, beside it, a file
// that no write may ever touch.
struct Pasta {
  // Declared first because members are built in declaration order and the initialisers of base and
  // fora below call raiz.
  RaizTemporaria raiz;
  std::string base = raiz.criaPasta("obra");
  std::string fora = raiz.caminho() + "/fora.txt";
  // Makes the two subfolders and writes fora.txt beside obra, so each test can check afterwards
  // that this file still says "de fora".
  Pasta() {
    raiz.criaPasta("obra/projeto");
    raiz.criaPasta("obra/dxfs");
    raiz.escreve("fora.txt", "de fora");
  }
  // Builds the absolute path of a name under obra, while le and escreve take the same relative
  // name and hand raiz the path relative to its own root.
  std::string p(const std::string& rel) const { return base + "/" + rel; }
  std::string le(const std::string& rel) const { return raiz.le("obra/" + rel); }
  void escreve(const std::string& rel, const std::string& b) const { raiz.escreve("obra/" + rel, b); }
  // Names under the folder that hold ".tmp" (temporary files left behind).
  std::vector<std::string> temporarios() const {
    std::vector<std::string> r;
    // Walks the subfolders too, and matches ".tmp" anywhere in the name, so leftovers like
    // "a.plev10.tmpAAAAAA" in projeto or dxfs are found as well.
    for (const auto& e : fs::recursive_directory_iterator(base))
      if (e.path().filename().string().find(".tmp") != std::string::npos)
        r.push_back(e.path().string());
    return r;
  }
};

}  // namespace

// Plants a link named exactly final + ".tmp" that points at fora.txt, to check that
// writeFileAtomically does not write through whatever already sits at that name.
TEST(Files, TemporaryFilesNeverFollowAPlantedName) {
  Pasta d;
  d.escreve("projeto/pilar1.plev10", "velho");
  // Had the writer opened this name and followed the link, "novo" would have landed in fora.txt,
  // which the next check rules out.
  fs::create_symlink(d.fora, d.p("projeto/pilar1.plev10.tmp"));
  ASSERT_TRUE(platform::writeFileAtomically(d.p("projeto/pilar1.plev10"), "novo"));
  EXPECT_EQ(d.raiz.le("fora.txt"), "de fora");
  EXPECT_EQ(d.le("projeto/pilar1.plev10"), "novo");
  EXPECT_FALSE(fs::is_symlink(d.p("projeto/pilar1.plev10")));
  // The planted link survives, so the writer neither used nor removed it.
  EXPECT_TRUE(fs::is_symlink(d.p("projeto/pilar1.plev10.tmp")));  // left as it was
}

TEST(Files, FinalNameThatIsALinkOrAFolderIsRefused) {
  // Runs the same group twice, once with b.plev10 as a link to fora.txt and once as a directory,
  // and expects the same refusal from both.
  for (bool pasta : {false, true}) {
    Pasta d;
    d.escreve("projeto/a.plev10", "a velho");
    if (pasta) fs::create_directory(d.p("projeto/b.plev10"));
    else fs::create_symlink(d.fora, d.p("projeto/b.plev10"));
    // Takes the journal's path first and the base folder second; the files added must lie under
    // that base.
    FileGroupWriter g(d.p("projeto/diario"), d.base);
    ASSERT_TRUE(g.add(d.p("projeto/a.plev10"), "a novo"));
    EXPECT_FALSE(g.add(d.p("projeto/b.plev10"), "b novo"));
    EXPECT_EQ(g.failedPath(), d.p("projeto/b.plev10"));
    // After the refusal of b, abandoning must drop the temporary file already made for a: a keeps
    // "a velho" and no ".tmp" name is left anywhere under obra.
    g.abandon();
    EXPECT_EQ(d.le("projeto/a.plev10"), "a velho");
    EXPECT_EQ(d.raiz.le("fora.txt"), "de fora");
    EXPECT_EQ(fs::is_symlink(d.p("projeto/b.plev10")), !pasta);
    EXPECT_TRUE(d.temporarios().empty());
  }
}

TEST(Files, JournalledGroupIsRenamedWholeAndLeavesNothingBehind) {
  Pasta d;
  d.escreve("projeto/a.plev10", "a velho");
  FileGroupWriter g(d.p("projeto/diario"), d.base);
  // A final name outside the base folder is refused at add, before anything is written, so
  // fora.txt keeps its text.
  EXPECT_FALSE(g.add(d.fora, "fora do grupo"));  // outside the base folder
  EXPECT_EQ(d.raiz.le("fora.txt"), "de fora");
  ASSERT_TRUE(g.add(d.p("projeto/a.plev10"), "a novo"));
  ASSERT_TRUE(g.add(d.p("dxfs/a.plev10"), "a dxfs"));
  // The group spans projeto, dxfs and the base folder itself, and commit must rename all three.
  ASSERT_TRUE(g.add(d.p("X.vincvg"), "vinculos"));
  ASSERT_TRUE(g.commit());
  EXPECT_EQ(d.le("projeto/a.plev10"), "a novo");
  EXPECT_EQ(d.le("dxfs/a.plev10"), "a dxfs");
  EXPECT_EQ(d.le("X.vincvg"), "vinculos");
  // A successful commit removes its journal, so a later recovery has nothing to do.
  EXPECT_FALSE(fs::exists(d.p("projeto/diario")));
  EXPECT_TRUE(d.temporarios().empty());
}

// A group caught between its temporary files and its renames, as a crash
// leaves it: old finals, new temporaries, and the journal's bytes.
namespace {

// Rebuilds on disk the state a crash leaves between writing the temporary files and renaming them,
// without the journal, which each test writes itself.
struct Interrompido {
  Pasta d;
  // Each entry pairs a final name with its temporary name, both relative to the base folder, the
  // temporary being the final plus ".tmp" and six characters.
  std::vector<JournalEntry> entradas = {{"projeto/a.plev10", "projeto/a.plev10.tmpAAAAAA"},
                                        {"dxfs/a.plev10", "dxfs/a.plev10.tmpBBBBBB"},
                                        {"X.vincvg", "X.vincvg.tmpCCCCCC"}};
  std::string diario = d.p("projeto/diario");
  // renomeados counts the leading entries whose rename already happened: those hold only the new
  // text at the final name, the rest keep the old final and a new temporary. With 1, a.plev10 says
  // "novo projeto/a.plev10" while the other two still say "velho ..." beside their temporaries.
  explicit Interrompido(int renomeados = 0) {
    for (std::size_t i = 0; i < entradas.size(); ++i) {
      if (static_cast<int>(i) < renomeados) {
        d.escreve(entradas[i].final, "novo " + entradas[i].final);
      } else {
        d.escreve(entradas[i].final, "velho " + entradas[i].final);
        d.escreve(entradas[i].temp, "novo " + entradas[i].final);
      }
    }
  }
  // True only when every final name holds qual, a space and its own relative path, e.g. "novo
  // dxfs/a.plev10".
  bool todos(const std::string& qual) const {
    for (const auto& e : entradas)
      if (d.le(e.final) != qual + " " + e.final) return false;
    return true;
  }
};

}  // namespace

TEST(FileGroupRecovery, CompleteJournalFinishesTheRenamesWhereverTheCrashCame) {
  {
    Interrompido g;
    // With no journal file present, recovery reports none.
    EXPECT_EQ(recoverFileGroup(g.diario, g.d.base), GroupRecovery::none);
  }
  // Covers a crash before any rename, after each one, and after all three; with 3 there are no
  // temporaries left, yet recovery still reports finished.
  for (int renomeados = 0; renomeados <= 3; ++renomeados) {
    Interrompido g(renomeados);
    // journalText turns the entries into the journal's bytes, the same form recovery reads back.
    g.d.escreve("projeto/diario", platform::journalText(g.entradas));
    EXPECT_EQ(recoverFileGroup(g.diario, g.d.base), GroupRecovery::finished) << renomeados;
    EXPECT_TRUE(g.todos("novo")) << renomeados;
    EXPECT_FALSE(fs::exists(g.diario));
    EXPECT_TRUE(g.d.temporarios().empty());
  }
}

// Every journal cut short, or with a byte changed, leaves the old files.
TEST(FileGroupRecovery, JournalCutShortOrDamagedRemovesTheTemporaryFiles) {
  const std::string inteiro = platform::journalText(Interrompido().entradas);
  std::vector<std::string> diarios;
  // Every proper prefix of the journal, from the empty file up to one byte short, must count as
  // incomplete.
  for (std::size_t n = 0; n < inteiro.size(); ++n) diarios.push_back(inteiro.substr(0, n));
  // Flips the lowest bit of one byte near the start and one near the end, each of which must make
  // the whole journal be discarded.
  for (std::size_t i : {std::size_t{20}, inteiro.size() - 3}) {
    std::string trocado = inteiro;
    trocado[i] ^= 1;
    diarios.push_back(trocado);
  }
  // A journal with one extra byte after its end is discarded too.
  diarios.push_back(inteiro + "x");
  for (const std::string& bytes : diarios) {
    Interrompido g;
    g.d.escreve("projeto/diario", bytes);
    // Discarded means no temporary is renamed: every final keeps its old text and the journal is
    // gone.
    EXPECT_EQ(recoverFileGroup(g.diario, g.d.base), GroupRecovery::discarded) << bytes;
    EXPECT_TRUE(g.todos("velho")) << bytes;
    EXPECT_FALSE(fs::exists(g.diario));
  }
  Interrompido g;
  // Cuts the journal at its last "FIM", a case the loop above does not check for leftover
  // temporaries; here they must all be removed.
  g.d.escreve("projeto/diario", inteiro.substr(0, inteiro.rfind("FIM")));
  recoverFileGroup(g.diario, g.d.base);
  EXPECT_TRUE(g.d.temporarios().empty());
}

// A complete journal naming anything but the group's own temporary files
// inside the base folder touches no file.
TEST(FileGroupRecovery, JournalNamingFilesOutsideIsRefused) {
  // Each case appends one foreign entry to the three valid ones, after an optional step that
  // prepares the disk for it.
  struct Caso {
    const char* descricao;
    JournalEntry estranha;
    std::function<void(const Pasta&)> prepara;
  };
  const Caso casos[] = {
      {"sobe da pasta", {"../fora.txt", "../fora.txt.tmpAAAAAA"}, nullptr},
      {"caminho absoluto", {"/tmp/x", "/tmp/x.tmpAAAAAA"}, nullptr},
      {"temporario de outro nome", {"projeto/b.plev10", "projeto/a.plev10.tmpAAAAAA"}, nullptr},
      {"temporario de outra pasta", {"dxfs/a.plev10", "projeto/a.plev10.tmpAAAAAA"}, nullptr},
      {"o proprio arquivo como temporario", {"projeto/a.plev10", "projeto/a.plev10"}, nullptr},
      {"pasta que e um link", {"ln/fora.txt", "ln/fora.txt.tmpAAAAAA"},
       [](const Pasta& d) {
         // ln is a link to the folder that holds obra, and a temporary with the matching name is
         // written beside fora.txt, so a recovery that followed the link would find a real file to
         // rename over fora.txt.
         fs::create_directory_symlink(d.raiz.caminho(), d.p("ln"));
         d.raiz.escreve("fora.txt.tmpAAAAAA", "intruso");
       }},
  };
  for (const Caso& c : casos) {
    Interrompido g;
    if (c.prepara) c.prepara(g.d);
    // A single bad entry refuses the whole journal, so even the three valid temporaries are not
    // renamed.
    auto entradas = g.entradas;
    entradas.push_back(c.estranha);
    g.d.escreve("projeto/diario", platform::journalText(entradas));
    EXPECT_EQ(recoverFileGroup(g.diario, g.d.base), GroupRecovery::refused) << c.descricao;
    EXPECT_TRUE(g.todos("velho")) << c.descricao;
    EXPECT_EQ(g.d.raiz.le("fora.txt"), "de fora") << c.descricao;
    // A refused journal is still removed.
    EXPECT_FALSE(fs::exists(g.diario)) << c.descricao;
  }
  // The journal itself a link: never read through, the target untouched.
  Interrompido g;
  // The journal's own name is a link to fora.txt; recovery refuses it without reading through it
  // or writing to the target.
  fs::create_symlink(g.d.fora, g.diario);
  EXPECT_EQ(recoverFileGroup(g.diario, g.d.base), GroupRecovery::refused);
  EXPECT_EQ(g.d.raiz.le("fora.txt"), "de fora");
  EXPECT_TRUE(g.todos("velho"));
}

// A rename that fails after others were done keeps the journal: the group is
// completed once the obstacle is gone.
TEST(FileGroupRecovery, RenameFailingHalfWayIsCompletedLater) {
  Pasta d;
  d.escreve("projeto/a.plev10", "a velho");
  FileGroupWriter g(d.p("projeto/diario"), d.base);
  ASSERT_TRUE(g.add(d.p("projeto/a.plev10"), "a novo"));
  ASSERT_TRUE(g.add(d.p("projeto/b.plev10"), "b novo"));
  // The temporaries are already written; a directory holding a file then takes b's final name, so
  // renaming a file onto it fails after a's rename.
  fs::create_directory(d.p("projeto/b.plev10"));
  d.escreve("projeto/b.plev10/x", "ocupa");
  EXPECT_FALSE(g.commit());
  // The failed commit reports interrupted and keeps its journal, with a already holding its new
  // text.
  EXPECT_TRUE(g.interrupted());
  EXPECT_EQ(g.failedPath(), d.p("projeto/b.plev10"));
  EXPECT_TRUE(fs::exists(d.p("projeto/diario")));
  // While the obstacle is there, recovery reports blocked and keeps the journal, which the next
  // call then completes.
  EXPECT_EQ(recoverFileGroup(d.p("projeto/diario"), d.base), GroupRecovery::blocked);
  fs::remove_all(d.p("projeto/b.plev10"));
  EXPECT_EQ(recoverFileGroup(d.p("projeto/diario"), d.base), GroupRecovery::finished);
  EXPECT_EQ(d.le("projeto/a.plev10"), "a novo");
  EXPECT_EQ(d.le("projeto/b.plev10"), "b novo");
  EXPECT_TRUE(d.temporarios().empty());
}
