/*
 * Shared helpers for the configuration readers: the warnings about missing, faulty or unwritten
 * files, the common read-then-interpret routine, and the texts of decimal fields.
 * leArquivoConfiguracao reports a missing file and returns false. It also reports a faulty file
 * but still returns true, so callers keep whatever interpreta put into their structs.
 */
#include <cmath>

#include "editor/startup/configuracao.h"
#include "platform/files.h"
#include "platform/text_file.h"

static const char* sufixoPadroes(bool usaPadroes) {
  return usaPadroes ? ". Usados os valores padrão no que não pôde ser lido." : ".";
}

void avisaArquivoAusente(Porta& porta, const std::string& caminho, bool usaPadroes) {
  aviso(porta, kTituloCriticaDados,
        "Arquivo não encontrado: " + caminho + (usaPadroes ? ". Usados os valores padrão." : "."));
}

std::string descreveDefeito(const std::string& caminho, const ErroLeitura& erro) {
  return "Arquivo " + caminho + ", linha " + std::to_string(erro.linha) + ": " + erro.texto;
}

void avisaArquivoDefeituoso(Porta& porta, const std::string& caminho, const ErroLeitura& erro,
                            bool usaPadroes) {
  aviso(porta, kTituloCriticaDados, descreveDefeito(caminho, erro) + sufixoPadroes(usaPadroes));
}

void avisaFalhaGravacao(Porta& porta, const std::string& caminho) {
  aviso(porta, kTituloCriticaDados, "Não foi possível gravar o arquivo " + caminho + ".");
}

bool leArquivoConfiguracao(Porta& porta, const std::string& caminho,
                           const std::function<ErroLeitura(std::string_view)>& interpreta,
                           bool usaPadroes) {
  if (caminho.empty()) return false;  // a refused code: already reported
  std::string bytes;
  if (!platform::fileExists(caminho) || !platform::readFile(caminho, bytes)) {
    avisaArquivoAusente(porta, caminho, usaPadroes);
    return false;
  }
  ErroLeitura erro = interpreta(bytes);
  if (!erro.ok()) avisaArquivoDefeituoso(porta, caminho, erro, usaPadroes);
  // The result is true here even when interpreta reported a fault; callers that need to tell the
  // two apart keep their own copy of the error.
  return true;
}

std::string textoDecimal(double v, int decimais) {
  std::string s;
  platform::appendFixed(s, v, 0, decimais);
  // The decimal point from appendFixed becomes the comma the fields show, so 1.2 with 2 decimals
  // gives "1,20".
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string textoMedida(double v) {
  // Whole values below 1e9 print with no decimals, so 12 gives "12". A value of 12.5 fails the
  // trunc test and gives "12,50", and inf or nan also go to textoDecimal.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9)
    return std::to_string(static_cast<long long>(v));
  return textoDecimal(v, 2);
}
