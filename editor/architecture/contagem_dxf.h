#pragma once
// What the DXF panel hands the reader and what it shows after reading.

// The "Elimina" check boxes: a ticked kind is skipped at the next reading
// and creates no layers.
struct EliminaDxf {
  bool linhas = false;      // CheckBox4
  bool circulos = false;    // CheckBox5
  bool arcos = false;       // CheckBox6
  bool polilinhas = false;  // CheckBox7 (POLYLINE and LWPOLYLINE)
  bool textos = false;      // CheckBox8 (TEXT and MTEXT)
};

// The "Quantidade" column and what else the panel may tell.
struct ContagemDxf {
  int linhasArquivo = 0;  // Edit46: lines of the file read
  int linhas = 0;         // Edit47
  int circulos = 0;       // Edit48
  int arcos = 0;          // Edit49
  int polilinhas = 0;     // Edit50
  int textos = 0;         // Edit51
  int layers = 0;
  int layersAgrupados = 0;       // names merged into the overflow layer (0 when none)
  int polilinhasIgnoradas = 0;   // skipped: no room left for them, even as lines
  int polilinhasEmLinhas = 0;    // kept as lines: more than 50 vertices, or the
                                 // polyline or vertex table full
  int insercoes = 0;             // block insertions drawn
  int insercoesSemBloco = 0;     // INSERTs naming no block of the file
  int insercoesRecursivas = 0;   // INSERTs of a block inside itself: not followed
  int insercoesProfundas = 0;    // nested deeper than the limit: not followed
  bool insercoesInterrompidas = false;  // too much repetition: drawing of blocks stopped
  int ignoradas = 0;             // entities of kinds not read (HATCH, DIMENSION, SPLINE...)
  int paperSpace = 0;            // entities of the paper space: not drawing
  int invalidas = 0;             // entities with a value that is not a number: left out
};

// Reading stopped at a table's capacity: the drawing is refused.
enum class EstouroDxf { nenhum, linhas, circulos, arcos, textos };
