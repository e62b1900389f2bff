// The editor's start-up on a scratch installation, "Ler outra Obra", help and end.
#include "editor/startup/inicio.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/file_journal.h"
#include "support/test_support.h"

namespace {

// Concatenates fixed-size records: each name, then a NUL, padded with spaces to tamanho bytes; a
// name of tamanho bytes or more is cut and loses its NUL. Example: {"", "Interna"} at 104 gives
// 208 bytes, record 0 being a NUL and 103 spaces.
std::string lista(const std::vector<std::string>& nomes, int tamanho) {
  std::string s;
  for (const auto& n : nomes) {
    std::string r = n + '\0';
    r.resize(static_cast<std::size_t>(tamanho), ' ');
    s += r;
  }
  return s;
}

// The values 1..n of a parameter file, all 7 but the two given.
std::string parametros(int n, int i1, int v1, int i2, int v2) {
  std::string s;
  // Each value sits on its own CRLF line, so value i is line i. Example: parametros(3, 2, 0, 9, 1)
  // gives "7\r\n0\r\n7\r\n"; an index outside 1..n never matches.
  for (int i = 1; i <= n; ++i) s += std::to_string(i == i1 ? v1 : i == i2 ? v2 : 7) + "\r\n";
  return s;
}

// A small installation: shared tables and two complete projects, ED1 and
// CUR01, with folders and files in other cases than the programs write.
struct Instalacao {
  RaizTemporaria raiz;
  PortaGravadora porta;
  // Value-initialized, so every field starts at zero before iniciaEditor fills it.
  ObraAtiva obra{};
  EstadoInicio estado;

  // Writes the shared tables, with ObraAtiva.par naming ED1, and then both projects, so each test
  // starts from a complete installation and overwrites or deletes files to build its case before
  // calling iniciaEditor.
  Instalacao() {
    raiz.escreve("tabelas/cor.par",
                 "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n0.500000\r\n2\r\n");
    raiz.escreve("tabelas/resotela.par",
                 "1000\r\n1800\r\n   1.70000\r\n  15.00000\r\n   7.00000\r\n");
    raiz.escreve("tabelas/ObraAtiva.par", "ED1\r\n1\r\n1\r\n");
    criaObra("ED1", "Terreo", "2.60");
    // CUR01's first floor is named "(null)" with a 2.999 m height, values the fallback test reads
    // back as an empty name, 299 and 3.00.
    criaObra("CUR01", "(null)", "2.999");
  }
  // Closes the list files iniciaEditor left open in estado.listas; a destructor body runs before
  // any member is destroyed, so this happens while raiz still exists.
  ~Instalacao() { fechaListas(estado.listas); }

  void criaObra(const std::string& codigo, const std::string& piso1, const std::string& pe) {
    std::string pasta = "obras/" + codigo + "/";
    // Only the folder is lowercased, so ED1 lives in obras/ed1/ while its files keep the code's
    // case, as in ED1.EDI; the messages below name the same files in yet other cases.
    for (char& c : pasta) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The header lines are a title, the owner read back as proprietario, an empty line, x and the
    // floor count 3; kMaxPisos floor blocks of name, height, 2 and 0 follow, only the first using
    // piso1 and pe, the rest P2, P3 and so on at 3.000.
    std::string edi = "Obra " + codigo + "\r\nMaria\r\n\r\nx\r\n3\r\n";
    for (int k = 1; k <= kMaxPisos; ++k)
      edi += (k == 1 ? piso1 : "P" + std::to_string(k)) + "\r\n" + (k == 1 ? pe : "3.000") +
             "\r\n2\r\n0\r\n";
    raiz.escreve(pasta + codigo + ".EDI", edi);
    // The six numbers are record numbers into the list files below; the first test expects records
    // 1 and 2 of those lists in the fields, such as Externa and Bloco 14.
    raiz.escreve(pasta + "PadUsoReboReves.par", "1 2 1 1 2 1\r\n");
    // Record 0 of every list is an empty name, so real names start at record 1.
    raiz.escreve(pasta + "vort_aplica.dbN", lista({"", "Interna", "Externa"}, 104));
    raiz.escreve(pasta + "vort_reveste.dbN", lista({"", "Cer\xE2mica"}, 104));
    raiz.escreve(pasta + "vort_usolaje.dbN", lista({"", "Dormit\xF3rio"}, 104));
    // This list uses 116-byte records and a lowercase .dbn extension, unlike the other three.
    raiz.escreve(pasta + "vort_parede.dbn", lista({"", "Tijolo 9", "Bloco 14"}, 116));
    raiz.escreve(pasta + "PortaJanela.par", "1.500000\r\n2.200000\r\n");
    // Value 21 is 0 and value 23 is 25; the first test reads them back as pillar width 12, the
    // default for the 0, and height 25.
    raiz.escreve(pasta + codigo + ".ppi", parametros(24, 21, 0, 23, 25));
    // Values 20 and 28 are 40 and 15, read back as beam height 40 and width 15.
    raiz.escreve(pasta + codigo + ".pvi", parametros(31, 20, 40, 28, 15));
  }
  void remove(const std::string& relativo) {
    // The result is ignored, so removing a file that does not exist changes nothing and fails no
    // check.
    std::remove((raiz.caminho() + "/" + relativo).c_str());
  }
  std::string codigo() const { return obra.codigoObra; }
};

}  // namespace

TEST(Inicio, ReadsEverythingOfACompleteInstallationSilently) {
  Instalacao i;
  iniciaEditor(i.porta, i.obra, i.estado);
  // The streamed message is built only on failure, when registro is not empty, so element 0 exists
  // whenever it is read.
  EXPECT_TRUE(i.porta.registro.empty()) << i.porta.registro[0];
  EXPECT_EQ(i.estado.cores.fundoBranco, 0);
  EXPECT_EQ(i.estado.cores.corParedeMenor, 8);
  EXPECT_EQ(i.estado.cores.modoRotulo, 2);
  EXPECT_EQ(i.estado.tela.largura, 1800);
  EXPECT_EQ(i.estado.tela.divisorZoom, 7);
  EXPECT_EQ(i.codigo(), "ED1");
  EXPECT_EQ(i.obra.pisoAtivo, 1);
  EXPECT_EQ(i.obra.nPisos, 3);
  EXPECT_STREQ(i.obra.proprietario, "Maria");
  // The 2.60 m height of ED1's first floor becomes 260 here and "260" in the field.
  EXPECT_EQ(i.estado.alturaParede, 260);
  EXPECT_EQ(i.estado.legenda, "Obra : ED1  Piso = Terreo (2)x   Pé Direito = 2.60 m");
  const CamposInicio& c = i.estado.campos;
  EXPECT_EQ(c.codigoObra, "ED1");
  EXPECT_EQ(c.nomePiso, "Terreo");
  EXPECT_EQ(c.alturaParede, "260");
  EXPECT_EQ(c.revestimentoLaje, "Cerâmica");
  EXPECT_EQ(c.aplicacaoViga, "Externa");
  EXPECT_EQ(c.aplicacaoLaje, "Interna");
  EXPECT_EQ(c.usoLaje, "Dormitório");
  EXPECT_EQ(c.paredeViga, "Bloco 14");
  EXPECT_EQ(c.paredeLajeMista, "Tijolo 9");
  // Three 116-byte records in vort_parede.dbn give highest record 2.
  EXPECT_EQ(i.estado.listas.parede.maiorRegistro, 2);
  // The 1.500000 in PortaJanela.par is shown with two decimals and a comma.
  EXPECT_EQ(c.alturaJanelas, "1,50");
  EXPECT_EQ(c.alturaPortas, "2,20");
  EXPECT_EQ(c.larguraPilar, "12");  // 0 in the file
  EXPECT_EQ(c.alturaPilar, "25");
  EXPECT_EQ(c.diametroPilar, "22");
  EXPECT_EQ(c.alturaViga, "40");
  EXPECT_EQ(c.larguraViga, "15");
  // A successful start leaves ObraAtiva.par byte for byte as written.
  EXPECT_EQ(i.raiz.le("tabelas/ObraAtiva.par"), "ED1\r\n1\r\n1\r\n");
}

// Saves of the active project cut short are settled before anything is
// read: a complete journal is finished, one cut short undone.
TEST(Inicio, SettlesTheFloorSavesCutShort) {
  Instalacao i;
  const std::string pasta = "obras/ed1/";
  // Each entry pairs a final path with its temporary one, both relative to the project folder.
  const std::vector<platform::JournalEntry> piso2 = {
      {"projeto/piso2.plev10", "projeto/piso2.plev10.tmpAAAAAA"},
      {"ED12.vincvg", "ED12.vincvg.tmpBBBBBB"}};
  const std::vector<platform::JournalEntry> piso3 = {
      {"projeto/piso3.plev10", "projeto/piso3.plev10.tmpCCCCCC"}};
  // Every final file starts as "velho" and every temporary as "novo", so the contents afterwards
  // show whether a journal was replayed or undone.
  for (const auto* grupo : {&piso2, &piso3}) {
    for (const auto& e : *grupo) {
      i.raiz.escreve(pasta + e.final, "velho");
      i.raiz.escreve(pasta + e.temp, "novo");
    }
  }
  i.raiz.escreve(pasta + "projeto/piso2.diario", platform::journalText(piso2));
  const std::string incompleto = platform::journalText(piso3);
  // Dropping the journal's last 5 characters leaves floor 3's journal incomplete, so its save
  // counts as cut short before the renames and the old file must survive.
  i.raiz.escreve(pasta + "projeto/piso3.diario", incompleto.substr(0, incompleto.size() - 5));
  iniciaEditor(i.porta, i.obra, i.estado);
  // Floor 2's complete journal is replayed: each temporary's content replaces its final file.
  for (const auto& e : piso2) EXPECT_EQ(i.raiz.le(pasta + e.final), "novo") << e.final;
  EXPECT_EQ(i.raiz.le(pasta + "projeto/piso3.plev10"), "velho");
  // Expected empty, like both journals below, so neither the discarded temporary nor a journal
  // keeps any content.
  EXPECT_EQ(i.raiz.le(pasta + "projeto/piso3.plev10.tmpCCCCCC"), "");
  EXPECT_EQ(i.raiz.le(pasta + "projeto/piso2.diario"), "");
  EXPECT_EQ(i.raiz.le(pasta + "projeto/piso3.diario"), "");
  // One message per floor, floor 2 first.
  ASSERT_EQ(i.porta.registro.size(), 2u);
  EXPECT_NE(i.porta.registro[0].find("Piso 2 foi interrompido depois"), std::string::npos);
  EXPECT_NE(i.porta.registro[1].find("Piso 3 foi interrompido antes"), std::string::npos);
}

// Whatever is wrong with the active project, CUR01 becomes active, with one
// message saying why, and ObraAtiva.par is rewritten.
TEST(Inicio, FallsBackToCur01WithAMessage) {
  struct Caso {
    const char* obraAtiva;  // nullptr: no file
    std::string mensagem;   // after the root
  };
  // The cases cover an unknown code, a 12-character code, "..", a slash, an empty code, an empty
  // file and no file at all; "../tabelas" is a single line, refused on the code alone.
  const Caso casos[] = {
      {"NOVA\r\n1\r\n1\r\n", "Arquivo da obra não encontrado: @/obras/NOVA/NOVA.edi"},
      {"ABCDEFGHIJKL\r\n1\r\n1\r\n",
       "Código da obra \"ABCDEFGHIJKL\" recusado em @/tabelas/ObraAtiva.par: o código da obra tem "
       "12 caracteres; o máximo é 11"},
      {"..\r\n1\r\n1\r\n",
       "recusado em @/tabelas/ObraAtiva.par: o código da obra não pode conter \"..\""},
      {"../tabelas\r\n", "não pode conter \\ nem /"},
      {"\r\n1\r\n1\r\n", "o código da obra está vazio"},
      {"", "Arquivo @/tabelas/ObraAtiva.par, linha 1: esperado um texto, fim do arquivo"},
      {nullptr, "Arquivo não encontrado: @/tabelas/ObraAtiva.par"},
  };
  for (const auto& c : casos) {
    Instalacao i;
    if (c.obraAtiva)
      i.raiz.escreve("tabelas/ObraAtiva.par", c.obraAtiva);
    else
      i.remove("tabelas/ObraAtiva.par");
    iniciaEditor(i.porta, i.obra, i.estado);
    std::string esperado = c.mensagem;
    // Only the first '@' is replaced with the root path, enough since each message holds at most
    // one.
    if (auto p = esperado.find('@'); p != std::string::npos)
      esperado.replace(p, 1, i.raiz.caminho());
    // Exactly one message: the reason and the switch to CUR01 come together.
    ASSERT_EQ(i.porta.registro.size(), 1u) << c.mensagem;
    EXPECT_NE(i.porta.registro[0].find(esperado), std::string::npos) << i.porta.registro[0];
    EXPECT_NE(i.porta.registro[0].find(". Ativada a obra CUR01.\""), std::string::npos);
    // rfind from position 0 can only match at the start, so this checks that the message begins
    // with the data-check title.
    EXPECT_EQ(i.porta.registro[0].rfind("message \" Crítica  de dados \"", 0), 0u);
    EXPECT_EQ(i.codigo(), "CUR01");
    EXPECT_EQ(i.raiz.le("tabelas/ObraAtiva.par"), "CUR01\r\n1\r\n1\r\n");
    EXPECT_EQ(i.estado.campos.codigoObra, "CUR01");
    // CUR01's own floor 1: "(null)" shows empty, 2.999 m gives 299.
    EXPECT_EQ(i.estado.campos.nomePiso, "");
    // 2.999 m is 299.9 cm and the field expects 299, while the legend prints the same height to
    // two decimals as 3.00.
    EXPECT_EQ(i.estado.campos.alturaParede, "299");
    EXPECT_EQ(i.estado.legenda, "Obra : CUR01  Piso =  (2)x   Pé Direito = 3.00 m");
  }
}

TEST(Inicio, MissingOrShortFilesAreNamedAndTheirFieldsKeepTheDefaults) {
  Instalacao i;
  i.remove("tabelas/cor.par");
  i.raiz.escreve("tabelas/resotela.par", "1000\r\n");
  i.remove("obras/ed1/PortaJanela.par");
  i.raiz.escreve("obras/ed1/ED1.ppi", "0\r\n0\r\n");
  i.remove("obras/ed1/ED1.pvi");
  i.remove("obras/ed1/PadUsoReboReves.par");
  iniciaEditor(i.porta, i.obra, i.estado);
  const std::string r = i.raiz.caminho();
  const std::string t = "message \" Crítica  de dados \" \"";
  // The order is the one iniciaEditor reports in: shared tables first, then the project's files.
  const std::vector<std::string> esperado = {
      t + "Arquivo não encontrado: " + r + "/tabelas/cor.par. Usados os valores padrão.\"",
      t + "Arquivo " + r +
          "/tabelas/resotela.par, linha 2: esperado um número inteiro, fim do "
          "arquivo. Usados os valores padrão no que não pôde ser lido.\"",
      t + "Arquivo não encontrado: " + r +
          "/obras/ed1/PadUsoReboReves.par. Usados os valores padrão.\"",
      t + "Arquivo não encontrado: " + r +
          "/obras/ed1/PortaJanela.par. Usados os valores padrão.\"",
      t + "Arquivo " + r +
          "/obras/ed1/ED1.ppi, linha 3: esperado um número, fim do arquivo. "
          "Usados os valores padrão no que não pôde ser lido.\"",
      t + "Arquivo não encontrado: " + r + "/obras/ed1/ED1.PVI. Usados os valores padrão.\"",
  };
  // Compared as a whole, so count, order and wording all matter.
  EXPECT_EQ(i.porta.registro, esperado);
  EXPECT_EQ(i.estado.cores.corPilar, coresPadrao().corPilar);
  EXPECT_EQ(i.estado.tela.altura, 1000);
  EXPECT_EQ(i.estado.tela.largura, ConfiguracaoTela{}.largura);
  const CamposInicio& c = i.estado.campos;
  EXPECT_EQ(c.alturaJanelas, "1,20");
  EXPECT_EQ(c.alturaPortas, "2,10");
  EXPECT_EQ(c.larguraPilar, "12");
  EXPECT_EQ(c.alturaPilar, "30");
  EXPECT_EQ(c.diametroPilar, "22");
  EXPECT_EQ(c.alturaViga, "25");
  EXPECT_EQ(c.larguraViga, "12");
  // With PadUsoReboReves.par gone, the beam wall uses record 1 of the wall list.
  EXPECT_EQ(c.paredeViga, "Tijolo 9");  // default record 1
}

TEST(Inicio, WithoutAnyProjectTheFieldsKeepTheirDefaults) {
  Instalacao i;
  i.remove("tabelas/ObraAtiva.par");
  // Without ObraAtiva.par the start falls back to CUR01, whose project file is now gone too, so no
  // project is read.
  i.remove("obras/cur01/CUR01.EDI");
  iniciaEditor(i.porta, i.obra, i.estado);
  // The first message is the fallback to CUR01; the second names CUR01's absent project file.
  ASSERT_EQ(i.porta.registro.size(), 2u);
  EXPECT_NE(i.porta.registro[1].find("Arquivo da obra não encontrado: " + i.raiz.caminho() +
                                     "/obras/cur01/CUR01.edi. Usados os valores padrão."),
            std::string::npos);
  EXPECT_EQ(i.codigo(), "CUR01");
  EXPECT_EQ(i.obra.nPisos, 0);
  EXPECT_EQ(i.estado.alturaParede, 260);
  EXPECT_EQ(i.estado.campos.alturaParede, "260");
  // The lists stay closed even though CUR01's list files are still on disk.
  EXPECT_EQ(i.estado.listas.aplica.arquivo, nullptr);
}

TEST(LerOutraObra, TakesOnlyTheNameOfTheChosenFile) {
  Instalacao i;
  iniciaEditor(i.porta, i.obra, i.estado);
  i.criaObra("ABC", "Garagem", "2.80");
  // Only the file's name without extension is used: drive and directory are dropped and ABC is
  // read from the root's obras folder.
  i.porta.escolha = "D:\\x\\ABC.EDI";
  ASSERT_TRUE(lerOutraObra(i.porta, i.obra, i.estado));
  EXPECT_TRUE(i.porta.registro.empty());
  EXPECT_EQ(i.codigo(), "ABC");
  // Choosing a project rewrites ObraAtiva.par just as the fallback does.
  EXPECT_EQ(i.raiz.le("tabelas/ObraAtiva.par"), "ABC\r\n1\r\n1\r\n");
  EXPECT_EQ(i.estado.campos.codigoObra, "ABC");
  EXPECT_EQ(i.estado.campos.nomePiso, "Garagem");
  EXPECT_EQ(i.estado.alturaParede, 280);
  EXPECT_EQ(i.estado.legenda, "Obra : ABC  Piso = Garagem (2)x   Pé Direito = 2.80 m");
}

TEST(LerOutraObra, CancelledOrRefusedChangesNothing) {
  Instalacao i;
  iniciaEditor(i.porta, i.obra, i.estado);
  const std::string legenda = i.estado.legenda;
  struct Caso {
    const char* escolha;
    const char* mensagem;
  };
  // An empty choice counts as cancelled; the others are refused codes: 13 characters, a colon, and
  // "..", which is what remains when ".edi" is taken off "...edi".
  const Caso casos[] = {
      {"", "message \" Crítica da entrada de dados \" \" Leitura da Obra, Cancelada\""},
      {"D:\\x\\ABCDEFGHIJKLM.EDI",
       "message \" Crítica da entrada de dados \" \"Código da obra \"ABCDEFGHIJKLM\" recusado: o "
       "código da obra tem 13 caracteres; o máximo é 11\""},
      {"/tmp/a:b.edi", "não pode conter \":\""},
      {"/tmp/...edi", "não pode conter \"..\""},
  };
  for (const auto& c : casos) {
    // The port is reused across cases, so its log is cleared to leave only this case's message.
    i.porta.registro.clear();
    i.porta.escolha = c.escolha;
    EXPECT_FALSE(lerOutraObra(i.porta, i.obra, i.estado));
    ASSERT_EQ(i.porta.registro.size(), 1u);
    EXPECT_NE(i.porta.registro[0].find(c.mensagem), std::string::npos) << i.porta.registro[0];
    // Each refusal leaves the active code, the legend and ObraAtiva.par as they were.
    EXPECT_EQ(i.codigo(), "ED1");
    EXPECT_EQ(i.estado.legenda, legenda);
    EXPECT_EQ(i.raiz.le("tabelas/ObraAtiva.par"), "ED1\r\n1\r\n1\r\n");
  }
}

TEST(LerOutraObra, AMissingProjectFileLeavesTheFloorList) {
  Instalacao i;
  iniciaEditor(i.porta, i.obra, i.estado);
  // The chosen folder is ignored; ZZ is looked up under the root, where no such project exists.
  i.porta.escolha = "/outra/pasta/ZZ.edi";
  // The switch still succeeds: code and ObraAtiva.par change to ZZ, while the floors and legend
  // keep ED1's data.
  ASSERT_TRUE(lerOutraObra(i.porta, i.obra, i.estado));
  ASSERT_EQ(i.porta.registro.size(), 1u);
  EXPECT_NE(i.porta.registro[0].find("Arquivo da obra não encontrado: " + i.raiz.caminho() +
                                     "/obras/ZZ/ZZ.edi. A lista de pisos não foi alterada."),
            std::string::npos);
  EXPECT_EQ(i.codigo(), "ZZ");
  EXPECT_EQ(i.raiz.le("tabelas/ObraAtiva.par"), "ZZ\r\n1\r\n1\r\n");
  // pisos is indexed from 1, and floor 1 keeps ED1's name.
  EXPECT_STREQ(i.obra.pisos[1].nomePiso, "Terreo");
  EXPECT_EQ(i.estado.legenda, "Obra : ZZ  Piso = Terreo (2)x   Pé Direito = 2.60 m");
}

TEST(AjudaEFim, CommandLinesByStartMode) {
  // The non-numeric "cad" gives 0, while "99" is kept as it is.
  EXPECT_EQ(leModoInicio("10"), kModoArquitetura);
  EXPECT_EQ(leModoInicio("99"), 99);
  EXPECT_EQ(leModoInicio("cad"), 0);
  // Mode 10 and mode 99 pick different help pages and programs; mode 99's help command has two
  // spaces before the page.
  EXPECT_EQ(comandoAjuda(10),
            "c:\\vortana.v10\\vortajuda.exe c:\\vortana.v10\\ajuda\\estrutura\\Arquitetura.htm");
  EXPECT_EQ(comandoAjuda(99),
            "c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm");
  EXPECT_EQ(comandoFim(10), "c:\\vortana.v10\\VortanaV10obra.exe 124 cad");
  EXPECT_EQ(comandoFim(99), "c:\\vortana.v10\\VortanaV10a.exe 124 cad");

  Instalacao i;
  iniciaEditor(i.porta, i.obra, i.estado);
  // Mode 99 is set directly so that help and ending use the commands compared above for 99;
  // mostraAjuda logs a start line.
  i.obra.modoInicio = 99;
  mostraAjuda(i.porta, i.obra);
  // A nonzero pisoNaoSalvo makes encerraEditor warn and call the save callback before starting the
  // closing program.
  i.obra.pisoNaoSalvo = 1;
  int salvos = 0;
  // The callback logs "save" into registro, so its place between the warning and the start line is
  // checked.
  EXPECT_TRUE(encerraEditor(i.porta, i.obra, i.estado, [&] {
    ++salvos;
    i.porta.registro.push_back("save");
    return true;
  }));
  EXPECT_EQ(salvos, 1);
  const std::vector<std::string> esperado = {
      "start \"c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm\"",
      "message \" Crítica da entrada de dados \" \"Piso Ativo não tinha sido  Salvo\"", "save",
      "start \"c:\\vortana.v10\\VortanaV10a.exe 124 cad\""};
  EXPECT_EQ(i.porta.registro, esperado);
  // Ending closes the project lists.
  EXPECT_EQ(i.estado.listas.aplica.arquivo, nullptr);
}

// A floor whose save fails is not lost silently: the user chooses.
TEST(AjudaEFim, AFailedSaveAsksBeforeEnding) {
  struct Caso {
    int resposta;
    bool encerra;
  };
  // Answers are queued in order; the second, c.resposta, meets the question asked after the failed
  // save: kResposta2 ends the editor, kResposta3 does not.
  for (const Caso c : {Caso{kResposta2, true}, Caso{kResposta3, false}}) {
    Instalacao i;
    iniciaEditor(i.porta, i.obra, i.estado);
    i.obra.modoInicio = 99;
    i.obra.pisoNaoSalvo = 1;
    // Cleared so that only the messages of ending remain.
    i.porta.registro.clear();
    i.porta.respostas = {kResposta2, c.resposta};
    EXPECT_EQ(encerraEditor(i.porta, i.obra, i.estado, [] { return false; }), c.encerra);
    std::vector<std::string> esperado = {
        "message \" Crítica da entrada de dados \" \"Piso Ativo não tinha sido  Salvo\"",
        "message \" Crítica da entrada de dados \" \" O Piso Ativo não foi salvo. Encerrar assim mesmo?\""};
    if (c.encerra) esperado.push_back("start \"c:\\vortana.v10\\VortanaV10a.exe 124 cad\"");
    EXPECT_EQ(i.porta.registro, esperado);
    // The lists are closed exactly when the editor ends.
    EXPECT_EQ(i.estado.listas.aplica.arquivo == nullptr, c.encerra);
  }
}

// The window offers the calibration when resotela.par was missing or refused.
TEST(Inicio, TellsWhenTheScreenSettingsWereNotTaken) {
  struct Caso {
    const char* bytes;  // nullptr: no file
    bool recusada;
  };
  // The first case is the valid file; the third changes value 4 from 15 to 2 and the fourth
  // changes value 3 from 1.7 to 0, and each is refused like an absent file.
  const Caso casos[] = {
      {"1000\r\n1800\r\n   1.70000\r\n  15.00000\r\n   7.00000\r\n", false},
      {nullptr, true},
      {"1000\r\n1800\r\n   1.70000\r\n   2.00000\r\n   7.00000\r\n", true},
      {"1000\r\n1800\r\n   0.00000\r\n  15.00000\r\n   7.00000\r\n", true},
  };
  for (const Caso& c : casos) {
    Instalacao i;
    if (c.bytes) i.raiz.escreve("tabelas/resotela.par", c.bytes);
    else i.remove("tabelas/resotela.par");
    iniciaEditor(i.porta, i.obra, i.estado);
    EXPECT_EQ(i.estado.telaRecusada, c.recusada) << (c.bytes ? c.bytes : "(sem arquivo)");
  }
}
