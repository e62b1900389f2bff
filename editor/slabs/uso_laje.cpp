#include "editor/slabs/uso_laje.h"

namespace {

// One keyword: its letters in capitals (code page 1252) and the usage.
struct PalavraUso {
  std::string_view letras;
  int uso;
};

// Order matters: the first keyword that matches wins. "\xC1" is Á and
// "\xC7" is Ç; the blank of keyword 9 is tested like a letter.
constexpr PalavraUso kPalavras[] = {
    {"QUARTO", 1}, {"SALA", 1},    {"COPA", 1},    {"DRMITI", 1},  {"COZINH", 2},  {"BANHEI", 2},
    {"BWC", 2},    {"DESPEN", 3},  {"\xC1REA D", 3}, {"SERVI\xC7", 3}, {"LAVAND", 4}, {"CORRED", 8},
    {"HALL", 8},   {"GARAGE", 27}, {"ESTACI", 27}, {"TERRA\xC7", 29}, {"LOJA", 31},  {"RESTAU", 32},
    {"BIBLIO", 18}, {"FORRO", 24}, {"COBERT", 24},
};

constexpr int kUsoCobertura = 24;
constexpr float kCargaCobertura = 150;

// Small letter of a capital: ASCII and the accented capitals of code page
// 1252 (0xC0..0xDE, save 0xD7) lie 0x20 below their small letters.
char minuscula(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
  return c;
}

bool contem(std::string_view texto, char c) { return texto.find(c) != std::string_view::npos; }

// The first letter counts once whatever its case; every further letter
// counts once for its capital and once for its small form.
int contagem(std::string_view texto, std::string_view letras) {
  int n = (contem(texto, letras[0]) || contem(texto, minuscula(letras[0]))) ? 1 : 0;
  for (std::size_t i = 1; i < letras.size(); ++i) {
    if (contem(texto, letras[i])) ++n;
    if (contem(texto, minuscula(letras[i]))) ++n;
  }
  return n;
}

}  // namespace

int usoDoRotulo(std::string_view texto) {
  for (const PalavraUso& p : kPalavras)
    if (contagem(texto, p.letras) == static_cast<int>(p.letras.size())) return p.uso;
  return 1;
}

void aplicaUsoDoRotulo(Laje& laje, std::string_view texto) {
  laje.uso = usoDoRotulo(texto);
  if (laje.uso != kUsoCobertura) return;
  laje.revestimento = 1;
  laje.aplicacao = 1;
  laje.cargaAdicional = kCargaCobertura;
}
