#pragma once
// TForm2014a, the editor's main window: the prompt line and the pointer
// read-out on top, the tool strip Panel1 at the left, the drawing surface
// Image1 with its floating panels. It builds the controls, reads their
// values, calls the core and shows what the core asks for.
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor/architecture/escala_interativa.h"
#include "editor/architecture/linhas_aux.h"
#include "editor/architecture/posicionamento.h"
#include "editor/model/copia_piso.h"
#include "editor/model/historico.h"
#include "editor/model/piso.h"
#include "editor/startup/inicio.h"
#include "editor/startup/comandos.h"
#include "editor/startup/comandos_mouse.h"
#include "editor/view/ajuda.h"
#include "editor/view/navegacao.h"
#include "editor/view/redesenha.h"
#include "editor/view/vista.h"

class AjudaDeCampo;
class BarraFerramentas;
class FiltroDecimalQt;
class PainelDxf;
class PainelConsistencia;
class PainelEspera;
struct Achado;
struct CantosLajes;
struct EsperaReacoes;
struct ModeloCalculo;
class PainelEscala;
class PainelLinhasAux;
class PainelManipulaPiso;
class PainelCalibracao;
class PainelCamadas;
class PainelCores;
class PainelNavegacao;
class PainelSelecaoPiso;
class PainelTeclado;
class PaineisPilares;
class PaineisLajes;
class PaineisVigas;
class PainelVinculos;
class PainelPortas;
class PortaQt;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class SuperficieDesenho;
class TForm3;
class TSalvalancamento;

class TForm2014a : public QWidget {
  Q_OBJECT

 public:
  // argumentos: the command line after the program ("99 cad").
  explicit TForm2014a(const QStringList& argumentos, QWidget* pai = nullptr);
  ~TForm2014a() override;
  // The message box and the save dialog, created after this window.
  void ligaJanelas(TForm3* caixa, TSalvalancamento* salvamento);
  // Start-up: mode, panels, cor.par, resotela.par, the project, the fields.
  void inicia();

  void redesenha();
  void mostraPrompt(const std::string& texto);
  // A command changed the structure: the unsaved picture shows.
  void marcaNaoSalvo();

  // For the window tests.
  Piso& piso() { return *piso_; }
  ObraAtiva& obra() { return obra_; }
  Vista& vista() { return vista_; }
  Navegacao& navegacao() { return nav_; }
  EstadoInicio& estadoInicio() { return inicio_; }
  EstadoComandos& comandos() { return comandos_; }
  EstadoAjuda& ajuda() { return ajuda_; }
  const EstadoDesenho& desenho() const { return desenho_; }
  const Historico& historico() const { return historico_; }
  // The slots where each command plugs its handling of a click.
  TratadoresComandos& tratadores() { return tratadores_; }
  SuperficieDesenho* superficie() const { return superficie_; }
  // The reading of a chosen DXF file, as Image2 goes on after its dialog.
  void leDxfDe(const std::string& caminho);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Construction and layout.
  void constroi();
  void dispoe();
  void ligaControles();
  void preencheCampos();

  // The active project and floor.
  void mostraObraEPiso();
  void lerOutraObra();
  bool salva();
  void mostraIndicador();
  void passaPisoPainel(int delta);
  void passaPisoBarra(int delta);
  void abreDaSelecao(bool recuperaArquitetura);
  bool abreOPiso();
  void limpaComandos();
  void ocultaPaineis(const PaineisOcultos& paineis);

  // The drawing surface and the view (Unit2014v8de_vista.cpp).
  void superficieRedimensionada();
  void pressao(int px, int py, bool direito);
  void soltura(int px, int py, bool direito);
  void movimento(int px, int py);
  void roda(int entalhes, int px, int py);
  void arraste(int dx, int dy);
  void alternaVista(int botao);
  void fimComandoVista();
  void vistaInicial();
  void passoVista(int direcao);
  void mostraCalibracao();
  void ajustaRazao(bool aumenta);
  void confirmaCalibracao();
  void alternaFundo();
  void fimCores();

  // The architecture: DXF reading, placement, scaling, auxiliary lines
  // (Unit2014v8de_arquitetura.cpp).
  void constroiArquitetura();
  void ligaArquitetura();
  void leDxf();
  void mostraPainelDxf();
  ContextoPosicionamento contextoPosicionamento();
  void aplicaPosicionamento(const RespostaPosicionamento& r);
  ContextoEscala contextoEscala();
  void iniciaEscala();
  void aplicaEscala(const RespostaEscala& r);
  ContextoLinhasAux contextoLinhasAux();
  void aplicaLinhasAux(const RespostaLinhasAux& r);
  void mostraOcupado(bool ocupado);

  // The pillar panels (Unit2014v8de_pilares.cpp).
  void ligaPilares();
  // The beam panel (Unit2014v8de_vigas.cpp).
  void ligaVigas();
  // The beam links panel (Unit2014v8de_vinculos.cpp).
  void ligaVinculos();
  // The slab panels (Unit2014v8de_lajes.cpp).
  void ligaLajes();
  // Undo and redo (Unit2014v8de_historico.cpp).
  void ligaHistorico();
  void reiniciaHistorico();
  void fechaPassoOcioso();
  void fechaAcao();
  void desfazOuRefaz(bool desfazer);
  void desfaz();
  void refaz();
  // The door and window panel (Unit2014v8de_portas.cpp).
  void ligaPortas();
  // The calculation export, its wait panel and the reactions timer
  // (Unit2014v8de_exporta.cpp).
  void ligaExporta();
  void exportaCalculo();
  void reacoesNoTempo();
  // The calculation model drawn over the plan, or not (ImagemModelo).
  void alternaModelo();
  // The consistency report (Unit2014v8de_consistencia.cpp). Before the
  // export: true when the floor has no finding or the engineer goes on.
  void ligaConsistencia();
  std::vector<Achado> achadosDoPiso() const;
  void mostraConsistencia();
  void mostraAchado(const Achado& achado);
  void fimConsistencia();
  bool consistenciaAntesDaExportacao();

  // Floor manipulation, the consistency restart and help mode
  // (Unit2014v8de_pisos.cpp).
  void constroiPisos();
  void ligaPisos();
  void mostraManipulacao();
  void copiaPiso(TipoCopia tipo);
  void apagaElementos(ElementoApagado elemento);
  void alternaAjuda();
  void encerraAjuda();
  void ponteiroSobre(const QString& controle);

  std::unique_ptr<Piso> piso_;  // the one floor of the whole run
  ObraAtiva obra_;
  EstadoInicio inicio_;
  Vista vista_;
  Navegacao nav_;
  EstadoDesenho desenho_;
  EstadoComandos comandos_;
  TratadoresComandos tratadores_;
  EstadoLinhasAux linhasAux_;
  EstadoEscala escala_;
  EstadoAjuda ajuda_;
  Historico historico_;
  std::unique_ptr<PortaQt> porta_;
  QStringList argumentos_;
  bool encerrado_ = false;
  std::string prompt_;

  TForm3* caixa_ = nullptr;
  TSalvalancamento* salvamento_ = nullptr;
  QWidget* topo_ = nullptr;
  QWidget* area_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QLineEdit* xMundo_ = nullptr;
  QLineEdit* yMundo_ = nullptr;
  QLineEdit* xTela_ = nullptr;
  QLineEdit* yTela_ = nullptr;
  QLabel* rotulosLeitura_[4] = {};
  BarraFerramentas* barra_ = nullptr;
  PainelNavegacao* navegacaoPainel_ = nullptr;
  SuperficieDesenho* superficie_ = nullptr;
  PainelSelecaoPiso* selecao_ = nullptr;
  PainelCalibracao* calibracao_ = nullptr;
  PainelCamadas* camadas_ = nullptr;
  PainelCores* coresPainel_ = nullptr;
  PainelTeclado* teclado_ = nullptr;
  PainelDxf* painelDxf_ = nullptr;
  PainelEscala* painelEscala_ = nullptr;
  PainelLinhasAux* painelLinhasAux_ = nullptr;
  FiltroDecimalQt* filtroDecimal_ = nullptr;
  QProgressBar* indicadorAtividade_ = nullptr;
  PaineisPilares* pilares_ = nullptr;
  PaineisVigas* vigas_ = nullptr;
  PainelVinculos* vinculos_ = nullptr;
  PaineisLajes* lajes_ = nullptr;
  PainelPortas* portas_ = nullptr;
  PainelManipulaPiso* manipula_ = nullptr;
  AjudaDeCampo* bolha_ = nullptr;
  std::unique_ptr<ModeloCalculo> modelo_;  // the calculation model, kept for the reactions
  std::unique_ptr<CantosLajes> cantos_;
  std::unique_ptr<EsperaReacoes> espera_;
  PainelEspera* painelEspera_ = nullptr;
  PainelConsistencia* consistencia_ = nullptr;
  QTimer* timerReacoes_ = nullptr;
};
