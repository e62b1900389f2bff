/*
 * Builds the scene shared by the redraw tests and turns its recorded canvas into text. The
 * constructor clears the floor and sets the view and colour roles. desenha redraws and strips the
 * fixed frame lines. ordem calls desenha, then reduces each line to its primitive and colour. Both
 * read tela.linhas, so ordem sees only the latest redraw.
 */
#include "view/cena_teste.h"

#include <gtest/gtest.h>

CenaTeste::CenaTeste() : piso(std::make_unique<Piso>()) {
  limpaPiso(*piso);
  obra.desenhoCarregado = 1;
  obra.pisoAtivo = 1;
  obra.pisos[1].peDireito = 2.80f;
  DefineTela(vista, 800, 400);
  DefineJanela(vista, 0, 0, 50, 25);
  cores.fundoBranco = 1;
  cores.corDxf = 7;
  cores.corLinhaAux = 13;
  cores.corPilar = 2;
  cores.corViga = 12;
  cores.corVigaSemParede = 8;
  cores.corParede = 5;
  cores.corParedeMenor = 6;
  cores.corPortaJanela = 4;
  cores.modoRotulo = 1;
}

std::string CenaTeste::desenha() {
  // Cleared first so the frame check at l[0] sees only this pass, even when one test redraws
  // several times.
  tela.linhas.clear();
  EXPECT_TRUE(Redesenha(tela, *piso, obra, vista, cores, estado));
  const auto& l = tela.linhas;
  const std::string fundo = cores.fundoBranco == 1 ? "branco" : "preto";
  // The frame is three opening lines (start, clear, a full 800 x 400 background in the fundo
  // colour) and two closing ones. A mismatch reports the whole dump and returns an empty string.
  if (l.size() < 5 || l[0] != "inicia" || l[1] != "limpa" ||
      l[2] != "retangulo 0,0 800,400 " + fundo + " e1 solido cheio " + fundo ||
      l[l.size() - 2] != "termina" || l.back() != "guarda") {
    ADD_FAILURE() << "cena mal formada:\n" << tela.dump();
    return {};
  }
  std::string s;
  // Keeps indices 3 to size - 3, so a bare five-line frame gives an empty string.
  for (std::size_t i = 3; i + 2 < l.size(); ++i) s += l[i] + "\n";
  return s;
}

std::string CenaTeste::ordem() {
  desenha();
  std::string s, anterior;
  int repete = 0;
  // Flushes the pending run: nothing before the first line, else the item once or as "item xN".
  auto fecha = [&] {
    if (repete == 0) return;
    s += anterior + (repete > 1 ? " x" + std::to_string(repete) : "") + "\n";
  };
  for (std::size_t i = 3; i + 2 < tela.linhas.size(); ++i) {
    const std::string& l = tela.linhas[i];
    const std::string primitiva = l.substr(0, l.find(' '));
    std::string cor;
    if (primitiva == "texto") {
      // For text the colour is the word after the closing quote, e.g. "texto ... \"V1\" azul"
      // gives azul.
      cor = l.substr(l.rfind("\" ") + 2);
      cor = cor.substr(0, cor.find(' '));
    } else {
      const std::size_t fim = l.rfind(" e");
      // Otherwise it is the word before the last " e" thickness word: "linha 32,76 96,76 azul e1
      // solido" gives azul.
      cor = l.substr(l.rfind(' ', fim - 1) + 1, fim - l.rfind(' ', fim - 1) - 1);
    }
    const std::string item = primitiva + " " + cor;
    if (item == anterior) {
      ++repete;
    } else {
      fecha();
      anterior = item;
      repete = 1;
    }
  }
  // The last run is still pending after the loop.
  fecha();
  return s;
}
