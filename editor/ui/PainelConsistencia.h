#pragma once
// The consistency report panel PainelConsistencia: a title with the number
// of findings (RotuloConsistencia), the list of findings (ListaConsistencia)
// and "Fim" (BotaoFimConsistencia). A click on a line asks the window to
// zoom to that finding's element and highlight it.
#include <QFrame>
#include <vector>

#include "editor/report/consistencia.h"

class QLabel;
class QListWidget;

class PainelConsistencia : public QFrame {
  Q_OBJECT

 public:
  // Built hidden on the drawing area, at its upper right.
  explicit PainelConsistencia(QWidget* area);
  // Fills the list and shows the panel.
  void mostra(std::vector<Achado> achados);
  const std::vector<Achado>& achados() const { return achados_; }
  QListWidget* lista() const { return lista_; }

 signals:
  // A line was clicked: its finding.
  void escolhido(const Achado& achado);
  // "Fim": the panel is hidden.
  void fim();

 private:
  std::vector<Achado> achados_;
  QLabel* titulo_ = nullptr;
  QListWidget* lista_ = nullptr;
};
