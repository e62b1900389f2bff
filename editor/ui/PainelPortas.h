#pragma once
// The door and window panel PainelPortaJanela: the window and door heights
// (Edit37 "Altura das Janelas", Edit38 "Altura das Portas"), the kind of a
// picked opening (RadioPorta "Porta", RadioJanela "Janela"), the buttons
// "Captura Porta/Janelas", "Incluir", "Retirar", "Salva", "Fim", and the
// four dock arrows. Each control calls the door and window core and every
// answer goes through aplica().
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "editor/slabs/portas_janelas.h"

class QFrame;
class QLineEdit;
class QRadioButton;
class QWidget;

class PainelPortas : public QObject {
  Q_OBJECT

 public:
  // What the main window does for the panel.
  struct Janela {
    std::function<void(const PaineisOcultos&)> oculta;
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;
    std::function<void()> atualiza;  // the surface repainted after strokes drawn straight onto it
    std::function<void()> naoSalvo;
    // "Salva" wrote these heights: the fields keep them when a floor is opened.
    std::function<void(const CamposPortas&)> alturasSalvas;
  };

  // Builds the panel, hidden, on the drawing area.
  explicit PainelPortas(QWidget* area);
  ~PainelPortas() override;

  void liga(const ContextoPortas& ctx, Janela janela, TratadoresComandos& tratadores);

  // The door and window tool picture Image78.
  void abre();
  CamposPortas campos() const;
  // Another floor opened: the panel hidden.
  void oculta();
  void aplica(const RespostaPortas& r);

 private:
  void constroi();
  void executa(const std::function<RespostaPortas(ContextoPortas&)>& comando);
  void encosta(SetaPainel seta);

  QWidget* area_;
  std::unique_ptr<ContextoPortas> ctx_;
  Janela janela_;

  QFrame* painel_ = nullptr;
  QLineEdit* alturaJanelas_ = nullptr;  // Edit37
  QLineEdit* alturaPortas_ = nullptr;   // Edit38
  QRadioButton* porta_ = nullptr;       // RadioPorta
};
