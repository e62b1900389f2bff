#pragma once
// Reads one configuration file value by value. The first value that cannot
// be read stops the reading: it and every value after it keep their
// defaults, and the error names its line. A value read but outside its range
// keeps its default too, without stopping the reading.
#include <string>
#include <string_view>

#include "editor/startup/configuracao.h"
#include "platform/text_file.h"

class LeitorConfig {
 public:
  explicit LeitorConfig(std::string_view bytes) : r_(bytes) {}
  bool inteiro(int& v);
  bool real(double& v);
  bool real(float& v);
  bool texto(char* dst, std::size_t cap);
  void inteiroEntre(int& campo, int minimo, int maximo);
  void inteiroAcima(int& campo, int limite);
  void realAcima(double& campo, double limite);
  // Records a value read but refused (the first fault only is kept).
  void recusa(std::string texto);
  const ErroLeitura& erro() const { return erro_; }

 private:
  bool confere(bool lido);
  platform::TextReader r_;
  ErroLeitura erro_;
  bool parado_ = false;
};
