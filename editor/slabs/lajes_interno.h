#pragma once
// Helpers shared by the slab commands.
#include "editor/slabs/lajes.h"

// The names of the four list records the panel shows.
void mostraListas(ContextoLajes& ctx, RespostaLaje& r);
// A list's record number, kept within 1 .. the list's highest record.
void limitaRegistro(ContextoLajes& ctx, ListaLaje lista, int registro);
// Panel20 for the slab type: shown with its title for "Mista" and
// "Treliça" ("Duas Direções" only for the latter), hidden otherwise.
void mostraNervuras(TipoLaje tipo, RespostaLaje& r);
// The floor changed: the unsaved indicator shows.
void naoSalvo(ContextoLajes& ctx, RespostaLaje& r);
