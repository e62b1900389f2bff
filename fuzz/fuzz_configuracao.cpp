// Arbitrary bytes as each configuration file the editor reads at start-up.
// Every interpreter must stay inside its tables and whatever it accepts must
// write back and read back to the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/startup/configuracao.h"
#include "editor/startup/listas_projeto.h"
#include "editor/view/ajustes_tela.h"
#include "platform/paths.h"

// Aborting makes the fuzzer report a failed check as a crash, together with the input that caused
// it.
static void verifica(bool condicao) {
  if (!condicao) std::abort();
}

// Starts from the defaults, so fields the bytes do not set keep valid values. Whatever
// interpretaCores returns, every colour index must end within 0..15 and the label mode within
// 1..3.
static void cores(std::string_view b) {
  CoresPapeis c = coresPadrao();
  interpretaCores(b, c);
  verifica(c.fundoBranco == 0 || c.fundoBranco == 1);
  for (int v : {c.corLinhaAux, c.corDxf, c.corPilar, c.corViga, c.corVigaSemParede,
                c.corPortaJanela, c.corParede, c.corParedeMenor})
    verifica(v >= 0 && v <= 15);
  verifica(c.modoRotulo >= 1 && c.modoRotulo <= 3);
  const std::string escrito = bytesCores(c);
  CoresPapeis relido = coresPadrao();
  // The round trip is required only when the written bytes are accepted on rereading. When they
  // are, writing the reread colours must reproduce them byte for byte.
  if (interpretaCores(escrito, relido).ok()) verifica(bytesCores(relido) == escrito);
}

static void tela(std::string_view b) {
  ConfiguracaoTela t;
  interpretaTela(b, t);
  // The interpreter's result is ignored: accepted or not, the settings must be usable, with
  // positive sizes, a finite positive ratio, and step and zoom divisors above 2.
  verifica(t.altura > 0 && t.largura > 0 && t.razaoTela > 0 && t.passo > 2 && t.divisorZoom > 2);
  verifica(std::isfinite(t.razaoTela) && std::isfinite(t.passo) && std::isfinite(t.divisorZoom));
  const std::string escrito = bytesTela(t);
  ConfiguracaoTela relido;
  if (interpretaTela(escrito, relido).ok()) verifica(bytesTela(relido) == escrito);
  // Whatever the file asks, the window fits a 1920 x 1080 screen.
  PortaMuda porta;
  // The asked size is brought into the range between the minimum window size and the 1920 x 1080
  // screen.
  corrigeTamanhoJanela(porta, t, 1920, 1080);
  verifica(t.largura >= kLarguraMinimaJanela && t.largura <= 1920);
  verifica(t.altura >= kAlturaMinimaJanela && t.altura <= 1080);
}

static void obraAtiva(std::string_view b) {
  std::string codigo;
  interpretaObraAtivaPar(b, codigo);
  // The 149-byte limit holds even for a code that checkProjectCode refuses.
  verifica(codigo.size() <= 149);
  // Only a code for which checkProjectCode returns an empty string is held to 1..11 characters, no
  // separators and no "..". It must also survive writing and rereading unchanged.
  if (platform::checkProjectCode(codigo).empty()) {
    verifica(codigo.size() >= 1 && codigo.size() <= 11);
    verifica(codigo.find_first_of("\\/:") == std::string::npos);
    verifica(codigo.find("..") == std::string::npos);
    std::string relido;
    verifica(interpretaObraAtivaPar(bytesObraAtivaPar(codigo), relido).ok() && relido == codigo);
  }
  // Checked on every input: the code taken from the file never holds a slash or backslash.
  std::string doArquivo = codigoDoArquivo(b);
  verifica(doArquivo.find_first_of("\\/") == std::string::npos);
}

static void arquivoObra(std::string_view b) {
  ArquivoObra a;
  interpretaArquivoObra(b, a);
  verifica(a.nPisos >= 1 && a.nPisos <= kMaxPisos);
  ObraAtiva obra{};
  aplicaArquivoObra(a, obra);
  // Visits every floor slot, including those past nPisos, making each the active floor in turn for
  // the caption code.
  for (int k = 1; k <= kMaxPisos; ++k) {
    verifica(std::fabs(obra.pisos[k].peDireito) <= 1e9f);  // NaN and infinities refused
    obra.pisoAtivo = k;
    (void)legendaJanela(obra);
    (void)alturaParedeCm(obra.pisos[k].peDireito);
  }
}

// The same bytes go to four interpreters. Formatting their results reaches the text code; only the
// pillar's width and height must come out nonzero.
static void projeto(std::string_view b) {
  PadroesListas p;
  interpretaPadroesListas(b, p);
  AlturasAberturas a;
  interpretaAlturasAberturas(b, a);
  (void)textoDecimal(a.janela);
  (void)textoDecimal(a.porta);
  PadroesPilar pilar;
  interpretaPPI(b, pilar);
  (void)textoMedida(pilar.largura);
  verifica(pilar.largura != 0 && pilar.altura != 0);
  PadroesViga viga;
  interpretaPVI(b, viga);
  (void)textoMedida(viga.altura);
}

static void lista(std::string_view b) {
  for (int tamanho : {kRegistroAplica, kRegistroParede}) {
    // Whatever the length, the index of the last record must not be negative.
    int maior = maiorRegistro(static_cast<long long>(b.size()), tamanho);
    verifica(maior >= 0);
    // Names are read only when at least one whole record fits, from record 0 through maior; no
    // name may be longer than its record.
    if (b.size() >= static_cast<std::size_t>(tamanho))
      for (int k = 0; k <= maior; ++k) {
        std::string nome = nomeNoRegistro(b.substr(static_cast<std::size_t>(k) * tamanho, tamanho));
        verifica(nome.size() <= static_cast<std::size_t>(tamanho));
      }
  }
}

// Each input goes through all six checks, so one input exercises every configuration interpreter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  std::string_view b(reinterpret_cast<const char*>(dados), tamanho);
  cores(b);
  tela(b);
  obraAtiva(b);
  arquivoObra(b);
  projeto(b);
  lista(b);
  return 0;
}
