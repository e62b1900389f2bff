// The project file <code>.edi and the values derived from the active floor.
#include <cmath>
#include <cstring>

#include "editor/startup/configuracao.h"
#include "editor/startup/leitor_config.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

ErroLeitura interpretaArquivoObra(std::string_view bytes, ArquivoObra& a) {
  LeitorConfig l(bytes);
  // The four header lines are read in order, each bounded by the size of its array.
  l.texto(a.linha1, sizeof a.linha1);
  l.texto(a.proprietario, sizeof a.proprietario);
  l.texto(a.linha3, sizeof a.linha3);
  l.texto(a.linha4, sizeof a.linha4);
  int n = 0;
  // nPisos changes only when an integer is read; otherwise it keeps the 1 that ArquivoObra starts
  // with.
  if (l.inteiro(n)) {
    if (n < 1 || n > kMaxPisos) {
      l.recusa("número de pisos " + std::to_string(n) + " fora da faixa de 1 a 24");
      // The count is clamped to the nearer end while the fault is still recorded: 0 gives 1 and 30
      // gives 24.
      n = n < 1 ? 1 : kMaxPisos;
    }
    a.nPisos = n;
  }
  // All 24 floors are read whatever nPisos holds, so the reader's position never depends on the
  // count.
  for (int k = 1; k <= kMaxPisos; ++k) {
    PisoObra& p = a.pisos[k];
    // Only a name that was actually read is compared with "(null)".
    if (l.texto(p.nomePiso, sizeof p.nomePiso) && std::strcmp(p.nomePiso, "(null)") == 0)
      p.nomePiso[0] = '\0';
    l.real(p.peDireito);
    l.inteiro(p.repeticoes);
    l.inteiro(p.quartoValor);
  }
  return l.erro();
}

void aplicaArquivoObra(const ArquivoObra& a, ObraAtiva& obra) {
  std::memcpy(obra.proprietario, a.proprietario, sizeof obra.proprietario);
  // The last byte is forced to NUL, so the copied owner name ends inside the array.
  obra.proprietario[sizeof obra.proprietario - 1] = '\0';
  obra.nPisos = a.nPisos;
  for (int k = 1; k <= kMaxPisos; ++k) obra.pisos[k] = a.pisos[k];
}

// The code as held in a char array that may lack its NUL.
template <std::size_t N>
static std::string_view campoTexto(const char (&c)[N]) {
  // strnlen stops at N, so a full array with no NUL gives a view of exactly N bytes.
  return std::string_view(c, strnlen(c, N));
}

std::string caminhoArquivoObra(std::string_view codigo) {
  return platform::projectPath(codigo, std::string(codigo) + ".edi");
}

bool leArquivoObra(Porta& porta, ObraAtiva& obra) {
  std::string caminho = caminhoArquivoObra(campoTexto(obra.codigoObra));
  // An empty path means caminhoArquivoObra refused the code; the message then ends with no path.
  if (caminho.empty() || !platform::fileExists(caminho)) {
    obra.defeitoArquivoObra = "Arquivo da obra não encontrado: " + caminho;
    return false;
  }
  ArquivoObra a;
  ErroLeitura erro;
  bool lido = leArquivoConfiguracao(
      porta, caminho,
      [&](std::string_view b) { return erro = interpretaArquivoObra(b, a); }, false);
  if (lido) aplicaArquivoObra(a, obra);
  // There are three outcomes: not read, read whole (empty text), or read with its first fault
  // described.
  obra.defeitoArquivoObra = !lido      ? "Arquivo da obra não pôde ser lido: " + caminho
                            : erro.ok() ? ""
                                        : descreveDefeito(caminho, erro);
  return lido;
}

int alturaParedeCm(float peDireito) {
  // A float holds a height typed with three decimals to well within half a
  // millimetre, so rounding to millimetres gives back the typed value; the
  // centimetres are then cut, not rounded.
  double mm = std::round(static_cast<double>(peDireito) * 1000.0);
  if (!(std::fabs(mm) < 2e10)) return 0;  // not a height (inf, nan, absurd)
  // Integer division cuts, so 2999 mm gives 299 cm.
  return static_cast<int>(static_cast<long long>(mm) / 10);
}

std::string legendaJanela(const ObraAtiva& obra) {
  static const PisoObra vazio{};
  const PisoObra& p =
      obra.pisoAtivo >= 1 && obra.pisoAtivo <= kMaxPisos ? obra.pisos[obra.pisoAtivo] : vazio;
  std::string s = "Obra : ";
  s += platform::cp1252ToUtf8(campoTexto(obra.codigoObra));
  s += "  Piso = ";
  s += platform::cp1252ToUtf8(campoTexto(p.nomePiso));
  s += " (" + std::to_string(p.repeticoes) + ")x   Pé Direito = ";
  platform::appendFixed(s, p.peDireito, 0, 2);
  s += " m";
  return s;
}

std::string codigoDoArquivo(std::string_view caminho) {
  std::size_t barra = caminho.find_last_of("\\/");
  std::string_view nome = barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
  // rfind finds the last dot, so "obra.v1.edi" gives "obra.v1"; a name with no dot is returned
  // whole.
  std::size_t ponto = nome.rfind('.');
  return std::string(ponto == std::string_view::npos ? nome : nome.substr(0, ponto));
}
