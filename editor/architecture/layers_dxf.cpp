/*
 * Maps DXF layer names to the floor's layer table and recognises layer roles. busca converts a DXF
 * name once and caches its index per raw name. It reuses a layer with the same converted name, or
 * else creates one with cria, which also runs reconheceLayer to point the header's role fields at
 * the new layer. Once the table reaches kLayerExcedente, every further new name shares that last
 * slot, which then loses its name and any role given to it.
 */
#include "editor/architecture/layers_dxf.h"

#include <cstring>

#include "editor/architecture/textos_dxf.h"

namespace {

// primeira is matched in either case, demais lists the other letters in both cases, and alvo is
// the score of a full match.
struct PalavraChave {
  char primeira;
  const char* demais;
  int alvo;
};

// Indexed by the same k as papeis and PapelLayer.
const PalavraChave kPalavras[] = {
    {'E', "SsCcAaLlAa", 6},  // ESCALA
    {'P', "IiLlAaRr", 5},    // PILAR
    {'P', "OoRrTtAa", 5},    // PORTA
    {'J', "AaNnEeLl", 5},    // JANELA
    {'L', "AaJjEeSs", 5},    // LAJES
    {'V', "IiGgAa", 4},      // VIGA
    {'P', "AaRrEeDdEe", 6},  // PAREDE
};

int* papeis(CabecalhoPiso& c, int k) {
  int* v[] = {&c.layerEscala, &c.layerPilar, &c.layerPorta, &c.layerJanela,
              &c.layerLaje,   &c.layerViga,  &c.layerParede};
  return v[k];
}

bool contem(std::string_view nome, char c) { return nome.find(c) != std::string_view::npos; }

}  // namespace

int pontuacaoLayer(std::string_view nome, PapelLayer papel) {
  const PalavraChave& p = kPalavras[static_cast<int>(papel)];
  // primeira + 32 is its lower-case ASCII letter. Example for PILAR: "Pilar-2" scores 1 for 'P'
  // plus i, l, a, r, giving 5, the alvo. Letters count by presence, not order.
  int pontos = (contem(nome, p.primeira) || contem(nome, static_cast<char>(p.primeira + 32))) ? 1 : 0;
  for (const char* c = p.demais; *c; ++c)
    if (contem(nome, *c)) ++pontos;
  return pontos;
}

void reconheceLayer(CabecalhoPiso& c, int indice, std::string_view nome) {
  // One name can take several roles, and a later matching layer overwrites an earlier one.
  for (int k = 0; k < 7; ++k)
    if (pontuacaoLayer(nome, static_cast<PapelLayer>(k)) == kPalavras[k].alvo) *papeis(c, k) = indice;
}

int LayersDxf::cria(const std::string& nome) {
  Layer* l = piso_.layers.adiciona();
  // nome must fit Layer::nome with its NUL; busca cuts it before calling.
  std::memcpy(l->nome, nome.data(), nome.size());
  l->nome[nome.size()] = '\0';
  l->visivel = 1;
  l->bloqueado = 0;
  // After adiciona, layers.n is the new layer's index, counted from 1.
  reconheceLayer(piso_.cabecalho, piso_.layers.n, nome);
  return piso_.layers.n;
}

int LayersDxf::busca(std::string_view nomeDxf) {
  // Repeated raw names skip the conversion and the search.
  auto it = porNomeDxf_.find(nomeDxf);
  if (it != porNomeDxf_.end()) return it->second;
  textoDxfParaCp1252(nomeDxf, utf8_, convertido_);
  cortaTexto(convertido_, sizeof(Layer::nome) - 1);
  convertido_.resize(std::strlen(convertido_.c_str()));  // a NUL byte ends the name

  int indice = 0;
  // After overflow the search stops before the shared slot, since the name it now holds is not a
  // DXF name.
  int limite = excedeu_ ? kLayerExcedente - 1 : piso_.layers.n;
  for (int i = 1; i <= limite && indice == 0; ++i)
    if (convertido_ == piso_.layers[i].nome) indice = i;
  // Names already folded into the shared slot map straight to it.
  if (indice == 0 && nomesExcedentes_.count(convertido_)) indice = kLayerExcedente;
  if (indice == 0) {
    if (piso_.layers.n < kLayerExcedente - 1) {
      indice = cria(convertido_);
    } else if (piso_.layers.n == kLayerExcedente - 1) {
      for (int k = 0; k < 7; ++k) papeisAntes_[k] = *papeis(piso_.cabecalho, k);
      indice = cria(convertido_);
      nomesExcedentes_.insert(convertido_);
    } else {
      // A new name when the table is already full: from here on it shares the slot with every
      // earlier overflow name.
      if (!excedeu_) {
        // The slot now holds entities of many layers: it keeps no name and no role.
        excedeu_ = true;
        Layer& l = piso_.layers[kLayerExcedente];
        std::memcpy(l.nome, kNomeLayerExcedente.data(), kNomeLayerExcedente.size());
        l.nome[kNomeLayerExcedente.size()] = '\0';
        for (int k = 0; k < 7; ++k)
          if (*papeis(piso_.cabecalho, k) == kLayerExcedente) *papeis(piso_.cabecalho, k) = papeisAntes_[k];
      }
      nomesExcedentes_.insert(convertido_);
      indice = kLayerExcedente;
    }
  }
  porNomeDxf_.emplace(nomeDxf, indice);
  return indice;
}
