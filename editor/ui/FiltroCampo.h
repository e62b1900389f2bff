#pragma once
// The key filter of a numeric field of the pillar and beam panels: every
// key press is asked of the core's filter (aceitaTecla) with the text the
// field would keep, and a refused key never reaches the field.
#include "editor/pillars/filtros_pilar.h"

class QLineEdit;

void filtraCampo(QLineEdit* campo, CampoPilar tipo);
