#pragma once
// What a floor of the project holds on disk, read from the count lines of
// its files without opening it: shown beside the floor names so that the
// engineer sees where the work is before choosing a floor or a destination.
#include <string>

#include "editor/model/piso.h"

struct ResumoPiso {
  bool salvo = false;        // some file of the floor's set exists
  bool arquitetura = false;  // its header (piso<n>.plev10) exists in projeto\, so it can be opened
  int pilares = 0, vigas = 0, lajes = 0;  // the count lines; 0 for a missing or unreadable file
};

ResumoPiso resumoPiso(const ObraAtiva& obra, int piso);

// "4 pilares, 2 vigas, 1 laje" or "sem lançamento salvo".
std::string textoResumoPiso(const ResumoPiso& resumo);
