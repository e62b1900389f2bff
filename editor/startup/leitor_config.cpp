/*
 * Reads one configuration file value by value through a text reader. Every read goes through
 * confere: on the first read that fails it sets parado_ and records the reader's line and error,
 * so later reads return false without asking the reader again, and their fields keep their
 * defaults. The range helpers read a value, store it only when it passes their test, and otherwise
 * call recusa, which records the text only while erro_ still reports ok and does not stop the
 * reading.
 */
#include "editor/startup/leitor_config.h"

#include <cmath>

bool LeitorConfig::confere(bool lido) {
  if (!lido) {
    parado_ = true;
    if (erro_.ok()) erro_ = {r_.line(), r_.error()};
  }
  return lido;
}

bool LeitorConfig::inteiro(int& v) {
  int x = 0;
  // The value goes into a local first, so v keeps its default when the reader has stopped or the
  // read fails.
  if (parado_ || !confere(r_.integer(x))) return false;
  v = x;
  return true;
}

bool LeitorConfig::real(double& v) {
  double x = 0;
  if (parado_ || !confere(r_.real(x))) return false;
  v = x;
  return true;
}

bool LeitorConfig::real(float& v) {
  float x = 0;
  if (parado_ || !confere(r_.real(x))) return false;
  v = x;
  return true;
}

bool LeitorConfig::texto(char* dst, std::size_t cap) {
  return !parado_ && confere(r_.text(dst, cap));
}

void LeitorConfig::recusa(std::string texto) {
  if (erro_.ok()) erro_ = {r_.line(), std::move(texto)};
}

void LeitorConfig::inteiroEntre(int& campo, int minimo, int maximo) {
  int x = 0;
  if (!inteiro(x)) return;
  if (x >= minimo && x <= maximo)
    campo = x;
  else
    recusa("valor " + std::to_string(x) + " fora da faixa de " + std::to_string(minimo) + " a " +
           std::to_string(maximo));
}

void LeitorConfig::inteiroAcima(int& campo, int limite) {
  int x = 0;
  if (!inteiro(x)) return;
  if (x > limite)
    campo = x;
  else
    recusa("valor " + std::to_string(x) + " deve ser maior que " + std::to_string(limite));
}

void LeitorConfig::realAcima(double& campo, double limite) {
  double x = 0;
  if (!real(x)) return;
  // isfinite is needed because +infinity would pass x > limite; infinity and NaN are both refused
  // and reported.
  if (std::isfinite(x) && x > limite) {
    campo = x;
  } else {
    std::string t;
    platform::appendFixed(t, x, 0, 5);
    std::string l;
    platform::appendFixed(l, limite, 0, 0);
    recusa("valor " + t + " deve ser maior que " + l);
  }
}
