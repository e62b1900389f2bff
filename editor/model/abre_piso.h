#pragma once
// Opening a floor: reads the file set of the active floor into the tables.
#include <string>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"

// Where the files' bytes come from: the disk, or memory in tests and fuzzing.
class FonteArquivos {
 public:
  virtual ~FonteArquivos() = default;
  // The bytes of the file at a real path; false when it cannot be read.
  virtual bool le(const std::string& caminho, std::string& bytes) = 0;
};

// Reads the files of floor pisoAtivo in order: the architecture from
// projeto\ (dxfs\ when lerArquitetura is 1), the links from the project
// folder. A missing required file, or a file that is cut short, holds a
// value that is not a number or one beyond its table, stops the opening
// with a message under " Crítica  de dados ". True only when every file
// was read; then lerArquitetura := 0 and the windows set up the view.
//
// On a failure before anything of the floor was replaced, the floor stays
// as it was (desenhoCarregado, pontoBaseInformado, the links count and
// vinculosAlterados back to their values). On a later failure the tables
// hold part of each floor, so desenhoCarregado := 0: nothing can be saved
// over the files until a floor is opened or a drawing read.
// A missing optional file (junctions, doors and windows, links, slabs)
// leaves its tables empty. A floor with none of its files (never saved)
// gets, after the message, a prompt that says how to start it. From the
// disk, a save of the floor cut short is first finished or undone
// (concluiSalvamentoPiso).
bool abrePiso(Piso& piso, ObraAtiva& obra, Porta& porta);
bool abrePiso(Piso& piso, ObraAtiva& obra, Porta& porta, FonteArquivos& fonte);
