#include "editor/architecture/leitor_dxf.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "editor/architecture/emissao_dxf.h"
#include "editor/architecture/escala.h"
#include "editor/architecture/pontos_arquitetura.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kSentinelaBinario = "AutoCAD Binary DXF";

void recusa(Porta& porta, std::string_view texto) { aviso(porta, kTituloCriticaEntrada, texto); }

// When no line, circle, arc or polyline set the extents, the texts do; an
// empty drawing lies at the origin.
void garanteExtensao(Piso& piso) {
  CabecalhoPiso& c = piso.cabecalho;
  if (c.xMin <= c.xMax) return;
  for (int i = 1; i <= piso.textos.n; ++i) {
    c.xMin = std::min(c.xMin, piso.textos[i].x);
    c.yMin = std::min(c.yMin, piso.textos[i].y);
    c.xMax = std::max(c.xMax, piso.textos[i].x);
    c.yMax = std::max(c.yMax, piso.textos[i].y);
  }
  if (c.xMin > c.xMax) c.xMin = c.yMin = c.xMax = c.yMax = 0;
}

void avisosDaLeitura(const DesenhoDxf& d, const ContagemDxf& k, Porta& porta) {
  if (d.fimPares == EstadoPares::truncado || d.fimPares == EstadoPares::codigoInvalido) {
    std::string t = d.fimPares == EstadoPares::truncado
                        ? " Arquivo DXF incompleto: termina na linha "
                        : " Arquivo DXF com código de grupo inválido na linha ";
    t += std::to_string(d.linhaProblema) + ". Foram lidas as entidades completas até ali.";
    recusa(porta, t);
  } else if (!d.achouEof) {
    recusa(porta, " Arquivo DXF sem o fim (EOF): pode estar incompleto. Foram lidas as entidades "
                  "completas.");
  }
  if (d.invalidas > 0) {
    recusa(porta, " " + std::to_string(d.invalidas) +
                      " entidade(s) com valor não numérico foram ignoradas (a primeira na linha " +
                      std::to_string(d.linhaInvalida) + ").");
  }
  if (k.polilinhasIgnoradas > 0)
    recusa(porta, " " + std::to_string(k.polilinhasIgnoradas) +
                      " polilinha(s) não couberam nas tabelas, nem como linhas, e foram "
                      "ignoradas.");
  if (k.insercoesInterrompidas)
    recusa(porta, " Blocos repetidos demais no desenho: parte das inserções de blocos não foi "
                  "desenhada.");
}

// The scale reference of the ESCALA layer scales the drawing at once.
void referenciaEscala(Piso& piso, Porta& porta, ResultadoDxf& r) {
  const ReferenciaEscala ref = buscaReferenciaEscala(piso);
  r.pontoEscala1 = ref.ponto1;
  r.pontoEscala2 = ref.ponto2;
  r.textoEscala = ref.texto;
  if (r.textoEscala.empty()) return;
  r.escalonado = escalonaArquitetura(piso, porta, r.pontoEscala1, r.pontoEscala2, r.textoEscala) ==
                 ResultadoEscala::escalonado;
  // The scaling sorted the points: the two indexes no longer name them.
  if (r.escalonado) r.pontoEscala1 = r.pontoEscala2 = 0;
}

// A table's capacity passed: the drawing is refused as a whole.
ResultadoDxf recusaGrande(EstouroDxf e, Porta& porta, ResultadoDxf& r) {
  recusa(porta, mensagemEstouroDxf(e));
  r.estado = EstadoLeituraDxf::recusado;
  return r;
}

// Zeroed storage holds a floor as it is (plain data, no constructor to run).
static_assert(std::is_aggregate_v<Piso> && std::is_trivially_destructible_v<Piso>);

// What the reader keeps from one reading to the next, each with the storage
// its largest drawing needed, so that reading again maps no fresh memory:
// the file's bytes, the records of the first pass and the scratch floor.
struct MemoriaLeitura {
  std::string bytes;
  DesenhoDxf desenho;
  // A floor of zero bytes, as a new one is, taken from fresh zeroed pages:
  // the pages of the tables a drawing never fills (the points, the
  // structure) are never touched.
  struct Libera {
    void operator()(Piso* p) const { std::free(p); }
  };
  std::unique_ptr<Piso, Libera> rascunho{[] {
    void* p = std::calloc(1, sizeof(Piso));
    if (!p) throw std::bad_alloc();
    return static_cast<Piso*>(p);
  }()};
};

MemoriaLeitura& memoriaGuardada() {
  static const std::unique_ptr<MemoriaLeitura> m = std::make_unique<MemoriaLeitura>();
  return *m;
}

bool memoriaEmUso = false;

// The kept memory, for one reading; a reading begun while another is under
// way (its progress lets the windows run) gets memory of its own.
class UsoMemoria {
 public:
  UsoMemoria() {
    if (memoriaEmUso) propria_ = std::make_unique<MemoriaLeitura>();
    memoriaEmUso = true;
  }
  ~UsoMemoria() {
    if (!propria_) memoriaEmUso = false;
  }
  UsoMemoria(const UsoMemoria&) = delete;
  UsoMemoria& operator=(const UsoMemoria&) = delete;
  MemoriaLeitura& memoria() { return propria_ ? *propria_ : memoriaGuardada(); }

 private:
  std::unique_ptr<MemoriaLeitura> propria_;
};

// Tables full to the reader's limits still leave room for all their points,
// so the point table is built once the drawing is accepted, in the floor.
constexpr int kPontosNoMaximo = 2 * kLimiteLinhasDxf + kLimiteCirculosDxf + 10 * kLimiteArcosDxf +
                                kLadosPoli + kLimiteTextosDxf;
static_assert(kPontosNoMaximo <= kLimitePontos);

template <class Registro, int Capacidade>
void copiaUsados(const Tabela<Registro, Capacidade>& de, Tabela<Registro, Capacidade>& para) {
  std::copy(de.reg + 1, de.reg + de.n + 1, para.reg + 1);
  para.n = de.n;
}

// The floor emptied and given the architecture of the scratch floor: only
// the records in use are copied, the rest of the floor is not touched.
void passaArquitetura(const Piso& novo, Piso& piso) {
  limpaPiso(piso);
  piso.cabecalho = novo.cabecalho;
  copiaUsados(novo.layers, piso.layers);
  copiaUsados(novo.linhas, piso.linhas);
  copiaUsados(novo.circulos, piso.circulos);
  copiaUsados(novo.arcos, piso.arcos);
  copiaUsados(novo.polilinhas, piso.polilinhas);
  copiaUsados(novo.textos, piso.textos);
  std::copy(novo.ladosPoli + 1, novo.ladosPoli + ultimoVerticeUsado(novo) + 1, piso.ladosPoli + 1);
}

void copiaContagens(const Piso& piso, ContagemDxf& k) {
  k.linhas = piso.linhas.n;
  k.circulos = piso.circulos.n;
  k.arcos = piso.arcos.n;
  k.polilinhas = piso.polilinhas.n;
  k.textos = piso.textos.n;
  k.layers = piso.layers.n;
}

ResultadoDxf leDesenho(std::string_view bytes, MemoriaLeitura& m, Piso& piso, Porta& porta,
                       const EliminaDxf& elimina, const ProgressoDxf& progresso) {
  ResultadoDxf r;
  if (bytes.substr(0, kSentinelaBinario.size()) == kSentinelaBinario) {
    recusa(porta, " Arquivo DXF binário: não pode ser lido. Salve o desenho como DXF ASCII (texto).");
    return r;
  }
  // Some writers start a UTF-8 file with a byte order mark.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  DesenhoDxf& d = m.desenho;
  leEstruturaDxf(bytes, d, progresso);
  if (!d.reconhecido) {
    recusa(porta, " O arquivo escolhido não é um arquivo DXF ASCII.");
    return r;
  }

  // Drawn into the scratch floor first: a drawing past a table's capacity
  // is refused whole and the floor stays as it was.
  Piso& novo = *m.rascunho;
  novo.cabecalho = piso.cabecalho;
  limpaPiso(novo);
  ContagemDxf& k = r.contagem;
  k.linhasArquivo = d.linhasLidas;
  k.paperSpace = d.paperSpace;
  k.ignoradas = d.ignoradas;
  k.invalidas = d.invalidas;
  EstouroDxf e = desenhaEntidadesDxf(novo, d, elimina, k);
  copiaContagens(novo, k);
  if (e != EstouroDxf::nenhum) return recusaGrande(e, porta, r);

  garanteExtensao(novo);
  CabecalhoPiso& c = novo.cabecalho;
  transladaArquitetura(novo, c.xMin, c.yMin);
  c.xMax -= c.xMin;
  c.yMax -= c.yMin;
  c.xMin = c.yMin = 0;
  passaArquitetura(novo, piso);
  montaPontosArquitetura(piso);  // always room: see kPontosNoMaximo
  r.estado = EstadoLeituraDxf::lido;
  avisosDaLeitura(d, k, porta);
  referenciaEscala(piso, porta, r);
  return r;
}


}  // namespace

std::string mensagemEstouroDxf(EstouroDxf e) {
  const char* o = "";
  int limite = 0;
  switch (e) {
    case EstouroDxf::linhas: o = "linhas", limite = kLimiteLinhasDxf; break;
    case EstouroDxf::circulos: o = "círculos", limite = kLimiteCirculosDxf; break;
    case EstouroDxf::arcos: o = "arcos", limite = kLimiteArcosDxf; break;
    case EstouroDxf::textos: o = "textos", limite = kLimiteTextosDxf; break;
    case EstouroDxf::nenhum: return {};
  }
  return " Desenho grande demais: tem mais de " + std::to_string(limite) + " " + o +
         ", o limite do programa. O desenho não foi lido e o piso ficou como estava.";
}

bool escolheArquivoDxf(Porta& porta, std::string& caminho) {
  if (porta.escolheArquivo("Arquivos Dxf(*.dxf)|*.DXF", caminho)) return true;
  recusa(porta, " Leitura Arquivo DXF, Cancelada");
  return false;
}

ResultadoDxf leArquivoDxf(const std::string& caminho, Piso& piso, Porta& porta,
                          const EliminaDxf& elimina, const ProgressoDxf& progresso) {
  UsoMemoria uso;
  MemoriaLeitura& m = uso.memoria();
  std::string& bytes = m.bytes;
  // Room for the whole file at once: the bytes are not moved as they come in.
  std::error_code erro;
  const std::uintmax_t tamanho = std::filesystem::file_size(caminho, erro);
  if (!erro && tamanho < bytes.max_size()) bytes.reserve(static_cast<std::size_t>(tamanho));
  if (!platform::readFile(caminho, bytes)) {
    recusa(porta, " Não foi possível ler o arquivo DXF escolhido.");
    return {};
  }
  return leDesenho(bytes, m, piso, porta, elimina, progresso);
}

ResultadoDxf leBytesDxf(std::string_view bytes, Piso& piso, Porta& porta, const EliminaDxf& elimina,
                        const ProgressoDxf& progresso) {
  UsoMemoria uso;
  return leDesenho(bytes, uso.memoria(), piso, porta, elimina, progresso);
}
