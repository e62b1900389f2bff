#pragma once
// The slab edge reactions: the slab calculation's RLLA file read back, each
// slab side's reaction handed to the beam bars that carry it, the floor's
// bar file rebuilt with them and the beam table VG written.
#include <string>
#include <string_view>

#include "editor/export/arquivos_calculo.h"
#include "editor/export/modelo_calculo.h"
#include "editor/model/piso.h"
#include "editor/startup/porta.h"

inline constexpr std::string_view kTextoObtendoReacoes = "Obtendo a reação das lajes nos Bordos";
inline constexpr std::string_view kTextoBarrasVigaAcima49 = "Erro Interno Numero de Barras da Viga > 49";

// R and P of a side coded as one value: r = the whole part of R (as a
// float), then r + P / r when r > 0, else r.
float codificaReacao(double r, double p);

// 1 dirXPos, 2 dirYPos, 3 dirXNeg, 4 dirYNeg: the largest share of side k,
// ties to the lower code.
int direcaoLado(const Laje& l, int k);

// The twelve values of each slab with a label, in slab order. False, with a
// message naming the file, when the file is missing, short or holds
// something that is not a number; nothing is then changed.
bool leReacoes(const Piso& piso, std::string_view bytes, std::string_view nomeArquivo, Porta& porta,
               double (*valores)[12]);

// Sets reacaoLado of every slab side from the values read.
void codificaLados(Piso& piso, const double (*valores)[12]);

// Clears every bar's reaction fields and hands each slab side's reaction to
// the bars of its beam between the side's two nodes.
void distribuiReacoes(Piso& piso);

// The beam table record of beam v in the buffer (node points from the bar
// file's records); false for a beam of more than 49 bars.
bool registroVG(unsigned char* bloco, const Piso& piso, int v, const PontosBarras& pb);

enum class ResultadoReacoes { lidas, semArquivo, falhaGravacao };

// The whole step, after the slab calculation has ended.
ResultadoReacoes reacoesDasLajes(Piso& piso, ObraAtiva& obra, Porta& porta, ModeloCalculo& m);
