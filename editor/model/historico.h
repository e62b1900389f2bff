#pragma once
// Undo and redo of the floor's tables. The history keeps a picture of the
// used part of every table (its records 1..n, then n) as it stood after the
// last step. Closing a step compares each table with its picture; a table
// that changed gives one change: the byte window between the common start
// and the common end of the old and new pictures, before and after. A step
// is every change one user action made; undoing writes the before windows
// back, redoing the after windows.
#include <cstddef>
#include <string>
#include <vector>

#include "editor/model/piso.h"

constexpr int kPassosGuardados = 100;

struct MudancaTabela {
  int tabela = 0;          // index in the floor's list of tables
  std::size_t inicio = 0;  // byte where the window starts in both pictures
  std::string antes, depois;
  bool reordenacao = false;  // the same records in another order (a sort)
};

struct PassoHistorico {
  std::vector<MudancaTabela> mudancas;
};

struct Historico {
  std::vector<std::string> retrato;    // per table, its bytes after the last step
  std::vector<PassoHistorico> passos;  // oldest first
  int aplicados = 0;                   // steps in force; those after it can be redone
  int salvo = 0;                       // steps in force when the floor was saved; -1 none
};

// A floor opened, another project read, another floor: both lists emptied,
// the floor as it stands is the saved state.
void iniciaHistorico(Historico& h, const Piso& piso);
// Closes the step of one user action: true when the floor's tables changed
// (the step is kept, the redo list dropped). An action that only re-sorted
// tables is absorbed instead. The oldest step goes when more than
// kPassosGuardados are kept.
bool fechaPasso(Historico& h, const Piso& piso);
// Changes no command counted as a change of the floor (the unsaved
// indicator off: a table sorted, edges recomputed by a save) are not steps
// of their own: they join the last step in force, or, with none, the
// starting state. False when nothing changed.
bool absorveMudancas(Historico& h, const Piso& piso);
// Undo and redo of one step; false when there is none.
bool desfazPasso(Historico& h, Piso& piso);
bool refazPasso(Historico& h, Piso& piso);
bool podeDesfazer(const Historico& h);
bool podeRefazer(const Historico& h);
// The floor was written: the steps in force are the saved state.
void marcaHistoricoSalvo(Historico& h);
// True when the steps in force are those of the last save.
bool noEstadoSalvo(const Historico& h);
// Bytes the steps hold, for the benchmark.
std::size_t bytesHistorico(const Historico& h);
