#pragma once
// A small floor that uses every table, for the file set tests.
#include <string>
#include <vector>

#include "editor/model/piso.h"

// Project "TESTE", floor 2 of 3. Every table holds a few records, among them
// removed slots, names and texts with accents (code page 1252) and leading
// blanks, an empty text, a rectangular beam whose bars hold flange sizes, a
// beam whose bars 2 and 4 have zero length, two slabs sharing a side, one
// slab on a free-edge beam, and non-zero carried fields. The save counts are
// the table counts.
void montaPisoExemplo(Piso& piso, ObraAtiva& obra);

// The names of the files of floor n of project TESTE, in the save order.
std::vector<std::string> nomesArquivos(int n);

// Relative path (under the installation root) of a file of project TESTE:
// the links file in the project folder, the others in the given folder.
std::string relativoObra(const std::string& nome, const std::string& pasta = "projeto");

// The first line where two files' bytes differ, or "" when equal.
std::string primeiraDiferenca(const std::string& esperado, const std::string& obtido);

// The whole bytes of a file ("" when it does not exist).
std::string leBytes(const std::string& caminho);
