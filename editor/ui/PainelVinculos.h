#pragma once
// The beam links panel Panel24 "Vínculos entre as Vigas": the record's beam
// (Edit53, red while linked, blue while released) and the beams it meets
// (Edit54..Edit58), "record de count" (Edit59, Edit60), the linked or
// released picture (Iengaste, Iapoio), the buttons of the links tool and
// the place pictures Image90..Image93. Each control calls the links core
// and every answer goes through aplica().
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "editor/beams/vinculos_viga.h"

class QFrame;
class QLineEdit;
class QWidget;

class PainelVinculos : public QObject {
  Q_OBJECT

 public:
  // What the main window does for the panel.
  struct Janela {
    std::function<void(const PaineisOcultos&)> oculta;
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;
    std::function<void()> naoSalvo;
  };

  // Builds Panel24, hidden, on the drawing area.
  explicit PainelVinculos(QWidget* area);
  ~PainelVinculos() override;

  EstadoVinculos& estado() { return estado_; }
  void liga(const ContextoVinculos& ctx, Janela janela);

  // The links tool picture Image88.
  void abre();
  void aplica(const RespostaVinculos& r);

 protected:
  // Panel24 hidden by the clearing of the commands: its highlights go too.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void constroi();
  void executa(const std::function<RespostaVinculos(ContextoVinculos&)>& comando);
  void posiciona(SetaPainel seta);
  void exibe(const ExibicaoVinculo& e);

  QWidget* area_;
  EstadoVinculos estado_;
  std::unique_ptr<ContextoVinculos> ctx_;
  Janela janela_;
  bool posicionado_ = false;

  QFrame* painel_ = nullptr;           // Panel24
  QLineEdit* viga_ = nullptr;          // Edit53
  QLineEdit* ligadas_[kMaxVigasNo] = {};  // Edit54..Edit58
  QLineEdit* atual_ = nullptr;         // Edit59
  QLineEdit* total_ = nullptr;         // Edit60
};
