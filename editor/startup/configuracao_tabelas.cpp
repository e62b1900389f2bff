// The shared tables: cor.par, resotela.par, ObraAtiva.par.
#include "editor/startup/configuracao.h"
#include "editor/startup/leitor_config.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

CoresPapeis coresPadrao() {
  CoresPapeis c;
  c.fundoBranco = 1;
  c.corLinhaAux = 12;      // blue
  c.corDxf = 7;            // grey: the architecture stays behind the structure
  c.corPilar = 9;          // red
  c.corViga = 4;           // navy
  c.corVigaSemParede = 2;  // green
  c.corPortaJanela = 13;   // magenta
  c.corParede = 1;         // brown
  c.corParedeMenor = 3;    // olive
  c.valorGuardado = 0;
  c.modoRotulo = 1;
  return c;
}

ErroLeitura interpretaCores(std::string_view bytes, CoresPapeis& c) {
  LeitorConfig l(bytes);
  // Values are read in file order: the background flag, the eight role colours, the kept real,
  // then the label mode. A value out of range keeps its default.
  l.inteiroEntre(c.fundoBranco, 0, 1);
  for (int* cor : {&c.corLinhaAux, &c.corDxf, &c.corPilar, &c.corViga, &c.corVigaSemParede,
                   &c.corPortaJanela, &c.corParede, &c.corParedeMenor})
    l.inteiroEntre(*cor, 0, 15);
  l.real(c.valorGuardado);
  l.inteiroEntre(c.modoRotulo, 1, 3);
  return l.erro();
}

std::string bytesCores(const CoresPapeis& c) {
  platform::TextWriter w;
  for (int v : {c.fundoBranco, c.corLinhaAux, c.corDxf, c.corPilar, c.corViga, c.corVigaSemParede,
                c.corPortaJanela, c.corParede, c.corParedeMenor})
    w.integer(v);
  // The write order must match interpretaCores: nine integers, one real, one integer.
  w.fixed(c.valorGuardado, 0, 6);  // "%lf\n"
  w.integer(c.modoRotulo);
  return w.bytes();
}

CoresPapeis leCores(Porta& porta) {
  CoresPapeis c = coresPadrao();
  leArquivoConfiguracao(
      porta, platform::mapPath(kArquivoCores),
      [&](std::string_view b) { return interpretaCores(b, c); }, true);
  return c;
}

static bool grava(Porta& porta, std::string_view arquivo, const std::string& bytes) {
  std::string caminho = platform::mapPath(arquivo);
  // On failure the user is warned with the mapped path, and false goes back to the caller.
  if (platform::writeFileAtomically(caminho, bytes)) return true;
  avisaFalhaGravacao(porta, caminho);
  return false;
}

bool gravaCores(Porta& porta, const CoresPapeis& cores) {
  return grava(porta, kArquivoCores, bytesCores(cores));
}

ErroLeitura interpretaTela(std::string_view bytes, ConfiguracaoTela& t) {
  LeitorConfig l(bytes);
  l.inteiroAcima(t.altura, 0);
  l.inteiroAcima(t.largura, 0);
  l.realAcima(t.razaoTela, 0);
  // A bound of 2 refuses 2 itself and anything below it; a refused passo or divisorZoom keeps its
  // default of 16 or 8.
  l.realAcima(t.passo, 2);
  l.realAcima(t.divisorZoom, 2);
  return l.erro();
}

std::string bytesTela(const ConfiguracaoTela& t) {
  platform::TextWriter w;
  w.integer(t.altura);
  w.integer(t.largura);
  // The three reals follow the two integers, each with five decimals in a width of ten.
  w.fixed(t.razaoTela, 10, 5);
  w.fixed(t.passo, 10, 5);
  w.fixed(t.divisorZoom, 10, 5);
  return w.bytes();
}

ConfiguracaoTela leTela(Porta& porta, bool* recusada) {
  ConfiguracaoTela t;
  bool defeito = false;
  const bool lido = leArquivoConfiguracao(
      porta, platform::mapPath(kArquivoTela),
      [&](std::string_view b) {
        ErroLeitura e = interpretaTela(b, t);
        // Only a fault from interpretaTela is recorded here; a missing file shows up through lido.
        defeito = !e.ok();
        return e;
      },
      true);
  // Either case asks for calibration, and recusada may be null when the caller does not need the
  // answer.
  if (recusada) *recusada = !lido || defeito;
  return t;
}

bool gravaTela(Porta& porta, const ConfiguracaoTela& tela) {
  return grava(porta, kArquivoTela, bytesTela(tela));
}

ErroLeitura interpretaObraAtivaPar(std::string_view bytes, std::string& codigo) {
  LeitorConfig l(bytes);
  // 150 bytes leave room for 149 characters and the NUL.
  char linha[150];
  // codigo changes only when a line is read; for an empty file it stays as it was and the reader
  // records the fault.
  if (l.texto(linha, sizeof linha)) codigo = linha;
  return l.erro();
}

std::string bytesObraAtivaPar(std::string_view codigo) {
  platform::TextWriter w;
  w.text(codigo);
  w.integer(1);
  w.integer(1);
  return w.bytes();
}

bool gravaObraAtivaPar(Porta& porta, std::string_view codigo) {
  return grava(porta, kArquivoObraAtiva, bytesObraAtivaPar(codigo));
}
