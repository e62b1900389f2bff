#include "editor/model/historico.h"

#include <algorithm>
#include <cstring>

namespace {

// One table of the floor as bytes: its used records and, last, its count
// (so that an appended record changes only the end of the picture). A fixed
// block (the header, the polyline vertices) has no count.
struct Regiao {
  unsigned char* base;  // record 1 of a table, or the block
  std::size_t registro; // bytes of one record (the whole block when no count)
  int* n;               // nullptr for a fixed block
  int capacidade;
};

template <class T, int N>
Regiao regiao(Tabela<T, N>& t) {
  return {reinterpret_cast<unsigned char*>(&t.reg[1]), sizeof(T), &t.n, N};
}

template <class T>
Regiao bloco(T& b) {
  return {reinterpret_cast<unsigned char*>(&b), sizeof(T), nullptr, 1};
}

constexpr int kRegioes = 18;

void regioes(Piso& p, Regiao (&r)[kRegioes]) {
  const Regiao lista[kRegioes] = {bloco(p.cabecalho),   regiao(p.layers),        regiao(p.pontos),
                                  regiao(p.linhas),     regiao(p.circulos),      regiao(p.arcos),
                                  regiao(p.polilinhas), bloco(p.ladosPoli),      regiao(p.textos),
                                  regiao(p.linhasAux),  regiao(p.pilares),       regiao(p.vigas),
                                  regiao(p.barras),     regiao(p.portasJanelas), regiao(p.vinculos),
                                  regiao(p.lajes),      regiao(p.pares),         regiao(p.triplos)};
  std::copy(std::begin(lista), std::end(lista), std::begin(r));
}

std::string retratoDe(const Regiao& r) {
  if (!r.n) return std::string(reinterpret_cast<const char*>(r.base), r.registro);
  const int n = std::clamp(*r.n, 0, r.capacidade);
  std::string s(reinterpret_cast<const char*>(r.base), r.registro * std::size_t(n));
  s.append(reinterpret_cast<const char*>(r.n), sizeof(int));
  return s;
}

// Writes a picture back into its table.
void escreve(const Regiao& r, const std::string& s) {
  if (!r.n) {
    std::memcpy(r.base, s.data(), std::min(s.size(), r.registro));
    return;
  }
  const std::size_t registros = (s.size() - sizeof(int)) / r.registro;
  std::memcpy(r.base, s.data(), registros * r.registro);
  std::memcpy(r.n, s.data() + s.size() - sizeof(int), sizeof(int));
}

// Whether the window [inicio, fim) of two pictures of the same size holds
// the same records in another order (the count untouched).
bool reordenados(const Regiao& r, const std::string& a, const std::string& b, std::size_t inicio, std::size_t fim) {
  if (!r.n || a.size() != b.size()) return false;
  const std::size_t registros = a.size() - sizeof(int);
  if (fim > registros) return false;
  const std::size_t de = inicio / r.registro * r.registro;
  const std::size_t ate = (fim + r.registro - 1) / r.registro * r.registro;
  std::vector<std::string_view> x, y;
  for (std::size_t k = de; k < ate; k += r.registro) {
    x.emplace_back(a.data() + k, r.registro);
    y.emplace_back(b.data() + k, r.registro);
  }
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

MudancaTabela mudanca(const Regiao& r, int tabela, const std::string& a, const std::string& b) {
  const std::size_t menor = std::min(a.size(), b.size());
  std::size_t inicio = 0;
  while (inicio < menor && a[inicio] == b[inicio]) ++inicio;
  std::size_t fim = 0;
  while (fim < menor - inicio && a[a.size() - 1 - fim] == b[b.size() - 1 - fim]) ++fim;
  MudancaTabela m{tabela, inicio, a.substr(inicio, a.size() - inicio - fim), b.substr(inicio, b.size() - inicio - fim)};
  m.reordenacao = reordenados(r, a, b, inicio, a.size() - fim);
  return m;
}

// Puts one side of a step into the pictures and the tables.
void aplica(Historico& h, Piso& piso, const PassoHistorico& passo, bool desfaz) {
  Regiao r[kRegioes];
  regioes(piso, r);
  // A step may change one table twice (absorbed changes): undone last first.
  const std::size_t n = passo.mudancas.size();
  for (std::size_t k = 0; k < n; ++k) {
    const MudancaTabela& m = passo.mudancas[desfaz ? n - 1 - k : k];
    std::string& s = h.retrato[std::size_t(m.tabela)];
    const std::string& sai = desfaz ? m.depois : m.antes;
    const std::string& entra = desfaz ? m.antes : m.depois;
    s.replace(m.inicio, sai.size(), entra);
    escreve(r[m.tabela], s);
  }
}

}  // namespace

void iniciaHistorico(Historico& h, const Piso& piso) {
  Regiao r[kRegioes];
  regioes(const_cast<Piso&>(piso), r);
  h.retrato.clear();
  for (int i = 0; i < kRegioes; ++i) h.retrato.push_back(retratoDe(r[i]));
  h.passos.clear();
  h.aplicados = h.salvo = 0;
}

namespace {

// The changes since the pictures were taken; the pictures then show the
// floor as it is.
PassoHistorico diferencas(Historico& h, const Piso& piso) {
  Regiao r[kRegioes];
  regioes(const_cast<Piso&>(piso), r);
  PassoHistorico passo;
  for (int i = 0; i < kRegioes; ++i) {
    std::string& antes = h.retrato[std::size_t(i)];
    const Regiao& g = r[i];
    // The cheap test first: same count and same used bytes.
    const std::size_t tamanho = g.n ? g.registro * std::size_t(std::clamp(*g.n, 0, g.capacidade)) + sizeof(int) : g.registro;
    if (antes.size() == tamanho) {
      const bool igual = g.n ? std::memcmp(antes.data(), g.base, tamanho - sizeof(int)) == 0 &&
                                   std::memcmp(antes.data() + tamanho - sizeof(int), g.n, sizeof(int)) == 0
                             : std::memcmp(antes.data(), g.base, tamanho) == 0;
      if (igual) continue;
    }
    std::string depois = retratoDe(g);
    passo.mudancas.push_back(mudanca(g, i, antes, depois));
    antes = std::move(depois);
  }
  return passo;
}

// A new change: the undone steps can no longer be redone, nor a saved
// state among them be reached.
void esqueceRefazer(Historico& h) {
  h.passos.resize(std::size_t(h.aplicados));
  if (h.salvo > h.aplicados) h.salvo = -1;
}

// Joins changes to the last step in force, or to the starting state.
void absorve(Historico& h, PassoHistorico& passo) {
  esqueceRefazer(h);
  if (h.aplicados > 0) {
    std::vector<MudancaTabela>& ultimo = h.passos.back().mudancas;
    for (MudancaTabela& m : passo.mudancas) ultimo.push_back(std::move(m));
  }
}

}  // namespace

bool absorveMudancas(Historico& h, const Piso& piso) {
  if (h.retrato.empty()) iniciaHistorico(h, piso);
  PassoHistorico passo = diferencas(h, piso);
  if (passo.mudancas.empty()) return false;
  absorve(h, passo);
  return true;
}

bool fechaPasso(Historico& h, const Piso& piso) {
  if (h.retrato.empty()) iniciaHistorico(h, piso);
  PassoHistorico passo = diferencas(h, piso);
  if (passo.mudancas.empty()) return false;
  if (std::all_of(passo.mudancas.begin(), passo.mudancas.end(), [](const MudancaTabela& m) { return m.reordenacao; })) {
    absorve(h, passo);
    return false;
  }
  esqueceRefazer(h);
  h.passos.push_back(std::move(passo));
  ++h.aplicados;
  if (int(h.passos.size()) > kPassosGuardados) {
    h.passos.erase(h.passos.begin());
    --h.aplicados;
    h.salvo = h.salvo > 0 ? h.salvo - 1 : -1;
  }
  return true;
}

bool desfazPasso(Historico& h, Piso& piso) {
  if (!podeDesfazer(h)) return false;
  aplica(h, piso, h.passos[std::size_t(--h.aplicados)], true);
  return true;
}

bool refazPasso(Historico& h, Piso& piso) {
  if (!podeRefazer(h)) return false;
  aplica(h, piso, h.passos[std::size_t(h.aplicados++)], false);
  return true;
}

bool podeDesfazer(const Historico& h) { return h.aplicados > 0; }
bool podeRefazer(const Historico& h) { return h.aplicados < int(h.passos.size()); }

void marcaHistoricoSalvo(Historico& h) { h.salvo = h.aplicados; }
bool noEstadoSalvo(const Historico& h) { return h.salvo == h.aplicados; }

std::size_t bytesHistorico(const Historico& h) {
  std::size_t n = 0;
  for (const PassoHistorico& p : h.passos)
    for (const MudancaTabela& m : p.mudancas) n += m.antes.capacity() + m.depois.capacity() + sizeof m;
  for (const std::string& s : h.retrato) n += s.capacity();
  return n;
}
