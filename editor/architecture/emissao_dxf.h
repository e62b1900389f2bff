#pragma once
// Second pass of the DXF reader: the entities of the model space drawn into
// the floor's architecture tables, in file order, each INSERT replaced by its
// block's entities placed with the insertion's position, scale, rotation and
// plane. Every coordinate that enters a table also widens the extents in the
// floor header (lines, circles and arcs by their full circle's box, polyline
// vertices; texts do not).
#include "editor/architecture/contagem_dxf.h"
#include "editor/architecture/estrutura_dxf.h"
#include "editor/model/piso.h"

// Blocks nest at most this deep; deeper INSERTs are not followed.
inline constexpr int kProfundidadeBlocos = 8;
// Entities visited through INSERTs, at most: a drawing of blocks repeated
// into the millions stops there instead of hanging the editor.
inline constexpr long long kVisitasBlocos = 4'000'000;
// Table limits while reading.
inline constexpr int kLimiteLinhasDxf = 14999;
inline constexpr int kLimiteCirculosDxf = 999;
inline constexpr int kLimiteArcosDxf = 1499;
inline constexpr int kLimitePolilinhasDxf = 599;
inline constexpr int kLimiteVerticesPolilinha = 50;
inline constexpr int kLimiteTextosDxf = 499;

// Fills the tables of an emptied floor. Stops at the first table that would
// pass its limit and says which.
EstouroDxf desenhaEntidadesDxf(Piso& piso, const DesenhoDxf& desenho, const EliminaDxf& elimina,
                               ContagemDxf& contagem);
