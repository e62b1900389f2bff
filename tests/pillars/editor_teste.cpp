/*
 * Implements the pillar test editor. A recording canvas turns each line and ellipse into a text
 * entry. Helpers set default field values, add points to a sorted table, turn world points into
 * clicks, and drive the include command through the shared context.
 */
#include "pillars/editor_teste.h"

#include <cstdio>

#include "editor/architecture/escala.h"

void CanvasTeste::linha(double x1, double y1, double x2, double y2) {
  char s[128];
  std::snprintf(s, sizeof s, "linha %g,%g %g,%g", x1, y1, x2, y2);
  registro.push_back(s);
}

void CanvasTeste::elipse(Caixa c) {
  char s[128];
  std::snprintf(s, sizeof s, "elipse %g,%g %g,%g", c.x1, c.y1, c.x2, c.y2);
  registro.push_back(s);
}

int CanvasTeste::conta(const std::string& prefixo) const {
  int n = 0;
  // rfind at position 0 is a starts-with test, so the prefix "linha" counts every line stroke.
  for (const auto& l : registro) n += l.rfind(prefixo, 0) == 0;
  return n;
}

EditorTeste::EditorTeste() {
  pisoDeEdicao(*piso, vista);
  obra.pisoAtivo = obra.pisoDestino = 1;
  obra.nPisos = 2;
  // These are the default entries the include command reads, in centimetres: bw 20, h 40 and a
  // diameter of 30.
  campos.bw = "20";
  campos.h = "40";
  campos.diametro = "30";
  linhasAux.pontosOrdenados = 1;
}

int EditorTeste::ponto(double x, double y) {
  *piso->pontos.adiciona() = Ponto{x, y, 0, 1, 0, 1};
  // Sorting can move the new point, so it is found again by its coordinates. The first equal point
  // wins, and 0 means none was found.
  ordenaPontosPorX(*piso);
  for (int i = 1; i <= piso->pontos.n; ++i)
    if (piso->pontos[i].x == x && piso->pontos[i].y == y) return i;
  return 0;
}

Clique EditorTeste::clique(double x, double y) const {
  return {x, y, double(MundoParaTelaX(vista, x)), double(MundoParaTelaY(vista, y))};
}

int EditorTeste::inclui(double x, double y) {
  // The include button is pressed only when the mode is off. Shape or fixing-point settings made
  // between calls are then left to the already running command.
  if (comandos.modoIncluiPilar == 0) botaoIncluir(ctx, campos);
  RespostaPilar r;
  if (!cliqueIncluiPilar(ctx, clique(x, y), r)) return 0;
  return incluiPilarNestePonto(ctx, campos).pilarCriado;
}

std::vector<std::string> EditorTeste::mensagens() {
  auto m = porta.linhas("message");
  // The whole record is cleared, including lines that were not messages.
  porta.registro.clear();
  return m;
}

std::string mensagem(std::string_view titulo, std::string_view texto) {
  return "message \"" + std::string(titulo) + "\" \"" + std::string(texto) + "\"";
}
