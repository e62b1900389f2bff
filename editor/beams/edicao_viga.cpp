// Selecting a beam by a click, altering it bar by bar, and copying its faces
// into the architecture.
#include "editor/beams/edicao_viga.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/architecture/escala.h"
#include "editor/beams/criacao_viga.h"
#include "editor/beams/geometria_plana.h"
#include "editor/beams/vigas_interno.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/porta.h"
#include "editor/view/redesenha.h"

namespace {

using namespace vigas;

constexpr double kMesmaInclinacao = 1e-5;
constexpr double kVertical = 1e-5;  // m: |dx| below this is a vertical axis
constexpr double kInclinacaoVertical = 999;

// Slope dy/dx of the bar's axis. For example, an axis from (0,0) to (2,1) gives 0.5, and a
// vertical axis gives kInclinacaoVertical.
double inclinacao(const BarraViga& b) {
  const double dx = b.eixoFim.x - b.eixoIni.x;
  if (std::fabs(dx) < kVertical) return kInclinacaoVertical;
  return (b.eixoFim.y - b.eixoIni.y) / dx;
}

// The bar that stands for the beam's direction: the first that runs on in
// line with the one before it, else the first.
const BarraViga& barraReferencia(const Piso& piso, int i) {
  const Viga& v = piso.vigas[i];
  // Each bar from the second on is compared with the one before it. With slopes 0, 1, 1 the loop
  // returns bar 3, because bars 2 and 3 match. A beam with a single bar skips the loop and gets
  // bar 1.
  for (int j = 2; j <= v.nBarras; ++j)
    if (std::fabs(inclinacao(barraDe(piso, i, j)) - inclinacao(barraDe(piso, i, j - 1))) <=
        kMesmaInclinacao)
      return barraDe(piso, i, j);
  return barraDe(piso, i, 1);
}

// std::lround rounds half away from zero, so 2.5 gives "3" and -2.5 gives "-3".
std::string inteiro(double v) { return std::to_string(std::lround(v)); }

// The selected beam, when it can be altered.
int selecionada(const ContextoVigas& ctx) {
  const int i = ctx.desenho.vigaSelecionada;
  // Returns 0 when vigaUtil rejects the beam, and every caller reads 0 as no beam to work on.
  return vigaUtil(ctx.piso, i) ? i : 0;
}

// The fields of the current bar of the selected beam.
void mostraBarra(ContextoVigas& ctx, RespostaViga& r) {
  const int i = ctx.desenho.vigaSelecionada;
  const int k = ctx.desenho.barraAtual;
  const BarraViga& b = barraDe(ctx.piso, i, k);
  r.barraAtual = std::to_string(k);
  r.h = textoMedida(b.h);
  r.alturaParede = textoMedida(b.alturaParede);
  r.rebaixo = textoMedida(b.rebaixo);
  r.reboco = textoMedida(b.reboco);
  r.carga = inteiro(b.carga);
  EntradaViga& e = ctx.vigas.entrada;
  // A bar stored with a type of 0 or less is shown as type 1. The bar itself keeps its stored
  // value until guardaBarra writes the panel's types back.
  e.tipoParede = std::max(1, b.tipoParede);
  e.tipoAplica = std::max(1, b.tipoAplica);
  mostraListas(ctx, r);
}

// The panel's numbers, read whole before anything is stored.
struct ValoresAlteracao {
  double h = 0, alturaParede = 0, rebaixo = 0, reboco = 0, carga = 0, apelido = 0;
};

// Reads the six fields in order. A blank field counts as 0 and its panel text becomes "0". The
// first field that does not parse, or whose magnitude exceeds 1e6, stops the reading with one
// message and returns false, so the caller stores nothing. Panel texts set to "0" before that
// field stay in r.
bool leAlteracao(ContextoVigas& ctx, const CamposViga& c, ValoresAlteracao& v, RespostaViga& r) {
  // The members are references, so the loop writes straight into v and into the response.
  struct Campo {
    const std::string& texto;
    std::string_view nome;
    double& valor;
    std::optional<std::string>& novo;
  };
  const Campo campos[] = {{c.apelido, "Apelido", v.apelido, r.apelido},
                          {c.h, "h", v.h, r.h},
                          {c.alturaParede, "Altura da parede", v.alturaParede, r.alturaParede},
                          {c.rebaixo, "Rebaixo", v.rebaixo, r.rebaixo},
                          {c.reboco, "Reboco", v.reboco, r.reboco},
                          {c.carga, "Carga", v.carga, r.carga}};
  for (const Campo& f : campos) {
    // Empty text, or text of only spaces and tabs, is blank.
    if (f.texto.find_first_not_of(" \t") == std::string::npos) {
      f.valor = 0;
      f.novo = "0";
      continue;
    }
    // "2000000" parses, but it is refused the same way as text that is no number.
    if (!converteDecimal(f.texto, f.valor) || std::fabs(f.valor) > 1e6) {
      aviso(ctx.porta, kTituloCriticaEntrada,
            " " + std::string(f.nome) + " da Viga não é um número: nada foi alterado.");
      return false;
    }
  }
  return true;
}

// The panel stored into the current bar (and the nickname into the beam).
void guardaBarra(ContextoVigas& ctx, const ValoresAlteracao& v) {
  const int i = ctx.desenho.vigaSelecionada;
  Viga& viga = ctx.piso.vigas[i];
  BarraViga& b = barraDe(ctx.piso, i, ctx.desenho.barraAtual);
  // The nickname is rounded to a whole number, so 3.6 is stored as 4.
  viga.apelido = int(std::lround(v.apelido));
  b.rebaixo = float(v.rebaixo);
  b.reboco = float(v.reboco);
  b.tipoParede = ctx.vigas.entrada.tipoParede;
  b.tipoAplica = ctx.vigas.entrada.tipoAplica;
  b.alturaParede = float(v.alturaParede);
  b.h = float(v.h);
  b.carga = float(v.carga);
}

}  // namespace

// Measures the distance to the infinite line through each beam's reference bar, not to the
// segment. The search starts at 99999, so a beam at that distance or more is never chosen.
int vigaMaisProxima(const Piso& piso, double x, double y) {
  int melhor = 0;
  double menor = 99999;
  for (int i = 1; i <= contagem(piso.vigas); ++i) {
    if (!vigaUtil(piso, i)) continue;
    const BarraViga& b = barraReferencia(piso, i);
    const double d = DistanciaReta(b.eixoIni.x, b.eixoIni.y, b.eixoFim.x, b.eixoFim.y, x, y);
    if (d < menor) {
      menor = d;
      melhor = i;
    }
  }
  return melhor;
}

int vigaApontada(const ContextoVigas& ctx, double x, double y) {
  // Only alteration or removal waits for a beam click; any other mode gets 0.
  if (ctx.comandos.modoAlteraViga == 0 && ctx.comandos.modoRetiraViga == 0) return 0;
  return vigaMaisProxima(ctx.piso, x, y);
}

namespace vigas {

// The selected beam in the beam panel with its first bar; false, after the
// message, for a free-edge closing beam.
bool mostraVigaSelecionada(ContextoVigas& ctx, RespostaViga& r) {
  const int i = selecionada(ctx);
  if (i == 0) return false;
  const Viga& v = ctx.piso.vigas[i];
  // A beam whose tipoViga is kVigaFechamentoBordo or higher can only be included or removed, never
  // altered.
  if (v.tipoViga >= kVigaFechamentoBordo) {
    aviso(ctx.porta, kTituloAlteracaoVigas, kTextoBordoLivre);
    return false;
  }
  // A beam is always shown from bar 1.
  ctx.desenho.barraAtual = 1;
  r.numero = std::to_string(i);
  r.apelido = std::to_string(v.apelido);
  r.nBarras = std::to_string(v.nBarras);
  mostraBarra(ctx, r);
  r.painel = true;
  r.alteracao = true;
  r.camposInclusao = false;
  return true;
}

bool semVigas(ContextoVigas& ctx) {
  for (int i = 1; i <= contagem(ctx.piso.vigas); ++i)
    if (vigaUtil(ctx.piso, i)) return false;
  aviso(ctx.porta, kTituloCriticaEntrada, kTextoNaoHaViga);
  return true;
}

// Alteration and removal take the clicks from beam entry.
void deixaEntrada(ContextoVigas& ctx) {
  // Beam entry is switched off so that the following clicks go to alteration or removal.
  ctx.comandos.modoIncluiViga = 0;
  ctx.comandos.modoAuxViga = 0;
  ctx.desenho.entradaViga = false;
}

}  // namespace vigas

RespostaViga alterarViga(ContextoVigas& ctx) {
  RespostaViga r;
  r.alteracao = true;
  r.camposInclusao = false;
  r.retirada = false;
  // The check comes first, so with no beam nothing changes apart from the message.
  if (semVigas(ctx)) return r;
  deixaEntrada(ctx);
  ctx.comandos.modoRetiraViga = 0;
  ctx.comandos.modoAlteraViga = 1;
  // With no selection, the panel's buttons do nothing until a click picks a beam.
  ctx.desenho.vigaSelecionada = 0;
  ctx.desenho.barraAtual = 0;
  r.prompt = std::string(kPromptAlteraViga);
  r.redesenhar = true;
  return r;
}

bool cliqueAlteraViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r) {
  // The nearest beam is taken however far the click lies from it.
  const int i = vigaMaisProxima(ctx.piso, clique.x, clique.y);
  if (i == 0) return false;
  ctx.desenho.vigaSelecionada = i;
  if (!mostraVigaSelecionada(ctx, r)) {
    // A refused beam is deselected so that the panel's buttons cannot act on it.
    ctx.desenho.vigaSelecionada = 0;
    ctx.desenho.barraAtual = 0;
    return false;
  }
  r.redesenhar = true;
  return true;
}

// Stores the panel into the current bar, then moves by delta within 1..nBarras. For example, on
// bar 3 of 3, a delta of +1 stays on bar 3 and shows it again.
RespostaViga passoBarra(ContextoVigas& ctx, const CamposViga& campos, int delta) {
  RespostaViga r;
  const int i = selecionada(ctx);
  if (i == 0) return r;
  ValoresAlteracao v;
  // On a field error the bar and the current bar number are both left as they were.
  if (!leAlteracao(ctx, campos, v, r)) return r;
  guardaBarra(ctx, v);
  naoSalvo(ctx, r);
  ctx.desenho.barraAtual = std::clamp(ctx.desenho.barraAtual + delta, 1, ctx.piso.vigas[i].nBarras);
  mostraBarra(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaViga salvaAlteracao(ContextoVigas& ctx, const CamposViga& campos) {
  // The current bar is stored through passoBarra. Its response tells whether anything was stored.
  RespostaViga r = passoBarra(ctx, campos, +1);
  if (!r.mostraNaoSalvo) return r;  // nothing stored: the panel stays for a correction
  r.teclado = false;
  r.painel = false;
  r.prompt = std::string(kPromptAlteracaoSalva);
  // Only the selection is cleared. Alteration mode stays on, so the next click picks another beam.
  ctx.desenho.vigaSelecionada = 0;
  ctx.desenho.barraAtual = 0;
  return r;
}

// All fields must parse, but only h and the wall height are copied, and they go to every bar of
// the beam. Everything else the panel holds is not stored.
RespostaViga alturasParaTodas(ContextoVigas& ctx, const CamposViga& campos) {
  RespostaViga r;
  const int i = selecionada(ctx);
  if (i == 0) return r;
  ValoresAlteracao v;
  if (!leAlteracao(ctx, campos, v, r)) return r;
  for (int k = 1; k <= ctx.piso.vigas[i].nBarras; ++k) {
    BarraViga& b = barraDe(ctx.piso, i, k);
    b.h = float(v.h);
    b.alturaParede = float(v.alturaParede);
  }
  naoSalvo(ctx, r);
  r.redesenhar = true;
  return r;
}

RespostaViga dxfDaViga(ContextoVigas& ctx) {
  RespostaViga r;
  const int i = selecionada(ctx);
  if (i == 0) return r;
  Tabela<Linha, 15001>& linhas = ctx.piso.linhas;
  // Room for both lines is checked before either is added, so a beam never gets only one face
  // copied.
  if (contagem(linhas) + 2 > linhas.capacidade) {
    aviso(ctx.porta, kTituloCriticaEntrada, kTextoLinhasCheiasDxf);
    return r;
  }
  linhas.n = contagem(linhas);
  const Viga& v = ctx.piso.vigas[i];
  // Face 0 joins extreme points 0 and 3, and face 2 joins points 2 and 5.
  for (int face : {0, 2}) {
    Linha* l = linhas.adiciona();
    *l = Linha{v.xExtremos[face], v.yExtremos[face], v.xExtremos[3 + face], v.yExtremos[3 + face], 0, 1};
  }
  // Every line, old or new, is turned to run left to right. For example, (5,1)–(2,4) becomes
  // (2,4)–(5,1), and then the table is sorted by x.
  for (int j = 1; j <= linhas.n; ++j) {
    Linha& l = linhas[j];
    if (l.x1 > l.x2) {
      std::swap(l.x1, l.x2);
      std::swap(l.y1, l.y2);
    }
  }
  ordenaLinhasPorX(ctx.piso);
  // Numbers are given again after the sort so that each line's number matches its position.
  for (int j = 1; j <= linhas.n; ++j) linhas[j].numero = j;
  naoSalvo(ctx, r);
  r.prompt = std::string(kPromptDxfViga);
  r.redesenhar = true;
  return r;
}
