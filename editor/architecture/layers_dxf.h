#pragma once
// The Layer table as the DXF reader fills it: BuscaLayer, the recognition of
// the layers that have a role by their names, and the overflow layer.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "editor/model/piso.h"

enum class PapelLayer { escala, pilar, porta, janela, laje, viga, parede };

// The score of a name for the role's keyword: 1 when the keyword's first
// letter occurs in either case, plus 1 for each further listed character
// (each case on its own) that occurs anywhere in the name.
int pontuacaoLayer(std::string_view nome, PapelLayer papel);

// Sets, for every role whose score equals its target, the header value to
// indice (the last layer created that matches wins).
void reconheceLayer(CabecalhoPiso& cabecalho, int indice, std::string_view nome);

// The table holds 39 layers. When a drawing names more, the 39th slot
// becomes one layer for all the further names (its entities are kept; only
// their layers are merged), under this name.
inline constexpr int kLayerExcedente = 39;
inline constexpr std::string_view kNomeLayerExcedente = "Demais layers (agrupados)";

class LayersDxf {
 public:
  LayersDxf(Piso& piso, bool utf8) : piso_(piso), utf8_(utf8) {}
  // BuscaLayer: the number of the layer of that DXF name (the drawing's own
  // bytes), created with visivel 1 and bloqueado 0 when new.
  int busca(std::string_view nomeDxf);
  // Distinct names merged into the overflow layer; 0 when none were.
  int agrupados() const { return excedeu_ ? static_cast<int>(nomesExcedentes_.size()) : 0; }

 private:
  int cria(const std::string& nome);
  Piso& piso_;
  bool utf8_;
  bool excedeu_ = false;
  std::unordered_map<std::string_view, int> porNomeDxf_;
  std::unordered_set<std::string> nomesExcedentes_;
  int papeisAntes_[7] = {};  // the roles as layers 1..38 left them
  std::string convertido_;
};
