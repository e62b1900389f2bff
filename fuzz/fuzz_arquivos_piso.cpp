// Arbitrary bytes as every file of a floor. The input is split at "\xFF\xFE"
// into the files in their reading order; a part that is exactly "!" is a
// missing file, and bit 0 of the first byte asks for the architecture from
// dxfs\. Opening must never crash nor store past a table; a floor that opens
// must write files that open again and write the same bytes, be drawn, and
// take a new beam across it, and have its slabs captured, included and
// compacted over the segment table as read and as rebuilt.
// Speed: nothing touches the disk, paths are mapped once, and the floors are
// zeroed only where an input wrote.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "editor/beams/criacao_viga.h"
#include "editor/model/abre_piso.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/salva_piso.h"
#include "editor/slabs/captura_laje.h"
#include "editor/slabs/segmentos_laje.h"
#include "editor/slabs/tabela_lajes.h"
#include "editor/view/canvas.h"
#include "editor/view/cores.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

namespace {

constexpr std::string_view kSeparador = "\xFF\xFE";

// The real paths of the floor's files, computed once: mapping a path looks
// at the disk, and these never change while fuzzing.
struct Caminhos {
  std::string de[2][kNumArquivosPiso];  // [dxfs][file]
  Caminhos() {
    for (int dxfs = 0; dxfs < 2; ++dxfs)
      for (int k = 0; k < kNumArquivosPiso; ++k)
        de[dxfs][k] = caminhoArquivoPiso(static_cast<ArquivoPiso>(k), "FUZZ", 1, dxfs == 1);
  }
};

const Caminhos& caminhos() {
  static const Caminhos c;
  return c;
}

// The files of one floor in memory, by file; a file not present is missing.
class FonteMemoria : public FonteArquivos {
 public:
  std::string_view bytes[kNumArquivosPiso];
  bool presente[kNumArquivosPiso] = {};
  const std::string* nomes = nullptr;  // the paths looked up (caminhos().de[dxfs])

  bool le(const std::string& caminho, std::string& saida) override {
    for (int k = 0; k < kNumArquivosPiso; ++k)
      if (presente[k] && nomes[k] == caminho) {
        saida.assign(bytes[k]);
        return true;
      }
    return false;
  }
};

// Every file of the floor, from its tables, into texto (kept between inputs
// so their buffers are reused) and as the source fonte.
void escreveTudo(const Piso& piso, std::string (&texto)[kNumArquivosPiso], FonteMemoria& fonte) {
  const ContagensSalvar c = contagensDasTabelas(piso);
  fonte.nomes = caminhos().de[0];
  for (ArquivoPiso arq : kOrdemGravacao) {
    const int k = static_cast<int>(arq);
    texto[k] = escreveArquivo(arq, piso, c);
    fonte.bytes[k] = texto[k];
    fonte.presente[k] = true;
  }
}

// Back to the zeroed floor the target starts every input from. Only the
// records that reading can have touched (up to one past each count) are
// zeroed, not the whole floor of some 5 MB.
template <class T, int C>
void zera(Tabela<T, C>& t) {
  const int tocados = std::min(std::clamp(t.n, 0, C) + 1, C);
  std::fill(t.reg + 1, t.reg + tocados + 1, T{});
  t.n = 0;
}

void zeraPiso(Piso& p) {
  p.cabecalho = {};
  zera(p.layers);
  zera(p.pontos);
  zera(p.linhas);
  zera(p.circulos);
  zera(p.arcos);
  zera(p.polilinhas);
  std::fill(std::begin(p.ladosPoli), std::end(p.ladosPoli), LadoPoli{});
  zera(p.textos);
  zera(p.linhasAux);
  zera(p.pilares);
  zera(p.vigas);
  zera(p.barras);
  zera(p.portasJanelas);
  zera(p.vinculos);
  zera(p.lajes);
  zera(p.pares);
  zera(p.triplos);
}

void confereContagens(const Piso& p) {
  auto dentro = [](int n, int cap) {
    if (n < 0 || n > cap) std::abort();
  };
  dentro(p.layers.n, p.layers.capacidade);
  dentro(p.pontos.n, p.pontos.capacidade);
  dentro(p.linhas.n, p.linhas.capacidade);
  dentro(p.circulos.n, p.circulos.capacidade);
  dentro(p.arcos.n, p.arcos.capacidade);
  dentro(p.polilinhas.n, p.polilinhas.capacidade);
  dentro(p.textos.n, p.textos.capacidade);
  dentro(p.linhasAux.n, p.linhasAux.capacidade);
  dentro(p.pilares.n, p.pilares.capacidade);
  dentro(p.vigas.n, p.vigas.capacidade);
  dentro(p.barras.n, p.barras.capacidade);
  dentro(p.portasJanelas.n, p.portasJanelas.capacidade);
  dentro(p.vinculos.n, p.vinculos.capacidade);
  dentro(p.lajes.n, p.lajes.capacidade);
  dentro(p.pares.n, p.pares.capacidade);
  dentro(p.triplos.n, p.triplos.capacidade);
}

// The floor drawn, and a beam created across it over whatever pillars,
// beams and bars the files hold: neither may read outside a table.
void desenhaECriaViga(Piso& piso, ObraAtiva& obra, Porta& porta) {
  Vista vista;
  DefineTela(vista, 800, 600);
  DefineJanela(vista, 0, 0, 40, 30);
  CanvasMudo tela;
  CoresPapeis cores;
  EstadoDesenho estado;
  obra.desenhoCarregado = 1;
  Redesenha(tela, piso, obra, vista, cores, estado);

  EstadoComandos comandos;
  Navegacao nav;
  EstadoVigas vigas;
  EstadoLinhasAux aux;
  ListasProjeto listas;
  ContextoVigas ctx{piso, obra, comandos, nav, vigas, aux, estado, listas, tela, vista, cores, porta};
  const int ib = barraDoTrecho(piso, 2);
  if (ib == 0) return;
  // Level, at the height of the first bar read when there is one.
  double y = 5;
  if (piso.barras.n >= 1 && std::isfinite(piso.barras[1].eixoIni.y)) y = std::clamp(piso.barras[1].eixoIni.y, -1e4, 1e4);
  EntradaViga& e = vigas.entrada;
  e.ladoFixacao = 3;
  e.pontos[1] = PontoEntrada{-1, y, 1, 1};
  e.pontos[2] = PontoEntrada{41, y, 1, 1};
  e.nPontosViga = 2;
  // A direction line that names none: no line is made across the drawing
  // (its crossing points would cost each input dearly).
  e.linhaDirecao = contagem(piso.linhasAux) + 1;
  BarraViga& b = piso.barras.reg[ib];
  b = BarraViga{};
  b.bw = 12;
  b.tipoInicio = b.tipoFim = 1;
  CamposViga campos;
  DesenhaViga(ctx, campos);
  criaVigaNoPiso(ctx, campos);
  confereContagens(piso);
}

// The slab commands over what the files hold: an inclusion on the segment
// table as read (node codes and contours out of range included), the table
// rebuilt, the slab table compacted, another inclusion, and the automatic
// capture of the slab layer's texts. Then the counts are raised back to the
// highest reached, so zeraPiso wipes every record these wrote.
void lajesDoPiso(Piso& piso, Porta& porta) {
  const int lajesLidas = piso.lajes.n, paresLidos = piso.pares.n, triplosLidos = piso.triplos.n;
  Laje modelo{};
  modelo.tipoLaje = 3;
  modelo.altura = 12;
  auto ponto = [&](int i, double& x, double& y) {
    x = 5, y = 5;
    if (i <= contagem(piso.textos)) x = piso.textos[i].x, y = piso.textos[i].y;
    if (!std::isfinite(x) || !std::isfinite(y)) x = y = 5;
  };
  double x, y;
  ponto(1, x, y);
  incluiLajeNoPonto(piso, x, y, modelo, porta);
  montaSegmentos(piso);
  linhasVerificaVigas(piso, "FUZZ", "");
  compactaLajes(piso);
  ponto(2, x, y);
  incluiLajeNoPonto(piso, x, y, modelo, porta);
  const int antes = piso.lajes.n;
  for (int i = 1; i <= contagem(piso.lajes); ++i) piso.lajes[i].xRotulo = 0;
  capturaAutomatica(piso, modelo, porta);
  confereContagens(piso);
  piso.lajes.n = std::max({piso.lajes.n, lajesLidas, antes});
  piso.pares.n = std::max(piso.pares.n, paresLidos);
  piso.triplos.n = std::max(piso.triplos.n, triplosLidos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("VORTANA_ROOT", "/vortana-fuzz-sem-disco", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  // Zeroed once (too big for the stack); each input leaves them zeroed again.
  static auto piso = std::make_unique<Piso>();
  static auto outro = std::make_unique<Piso>();
  static std::string primeira[kNumArquivosPiso], segunda[kNumArquivosPiso];
  if (tamanho == 0) return 0;
  std::string_view resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const bool dxfs = dados[0] & 1;

  FonteMemoria fonte;
  fonte.nomes = caminhos().de[dxfs ? 1 : 0];
  for (ArquivoPiso arq : kOrdemLeitura) {
    if (resto.empty()) break;
    std::size_t fim = resto.find(kSeparador);
    std::string_view parte = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 2);
    const int k = static_cast<int>(arq);
    fonte.bytes[k] = parte;
    fonte.presente[k] = parte != "!";
  }

  ObraAtiva obra{};
  std::strcpy(obra.codigoObra, "FUZZ");
  obra.pisoAtivo = obra.pisoDestino = obra.nPisos = 1;
  obra.lerArquitetura = dxfs;
  PortaMuda porta;
  const bool abriu = abrePiso(*piso, obra, porta, fonte);
  confereContagens(*piso);
  if (abriu) {
    // What opened saves, opens again and saves the same bytes.
    limpaVigasParaSalvar(*piso, piso->vigas.n);
    FonteMemoria gravada, regravada;
    escreveTudo(*piso, primeira, gravada);
    obra.lerArquitetura = 0;
    if (!abrePiso(*outro, obra, porta, gravada)) std::abort();
    escreveTudo(*outro, segunda, regravada);
    for (int k = 0; k < kNumArquivosPiso; ++k)
      if (primeira[k] != segunda[k]) std::abort();
    zeraPiso(*outro);
    desenhaECriaViga(*piso, obra, porta);
    lajesDoPiso(*piso, porta);
  }
  zeraPiso(*piso);
  return 0;
}
