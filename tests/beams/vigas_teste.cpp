/*
 * Fixture methods that build a floor for the beam tests. Pillars and architecture points go
 * straight into the floor's tables. Beams go through the editor's own entry path: opening the
 * panel, sending clicks with a snap source, then creating. Messages written to the recording port
 * are read and cleared between steps.
 */
#include "beams/vigas_teste.h"

#include <algorithm>

#include "editor/architecture/escala.h"
#include "editor/pillars/geometria_pilar.h"

VigasTeste::VigasTeste() {
  pisoDeEdicao(*piso, vista);
  obra.desenhoCarregado = 1;
  obra.pisoAtivo = obra.pisoDestino = 1;
  obra.nPisos = 2;
  obra.pisos[1].peDireito = 2.8f;
  linhasAux.pontosOrdenados = 1;
  campos.bw = "12";
  campos.h = "40";
  campos.alturaParede = "280";
}

int VigasTeste::pilar(double x, double y, double bw, double h) {
  Pilar* p = piso->pilares.adiciona();
  *p = Pilar{};
  p->forma = 1;
  p->nCantos = 4;
  p->bw = float(bw);
  p->h = float(h);
  p->marca = 88;
  // Sizes are in centimetres and coordinates in metres: a 20 x 20 pillar at (1,1) has corners
  // (1,1.2), (1.2,1.2), (1.2,1) and (1,1).
  const double w = bw / 100, a = h / 100;
  const XY cantos[4] = {{x, y + a}, {x + w, y + a}, {x + w, y}, {x, y}};
  for (int k = 1; k <= 4; ++k) {
    p->xCanto[k] = p->xVertice[k] = cantos[k - 1].x;
    p->yCanto[k] = p->yVertice[k] = cantos[k - 1].y;
  }
  contornoRetangulo(*p, cantos);
  return piso->pilares.n;
}

void VigasTeste::ponto(double x, double y, int tipo, int entidade, int ordem) {
  *piso->pontos.adiciona() = Ponto{x, y, tipo, entidade, ordem, 1};
  // Re-sorted by x after every addition, matching the sorted flag set in the constructor.
  ordenaPontosPorX(*piso);
}

Clique VigasTeste::clique(double x, double y) const {
  // Pairs the world point with its screen position under the fixture's view.
  return {x, y, double(MundoParaTelaX(vista, x)), double(MundoParaTelaY(vista, y))};
}

void VigasTeste::abre() {
  abrePainelVigas(ctx, 1, 1);
  incluirViga(ctx);
}

bool VigasTeste::clica(double x, double y, int fonte) {
  desenho.fontePonto = fonte;
  RespostaViga r;
  return cliqueIncluiViga(ctx, campos, clique(x, y), r);
}

int VigasTeste::cria() { return criaViga(ctx, campos).vigaCriada; }

int VigasTeste::vigaNoEixo(const std::vector<Clicado>& pontos) {
  // The panel is opened only when beam entry is not already active, so several beams can be made
  // in a row. Any refused click returns 0 before creation.
  if (comandos.modoIncluiViga == 0) abre();
  vigas.entrada.ladoFixacao = 3;
  for (const Clicado& p : pontos)
    if (!clica(p.x, p.y, p.fonte)) return 0;
  return cria();
}

std::vector<std::string> VigasTeste::mensagens() {
  std::vector<std::string> m = porta.linhas("message");
  // Clearing the record makes each call return only the messages written since the previous one.
  porta.registro.clear();
  return m;
}

std::string mensagem(std::string_view titulo, std::string_view texto) {
  return "message \"" + std::string(titulo) + "\" \"" + std::string(texto) + "\"";
}
