// The project's parameter files: PadUsoReboReves.par, PortaJanela.par,
// <code>.PPI and <code>.PVI.
#include "editor/startup/configuracao.h"
#include "editor/startup/leitor_config.h"
#include "platform/paths.h"

ErroLeitura interpretaPadroesListas(std::string_view bytes, PadroesListas& p) {
  LeitorConfig l(bytes);
  // The six values are read in the order of the struct's fields, and each value not read keeps its
  // default of 1.
  for (int* v : {&p.revestimento, &p.aplicacaoViga, &p.aplicacaoLaje, &p.usoLaje, &p.paredeViga,
                 &p.paredeLajeMista})
    l.inteiro(*v);
  return l.erro();
}

ErroLeitura interpretaAlturasAberturas(std::string_view bytes, AlturasAberturas& a) {
  LeitorConfig l(bytes);
  l.real(a.janela);
  l.real(a.porta);
  return l.erro();
}

// Reads the values 1..total of a parameter file, handing each to guarda.
template <class Guarda>
static ErroLeitura leValores(std::string_view bytes, int total, Guarda guarda) {
  LeitorConfig l(bytes);
  for (int i = 1; i <= total; ++i) {
    double v = 0;
    // Reading stops at the first value that is not a real, so later positions never reach guarda
    // and keep their defaults.
    if (!l.real(v)) break;
    guarda(i, v);
  }
  return l.erro();
}

ErroLeitura interpretaPPI(std::string_view bytes, PadroesPilar& pilar) {
  return leValores(bytes, kValoresPPI, [&](int i, double v) {
    // Every value from 1 to 24 is consumed so the positions count correctly. A zero at 21 or 23
    // falls back to the default, never to a zero section.
    if (i == 21) pilar.largura = v == 0 ? 12 : v;
    if (i == 23) pilar.altura = v == 0 ? 30 : v;
  });
}

ErroLeitura interpretaPVI(std::string_view bytes, PadroesViga& viga) {
  return leValores(bytes, kValoresPVI, [&](int i, double v) {
    // Unlike the pillar sections, a zero beam height or width is taken as given.
    if (i == 20) viga.altura = v;
    if (i == 28) viga.largura = v;
  });
}

template <class Valores>
static Valores leDaObra(Porta& porta, std::string_view codigo, const std::string& nome,
                        ErroLeitura (*interpreta)(std::string_view, Valores&)) {
  Valores v;
  // usaPadroes is true, so the warnings add that defaults were used. The read's result is dropped
  // because v already holds the defaults for anything not read.
  leArquivoConfiguracao(
      porta, platform::projectPath(codigo, nome),
      [&](std::string_view b) { return interpreta(b, v); }, true);
  return v;
}

PadroesListas lePadroesListas(Porta& porta, std::string_view codigo) {
  return leDaObra(porta, codigo, "PadUsoReboReves.par", interpretaPadroesListas);
}

AlturasAberturas leAlturasAberturas(Porta& porta, std::string_view codigo) {
  return leDaObra(porta, codigo, "PortaJanela.par", interpretaAlturasAberturas);
}

PadroesPilar lePPI(Porta& porta, std::string_view codigo) {
  return leDaObra(porta, codigo, std::string(codigo) + ".PPI", interpretaPPI);
}

PadroesViga lePVI(Porta& porta, std::string_view codigo) {
  return leDaObra(porta, codigo, std::string(codigo) + ".PVI", interpretaPVI);
}
