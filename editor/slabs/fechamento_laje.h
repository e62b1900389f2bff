#pragma once
// Closing a slab contour over the segment graph: two chains of nodes grow
// from the ends of the left seed span until their last nodes meet. Every
// loop here is bounded: a contour that cannot close gives up.
#include "editor/model/piso.h"
#include "editor/slabs/contorno_laje.h"
#include "editor/slabs/nos_laje.h"

// The triples at each node code, built once for a capture.
struct GrafoSegmentos {
  const Piso* piso = nullptr;
  int inicio[kCodigosNo + 1] = {};  // triples of node c: triplo[inicio[c] .. inicio[c + 1] - 1]
  int triplo[2 * 711] = {};
  int grau(int no) const { return no > 0 && no < kCodigosNo ? inicio[no + 1] - inicio[no] : 0; }
};
void montaGrafo(const Piso& piso, GrafoSegmentos& g);

// A chain of distinct nodes; one more than a contour can hold fits, so an
// overflow is seen, never written.
struct Cadeia {
  int no[kMaxNosLaje + 2] = {};
  int n = 0;
  int ultimo() const { return n > 0 ? no[n - 1] : 0; }
  bool contem(int c) const;
  bool poe(int c);  // false when full
};

// A seed span: the nodes found back and forth along its beam (0 none).
struct Semente {
  int noInicio = 0, noFim = 0;
  bool usada = false;
};
enum { kEsquerda, kDireita, kAcima, kAbaixo };

enum class Fecho { fechado, semTrecho, nosDemais, naoFechou };

// The chains' last nodes are equal and the contour has three nodes at least.
bool cadeiasFechadas(const Cadeia& a, const Cadeia& b);

// The first chains: A from the left seed's start, B from its end, each
// taking the other seeds whose one node is its last node; zeros dropped.
void cadeiasIniciais(Semente (&s)[4], Cadeia& a, Cadeia& b);

// The passes that close the contour from the chains' ends (the seeds' nodes
// not in a chain are taken first), then the breadth-first search from both
// ends. The chains keep what was appended whatever the outcome.
Fecho fechaContorno(const GrafoSegmentos& g, const Semente (&s)[4], Cadeia& a, Cadeia& b);

// The closed contour: A backwards, then B without its last node (A's last).
// Returns the number of distinct nodes.
int nosDoContorno(const Cadeia& a, const Cadeia& b, int* nos);
