#pragma once
// The floor's consistency report: what is still wrong with the floor before
// it is exported. A plain list of findings, each with a Portuguese line that
// names the element, the element to highlight and the place to zoom to.
#include <string>
#include <vector>

#include "editor/model/piso.h"
#include "editor/startup/porta.h"
#include "editor/view/vista.h"

enum class TipoAchado {
  pilarSemViga,        // no beam rests on the pillar
  extremoLivre,        // a free beam end that is no cantilever
  barraCurta,          // a bar shorter than 1 cm
  barrasSeparadas,     // two consecutive bars of a beam do not meet
  lajeSemApoio,        // a slab contour names a beam or pillar that no longer exists
  rotuloSemLaje,       // a slab label that made no slab at the last capture
  aberturaSemBarra,    // a door or window on a bar that no longer exists
  tabelaQuaseCheia,    // a table above 90 % of its capacity
  pilarAcimaDoLimite,  // a pillar the calculation model cannot number
};

struct Achado {
  TipoAchado tipo = TipoAchado::pilarSemViga;
  int numero = 0;  // the element's number (pillar, beam, slab, text, opening; the count for a table)
  std::string texto;
  // What a click on the line highlights (0 = nothing) and where it zooms:
  // a square of half side `extensao` around `centro` (no zoom when 0).
  int viga = 0, laje = 0, portaJanela = 0, pilar = 0;
  XY centro{0, 0};
  double extensao = 0;
};

// Beam bars shorter than this (axis length, m) are reported.
inline constexpr double kBarraMinima = 0.01;
// A table is reported when its count passes this share of its capacity.
inline constexpr double kLimiteOcupacao = 0.9;

// Every finding of the floor, in the order of the kinds above. `naoFechadas`
// are the lines of the last slab capture's labels that made no slab
// ("Laje (ROTULO) : motivo"). The foundation floor is exported with its
// pillars only: there only the pillar numbers and the tables are checked.
std::vector<Achado> verificaConsistencia(const Piso& piso, const std::vector<std::string>& naoFechadas,
                                         bool pisoFundacao);

// Sets the view's window on the finding's place, kept in the surface's
// proportions. False (view unchanged) when the finding has no place.
bool enquadraAchado(Vista& vista, const Achado& achado);

inline constexpr std::string_view kTituloConsistencia = " Consistência do Piso ";

// The question the calculation export asks when the report is not empty:
// " A verificação do piso encontrou N problema(s), listados no painel.\n
// CONTINUA a exportação ? Sim ou Não ". True ("Sim") to go on; true without
// asking when there is no finding.
bool continuaComAchados(Porta& porta, const std::vector<Achado>& achados);
