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

MudancaTabela mudanca(int tabela, const std::string& a, const std::string& b) {
  const std::size_t menor = std::min(a.size(), b.size());
  std::size_t inicio = 0;
  while (inicio < menor && a[inicio] == b[inicio]) ++inicio;
  std::size_t fim = 0;
  while (fim < menor - inicio && a[a.size() - 1 - fim] == b[b.size() - 1 - fim]) ++fim;
  return {tabela, inicio, a.substr(inicio, a.size() - inicio - fim), b.substr(inicio, b.size() - inicio - fim)};
}

// Puts one side of a step into the pictures and the tables.
void aplica(Historico& h, Piso& piso, const PassoHistorico& passo, bool desfaz) {
  Regiao r[kRegioes];
  regioes(piso, r);
  for (const MudancaTabela& m : passo.mudancas) {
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

bool fechaPasso(Historico& h, const Piso& piso) {
  if (h.retrato.empty()) iniciaHistorico(h, piso);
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
    passo.mudancas.push_back(mudanca(i, antes, depois));
    antes = std::move(depois);
  }
  if (passo.mudancas.empty()) return false;
  h.passos.resize(std::size_t(h.aplicados));
  if (h.salvo > h.aplicados) h.salvo = -1;  // the saved state was undone and is now out of reach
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
