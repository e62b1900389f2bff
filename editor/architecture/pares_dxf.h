#pragma once
// A DXF file read as what it is: pairs of a group-code line and a value line.
// The code line may carry blanks or TABs on either side (right-aligned,
// left-aligned and TAB-prefixed writers all occur); CR LF and LF both end a
// line. Values are handed out as views into the bytes, line end removed.
#include <cstddef>
#include <string_view>

struct ParDxf {
  int codigo = 0;
  std::string_view valor;  // blanks kept: a text may start with them
  int linha = 0;           // line number of the code line, from 1
};

enum class EstadoPares {
  lendo,
  fimDados,        // the bytes ended at a pair boundary
  truncado,        // a code line without its value line
  codigoInvalido,  // a code line that is not an integer
};

class LeitorPares {
 public:
  explicit LeitorPares(std::string_view bytes) : s_(bytes) {}
  // The next pair; false at the end of the bytes or on a broken pair (see estado()).
  bool proximo(ParDxf& par);
  EstadoPares estado() const { return estado_; }
  std::size_t posicao() const { return pos_; }
  std::size_t tamanho() const { return s_.size(); }
  int linhasLidas() const { return linha_; }

 private:
  bool linha(std::string_view& l);
  std::string_view s_;
  std::size_t pos_ = 0;
  int linha_ = 0;
  EstadoPares estado_ = EstadoPares::lendo;
};

// Numbers are read with '.' as decimal point, whatever the locale, blanks
// around them ignored. A value that is not a finite number of sane size
// (below 1e100 in magnitude) is refused: it would poison extents and sorts.
bool lerReal(std::string_view valor, double& v);
// Integers; a value written as a real ("1.0") is cut to its integer part.
bool lerInteiro(std::string_view valor, int& v);
// The value without blanks and TABs around it.
std::string_view aparado(std::string_view valor);
