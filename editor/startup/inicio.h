#pragma once
// The editor's start-up, "Ler outra Obra", help and end, over plain structs:
// what the main window is to show comes back as values and field texts.
#include <functional>
#include <string>
#include <string_view>

#include "editor/model/piso.h"
#include "editor/startup/configuracao.h"
#include "editor/startup/listas_projeto.h"
#include "editor/startup/porta.h"
#include "editor/view/cores.h"

// Texts of the main window's fields that start-up fills (UTF-8).
struct CamposInicio {
  std::string codigoObra;            // beside "Código Obra:"
  std::string nomePiso;              // floor selection field
  std::string alturaParede = "260";  // cm
  std::string alturaJanelas = "1,20";
  std::string alturaPortas = "2,10";
  std::string larguraPilar = "12";
  std::string alturaPilar = "30";
  std::string diametroPilar = "22";
  std::string alturaViga = "25";
  std::string larguraViga = "12";
  // Names of the default records of the project lists.
  std::string revestimentoLaje, aplicacaoViga, aplicacaoLaje, usoLaje, paredeViga, paredeLajeMista;
};

struct EstadoInicio {
  CoresPapeis cores = coresPadrao();
  ConfiguracaoTela tela;
  bool telaRecusada = false;  // resotela.par missing or refused: offer the calibration
  PadroesListas padroes;
  ListasProjeto listas;  // open from start-up to the end
  AlturasAberturas aberturas;
  PadroesPilar pilar;
  PadroesViga viga;
  int alturaParede = 260;  // current wall height, cm
  std::string legenda;     // window caption
  CamposInicio campos;
};

inline constexpr std::string_view kFiltroObras = "Arquivos Vortana(*.edi)|*.EDI";

inline constexpr std::string_view kAjudaArquitetura =
    "c:\\vortana.v10\\vortajuda.exe c:\\vortana.v10\\ajuda\\estrutura\\Arquitetura.htm";
inline constexpr std::string_view kAjudaLancamento =
    "c:\\vortana.v10\\vortajuda.exe  c:\\vortana.v10\\ajuda\\estrutura\\lancamento.htm";
inline constexpr std::string_view kFimArquitetura = "c:\\vortana.v10\\VortanaV10obra.exe 124 cad";
inline constexpr std::string_view kFimLancamento = "c:\\vortana.v10\\VortanaV10a.exe 124 cad";
inline constexpr std::string_view kTextoPisoNaoSalvo = "Piso Ativo não tinha sido  Salvo";
inline constexpr std::string_view kTextoLeituraCancelada = " Leitura da Obra, Cancelada";

// The start mode of the first command-line argument (10 = architecture
// mode); what is not a number counts as 0, full layout.
int leModoInicio(std::string_view primeiroArgumento);

// The command lines of the help button and of the end, by start mode.
std::string_view comandoAjuda(int modoInicio);
std::string_view comandoFim(int modoInicio);

// Reads ObraAtiva.par into obra.codigoObra. A missing file or a refused
// code, or a code without its project file, makes CUR01 active (with a
// message) and ObraAtiva.par is rewritten "CUR01", "1", "1".
void leObraAtiva(Porta& porta, ObraAtiva& obra);

// Floor 1 becomes active: wall height (when the project has floors), caption
// and floor field.
void ativaPrimeiroPiso(const ObraAtiva& obra, EstadoInicio& estado);

// Start-up, in order: cor.par and resotela.par; the active project and the
// floor saves of it cut short (finished or undone); its project file and
// floor 1; the default records, the lists (left open),
// PortaJanela.par, .PPI and .PVI into the fields.
void iniciaEditor(Porta& porta, ObraAtiva& obra, EstadoInicio& estado);

// "Ler outra Obra": the user chooses a project file; its name gives the new
// code, which is checked, written to ObraAtiva.par and whose project file is
// read from the installation. No floor is opened. False when cancelled or
// refused (nothing changed).
bool lerOutraObra(Porta& porta, ObraAtiva& obra, EstadoInicio& estado);

// "Ajuda": starts the help viewer on the page of the mode.
void mostraAjuda(Porta& porta, const ObraAtiva& obra);

inline constexpr std::string_view kTextoEncerraSemSalvar =
    " O Piso Ativo não foi salvo. Encerrar assim mesmo?";

// The end: warns of an unsaved floor and saves it through salvaPiso (true
// when it was written), closes the lists, starts the next program of the
// suite; true, and the window closes after. When the save fails the user is
// asked whether to end anyway: "Não" returns false with nothing else done,
// so the floor stays in memory.
bool encerraEditor(Porta& porta, const ObraAtiva& obra, EstadoInicio& estado,
                   const std::function<bool()>& salvaPiso);
