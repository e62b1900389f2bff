#pragma once
// The pillar windows: the pillar panel Panel4 (shape and fixing-point
// selectors, bw/h/Fi, "Pilar Concreto Aparente", the command buttons and
// the dock arrows), the inclusion confirmation Panel7, the removal
// confirmation Panel6 and the alteration panel Panel10. Each control calls
// the pillar commands and every answer goes through aplica().
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "editor/pillars/filtros_pilar.h"
#include "editor/pillars/pilares.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ImagemBotao;

class PaineisPilares : public QObject {
  Q_OBJECT

 public:
  // What the main window does for the panels.
  struct Janela {
    std::function<void(const PaineisOcultos&)> oculta;  // the clearing of the commands
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;  // full redraw
    std::function<void()> atualiza;   // marks drawn straight onto the canvas shown
    std::function<void()> naoSalvo;
  };

  // Builds the four panels, hidden, on the drawing area.
  explicit PaineisPilares(QWidget* area);
  ~PaineisPilares() override;

  EstadoPilares& estado() { return estado_; }
  // The commands' context (its EstadoPilares must be estado()); also fills
  // the drawing surface's pillar slots.
  void liga(const ContextoPilares& ctx, Janela janela, TratadoresComandos& tratadores);

  // The pillar tool picture Image8.
  void abre();
  CamposPilar campos() const;
  void aplica(const RespostaPilar& r);

 private:
  void constroiPainelPilares();
  void constroiConfirmacao();
  void constroiRetirada();
  void constroiAlteracao();
  // Runs one command on the context and applies its answer.
  void executa(const std::function<RespostaPilar(ContextoPilares&)>& comando);
  void mostraBotoes();
  void encosta(SetaPainel seta);

  QWidget* area_;
  EstadoPilares estado_;
  std::unique_ptr<ContextoPilares> ctx_;
  Janela janela_;
  bool botoesVisiveis_ = true;
  bool desfazerVisivel_ = false;

  QFrame* painel_ = nullptr;        // Panel4
  QFrame* confirmacao_ = nullptr;   // Panel7
  QFrame* retirada_ = nullptr;      // Panel6
  QFrame* alteracao_ = nullptr;     // Panel10
  QLineEdit* bw_ = nullptr;         // Edit6
  QLineEdit* h_ = nullptr;          // Edit7
  QLineEdit* diametro_ = nullptr;   // Edit17
  QCheckBox* aparente_ = nullptr;   // pilarconcretoaparente
  QLineEdit* numero_ = nullptr;     // Edit30
  QLineEdit* apelido_ = nullptr;    // apelidopilar
  QLineEdit* carga_ = nullptr;      // Edit67
  QCheckBox* pilarNovo_ = nullptr;  // PilarNovo
  QLineEdit* deltaMov_ = nullptr;   // Edit19
  QLabel* textoRetirada_ = nullptr;
  QPushButton* direcao_ = nullptr;  // Button15
};
