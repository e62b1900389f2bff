/*
 * Maps each file of a floor to its name and folder and to its layout, then turns tables into file
 * bytes and file bytes back into tables. A single template, descreveArquivo, walks a file's layout
 * and calls an action for each part. Escritor formats each value through a TextWriter, while
 * Leitor parses each value from a TextReader and stores it in the Piso. The counts of the eight
 * architecture tables travel in the header file, which is read first. Counted files carry their
 * own count line, which the writer takes from ContagensSalvar and the reader bounds by the table's
 * capacity. Records use entries 1..n.
 */
#include "editor/model/arquivos_piso.h"

#include <algorithm>
#include <cstring>

#include "editor/model/campos_piso.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace {

// Indexed by the enum's value, so the entries must stay in ArquivoPiso's order. A null message
// makes the file optional when opening. The links entry has an empty prefix because its name is
// built from the project code.
const InfoArquivoPiso kInfo[kNumArquivosPiso] = {
    {"piso", true, " Arquivo Caracteristicas deste Piso não encontrado."},
    {"layer", true, " Arquivo de Layers deste Piso não encontrado."},
    {"", false, nullptr},
    {"Vigas", false, " Arquivo Das Vigas deste Piso não encontrado."},
    {"barrasviga", false, " Arquivo Das Barras das Vigas deste Piso não encontrado."},
    {"laux", true, " Arquivo Das Linhas Auxiliares deste Piso não encontrado."},
    {"portJanela", false, nullptr},
    {"expandejuncao", false, nullptr},
    {"pilar", false, " Arquivo Dos Pilares deste Piso não encontrado."},
    {"ponto", true, " Arquivo Dos Pontos deste Piso não encontrado."},
    {"linha", true, " Arquivo Das Linhas deste Piso não encontrado."},
    {"circu", true, " Arquivo Dos Circulos deste Piso não encontrado."},
    {"arco", true, " Arquivo Dos Arcos deste Piso não encontrado."},
    {"polili", true, " Arquivo Das Polilinhas deste Piso não encontrado."},
    {"ladospoli", true, " Arquivo Dos dados das Polilinhas deste Piso não encontrado."},
    {"text", true, " Arquivo Dos Testos deste Piso não encontrado."},
    {"lajes", false, nullptr},
};

// The layout of each file, shared by the writer and the reader. The action A
// holds `piso` (const when writing) and `salvar`, the counts to write.
template <class A>
void descreveArquivo(ArquivoPiso arquivo, A& a) {
  auto& p = a.piso;
  switch (arquivo) {
    case ArquivoPiso::piso: a.cabecalho(); break;
    case ArquivoPiso::layer: a.registros(p.layers, p.layers.n); break;
    // When writing, the count comes from the save counts, not from the table. The reader ignores
    // that argument and reads the file's own count line.
    case ArquivoPiso::vinculos: a.contados(p.vinculos, a.salvar.vinculos); break;
    case ArquivoPiso::vigas: a.contados(p.vigas, a.salvar.vigas); break;
    case ArquivoPiso::barrasViga: a.contados(p.barras, a.salvar.barras); break;
    case ArquivoPiso::linhasAux: a.registros(p.linhasAux, p.linhasAux.n); break;
    case ArquivoPiso::portasJanelas: a.contados(p.portasJanelas, a.salvar.portasJanelas); break;
    // Two count lines come first, then the pairs and then the triples. The pairs line holds
    // kBaseJuncao plus the number of pairs, so 3 pairs are written as kBaseJuncao + 3. The reader
    // accepts only kBaseJuncao up to kBaseJuncao plus capacity and subtracts the base. When
    // reading, both counts go into locals, and registros sets the tables' n.
    case ArquivoPiso::expandeJuncao: {
      int nTriplos = p.triplos.n;
      int contadorPares = kBaseJuncao + p.pares.n;
      a.contagem(nTriplos, 0, p.triplos.capacidade);
      a.contagem(contadorPares, kBaseJuncao, kBaseJuncao + p.pares.capacidade);
      a.registros(p.pares, contadorPares - kBaseJuncao);
      a.registros(p.triplos, nTriplos);
      break;
    }
    case ArquivoPiso::pilares: a.contados(p.pilares, p.pilares.n); break;
    case ArquivoPiso::pontos: a.registros(p.pontos, p.pontos.n); break;
    case ArquivoPiso::linhas: a.registros(p.linhas, p.linhas.n); break;
    case ArquivoPiso::circulos: a.registros(p.circulos, p.circulos.n); break;
    case ArquivoPiso::arcos: a.registros(p.arcos, p.arcos.n); break;
    case ArquivoPiso::polilinhas: a.registros(p.polilinhas, p.polilinhas.n); break;
    // No count line: the fixed array is written or read up to kLadosPoli entries, and no count is
    // stored.
    case ArquivoPiso::ladosPoli: a.fixos(p.ladosPoli, kLadosPoli); break;
    case ArquivoPiso::textos: a.registros(p.textos, p.textos.n); break;
    case ArquivoPiso::lajes: a.contados(p.lajes, a.salvar.lajes); break;
  }
}

// Takes the header counts from the tables' current n, so the header written always matches the
// records written.
CabecalhoArquivo cabecalhoDe(const Piso& p) {
  return {p.layers.n,    p.linhas.n,    p.circulos.n,  p.arcos.n, p.polilinhas.n,
          p.textos.n,    p.linhasAux.n, p.pontos.n,    p.cabecalho};
}

// Sets the counts that the later registros calls of the eight architecture files use, which is why
// the header file comes first in kOrdemLeitura.
void aplicaCabecalho(const CabecalhoArquivo& c, Piso& p) {
  p.layers.n = c.nLayers;
  p.linhas.n = c.nLinhas;
  p.circulos.n = c.nCirculos;
  p.arcos.n = c.nArcos;
  p.polilinhas.n = c.nPolilinhas;
  p.textos.n = c.nTextos;
  p.linhasAux.n = c.nLinhasAux;
  p.pontos.n = c.nPontos;
  p.cabecalho = c.c;
}

// A negative count gives 0 and a count past capacity gives C, so no loop runs beyond entry C; for
// example, -2 gives 0.
template <int C>
int naTabela(int n) {
  return std::clamp(n, 0, C);
}

class Escritor {
 public:
  const Piso& piso;
  ContagensSalvar salvar;
  platform::TextWriter w;

  Escritor(const Piso& p, const ContagensSalvar& c) : piso(p), salvar(c) {}

  void inteiro(int x) { w.integer(x); }
  // The bounds are checked only when reading; the writer emits the value as it is.
  void limitado(int x, int) { w.integer(x); }
  void contagem(int x, int, int) { w.integer(x); }
  void real3(double x) { w.fixed(x, 10, 3); }
  void real4(double x) { w.fixed(x, 10, 4); }
  void real2(float x) { w.fixed(x, 10, 2); }
  void real0(float x) { w.fixed(x, 10, 0); }
  void cm(float x) { w.fixed(x, 3, 0); }
  template <std::size_t N>
  void texto(const char (&s)[N]) {
    // Stops at the first zero or after N bytes, so an array with no terminating zero is not read
    // past.
    w.text(std::string_view(s, strnlen(s, N)));
  }

  void cabecalho() {
    const CabecalhoArquivo c = cabecalhoDe(piso);
    campos(*this, c);
  }
  template <class T, int C>
  void registros(const Tabela<T, C>& t, int n) {
    n = naTabela<C>(n);
    // Only a capacity hint: the bytes so far plus about twice the raw size of each record.
    w.reserve(w.bytes().size() + static_cast<std::size_t>(n) * sizeof(T) * 2);
    for (int i = 1; i <= n; ++i) campos(*this, t.reg[i]);
  }
  template <class T, int C>
  void contados(const Tabela<T, C>& t, int n) {
    n = naTabela<C>(n);
    // The clamped count is written, so the count line always equals the number of records that
    // follow.
    w.integer(n);
    registros(t, n);
  }
  template <class T, std::size_t N>
  void fixos(const T (&regs)[N], int n) {
    // Entry 0 is unused, so at most N - 1 entries, numbered 1..N - 1, are visited.
    n = std::min(n, static_cast<int>(N) - 1);
    w.reserve(static_cast<std::size_t>(n) * sizeof(T) * 2);
    for (int i = 1; i <= n; ++i) campos(*this, regs[i]);
  }
};

// Reads value after value; after the first failure every call does nothing
// and the failure stays in `erro`.
class Leitor {
 public:
  Piso& piso;
  ContagensSalvar salvar;  // not used when reading
  ErroArquivoPiso erro;

  Leitor(Piso& p, std::string_view bytes) : piso(p), r_(bytes) {}
  bool ok() const { return ok_; }

  void inteiro(int& x) {
    // Every read is skipped once ok_ is false, so the first error is the one that is kept.
    if (ok_ && !r_.integer(x)) falhaTexto();
  }
  void limitado(int& x, int max) { contagem(x, 0, max); }
  void contagem(int& x, int min, int max) {
    inteiro(x);
    // The range is tested after the parse. For example, 60 against 0..50 gives "valor 60 fora do
    // limite de 0 a 50", with the line number.
    if (ok_ && (x < min || x > max)) {
      ok_ = false;
      erro.linha = r_.line();
      erro.motivo = "valor " + std::to_string(x) + " fora do limite de " + std::to_string(min) +
                    " a " + std::to_string(max);
    }
  }
  void real3(double& x) { real(x); }
  void real3(float& x) { real(x); }
  void real4(double& x) { real(x); }
  void real2(float& x) { real(x); }
  void real0(float& x) { real(x); }
  void cm(float& x) { real(x); }
  template <std::size_t N>
  void texto(char (&s)[N]) {
    if (ok_ && !r_.text(s, N)) falhaTexto();
  }

  void cabecalho() {
    // Read into a local and applied only when whole, so a cut header leaves the floor's counts
    // unchanged.
    CabecalhoArquivo c{};
    campos(*this, c);
    if (ok_) aplicaCabecalho(c, piso);
  }
  // The count becomes the number of records read whole.
  template <class T, int C>
  void registros(Tabela<T, C>& t, int n) {
    if (!ok_) return;
    n = naTabela<C>(n);
    for (int i = 1; i <= n; ++i) {
      campos(*this, t.reg[i]);
      if (!ok_) {
        // For example, with n = 5 and a failure inside the third record, n becomes 2.
        t.n = i - 1;
        return;
      }
    }
    t.n = n;
  }
  template <class T, int C>
  void contados(Tabela<T, C>& t, int) {
    int n = 0;
    contagem(n, 0, C);
    registros(t, n);
  }
  template <class T, std::size_t N>
  void fixos(T (&regs)[N], int n) {
    n = std::min(n, static_cast<int>(N) - 1);
    // Stops at the first failure, and no count is kept for this array.
    for (int i = 1; i <= n && ok_; ++i) campos(*this, regs[i]);
  }

 private:
  template <class T>
  void real(T& x) {
    if (ok_ && !r_.real(x)) falhaTexto();
  }
  void falhaTexto() {
    ok_ = false;
    erro.linha = r_.line();
    erro.motivo = r_.error();
  }
  platform::TextReader r_;
  bool ok_ = true;
};

}  // namespace

// Indexed directly by the enum's value.
const InfoArquivoPiso& infoArquivo(ArquivoPiso arquivo) {
  return kInfo[static_cast<int>(arquivo)];
}

std::string nomeArquivoPiso(ArquivoPiso arquivo, std::string_view codigoObra, int numeroPiso) {
  if (arquivo == ArquivoPiso::vinculos)
    return std::string(codigoObra) + std::to_string(numeroPiso) + ".vincvg";
  return infoArquivo(arquivo).prefixo + std::to_string(numeroPiso) + ".plev10";
}

static std::string pastaObraPrograma(std::string_view codigoObra) {
  // Built in the program's own path form; the path-building functions map it to a real path only
  // at the end.
  return "c:\\vortana.v10\\obras\\" + std::string(codigoObra);
}

std::string pastaObra(std::string_view codigoObra) {
  return platform::mapPath(pastaObraPrograma(codigoObra));
}

std::string caminhoDiarioPiso(std::string_view codigoObra, int numeroPiso) {
  return platform::mapPath(pastaObraPrograma(codigoObra) + "\\projeto\\piso" +
                           std::to_string(numeroPiso) + ".diario");
}

std::string caminhoArquivoPiso(ArquivoPiso arquivo, std::string_view codigoObra, int numeroPiso,
                               bool dxfs) {
  std::string caminho = pastaObraPrograma(codigoObra) + "\\";
  if (arquivo != ArquivoPiso::vinculos)
    caminho += dxfs && infoArquivo(arquivo).arquitetura ? "dxfs\\" : "projeto\\";
  return platform::mapPath(caminho + nomeArquivoPiso(arquivo, codigoObra, numeroPiso));
}

// The save counts come from the work's fields, while contagensDasTabelas below takes them from the
// tables' current n.
ContagensSalvar contagensSalvar(const ObraAtiva& o) {
  return {o.nVigasSalvar, o.nBarrasSalvar, o.nPortasJanelasSalvar, o.nVinculosSalvar,
          o.nLajesSalvar};
}

ContagensSalvar contagensDasTabelas(const Piso& p) {
  return {p.vigas.n, p.barras.n, p.portasJanelas.n, p.vinculos.n, p.lajes.n};
}

std::string escreveArquivo(ArquivoPiso arquivo, const Piso& piso, const ContagensSalvar& contagens) {
  Escritor e(piso, contagens);
  descreveArquivo(arquivo, e);
  return e.w.bytes();
}

bool leArquivo(ArquivoPiso arquivo, std::string_view bytes, Piso& piso, ErroArquivoPiso& erro) {
  // The table is emptied first, because when the count line itself fails, registros returns early
  // and would otherwise leave the old n in place.
  esvaziaTabelas(arquivo, piso);
  Leitor l(piso, bytes);
  descreveArquivo(arquivo, l);
  // erro is written only on failure, so the caller's value is untouched on success.
  if (!l.ok()) erro = l.erro;
  return l.ok();
}

// Tables counted by the header are skipped here, since aplicaCabecalho sets their counts;
// ladosPoli has no count.
void esvaziaTabelas(ArquivoPiso arquivo, Piso& p) {
  switch (arquivo) {
    case ArquivoPiso::vinculos: p.vinculos.n = 0; break;
    case ArquivoPiso::vigas: p.vigas.n = 0; break;
    case ArquivoPiso::barrasViga: p.barras.n = 0; break;
    case ArquivoPiso::portasJanelas: p.portasJanelas.n = 0; break;
    case ArquivoPiso::expandeJuncao: p.pares.n = p.triplos.n = 0; break;
    case ArquivoPiso::pilares: p.pilares.n = 0; break;
    case ArquivoPiso::lajes: p.lajes.n = 0; break;
    default: break;
  }
}
