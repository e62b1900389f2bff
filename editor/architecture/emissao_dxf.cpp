/*
 * Draws a parsed DXF into the floor's tables. Emissor visits the model-space entities in order and
 * dispatches each one by kind. Each handler maps coordinates through the current affine transform,
 * resolves the layer through LayersDxf and appends to a table. An INSERT recurses into its block's
 * entities with a composed transform, held back by the block chain, the depth limit and one visit
 * counter shared across the run. Polylines that do not fit are stored in the deferred lists and
 * become lines only after every entity is in. The first table overflow aborts the whole run. Every
 * Emissor shares the single static MemoriaEmissor.
 */
#include "editor/architecture/emissao_dxf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "editor/architecture/geometria_dxf.h"
#include "editor/architecture/layers_dxf.h"
#include "editor/architecture/textos_dxf.h"
#include "platform/numbers.h"

namespace {

using T = TipoEntidadeDxf;

// Polylines kept as lines at the end: more than 50 vertices, or no room in
// the polyline tables.
struct Adiada {
  // This is the layer index already resolved through busca.
  int layer;
  // inicio is an offset into pontosAdiados, and n is the number of points stored there.
  std::uint32_t inicio, n;
  bool fechada;
};

// The drawing pass's own lists, kept from one reading to the next with their
// storage: a drawing of many long polylines does not map them afresh.
struct MemoriaEmissor {
  // Recursion is detected by searching this chain, not by depth alone.
  std::vector<int> cadeia;  // blocks being drawn, outermost first
  std::vector<Ponto2> contorno;
  std::vector<Adiada> adiadas;
  std::vector<Ponto2> pontosAdiados;
  std::string texto;
};

// There is one static instance, and clear() keeps its capacity. Building a new Emissor empties the
// lists of any earlier one.
MemoriaEmissor& memoriaVazia() {
  static MemoriaEmissor m;
  m.cadeia.clear();
  m.contorno.clear();
  m.adiadas.clear();
  m.pontosAdiados.clear();
  m.texto.clear();
  return m;
}

class Emissor {
 public:
  Emissor(Piso& p, const DesenhoDxf& d, const EliminaDxf& el, ContagemDxf& c)
      : p_(p), d_(d), el_(el), c_(c), layers_(p, d.utf8), m_(memoriaVazia()) {}

  EstouroDxf executa() {
    // Model-space entities start with the default Afim, no parent layer (an empty view) and depth
    // 0.
    Afim identidade;
    for (std::uint32_t i : d_.modelo) {
      EstouroDxf r = entidade(d_.entidades[i], identidade, {}, 0);
      // On an overflow the deferred lines are not drawn and layersAgrupados is not set.
      if (r != EstouroDxf::nenhum) return r;
    }
    // This runs last, so deferred polylines only use the line room that real entities left over.
    linhasAdiadas();
    c_.layersAgrupados = layers_.agrupados();
    return EstouroDxf::nenhum;
  }

 private:
  EstouroDxf entidade(const EntidadeDxf& e, const Afim& m, std::string_view layerPai, int prof);
  EstouroDxf linha(const EntidadeDxf& e, const Afim& m, std::string_view layer);
  EstouroDxf circuloOuArco(const EntidadeDxf& e, const Afim& m, std::string_view layer);
  EstouroDxf texto(const EntidadeDxf& e, const Afim& m, std::string_view layer);
  EstouroDxf polilinha(const EntidadeDxf& e, const Afim& m, std::string_view layer);
  void contorno(const EntidadeDxf& e, const Afim& m, bool comBojos);
  void linhasAdiadas();
  EstouroDxf insercao(const EntidadeDxf& e, const Afim& m, std::string_view layer, int prof);
  EstouroDxf adicionaLinha(double x1, double y1, double x2, double y2, int layer);
  void estende(double x, double y) {
    CabecalhoPiso& c = p_.cabecalho;
    c.xMin = std::min(c.xMin, x);
    c.yMin = std::min(c.yMin, y);
    c.xMax = std::max(c.xMax, x);
    c.yMax = std::max(c.yMax, y);
  }

  Piso& p_;
  const DesenhoDxf& d_;
  const EliminaDxf& el_;
  ContagemDxf& c_;
  LayersDxf layers_;
  MemoriaEmissor& m_;
  long long visitas_ = 0;
  bool fechado_ = false;
};

EstouroDxf Emissor::entidade(const EntidadeDxf& e, const Afim& m, std::string_view layerPai,
                             int prof) {
  // Inside a block, layer "0" takes the layer of the INSERT that places it.
  std::string_view layer = (!layerPai.empty() && e.layer == "0") ? layerPai : e.layer;
  switch (e.tipo) {
    // A ticked Elimina box returns nenhum without drawing or counting the entity.
    case T::linha: return el_.linhas ? EstouroDxf::nenhum : linha(e, m, layer);
    case T::circulo: return el_.circulos ? EstouroDxf::nenhum : circuloOuArco(e, m, layer);
    case T::arco: return el_.arcos ? EstouroDxf::nenhum : circuloOuArco(e, m, layer);
    case T::texto:
    case T::textoM: return el_.textos ? EstouroDxf::nenhum : texto(e, m, layer);
    case T::polilinha:
      // A POLYLINE's vertex layer overrides its own layer when present, with the same rule for
      // layer "0" inside blocks.
      if (!e.layerVertice.empty())
        layer = (!layerPai.empty() && e.layerVertice == "0") ? layerPai : e.layerVertice;
      [[fallthrough]];
    case T::polilinhaLeve: return el_.polilinhas ? EstouroDxf::nenhum : polilinha(e, m, layer);
    // INSERTs are always followed. Each Elimina box is checked when a block's entities are
    // reached.
    case T::insercao: return insercao(e, m, layer, prof);
  }
  return EstouroDxf::nenhum;
}

EstouroDxf Emissor::adicionaLinha(double x1, double y1, double x2, double y2, int layer) {
  // The limit is tested here again because linhasAdiadas calls this directly.
  if (p_.linhas.n >= kLimiteLinhasDxf) return EstouroDxf::linhas;
  Linha* l = p_.linhas.adiciona();
  *l = Linha{x1, y1, x2, y2, 0, layer};
  estende(x1, y1);
  estende(x2, y2);
  return EstouroDxf::nenhum;
}

EstouroDxf Emissor::linha(const EntidadeDxf& e, const Afim& m, std::string_view layer) {
  // Tested before the layer lookup, so an overflowing line returns before busca is called.
  if (p_.linhas.n >= kLimiteLinhasDxf) return EstouroDxf::linhas;
  int l = layers_.busca(layer);
  return adicionaLinha(m.aplicaX(e.x1, e.y1), m.aplicaY(e.x1, e.y1), m.aplicaX(e.x2, e.y2),
                       m.aplicaY(e.x2, e.y2), l);
}

EstouroDxf Emissor::circuloOuArco(const EntidadeDxf& e, const Afim& m, std::string_view layer) {
  bool arco = e.tipo == T::arco;
  if (!arco && p_.circulos.n >= kLimiteCirculosDxf) return EstouroDxf::circulos;
  if (arco && p_.arcos.n >= kLimiteArcosDxf) return EstouroDxf::arcos;
  int l = layers_.busca(layer);
  // The centre lies in the entity's object plane (normal nx, ny, nz at elevation z1). That plane's
  // system is composed under the current transform.
  Afim t = compoe(m, sistemaObjeto(e.nx, e.ny, e.nz, e.z1));
  double xc = t.aplicaX(e.x1, e.y1), yc = t.aplicaY(e.x1, e.y1);
  // A circle scaled unequally becomes an ellipse; the circle of the same area stands for it.
  double raio = t.identidade() ? e.raio : e.raio * std::sqrt(std::fabs(t.determinante()));
  // The extents take the box of the full circle, even for an arc.
  estende(xc - raio, yc - raio);
  estende(xc + raio, yc + raio);
  if (!arco) {
    *p_.circulos.adiciona() = Circulo{xc, yc, raio, l};
    return EstouroDxf::nenhum;
  }
  double a1 = e.angulo1, a2 = e.angulo2;
  if (!t.identidade()) {
    // The sweep is measured before the transform. For example, an arc from 350 to 10 has a sweep
    // of -340 + 360 = 20.
    double varredura = a2 - a1;
    if (varredura < 0) varredura += 360;
    a1 = anguloTransformado(t, e.angulo1);
    a2 = anguloTransformado(t, e.angulo2);
    // A mirror turns the arc's sense: it then runs from the image of its end.
    if (t.determinante() < 0) std::swap(a1, a2);
    // A full-circle arc would map both ends to the same angle. Keeping a2 = a1 + 360 preserves the
    // full turn.
    if (varredura >= 360 - 1e-9) a2 = a1 + 360;
  }
  *p_.arcos.adiciona() = Arco{xc, yc, raio, a1, a2, l};
  return EstouroDxf::nenhum;
}

EstouroDxf Emissor::texto(const EntidadeDxf& e, const Afim& m, std::string_view layer) {
  if (p_.textos.n >= kLimiteTextosDxf) return EstouroDxf::textos;
  int l = layers_.busca(layer);
  bool mtexto = e.tipo == T::textoM;
  // MTEXT lies in world coordinates; TEXT in its plane's.
  Afim t = mtexto ? m : compoe(m, sistemaObjeto(e.nx, e.ny, e.nz, e.z1));
  double angulo = e.angulo1;
  // MTEXT's direction vector (x2, y2) replaces the rotation when it is set and non-zero. For
  // example, (0, 1) gives 90 degrees.
  if (mtexto && e.temDirecao && (e.x2 != 0 || e.y2 != 0))
    angulo = std::atan2(e.y2, e.x2) * 180.0 / 3.14159265358979323846;
  double altura = e.raio;
  if (!t.identidade()) {
    angulo = anguloTransformado(t, angulo);
    // Height is scaled by sqrt(|determinant|), the same factor used for circle radii.
    altura *= std::sqrt(std::fabs(t.determinante()));
  }
  Texto* x = p_.textos.adiciona();
  x->x = t.aplicaX(e.x1, e.y1);
  x->y = t.aplicaY(e.x1, e.y1);
  x->angulo = angulo;
  // An altura of 0.25 is clamped to 1, and 2e7 is clamped to 1e6.
  x->altura = platform::toIntOr(std::clamp(altura, 1.0, 1e6), 1);  // NaN: 1
  x->layer = l;
  // alturaReal keeps the unrounded height when it lies in (0, 1e6]; otherwise it falls back to the
  // stored integer height.
  x->alturaReal = altura > 0 && altura <= 1e6 ? altura : x->altura;
  std::string_view bruto =
      mtexto ? std::string_view(d_.textos).substr(e.inicioTexto, e.tamanhoTexto) : e.nome;
  textoDeEntidade(bruto, mtexto, d_.utf8, m_.texto);
  // This leaves one byte of the fixed array for the terminating NUL written below.
  cortaTexto(m_.texto, sizeof x->texto - 1);
  std::size_t n = m_.texto.size();
  std::memcpy(x->texto, m_.texto.data(), n);
  x->texto[n] = '\0';
  return EstouroDxf::nenhum;
}

void Emissor::contorno(const EntidadeDxf& e, const Afim& m, bool comBojos) {
  m_.contorno.clear();
  // An entity's vertices lie one after another in d_.vertices, starting at primeiroVertice.
  const VerticeDxf* v = d_.vertices.data() + e.primeiroVertice;
  std::uint32_t n = e.nVertices;
  for (std::uint32_t i = 0; i < n; ++i) {
    m_.contorno.push_back({v[i].x, v[i].y});
    if (!comBojos) continue;
    // Bulged sides become chords of at most 22.5 degrees, in the polyline's own plane.
    if (i + 1 < n) pontosDoBojo({v[i].x, v[i].y}, {v[i + 1].x, v[i + 1].y}, v[i].bojo, m_.contorno);
    else if (e.fechada && n > 1)
      pontosDoBojo({v[i].x, v[i].y}, {v[0].x, v[0].y}, v[i].bojo, m_.contorno);
  }
  // A POLYLINE with flag 8 set is a 3D polyline. Its vertices are already in world coordinates, so
  // no object system is applied.
  bool tridimensional = e.tipo == T::polilinha && (e.bandeiras & 8) != 0;
  double elevacao = e.tipo == T::polilinha ? e.z1 : e.elevacao;
  Afim t = tridimensional ? m : compoe(m, sistemaObjeto(e.nx, e.ny, e.nz, elevacao));
  for (Ponto2& q : m_.contorno) q = {t.aplicaX(q.x, q.y), t.aplicaY(q.x, q.y)};
  fechado_ = e.fechada;
  // A last point within 0.00001 of the first is dropped, and the polyline is marked closed. A
  // square drawn with five vertices becomes four closed ones. polilinha reads fechado_ right after
  // this call.
  if (m_.contorno.size() > 1 && std::fabs(m_.contorno.back().x - m_.contorno.front().x) < 0.00001 &&
      std::fabs(m_.contorno.back().y - m_.contorno.front().y) < 0.00001) {
    m_.contorno.pop_back();  // the closing vertex repeats the first
    fechado_ = true;
  }
}

EstouroDxf Emissor::polilinha(const EntidadeDxf& e, const Afim& m, std::string_view layer) {
  // Whether the table is full is taken before contorno runs.
  const bool tabelaCheia = p_.polilinhas.n >= kLimitePolilinhasDxf;
  contorno(e, m, true);
  // When the arcs' chords would pass the vertex limit, the polyline keeps its
  // own vertices (its bulged sides straight), as long as they fit.
  if (!tabelaCheia && m_.contorno.size() > static_cast<std::size_t>(kLimiteVerticesPolilinha) &&
      e.nVertices <= static_cast<std::uint32_t>(kLimiteVerticesPolilinha) + 1)
    contorno(e, m, false);
  if (m_.contorno.empty()) return EstouroDxf::nenhum;
  int nv = static_cast<int>(m_.contorno.size());
  // The next polyline's vertices start right after those of the last polyline in the table.
  const Polilinha& anterior = p_.polilinhas[p_.polilinhas.n];
  int primeiro = anterior.primeiroVertice + anterior.nVertices;
  if (tabelaCheia || nv > kLimiteVerticesPolilinha || primeiro + nv - 1 > kLadosPoli) {
    // Too long for a polyline, or no room left in the polyline or vertex
    // table: drawn as lines once every entity is in, so that they never
    // crowd out a LINE of the drawing.
    m_.adiadas.push_back({layers_.busca(layer), static_cast<std::uint32_t>(m_.pontosAdiados.size()),
                        static_cast<std::uint32_t>(nv), fechado_});
    // The points are copied because m_.contorno is rebuilt for the next polyline.
    m_.pontosAdiados.insert(m_.pontosAdiados.end(), m_.contorno.begin(), m_.contorno.end());
    return EstouroDxf::nenhum;
  }
  int l = layers_.busca(layer);
  Polilinha* pl = p_.polilinhas.adiciona();
  *pl = Polilinha{nv, primeiro, 0.0, l};
  for (int k = 0; k < nv; ++k) {
    p_.ladosPoli[primeiro + k] = LadoPoli{m_.contorno[k].x, m_.contorno[k].y};
    estende(m_.contorno[k].x, m_.contorno[k].y);
  }
  return EstouroDxf::nenhum;
}

void Emissor::linhasAdiadas() {
  for (const Adiada& a : m_.adiadas) {
    int n = static_cast<int>(a.n);
    // A closed polyline with more than two points wraps back to its first point. So a closed
    // 4-point polyline gives 4 lines, an open one gives 3, and a closed 2-point one gives 1.
    int lados = a.fechada && n > 2 ? n : n - 1;
    // All or nothing: a polyline whose lines do not all fit is skipped whole. A shorter polyline
    // later in the list may still fit.
    if (lados < 1 || p_.linhas.n + lados > kLimiteLinhasDxf) {
      ++c_.polilinhasIgnoradas;
      continue;
    }
    ++c_.polilinhasEmLinhas;
    const Ponto2* q = m_.pontosAdiados.data() + a.inicio;
    for (int k = 0; k < lados; ++k)
      adicionaLinha(q[k].x, q[k].y, q[(k + 1) % n].x, q[(k + 1) % n].y, a.layer);
  }
}

EstouroDxf Emissor::insercao(const EntidadeDxf& e, const Afim& m, std::string_view layer, int prof) {
  // A negative block index means the INSERT named no block of the file.
  if (e.bloco < 0) {
    ++c_.insercoesSemBloco;
    return EstouroDxf::nenhum;
  }
  if (std::find(m_.cadeia.begin(), m_.cadeia.end(), e.bloco) != m_.cadeia.end()) {
    ++c_.insercoesRecursivas;
    return EstouroDxf::nenhum;
  }
  if (prof >= kProfundidadeBlocos) {
    ++c_.insercoesProfundas;
    return EstouroDxf::nenhum;
  }
  const BlocoDxf& b = d_.blocos[e.bloco];
  Afim plano = compoe(m, sistemaObjeto(e.nx, e.ny, e.nz, e.z1));
  // A block point has its base point removed, is scaled, is shifted by its array cell, is rotated
  // and moved to the insertion point, and is then taken into the insertion's plane and the
  // parent's transform.
  Afim posicao = compoe(translacao(e.x1, e.y1), rotacao(e.angulo1));
  Afim forma = compoe(escala(e.sx, e.sy), translacao(-b.xBase, -b.yBase));
  // Zero or negative counts are treated as a single placement.
  int colunas = std::max(1, e.colunas), filas = std::max(1, e.filas);
  // The block stays on the chain while its entities are drawn. It is popped below even after an
  // overflow or an interruption.
  m_.cadeia.push_back(e.bloco);
  EstouroDxf r = EstouroDxf::nenhum;
  for (int f = 0; f < filas && r == EstouroDxf::nenhum && !c_.insercoesInterrompidas; ++f) {
    for (int c = 0; c < colunas && r == EstouroDxf::nenhum; ++c) {
      // Each placement counts too, so an array of empty blocks cannot run forever.
      if (c_.insercoesInterrompidas || ++visitas_ > kVisitasBlocos) {
        c_.insercoesInterrompidas = true;
        break;
      }
      Afim local = compoe(posicao, compoe(translacao(c * e.passoColuna, f * e.passoFila), forma));
      Afim total = compoe(plano, local);
      ++c_.insercoes;
      // The block's unread entities are counted once for each placement.
      c_.ignoradas += b.ignoradas;
      for (std::uint32_t k = b.inicio; k < b.fim && r == EstouroDxf::nenhum; ++k) {
        if (++visitas_ > kVisitasBlocos) {
          c_.insercoesInterrompidas = true;
          break;
        }
        // Children get this INSERT's resolved layer as their parent layer, for the layer "0" rule.
        r = entidade(d_.entidades[k], total, layer, prof + 1);
      }
    }
  }
  m_.cadeia.pop_back();
  // An overflow travels up through every enclosing INSERT and stops executa.
  return r;
}

}  // namespace

EstouroDxf desenhaEntidadesDxf(Piso& piso, const DesenhoDxf& desenho, const EliminaDxf& elimina,
                               ContagemDxf& contagem) {
  return Emissor(piso, desenho, elimina, contagem).executa();
}
