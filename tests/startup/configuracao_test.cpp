// Interpreting and writing the configuration files, from bytes in memory.
#include "editor/startup/configuracao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A project file: three text lines, a short line, nPisos, then 24 floor blocks.
std::string arquivoObra(int nPisos, const std::string& nome1 = "Terreo", int blocos = kMaxPisos) {
  std::string s =
      "Edificio Sol\r\nJoao da Silva\r\nRua A\r\nv10\r\n" + std::to_string(nPisos) + "\r\n";
  // `blocos` below 24 cuts the file short. Block k holds its name, ceiling height 2 + k/10 (4.4
  // for k = 24), k repetitions and 100 + k.
  for (int k = 1; k <= blocos; ++k) {
    std::string nome = k == 1 ? nome1 : "Piso" + std::to_string(k);
    s += nome + "\r\n" + std::to_string(2 + k / 10.0) + "\r\n" + std::to_string(k) + "\r\n" +
         std::to_string(100 + k) + "\r\n";
  }
  return s;
}

}  // namespace

TEST(CorPar, WritesItsElevenLinesAndReadsThemBack) {
  CoresPapeis c = coresPadrao();
  c.fundoBranco = 0;
  c.corLinhaAux = 1;
  c.corDxf = 2;
  c.corPilar = 3;
  c.corViga = 4;
  c.corVigaSemParede = 5;
  c.corPortaJanela = 6;
  c.corParede = 7;
  c.corParedeMenor = 15;
  c.valorGuardado = 0.1234567;
  c.modoRotulo = 3;
  const std::string bytes = bytesCores(c);
  EXPECT_EQ(bytes, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n15\r\n0.123457\r\n3\r\n");
  CoresPapeis lido = coresPadrao();
  ASSERT_TRUE(interpretaCores(bytes, lido).ok());
  EXPECT_EQ(bytesCores(lido), bytes);
  EXPECT_EQ(lido.corParedeMenor, 15);
  EXPECT_EQ(lido.modoRotulo, 3);
  // Read with LF alone, as a hand-edited file may be.
  lido = coresPadrao();
  ASSERT_TRUE(interpretaCores("0\n1\n2\n3\n4\n5\n6\n7\n15\n0.123457\n3\n", lido).ok());
  EXPECT_EQ(bytesCores(lido), bytes);
}

TEST(CorPar, FaultyValuesKeepTheirDefaultsAndNameTheLine) {
  const CoresPapeis p = coresPadrao();
  struct Caso {
    const char* bytes;
    int linha;
    const char* erro;
  };
  const Caso casos[] = {
      {"", 1, "fim do arquivo"},
      {"1\n2\n3\n", 4, "fim do arquivo"},
      {"1\n2\n3\n99\n4\n5\n6\n7\n8\n0\n2\n", 4, "valor 99 fora da faixa de 0 a 15"},
      {"2\n", 1, "valor 2 fora da faixa de 0 a 1"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n4\n", 11, "fora da faixa de 1 a 3"},
      {"1\n2\nazul\n", 3, "encontrado \"azul\""},
  };
  for (const auto& c : casos) {
    CoresPapeis lido = coresPadrao();
    ErroLeitura e = interpretaCores(c.bytes, lido);
    EXPECT_EQ(e.linha, c.linha) << c.bytes;
    EXPECT_NE(e.texto.find(c.erro), std::string::npos) << c.bytes << " -> " << e.texto;
  }
  // A refused value keeps its default; the values after it are still read.
  CoresPapeis lido = coresPadrao();
  interpretaCores("1\n2\n3\n99\n4\n5\n6\n7\n8\n0.5\n2\n", lido);
  EXPECT_EQ(lido.corPilar, p.corPilar);
  EXPECT_EQ(lido.corViga, 4);
  EXPECT_EQ(lido.modoRotulo, 2);
  // A short file keeps what it has and the defaults for the rest.
  lido = coresPadrao();
  interpretaCores("0\n2\n3\n", lido);
  EXPECT_EQ(lido.fundoBranco, 0);
  EXPECT_EQ(lido.corDxf, 3);
  EXPECT_EQ(lido.corPilar, p.corPilar);
  EXPECT_EQ(lido.modoRotulo, p.modoRotulo);
}

// The two integers are written plain. The three reals take ten characters with five decimals, so
// 1.7345678 becomes "   1.73457". Defaults are 900, 1440, 1.6, 16 and 8.
TEST(ResotelaPar, WritesItsFiveLinesAndReadsThemBack) {
  ConfiguracaoTela t;
  t.altura = 1000;
  t.largura = 1800;
  t.razaoTela = 1.7345678;
  t.passo = 15;
  t.divisorZoom = 7;
  const std::string bytes = bytesTela(t);
  EXPECT_EQ(bytes, "1000\r\n1800\r\n   1.73457\r\n  15.00000\r\n   7.00000\r\n");
  ConfiguracaoTela lido;
  ASSERT_TRUE(interpretaTela(bytes, lido).ok());
  EXPECT_EQ(bytesTela(lido), bytes);
  EXPECT_EQ(bytesTela(ConfiguracaoTela{}),
            "900\r\n1440\r\n   1.60000\r\n  16.00000\r\n   8.00000\r\n");
}

TEST(ResotelaPar, RefusesValuesThatBreakTheView) {
  const ConfiguracaoTela p;
  struct Caso {
    const char* bytes;
    const char* erro;
    double ConfiguracaoTela::*campo;
  };
  const Caso casos[] = {
      {"900\n1440\n0\n16\n8\n", "valor 0.00000 deve ser maior que 0", &ConfiguracaoTela::razaoTela},
      {"900\n1440\n1.5\n2\n8\n", "deve ser maior que 2", &ConfiguracaoTela::passo},
      {"900\n1440\n1.5\n16\n0\n", "deve ser maior que 2", &ConfiguracaoTela::divisorZoom},
      {"900\n1440\n1.5\n16\nnan\n", "esperado um número, encontrado \"nan\"",
       &ConfiguracaoTela::divisorZoom},
  };
  for (const auto& c : casos) {
    ConfiguracaoTela t;
    ErroLeitura e = interpretaTela(c.bytes, t);
    EXPECT_NE(e.texto.find(c.erro), std::string::npos) << c.bytes << " -> " << e.texto;
    EXPECT_EQ(t.*c.campo, p.*c.campo) << c.bytes;
  }
  ConfiguracaoTela t;
  ErroLeitura e = interpretaTela("-5\n1440\n", t);
  EXPECT_EQ(e.linha, 1);
  EXPECT_EQ(t.altura, p.altura);
  EXPECT_EQ(t.largura, 1440);
}

// Only the first line is read as the code, with or without a line end. An empty first line gives
// an empty code, and a long line is cut to 149 characters. An empty file fails and leaves the code
// unchanged.
TEST(ObraAtivaPar, FirstLineIsTheCodeAndTheRewriteHasThreeLines) {
  EXPECT_EQ(bytesObraAtivaPar("CUR01"), "CUR01\r\n1\r\n1\r\n");
  struct Caso {
    std::string bytes, codigo;
  };
  const Caso casos[] = {{"CUR01\r\n1\r\n1\r\n", "CUR01"},
                        {"ED2\n", "ED2"},
                        {"ED3", "ED3"},
                        {"\r\nX\r\n", ""},
                        {std::string(200, 'A') + "\n", std::string(149, 'A')}};
  for (const auto& c : casos) {
    std::string codigo = "?";
    EXPECT_TRUE(interpretaObraAtivaPar(c.bytes, codigo).ok());
    EXPECT_EQ(codigo, c.codigo);
  }
  std::string codigo = "?";
  EXPECT_FALSE(interpretaObraAtivaPar("", codigo).ok());
  EXPECT_EQ(codigo, "?");
}

// All 24 blocks are read even though nPisos is 3. aplicaArquivoObra copies floors past nPisos too,
// as pisos[4] shows.
TEST(ArquivoEdi, ReadsAllTwentyFourFloorsWhateverNPisosSays) {
  ArquivoObra a;
  ASSERT_TRUE(interpretaArquivoObra(arquivoObra(3), a).ok());
  EXPECT_STREQ(a.proprietario, "Joao da Silva");
  EXPECT_STREQ(a.linha4, "v10");
  EXPECT_EQ(a.nPisos, 3);
  EXPECT_STREQ(a.pisos[1].nomePiso, "Terreo");
  EXPECT_STREQ(a.pisos[24].nomePiso, "Piso24");
  EXPECT_FLOAT_EQ(a.pisos[24].peDireito, 4.4f);
  EXPECT_EQ(a.pisos[24].repeticoes, 24);
  EXPECT_EQ(a.pisos[24].quartoValor, 124);

  ObraAtiva obra{};
  obra.pisoAtivo = 1;
  aplicaArquivoObra(a, obra);
  EXPECT_EQ(obra.nPisos, 3);
  EXPECT_STREQ(obra.proprietario, "Joao da Silva");
  EXPECT_STREQ(obra.pisos[4].nomePiso, "Piso4");
}

// Only the exact text "(null)" becomes an empty name. Names are cut to 19 characters.
TEST(ArquivoEdi, NullNameBecomesEmptyAndLongTextsAreCut) {
  ArquivoObra a;
  ASSERT_TRUE(interpretaArquivoObra(arquivoObra(2, "(null)"), a).ok());
  EXPECT_STREQ(a.pisos[1].nomePiso, "");
  ASSERT_TRUE(interpretaArquivoObra(arquivoObra(2, "(null) "), a).ok());
  EXPECT_STREQ(a.pisos[1].nomePiso, "(null) ");  // only the exact text
  ASSERT_TRUE(interpretaArquivoObra(arquivoObra(2, std::string(30, 'N')), a).ok());
  EXPECT_EQ(std::string(a.pisos[1].nomePiso), std::string(19, 'N'));
  EXPECT_STREQ(a.pisos[2].nomePiso, "Piso2");
}

// nPisos is clamped into 1..24 after the error is reported: 0 and −3 give 1, and 25 gives 24. A
// valid count is kept even when later blocks are missing.
TEST(ArquivoEdi, FaultsAreNamedAndNPisosStaysInTheTable) {
  struct Caso {
    std::string bytes;
    int nPisos;
    const char* erro;
  };
  const Caso casos[] = {
      {arquivoObra(0), 1, "número de pisos 0 fora da faixa de 1 a 24"},
      {arquivoObra(25), 24, "número de pisos 25 fora da faixa de 1 a 24"},
      {arquivoObra(-3), 1, "fora da faixa"},
      {arquivoObra(5, "Terreo", 2), 5, "fim do arquivo"},
      {"a\nb\nc\n", 1, "fim do arquivo"},
      {"a\nb\nc\nd\ndois\n", 1, "esperado um número inteiro"},
  };
  for (const auto& c : casos) {
    ArquivoObra a;
    ErroLeitura e = interpretaArquivoObra(c.bytes, a);
    EXPECT_EQ(a.nPisos, c.nPisos);
    EXPECT_NE(e.texto.find(c.erro), std::string::npos) << e.texto;
  }
  ArquivoObra a;
  ErroLeitura e = interpretaArquivoObra(arquivoObra(5, "Terreo", 2), a);
  EXPECT_EQ(e.linha, 14);  // just past the second block
  EXPECT_STREQ(a.pisos[2].nomePiso, "Piso2");
  EXPECT_STREQ(a.pisos[3].nomePiso, "");
}

// The height is truncated to centimetres: 2.999 gives 299, and −2.6 keeps its sign. NaN,
// infinities and 1e30 give 0.
TEST(AlturaParede, CutsTheCentimetresOfTheTypedHeight) {
  struct Caso {
    float peDireito;
    int cm;
  };
  const Caso casos[] = {{2.60f, 260},  {2.999f, 299}, {2.8f, 280},     {3.0f, 300}, {0.1f, 10},
                        {1.005f, 100}, {2.995f, 299}, {12.345f, 1234}, {0, 0},      {-2.6f, -260},
                        {NAN, 0},      {INFINITY, 0}, {1e30f, 0}};
  for (const auto& c : casos) EXPECT_EQ(alturaParedeCm(c.peDireito), c.cm) << c.peDireito;
  // Every height with up to three decimals up to 40 m.
  for (int mm = 0; mm <= 40000; ++mm) {
    // Checks that float rounding never drops a centimetre: every millimetre value from 0 to 40 m
    // gives mm / 10.
    float pe = static_cast<float>(mm / 1000.0);
    ASSERT_EQ(alturaParedeCm(pe), mm / 10) << mm;
  }
}

// The code-page 1252 floor name is shown in UTF-8 with two decimals for the height. An active
// floor outside the table gives an empty name, 0 repetitions and 0.00 m.
TEST(Legenda, ShowsProjectAndActiveFloorInUtf8) {
  ObraAtiva obra{};
  std::strcpy(obra.codigoObra, "CUR01");
  obra.pisoAtivo = 2;
  std::strcpy(obra.pisos[2].nomePiso, "T\xE9rreo");  // code page 1252
  obra.pisos[2].repeticoes = 3;
  obra.pisos[2].peDireito = 2.60f;
  EXPECT_EQ(legendaJanela(obra), "Obra : CUR01  Piso = Térreo (3)x   Pé Direito = 2.60 m");
  obra.pisoAtivo = 99;  // never read past the floors
  EXPECT_EQ(legendaJanela(obra), "Obra : CUR01  Piso =  (0)x   Pé Direito = 0.00 m");
}

// Both separator kinds end the folder part and only the last extension is dropped. A dot in a
// folder name is ignored, and a name made only of an extension gives "".
TEST(CodigoDoArquivo, TakesTheNameWithoutFolderAndLastExtension) {
  struct Caso {
    const char* caminho;
    const char* codigo;
  };
  const Caso casos[] = {{"D:\\x\\ABC.EDI", "ABC"}, {"/home/ana/obras/X1/X1.edi", "X1"},
                        {"ABC.edi", "ABC"},        {"ABC", "ABC"},
                        {"D:\\x.y\\ABC", "ABC"},   {"D:\\x/a.b.EDI", "a.b"},
                        {"D:\\x\\.EDI", ""},       {"D:\\x\\", ""}};
  for (const auto& c : casos) EXPECT_EQ(codigoDoArquivo(c.caminho), c.codigo) << c.caminho;
}

// The values may share lines; the first is revestimento and the sixth paredeLajeMista. In a short
// file the values read are kept (the second is aplicacaoViga) and the rest keep defaults, with the
// error on the line after the last one.
TEST(ArquivosProjeto, PadroesAlturasPilaresEVigas) {
  PadroesListas p;
  ASSERT_TRUE(interpretaPadroesListas("3 4 5\n6\n7 8\n", p).ok());
  EXPECT_EQ(p.revestimento, 3);
  EXPECT_EQ(p.paredeLajeMista, 8);
  PadroesListas curto;
  EXPECT_EQ(interpretaPadroesListas("3 4\n", curto).linha, 2);
  EXPECT_EQ(curto.aplicacaoViga, 4);
  EXPECT_EQ(curto.aplicacaoLaje, 1);

  AlturasAberturas a;
  ASSERT_TRUE(interpretaAlturasAberturas("1.500000\n2.200000\n", a).ok());
  EXPECT_EQ(textoDecimal(a.janela), "1,50");
  EXPECT_EQ(textoDecimal(a.porta), "2,20");
  AlturasAberturas padrao;
  EXPECT_EQ(textoDecimal(padrao.janela), "1,20");
  EXPECT_EQ(textoDecimal(padrao.porta), "2,10");

  auto valores = [](int n, int i1, double v1, int i2, double v2) {
    std::string s;
    for (int i = 1; i <= n; ++i)
      s += (i == i1 ? std::to_string(v1) : i == i2 ? std::to_string(v2) : "7") + "\n";
    return s;
  };
  PadroesPilar pilar;
  ASSERT_TRUE(interpretaPPI(valores(24, 21, 0, 23, 0), pilar).ok());
  EXPECT_EQ(textoMedida(pilar.largura), "12");
  EXPECT_EQ(textoMedida(pilar.altura), "30");
  ASSERT_TRUE(interpretaPPI(valores(24, 21, 15, 23, 40.5), pilar).ok());
  EXPECT_EQ(textoMedida(pilar.largura), "15");
  EXPECT_EQ(textoMedida(pilar.altura), "40,50");
  PadroesPilar curtoPilar;
  EXPECT_EQ(interpretaPPI(valores(22, 21, 20, 23, 50), curtoPilar).linha, 23);
  EXPECT_EQ(curtoPilar.largura, 20);
  EXPECT_EQ(curtoPilar.altura, 30);

  PadroesViga viga;
  ASSERT_TRUE(interpretaPVI(valores(31, 20, 50, 28, 14), viga).ok());
  EXPECT_EQ(viga.altura, 50);
  EXPECT_EQ(viga.largura, 14);
  EXPECT_FALSE(interpretaPVI(valores(24, 20, 50, 28, 14), viga).ok());
}

// NaN, infinities and magnitudes above 1e9 in the configuration and project
// files are refused with the message of a value that is not a number, on
// their line, and the value keeps its default; ordinary negative values are
// read as they are.
TEST(ArquivosConfiguracao, HostileNumbersAreRefusedLikeANonNumber) {
  // Line `linha` (from 1) of LF text replaced.
  auto troca = [](const std::string& s, int linha, const std::string& novo) {
    // Finds where line `linha` starts by counting LF. The line ends at the first CR or LF, so CRLF
    // text such as arquivoObra's works too. The text must have at least `linha` ended lines.
    std::size_t b = 0;
    for (int i = 1; i < linha; ++i) b = s.find('\n', b) + 1;
    return s.substr(0, b) + novo + s.substr(s.find_first_of("\r\n", b));
  };
  const std::string cores = "0\n1\n2\n3\n4\n5\n6\n7\n15\n0.5\n3\n";
  const std::string tela = "800\n1280\n1.6\n16\n8\n";
  std::string ppi;
  // The PPI text is kValoresPPI lines of 7, all acceptable, so only the replaced line can fail.
  for (int i = 1; i <= kValoresPPI; ++i) ppi += "7\n";
  struct Caso {
    const char* arquivo;
    std::function<ErroLeitura(const std::string&)> interpreta;
    std::string bytes;
    int linha;
    const char* tipo;
  };
  const Caso casos[] = {
      {"cor.par", [](const std::string& b) { CoresPapeis c = coresPadrao(); return interpretaCores(b, c); },
       cores, 10, "um número"},
      {"cor.par", [](const std::string& b) { CoresPapeis c = coresPadrao(); return interpretaCores(b, c); },
       cores, 2, "um número inteiro"},
      {"resotela.par", [](const std::string& b) { ConfiguracaoTela t; return interpretaTela(b, t); },
       tela, 1, "um número inteiro"},
      {"resotela.par", [](const std::string& b) { ConfiguracaoTela t; return interpretaTela(b, t); },
       tela, 3, "um número"},
      {".edi", [](const std::string& b) { ArquivoObra a; return interpretaArquivoObra(b, a); },
       arquivoObra(3), 5, "um número inteiro"},
      {".edi", [](const std::string& b) { ArquivoObra a; return interpretaArquivoObra(b, a); },
       arquivoObra(3), 7, "um número"},
      {"PortaJanela.par", [](const std::string& b) { AlturasAberturas a; return interpretaAlturasAberturas(b, a); },
       "1.2\n2.1\n", 2, "um número"},
      {".PPI", [](const std::string& b) { PadroesPilar p; return interpretaPPI(b, p); }, ppi, 21,
       "um número"},
  };
  for (const Caso& c : casos) {
    // 2147483648 is one past the largest 32-bit int, and ±1e10 lie above the 1e9 limit. Each value
    // must fail on the replaced line with the same message as a word.
    for (const char* v : {"nan", "inf", "-inf", "1e308", "1e10", "-1e10", "2147483648"}) {
      const ErroLeitura e = c.interpreta(troca(c.bytes, c.linha, v));
      EXPECT_EQ(e.linha, c.linha) << c.arquivo << " " << v;
      EXPECT_EQ(e.texto, std::string("esperado ") + c.tipo + ", encontrado \"" + v + "\"")
          << c.arquivo;
    }
  }
  // The refused values keep their defaults.
  ArquivoObra a;
  // The refused height of floor 1 stays at its default of 0.
  interpretaArquivoObra(troca(arquivoObra(3), 7, "nan"), a);
  EXPECT_EQ(a.pisos[1].peDireito, 0.0f);
  ConfiguracaoTela t;
  interpretaTela(troca(tela, 3, "inf"), t);
  EXPECT_EQ(t.razaoTela, ConfiguracaoTela{}.razaoTela);

  // Negative values pass, and so does exactly −1e9, because only magnitudes above 1e9 are refused.
  ASSERT_TRUE(interpretaArquivoObra(troca(arquivoObra(3), 7, "-2.6"), a).ok());
  EXPECT_EQ(a.pisos[1].peDireito, -2.6f);
  CoresPapeis c = coresPadrao();
  ASSERT_TRUE(interpretaCores(troca(cores, 10, "-1000000000"), c).ok());
  EXPECT_EQ(c.valorGuardado, -1e9);
  AlturasAberturas aberturas;
  ASSERT_TRUE(interpretaAlturasAberturas("-1.5\n-0.25\n", aberturas).ok());
  EXPECT_EQ(aberturas.porta, -0.25);
}
