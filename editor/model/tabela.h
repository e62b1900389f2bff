#pragma once
// A fixed-capacity table indexed from 1; element 0 exists and is never used.
// The count is the highest index in use. Nothing is ever written past the
// storage: adding to a full table is refused and reported to the caller.
#include <algorithm>

template <class Registro, int Capacidade>
struct Tabela {
  static constexpr int capacidade = Capacidade;  // highest index the storage holds
  int n = 0;
  Registro reg[Capacidade + 1] = {};

  Registro& operator[](int i) { return reg[i]; }
  const Registro& operator[](int i) const { return reg[i]; }
  bool cheia() const { return n >= Capacidade; }
  // Adds a zeroed record at n + 1; nullptr (and nothing changed) when full.
  Registro* adiciona() {
    if (cheia()) return nullptr;
    reg[++n] = Registro{};
    return &reg[n];
  }
};

// Whether some record in use is present (its presente() true).
template <class Registro, int Capacidade>
bool haPresente(const Tabela<Registro, Capacidade>& t) {
  for (int i = 1; i <= std::clamp(t.n, 0, Capacidade); ++i)
    if (t.reg[i].presente()) return true;
  return false;
}

// The count as loops may use it: a count read from a damaged file never
// takes a loop past the storage.
template <class Registro, int Capacidade>
int contagem(const Tabela<Registro, Capacidade>& t) {
  return std::clamp(t.n, 0, Capacidade);
}
