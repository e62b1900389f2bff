/*
 * Parses and formats decimals written with a comma, and applies the calibration and colour panels'
 * changes to ConfiguracaoTela and the floor header. Bad input is reported through aviso on the
 * Porta before anything is changed, and the boolean functions return whether their change applied.
 */
#include "editor/view/ajustes_tela.h"

#include <algorithm>
#include <charconv>
#include <cmath>

bool leDecimal(std::string_view texto, double& valor) {
  std::string s(texto);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t inicio = s.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  s.erase(0, inicio);
  for (char& c : s)
    if (c == ',') c = '.';
  double v = 0;
  const char* fim = s.data() + s.size();
  auto r = std::from_chars(s.data(), fim, v);
  // The whole text must parse; example: " 1,5 " gives 1.5, while "1,5x" and "inf" are refused.
  if (r.ec != std::errc() || r.ptr != fim || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

std::string textoCurto(double valor) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, valor);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

bool ajustaRazaoTela(Porta& porta, ConfiguracaoTela& tela, CabecalhoPiso& cabecalho, Vista& vista,
                     std::string_view passoAjuste, bool aumenta) {
  double passo = 0;
  if (!leDecimal(passoAjuste, passo)) {
    aviso(porta, kTituloCriticaEntrada, kTextoPassoAjusteInvalido);
    return false;
  }
  const double razao = aumenta ? tela.razaoTela + passo : tela.razaoTela - passo;
  // A ratio of zero or less gives a view of no width: the view would vanish.
  if (!(razao > 0) || !std::isfinite(razao)) {
    aviso(porta, kTituloCriticaEntrada, kTextoRazaoInvalida);
    return false;
  }
  if (aumenta) {
    tela.passo = cabecalho.passo = 16;
    tela.divisorZoom = cabecalho.divisorZoom = 8;
  }
  tela.razaoTela = razao;
  vistaPartida(vista, cabecalho, razao);
  return true;
}

bool confirmaCalibracao(Porta& porta, ConfiguracaoTela& tela, CabecalhoPiso& cabecalho, int altura,
                        int largura) {
  tela.altura = altura;
  tela.largura = largura;
  // Integer arithmetic: height 768 gives passo 12 and divisorZoom 6, and height 1000 gives 15 and
  // 7.
  tela.passo = cabecalho.passo = altura * 16 / 1024;
  tela.divisorZoom = cabecalho.divisorZoom = altura * 8 / 1024;
  return gravaTela(porta, tela);
}

bool corrigeTamanhoJanela(Porta& porta, ConfiguracaoTela& tela, int larguraDisponivel,
                          int alturaDisponivel) {
  const bool conhecida = larguraDisponivel > 0 && alturaDisponivel > 0;
  const bool pequena = tela.altura < kAlturaMinimaJanela || tela.largura < kLarguraMinimaJanela;
  const bool grande =
      conhecida && (tela.largura > larguraDisponivel || tela.altura > alturaDisponivel);
  if (!pequena && !grande) return false;
  ConfiguracaoTela usado;
  if (conhecida) {
    // The default is capped at the available size but never below the minimum: an available 600 x
    // 500 still allows 800 x 640.
    usado.largura = std::min(usado.largura, std::max(larguraDisponivel, kLarguraMinimaJanela));
    usado.altura = std::min(usado.altura, std::max(alturaDisponivel, kAlturaMinimaJanela));
  }
  // A screen smaller than the minimum window: the minimum is the best there is.
  if (!pequena && usado.largura == tela.largura && usado.altura == tela.altura) return false;
  const std::string limite =
      pequena ? "menor que o mínimo de " + std::to_string(kLarguraMinimaJanela) + " x " +
                    std::to_string(kAlturaMinimaJanela)
              : "maior que a tela disponível de " + std::to_string(larguraDisponivel) + " x " +
                    std::to_string(alturaDisponivel);
  aviso(porta, kTituloCriticaDados,
        " Tamanho da janela em resotela.par (" + std::to_string(tela.largura) + " x " +
            std::to_string(tela.altura) + ") " + limite + ". Usado " +
            std::to_string(usado.largura) + " x " + std::to_string(usado.altura) +
            "; calibre a tela e clique Ok.");
  tela.altura = usado.altura;
  tela.largura = usado.largura;
  return true;
}

int passoCor(int indice, int delta) {
  // % keeps the dividend's sign, so 0 - 1 gives -1, which is corrected to 15; 15 + 1 gives 0.
  int i = (indice + delta) % 16;
  return i < 0 ? i + 16 : i;
}

// Any value other than 1 becomes 1.
int alternaFundo(int fundoBranco) { return fundoBranco == 1 ? 0 : 1; }
