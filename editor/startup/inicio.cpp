/*
 * Start-up and shutdown of the editor. iniciaEditor reads the colour and screen tables, then
 * settles the active project code from ObraAtiva.par; when anything is wrong it falls back to
 * kObraPadrao and rewrites that file. It then reads the project file and makes the first floor
 * active. Only when the project file was read does it load the lists and parameter files into the
 * start-up fields. lerOutraObra does the same for a code picked in a dialog but does not reload
 * the parameter files. encerraEditor offers to save an unsaved floor, closes the lists and starts
 * the closing program.
 */
#include "editor/startup/inicio.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "editor/model/diario_piso.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

using platform::cp1252ToUtf8;

int leModoInicio(std::string_view arg) {
  int modo = 0;
  auto r = std::from_chars(arg.data(), arg.data() + arg.size(), modo);
  // Text that does not start with digits, or a number that overflows, gives 0. "3x" gives 3, since
  // from_chars stops at the first non-digit.
  return r.ec == std::errc() ? modo : 0;
}

std::string_view comandoAjuda(int modoInicio) {
  // Any mode other than kModoArquitetura, 0 included, uses the launch programs.
  return modoInicio == kModoArquitetura ? kAjudaArquitetura : kAjudaLancamento;
}

std::string_view comandoFim(int modoInicio) {
  return modoInicio == kModoArquitetura ? kFimArquitetura : kFimLancamento;
}

static void defineCodigo(ObraAtiva& obra, std::string_view codigo) {
  std::memset(obra.codigoObra, 0, sizeof obra.codigoObra);
  // The array is zeroed first and at most its size minus one bytes are copied, so the code always
  // ends in a NUL; a longer code is cut.
  std::memcpy(obra.codigoObra, codigo.data(), std::min(codigo.size(), sizeof obra.codigoObra - 1));
}

static const std::string kAtivaPadrao = ". Ativada a obra " + std::string(kObraPadrao) + ".";

void leObraAtiva(Porta& porta, ObraAtiva& obra) {
  std::string caminho = platform::mapPath(kArquivoObraAtiva);
  std::string bytes, codigo;
  std::string problema;
  // The checks run in order and the first failure decides the message: file missing, file faulty,
  // code refused, project file missing.
  if (!platform::fileExists(caminho) || !platform::readFile(caminho, bytes)) {
    problema = "Arquivo não encontrado: " + caminho;
  } else if (ErroLeitura e = interpretaObraAtivaPar(bytes, codigo); !e.ok()) {
    problema = descreveDefeito(caminho, e);
  } else if (std::string motivo = platform::checkProjectCode(codigo); !motivo.empty()) {
    problema =
        "Código da obra \"" + cp1252ToUtf8(codigo) + "\" recusado em " + caminho + ": " + motivo;
  } else if (!platform::fileExists(caminhoArquivoObra(codigo))) {
    problema = "Arquivo da obra não encontrado: " + caminhoArquivoObra(codigo);
  }
  if (problema.empty()) {
    defineCodigo(obra, codigo);
    return;
  }
  aviso(porta, kTituloCriticaDados, problema + kAtivaPadrao);
  // The fallback code is also written back, so the next start reads it; its own project file is
  // not checked here.
  defineCodigo(obra, kObraPadrao);
  gravaObraAtivaPar(porta, kObraPadrao);
}

void ativaPrimeiroPiso(const ObraAtiva& obra, EstadoInicio& estado) {
  // pisoAtivo is set by the caller; a project never read keeps the 260 cm.
  if (obra.nPisos >= 1) {
    // Only the first floor sets the wall height; for example, 2.60 m gives 260 here and "260" in
    // the field.
    estado.alturaParede = alturaParedeCm(obra.pisos[1].peDireito);
    estado.campos.alturaParede = std::to_string(estado.alturaParede);
  }
  estado.legenda = legendaJanela(obra);
  // The name comes from floor 1 even when nPisos is 0, and strnlen keeps the view inside the
  // array.
  const char* nome = obra.pisos[1].nomePiso;
  estado.campos.nomePiso =
      cp1252ToUtf8(std::string_view(nome, strnlen(nome, sizeof obra.pisos[1].nomePiso)));
}

// Default records, lists and parameter files of the active project.
static void leArquivosProjeto(Porta& porta, std::string_view codigo, EstadoInicio& e) {
  // The default record numbers are read before the lists are opened, then each field shows the
  // name of its record.
  e.padroes = lePadroesListas(porta, codigo);
  abreListas(porta, codigo, e.listas);
  CamposInicio& c = e.campos;
  c.revestimentoLaje = nomeRegistroUtf8(e.listas.reveste, e.padroes.revestimento);
  c.aplicacaoViga = nomeRegistroUtf8(e.listas.aplica, e.padroes.aplicacaoViga);
  c.aplicacaoLaje = nomeRegistroUtf8(e.listas.aplica, e.padroes.aplicacaoLaje);
  c.usoLaje = nomeRegistroUtf8(e.listas.usoLaje, e.padroes.usoLaje);
  c.paredeViga = nomeRegistroUtf8(e.listas.parede, e.padroes.paredeViga);
  c.paredeLajeMista = nomeRegistroUtf8(e.listas.parede, e.padroes.paredeLajeMista);
  e.aberturas = leAlturasAberturas(porta, codigo);
  c.alturaJanelas = textoDecimal(e.aberturas.janela);
  c.alturaPortas = textoDecimal(e.aberturas.porta);
  e.pilar = lePPI(porta, codigo);
  c.larguraPilar = textoMedida(e.pilar.largura);
  c.alturaPilar = textoMedida(e.pilar.altura);
  // The pillar diameter field always starts at 22; no file sets it.
  c.diametroPilar = "22";
  e.viga = lePVI(porta, codigo);
  c.alturaViga = textoMedida(e.viga.altura);
  c.larguraViga = textoMedida(e.viga.largura);
}

void iniciaEditor(Porta& porta, ObraAtiva& obra, EstadoInicio& estado) {
  estado.cores = leCores(porta);
  estado.tela = leTela(porta, &estado.telaRecusada);
  leObraAtiva(porta, obra);
  // strnlen bounds the view to the array, whatever leObraAtiva left in it.
  std::string_view codigo(obra.codigoObra, strnlen(obra.codigoObra, sizeof obra.codigoObra));
  estado.campos.codigoObra = cp1252ToUtf8(codigo);
  concluiSalvamentosObra(porta, codigo);
  obra.pisoAtivo = 1;
  bool temObra = leArquivoObra(porta, obra);
  if (!temObra)  // only when the fallback project itself is missing
    aviso(porta, kTituloCriticaDados,
          "Arquivo da obra não encontrado: " + caminhoArquivoObra(codigo) +
              ". Usados os valores padrão.");
  ativaPrimeiroPiso(obra, estado);
  // The lists and parameter files live in the project folder, so they are skipped when its project
  // file is missing.
  if (temObra) leArquivosProjeto(porta, codigo, estado);
}

bool lerOutraObra(Porta& porta, ObraAtiva& obra, EstadoInicio& estado) {
  std::string escolhido;
  if (!porta.escolheArquivo(kFiltroObras, escolhido)) {
    aviso(porta, kTituloCriticaEntrada, kTextoLeituraCancelada);
    return false;
  }
  // The dialog gives UTF-8; the code is held as the files hold it.
  std::string codigo = platform::utf8ToCp1252(codigoDoArquivo(escolhido));
  if (std::string motivo = platform::checkProjectCode(codigo); !motivo.empty()) {
    aviso(porta, kTituloCriticaEntrada,
          "Código da obra \"" + cp1252ToUtf8(codigo) + "\" recusado: " + motivo);
    return false;
  }
  defineCodigo(obra, codigo);
  estado.campos.codigoObra = cp1252ToUtf8(codigo);
  // The choice is saved as the active project before its file is read, so it stays active even
  // when that file is missing.
  gravaObraAtivaPar(porta, codigo);
  obra.pisoAtivo = 1;
  // On failure leArquivoObra leaves obra unchanged, so the previous project's floors stay under
  // the new code.
  if (!leArquivoObra(porta, obra))
    aviso(porta, kTituloCriticaDados,
          "Arquivo da obra não encontrado: " + caminhoArquivoObra(codigo) +
              ". A lista de pisos não foi alterada.");
  ativaPrimeiroPiso(obra, estado);
  return true;
}

void mostraAjuda(Porta& porta, const ObraAtiva& obra) {
  porta.iniciaPrograma(comandoAjuda(obra.modoInicio));
}

bool encerraEditor(Porta& porta, const ObraAtiva& obra, EstadoInicio& estado,
                   const std::function<bool()>& salvaPiso) {
  if (obra.pisoNaoSalvo) {
    aviso(porta, kTituloCriticaEntrada, kTextoPisoNaoSalvo);
    // A floor that could not be written would be lost with the window.
    if (salvaPiso && !salvaPiso() && !pergunta(porta, kTituloCriticaEntrada, kTextoEncerraSemSalvar))
      return false;
  }
  // The lists are closed before the closing program is started.
  fechaListas(estado.listas);
  porta.iniciaPrograma(comandoFim(obra.modoInicio));
  return true;
}
