#pragma once
// Reading an architect's DXF drawing into the floor: the architecture tables,
// the point table, the move to the origin, the extents, the layers with a
// role, and the scale reference with its automatic scaling. No windows here:
// the panel passes its "Elimina" choices in and shows the counts that come
// out; the windows do what the result asks (view, redraw, ending the editor).
#include <string>
#include <string_view>

#include "editor/architecture/contagem_dxf.h"
#include "editor/architecture/estrutura_dxf.h"
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

enum class EstadoLeituraDxf {
  lido,       // the floor holds the drawing (maybe after warnings)
  recusado,   // nothing read: a message said why; the floor is as it was
};

struct ResultadoDxf {
  EstadoLeituraDxf estado = EstadoLeituraDxf::recusado;
  ContagemDxf contagem;
  // The scale reference found on the ESCALA layer: the two scale points and
  // the scale text (UTF-8, for Edit15); empty when the layer had none.
  int pontoEscala1 = 0, pontoEscala2 = 0;
  std::string textoEscala;
  bool escalonado = false;  // the scale reference scaled the drawing
};

// The open-file dialog of the DXF reading; when cancelled, the message
// " Leitura Arquivo DXF, Cancelada" and false.
bool escolheArquivoDxf(Porta& porta, std::string& caminho);

// Reads the DXF file at caminho into the floor. The floor is replaced only
// once the whole drawing is read; a binary DXF, a file that is no DXF or
// cannot be read, or a drawing past a table's capacity is refused with a
// message and changes nothing.
// progresso, when given, is called now and then with the fraction read.
// The reader keeps its buffers (the file's bytes, its records, a scratch
// floor) from one reading to the next; a reading begun from the progress of
// another gets buffers of its own.
ResultadoDxf leArquivoDxf(const std::string& caminho, Piso& piso, Porta& porta,
                          const EliminaDxf& elimina, const ProgressoDxf& progresso = {});

// The same for a DXF already in memory.
ResultadoDxf leBytesDxf(std::string_view bytes, Piso& piso, Porta& porta, const EliminaDxf& elimina,
                        const ProgressoDxf& progresso = {});

// The refusal of a drawing past a table's capacity, naming the limit.
std::string mensagemEstouroDxf(EstouroDxf estouro);
