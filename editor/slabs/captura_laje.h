#pragma once
#include <string>
#include <vector>
#include "editor/model/piso.h"
class Porta;
struct FalhaRotulo { std::string rotulo, motivo; };
struct ResultadoCaptura { int criadas = 0; std::vector<FalhaRotulo> falhas; };
ResultadoCaptura capturaAutomatica(Piso& piso, const Laje& modelo, Porta& porta);
int incluiLajeNoPonto(Piso& piso, double x, double y, const Laje& modelo, Porta& porta);
