#pragma once
// The beam panel Panel12: section shapes with bw'/h', the wall, drop and
// plaster fields, the wall-type and finish steppers, the fixing-side
// pictures tviga1..3, the point sources, "Fechamento de  Bordo Livre", the
// command buttons and the panel place pictures Image67..Image70; and the
// beam-entry pictures Image71..Image75 of the second tool strip. Each
// control calls the beam commands and every answer goes through aplica().
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "editor/beams/vigas.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class PaineisVigas : public QObject {
  Q_OBJECT

 public:
  // What the main window does for the panel.
  struct Janela {
    std::function<void(const PaineisOcultos&)> oculta;
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;  // full redraw (the sketch over it)
    std::function<void()> naoSalvo;
    std::function<bool()> recarrega;  // "Desfaz. Vg": the floor opened again from its files
    std::function<void()> fecha;      // the main window's normal close path
    std::function<std::pair<int, int>()> padroesListas;  // wall type, finish defaults
  };

  // Builds Panel12, hidden, on the drawing area; strip: the second tool
  // strip that holds Image71..Image75.
  PaineisVigas(QWidget* area, QWidget* faixa);
  ~PaineisVigas() override;

  EstadoVigas& estado() { return estado_; }
  void liga(const ContextoVigas& ctx, Janela janela, TratadoresComandos& tratadores);

  // The beam tool picture Image61.
  void abre();
  CamposViga campos() const;
  // The pointer moved to pixel (px, py): true when the beam a click would
  // take changed (the window then redraws).
  bool aponta(int px, int py);
  void aplica(const RespostaViga& r);

 private:
  void constroi();
  void constroiAlteracao();
  void constroiRetirada();
  void executa(const std::function<RespostaViga(ContextoVigas&)>& comando);
  void mostraModos();
  void desfazVigas();

  QWidget* area_;
  QWidget* faixa_;
  EstadoVigas estado_;
  std::unique_ptr<ContextoVigas> ctx_;
  Janela janela_;

  QFrame* painel_ = nullptr;  // Panel12
  QLineEdit* bw_ = nullptr;    // Edit20
  QLineEdit* h_ = nullptr;     // Edit21
  QLineEdit* bwAba_ = nullptr; // Edit22
  QLineEdit* hAba_ = nullptr;  // Edit23
  QLineEdit* parede_ = nullptr;  // Edit24
  QLineEdit* rebaixo_ = nullptr; // Edit25
  QLineEdit* aplica_ = nullptr;  // Edit26
  QLineEdit* reboco_ = nullptr;  // Edit27
  QLineEdit* alturaParede_ = nullptr;  // Edit28
  QCheckBox* naoDesloca_ = nullptr;    // vigaconcretoaparente
  QCheckBox* bordoLivre_ = nullptr;    // vigafalsa
  QWidget* camposInclusao_ = nullptr;  // the include fields and the point sources
  // The alteration controls, in the include fields' place.
  QWidget* camposAlteracao_ = nullptr;
  QLineEdit* numero_ = nullptr;   // Edit31
  QLineEdit* apelido_ = nullptr;  // apelidoviga
  QLineEdit* nBarras_ = nullptr;  // Edit32
  QLineEdit* barraAtual_ = nullptr;  // Edit35
  QLineEdit* carga_ = nullptr;    // Edit52
  QFrame* retirada_ = nullptr;    // Panel15
};
