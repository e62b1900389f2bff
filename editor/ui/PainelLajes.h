#pragma once
// The slab panel Panel14 with its companions: the beam-span report Panel17,
// the edge conditions Panel19, the ribbed-slab dimensions Panel20 and the
// removal confirmation Panel21. Each control calls the slab commands and
// every answer goes through aplica().
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "editor/slabs/lajes.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

class PaineisLajes : public QObject {
  Q_OBJECT

 public:
  // What the main window does for the panels.
  struct Janela {
    std::function<void(const PaineisOcultos&)> oculta;
    std::function<void(const std::string&)> prompt;
    std::function<void()> redesenha;
    std::function<void()> naoSalvo;
    std::function<void()> ocultaPortas;  // the door and window panel
  };

  // Builds the five panels, hidden, on the drawing area.
  explicit PaineisLajes(QWidget* area);
  ~PaineisLajes() override;

  EstadoLajes& estado() { return estado_; }
  void liga(const ContextoLajes& ctx, Janela janela, TratadoresComandos& tratadores);

  // The slab tool picture Image76.
  void abre();
  // The list records back at the project's defaults (start-up and "Ler
  // outra Obra"; start-up shows their names).
  void reiniciaListas();
  CamposLaje campos() const;
  void aplica(const RespostaLaje& r);

 private:
  void constroi();
  void constroiComandos();
  void constroiRelatorio();
  void constroiBordas();
  void constroiNervuras();
  void constroiRetirada();
  void executa(const std::function<RespostaLaje(ContextoLajes&)>& comando);
  void mostraCampos(const CamposLaje& c);
  void colocaCompanheiros();

  QWidget* area_;
  EstadoLajes estado_;
  std::unique_ptr<ContextoLajes> ctx_;
  Janela janela_;

  QFrame* painel_ = nullptr;      // Panel14
  QFrame* relatorio_ = nullptr;   // Panel17
  QFrame* bordas_ = nullptr;      // Panel19
  QFrame* nervuras_ = nullptr;    // Panel20
  QFrame* retirada_ = nullptr;    // Panel21
  QPlainTextEdit* memo_ = nullptr;
  QLabel* tituloNervuras_ = nullptr;
  QLineEdit* slot_ = nullptr;     // nulajetxt
  QLineEdit* apelido_ = nullptr;  // apelidolaje
  QLineEdit* rebaixo_ = nullptr;
  QLineEdit* altura_ = nullptr;
  QLineEdit* carga_ = nullptr;
  QLineEdit* uso_ = nullptr;           // Edit36
  QLineEdit* revestimento_ = nullptr;  // Edit33
  QLineEdit* aplicacao_ = nullptr;     // Edit34
  QLineEdit* parede_ = nullptr;        // Edit45
  QLineEdit* hRevestimento_ = nullptr;
  QLineEdit* hContrapiso_ = nullptr;
  QLineEdit* ladoEquivalente1_ = nullptr;  // bwequitxt
  QLineEdit* ladoEquivalente2_ = nullptr;  // hequitxt
  QLineEdit* nervura_[5] = {};
  QCheckBox* contornoAutomatico_ = nullptr;
  QCheckBox* duasDirecoes_ = nullptr;
  QRadioButton* tipos_[4] = {};
  QRadioButton* bordasGrupo_[4][3] = {};
};
