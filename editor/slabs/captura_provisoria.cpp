// Placeholder of the slab capture until the segment graph lands: no graph,
// no slab captured.
#include "editor/slabs/captura_laje.h"
#include "editor/slabs/segmentos_laje.h"

bool montaSegmentos(Piso&) { return true; }
std::vector<std::string> linhasVerificaVigas(const Piso&, std::string_view, std::string_view) { return {}; }
ResultadoCaptura capturaAutomatica(Piso&, const Laje&, Porta&) { return {}; }
int incluiLajeNoPonto(Piso&, double, double, const Laje&, Porta&) { return 0; }
