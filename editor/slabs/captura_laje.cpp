#include "editor/slabs/captura_laje.h"

#include <cmath>
#include <cstring>

#include "editor/beams/geometria_plana.h"
#include "editor/slabs/contorno_laje.h"
#include "editor/slabs/fechamento_laje.h"
#include "editor/slabs/nos_laje.h"
#include "editor/slabs/tabela_lajes.h"
#include "editor/slabs/uso_laje.h"
#include "platform/text_file.h"

namespace {

constexpr double kToleranciaSemente = 0.5;  // m, for the crossings of the label's lines
constexpr double kSemCruzamento = 9999;
constexpr int kTipoMista = 3;

enum class Modo { automatico, inclusao };

struct Captura {
  Piso& piso;
  const GrafoSegmentos& grafo;
  const Laje& modelo;
  Porta& porta;
  Modo modo;
  ResultadoCaptura& resultado;
  bool avisouTabelaCheia = false;
};

std::string comTexto(std::string_view formato, std::string_view texto) {
  std::string s(formato);
  const std::size_t p = s.find("%s");
  if (p != std::string::npos) s.replace(p, 2, texto);
  return s;
}

// A bar crossed by one of the label's two lines.
struct Cruzada {
  int viga = 0, k = 0;
  const BarraViga* barra = nullptr;
  double distancia = kSemCruzamento;
};

// The bars whose axes the line through T in the direction (dx, dy) crosses
// nearest to T, one behind T (c1) and one ahead of it (c2): the two nearest
// crossings may lie on one side, around the room beside the label.
void duasMaisProximas(const Piso& piso, double tx, double ty, double dx, double dy, Cruzada& c1, Cruzada& c2) {
  c1 = c2 = Cruzada{};
  const int nv = contagem(piso.vigas);
  for (int v = 1; v <= nv; ++v) {
    const int nb = nBarrasDaViga(piso, v);
    for (int k = 1; k <= nb; ++k) {
      const BarraViga* b = barraDaViga(piso, v, k);
      if (!b) continue;
      const Cruzamento c = CruzaRetaSegmento(tx, ty, tx + dx, ty + dy, b->eixoIni.x, b->eixoIni.y, b->eixoFim.x,
                                             b->eixoFim.y, kToleranciaSemente);
      if (c.status != 0) continue;
      const Cruzada nova{v, k, b, std::hypot(c.ix - tx, c.iy - ty)};
      Cruzada& lado = (c.ix - tx) * dx + (c.iy - ty) * dy > 0 ? c2 : c1;
      if (nova.distancia < lado.distancia) lado = nova;
    }
  }
}

// The node a seed takes at one end of a bar: its pillar, else the pair of
// the beam with the first beam joined there; 0 when neither.
int noDaSemente(const Piso& piso, int viga, const BarraViga& b, bool inicio) {
  const NoBarra no = noDaBarra(piso, b, inicio);
  if (no.pilar) return no.pilar;
  return no.nVigas > 0 ? codigoPar(piso, viga, no.vigas[0]) : 0;
}

// The seed's nodes: back along its beam from the bar's start, on from its end.
Semente semente(const Piso& piso, const Cruzada& c) {
  Semente s;
  if (!c.barra) return s;
  for (int k = c.k; k >= 1 && s.noInicio == 0; --k)
    if (const BarraViga* b = barraDaViga(piso, c.viga, k)) s.noInicio = noDaSemente(piso, c.viga, *b, true);
  const int nb = nBarrasDaViga(piso, c.viga);
  for (int k = c.k; k <= nb && s.noFim == 0; ++k)
    if (const BarraViga* b = barraDaViga(piso, c.viga, k)) s.noFim = noDaSemente(piso, c.viga, *b, false);
  return s;
}

// Left, right, top and bottom seeds of the label point.
void sementes(const Piso& piso, double tx, double ty, Semente (&s)[4]) {
  Cruzada h1, h2, v1, v2;
  duasMaisProximas(piso, tx, ty, 0.5, 0, h1, h2);
  duasMaisProximas(piso, tx, ty, 0, 0.5, v1, v2);
  if (h1.barra && h2.barra && h2.barra->face1Ini.x < h1.barra->face1Ini.x) std::swap(h1, h2);
  if (v1.barra && v2.barra && v2.barra->face1Ini.y > v1.barra->face1Ini.y) std::swap(v1, v2);
  s[kEsquerda] = semente(piso, h1);
  s[kDireita] = semente(piso, h2);
  s[kAcima] = semente(piso, v1);
  s[kAbaixo] = semente(piso, v2);
}

// The panel's values and the label's usage for a new slab.
void valoresDoPainel(const Laje& m, std::string_view rotulo, Laje& l) {
  l.rebaixo = m.rebaixo;
  l.altura = m.altura;
  l.cargaAdicional = m.cargaAdicional;
  l.tipoLaje = m.tipoLaje;
  l.duasDirecoes = m.tipoLaje < kTipoMista ? 0 : m.duasDirecoes;
  l.revestimento = m.revestimento;
  l.aplicacao = m.aplicacao;
  l.hRevestimento = m.hRevestimento;
  l.hContrapiso = m.hContrapiso;
  l.contornoAutomatico = m.contornoAutomatico;
  if (m.tipoLaje == kTipoMista) {
    std::memcpy(l.nervura, m.nervura, sizeof l.nervura);
    l.paredeMista = m.paredeMista;
  }
  aplicaUsoDoRotulo(l, rotulo);
}

// No slab from this label: the reason listed, and the message when there is one.
int recusa(Captura& c, const std::string& texto, std::string_view motivo, std::string_view titulo = {},
           std::string_view mensagem = {}) {
  c.resultado.falhas.push_back({texto, std::string(motivo)});
  if (!mensagem.empty()) aviso(c.porta, titulo, comTexto(mensagem, texto));
  return 0;
}

// The end of a contour that cannot close: inclusion asks for a new click.
int recusaSemFecho(Captura& c, const std::string& texto, std::string_view motivo) {
  if (c.modo == Modo::inclusao) return recusa(c, texto, motivo, kTituloInclusaoLajes, kTextoSelecioneNovamente);
  return recusa(c, texto, motivo);
}

// One slab from the label at (x, y) with its text (code page 1252): its slot, or 0.
int capturaRotulo(Captura& c, double x, double y, std::string_view rotulo) {
  Piso& piso = c.piso;
  const std::string texto = platform::cp1252ToUtf8(rotulo);
  if (!(x > 0)) return recusa(c, texto, kMotivoForaDaArea, kTituloCapturaLajes, kTextoRotuloForaDaArea);
  if (piso.lajes.cheia()) {
    if (c.avisouTabelaCheia) return recusa(c, texto, kMotivoTabelaCheia);
    c.avisouTabelaCheia = true;
    return recusa(c, texto, kMotivoTabelaCheia, kTituloCapturaLajes, kTextoTabelaLajesCheia);
  }
  Semente s[4];
  sementes(piso, x, y, s);
  bool algum = false;
  for (const Semente& e : s) algum = algum || e.noInicio || e.noFim;
  if (!algum) return recusa(c, texto, kMotivoSemVigas, kTituloCapturaLajes, kTextoNaoCapturada);

  Cadeia a, b;
  cadeiasIniciais(s, a, b);
  switch (fechaContorno(c.grafo, s, a, b)) {
    case Fecho::fechado: break;
    case Fecho::semTrecho:
      return recusa(c, texto, kMotivoSemTrecho, kTituloInclusaoLajes, kTextoSelecioneNovamente);
    case Fecho::nosDemais: return recusa(c, texto, kMotivoNosDemais, kTituloCapturaLajes, kTextoNosDemais);
    case Fecho::naoFechou: return recusaSemFecho(c, texto, kMotivoNaoFechou);
  }

  int nos[2 * (kMaxNosLaje + 2)];
  const int n = nosDoContorno(a, b, nos);
  NoContorno contorno[kMaxNosLaje];
  for (int i = 0; i < n; ++i) {
    contorno[i].no = codigoContorno(piso, nos[i]);
    if (!posicaoDoNo(piso, nos[i], contorno[i].x, contorno[i].y)) return recusaSemFecho(c, texto, kMotivoNoSemPosicao);
  }
  Laje nova{};
  if (normalizaContorno(contorno, n, nova) == Normalizacao::cantosDemais)
    return recusa(c, texto, kMotivoCantosDemais, kTituloCapturaLajes, kTextoCantosDemais);
  nova.xRotulo = x;
  nova.yRotulo = y;
  valoresDoPainel(c.modelo, rotulo, nova);
  Laje* l = piso.lajes.adiciona();
  *l = nova;
  l->numero = piso.lajes.n;
  ++c.resultado.criadas;
  return piso.lajes.n;
}

// The same contour node: junction codes match in either beam order.
bool mesmoNo(int a, int b) {
  if (a == b) return true;
  return a >= kCodigoJuncao && b >= kCodigoJuncao && a / kCodigoJuncao == b % kCodigoJuncao &&
         a % kCodigoJuncao == b / kCodigoJuncao;
}

bool contemNo(const Laje& l, int no) {
  const int n = std::min(l.nContorno, kMaxNosLaje + 1);
  for (int j = 1; j <= n; ++j)
    if (mesmoNo(l.no[j], no)) return true;
  return false;
}

// Another slab in use whose every contour node is in the new slab's contour.
bool repeteOutraLaje(const Piso& piso, int nova) {
  const int n = contagem(piso.lajes);
  for (int i = 1; i <= n; ++i) {
    const Laje& l = piso.lajes[i];
    if (i == nova || !l.presente() || l.nContorno < 2 || l.nContorno > kMaxNosLaje + 1) continue;
    bool todos = true;
    for (int j = 1; j <= l.nContorno && todos; ++j) todos = contemNo(piso.lajes[nova], l.no[j]);
    if (todos) return true;
  }
  return false;
}

bool temLajes(const Piso& piso) {
  const int n = contagem(piso.lajes);
  for (int i = 1; i <= n; ++i)
    if (piso.lajes[i].presente()) return true;
  return false;
}

std::string_view textoDe(const Texto& t) { return {t.texto, strnlen(t.texto, sizeof t.texto)}; }

}  // namespace

std::vector<std::string> linhasRecusados(const ResultadoCaptura& r) {
  std::vector<std::string> linhas;
  for (const FalhaRotulo& x : r.falhas) linhas.push_back("Laje (" + x.rotulo + ") : " + x.motivo);
  return linhas;
}

ResultadoCaptura capturaAutomatica(Piso& piso, const Laje& modelo, Porta& porta) {
  ResultadoCaptura r;
  if (temLajes(piso)) {
    aviso(porta, kTituloCriticaEntradaLajes, kTextoJaExistemLajes);
    r.recusada = true;
    return r;
  }
  // Only removed slots left: they go before the new slabs take theirs.
  compactaLajes(piso);
  static thread_local GrafoSegmentos grafo;
  montaGrafo(piso, grafo);
  Captura c{piso, grafo, modelo, porta, Modo::automatico, r};
  const int camada = piso.cabecalho.layerLaje;
  const int nt = contagem(piso.textos);
  for (int i = 1; i <= nt && camada > 0; ++i) {
    const Texto& t = piso.textos[i];
    if (t.layer == camada) capturaRotulo(c, t.x, t.y, textoDe(t));
  }
  porta.redesenha();
  return r;
}

int incluiLajeNoPonto(Piso& piso, double x, double y, const Laje& modelo, Porta& porta) {
  ResultadoCaptura r;
  static thread_local GrafoSegmentos grafo;
  montaGrafo(piso, grafo);
  Captura c{piso, grafo, modelo, porta, Modo::inclusao, r};
  // The temporary label lives in the text table only while the slab is
  // captured; with the table full the capture goes on without it.
  Texto* t = piso.textos.adiciona();
  const int indice = piso.textos.n;
  if (t) {
    t->x = x;
    t->y = y;
    t->altura = 1;
    t->layer = piso.cabecalho.layerLaje;
    std::memcpy(t->texto, kRotuloInclusao.data(), kRotuloInclusao.size());
  }
  int nova = capturaRotulo(c, x, y, kRotuloInclusao);
  if (t && piso.textos.n == indice) {
    piso.textos[indice] = Texto{};
    --piso.textos.n;
  }
  if (nova && repeteOutraLaje(piso, nova)) {
    piso.lajes[nova] = Laje{};
    --piso.lajes.n;
    aviso(porta, kTituloLajeRepetida, kTextoLajeRepetida);
    nova = 0;
  }
  porta.redesenha();
  return nova;
}
