#pragma once
// The four project list files (vort_aplica.dbN, vort_reveste.dbN,
// vort_usolaje.dbN, Vort_Parede.dbN): fixed-size records whose beginning is
// a NUL-terminated name. They stay open for reading from start-up to the end
// of the editor; the editor only shows the names and keeps record numbers,
// and never writes to them.
#include <cstdio>
#include <string>
#include <string_view>

#include "editor/startup/porta.h"

inline constexpr int kRegistroAplica = 104;
inline constexpr int kRegistroReveste = 104;
inline constexpr int kRegistroUsoLaje = 104;
inline constexpr int kRegistroParede = 116;

// One open list. Plain handle: close it with fechaLista before dropping it.
struct ListaProjeto {
  std::FILE* arquivo = nullptr;
  int tamanhoRegistro = 0;
  int maiorRegistro = 0;  // highest record number; 0 for an empty file
  std::string caminho;
};

struct ListasProjeto {
  ListaProjeto aplica, reveste, usoLaje, parede;
};

// Highest record number of a file of that length: length / size - 1, and 0
// when the file holds no whole record.
int maiorRegistro(long long comprimento, int tamanhoRegistro);

// The name at the start of a record's bytes: up to the first NUL, or the
// whole record when it has none (code page 1252 bytes).
std::string nomeNoRegistro(std::string_view registro);

// Opens a list for reading; false when it cannot be opened (the handle then
// stays closed, with maiorRegistro 0).
bool abreLista(ListaProjeto& lista, const std::string& caminho, int tamanhoRegistro);
void fechaLista(ListaProjeto& lista);

// The name of record k (0 .. maiorRegistro); empty for a closed list or a
// number outside that range.
std::string nomeRegistro(ListaProjeto& lista, int registro);
// The same in UTF-8, for the fields that show it.
std::string nomeRegistroUtf8(ListaProjeto& lista, int registro);

// Opens the four lists of a project, telling the user of each one missing.
void abreListas(Porta& porta, std::string_view codigo, ListasProjeto& listas);
void fechaListas(ListasProjeto& listas);
