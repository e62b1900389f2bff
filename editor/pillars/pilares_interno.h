#pragma once
// Shared by the files of the pillar commands.
#include <algorithm>
#include <string>
#include <string_view>

#include "editor/pillars/pilares.h"

namespace pilares {


// Whether a pillar command is on, or suspended by a view command that will
// give it back (its panel's buttons still act on it meanwhile).
bool modoAtivo(const EstadoComandos& comandos, int EstadoComandos::*modo, ComandoSuspenso suspenso);

// A whole number as the fields hold it: blanks around it ignored, empty
// counts as 0. False for anything but digits.
bool leInteiro(std::string_view texto, int& valor);

// The sizes of the panel for the shape chosen, with the refusals of
// "Incluir". True when they make a pillar.
bool leDimensoes(ContextoPilares& ctx, const CamposPilar& campos, DadosInclusao& dados);

// The selected pillar (pontoAux2) when it names a present slot; else 0.
int pilarSelecionado(const ContextoPilares& ctx);
// The present pillar whose first vertex is nearest to (x, y); 0 when none.
int pilarMaisProximoVertice(const Piso& piso, double x, double y);

// The cross of a pick in the pillars' colour, at a world point.
void marca(ContextoPilares& ctx, double x, double y);

// The floor changed: the unsaved picture.
void naoSalvo(ContextoPilares& ctx, RespostaPilar& r);

// The three pillar commands off, except the one given.
void soUmModo(EstadoComandos& comandos, int EstadoComandos::*modo);

// A point load as Edit67 shows it: whole kgf without decimals, otherwise
// the shortest form with a decimal comma.
std::string textoCarga(double carga);

}  // namespace pilares
