/*
 * Builds in memory the LA, Pt and usage-list images that the slab calculation reads, and can write
 * them into a temporary root. Binary fields go into zero-filled strings at fixed offsets through
 * the platform encoders. lajeRetangular appends a slab's four corners to a shared point list and
 * keeps their 1-based numbers, so bytesPt must be given that same list, after every slab has been
 * added, for the numbers to resolve. plantaObra writes all three files for project OBRA and marks
 * it active.
 */
#include "obra_laje_teste.h"

#include "platform/binary_file.h"
#include "platform/text_file.h"

namespace {

// pos + 4 must lie inside b; callers size the string first and only write inside it.
void poeInt(std::string& b, std::size_t pos, int v) {
  platform::encodeInt32(v, reinterpret_cast<unsigned char*>(&b[pos]));
}
void poeReal(std::string& b, std::size_t pos, float v) {
  platform::encodeFloat32(v, reinterpret_cast<unsigned char*>(&b[pos]));
}

}  // namespace

std::string bytesLA(const std::vector<LajeTeste>& lajes) {
  // One 628-byte record per slab after a leading all-zero record; an empty list gives 628 zero
  // bytes, a floor with no slabs.
  std::string b(628 * (lajes.size() + 1), '\0');
  for (std::size_t k = 0; k < lajes.size(); ++k) {
    const LajeTeste& l = lajes[k];
    const std::size_t r = 628 * (k + 1);
    // Slab k gets label x = 1000 + 100k, for example 1200 for the third, so labels never coincide.
    poeInt(b, r + 0, 1000 + 100 * static_cast<int>(k));  // label point
    poeInt(b, r + 4, 1000);
    poeInt(b, r + 12, l.numero);
    for (int i = 0; i < 4; ++i) {
      // Corner point numbers go at bytes 24–36 of the record and the edge conditions at 40–52.
      poeInt(b, r + 24 + 4 * i, l.cantos[i]);
      poeInt(b, r + 40 + 4 * i, l.condicao[i]);
    }
    poeInt(b, r + 220, 2);  // solid
    poeInt(b, r + 224, l.uso);
    poeInt(b, r + 228, 2);
    poeInt(b, r + 232, 4);
    poeReal(b, r + 236, l.hContrapiso);
    poeReal(b, r + 240, l.hRevestimento);
    poeReal(b, r + 244, l.cargaAdicional);
    poeReal(b, r + 264, l.altura);
    poeReal(b, r + 292, 1.0f);
  }
  return b;
}

std::string bytesPt(const std::vector<std::pair<int, int>>& pontos) {
  platform::TextWriter w;
  w.integer(static_cast<long long>(pontos.size()));
  for (auto [x, y] : pontos) {
    // Each point writes x, y and four fixed integers, then 200 and 0 with six decimals.
    for (int v : {x, y, 0, 2, 0, 1}) w.integer(v);
    w.fixed(200.0, 0, 6);
    w.fixed(0.0, 0, 6);
  }
  return w.bytes();
}

std::string bytesUsos(const std::vector<std::pair<std::string, float>>& usos) {
  // Each name is copied to the start of its record; the bytes after it stay zero up to the load at
  // byte 100.
  std::string b(104 * usos.size(), '\0');
  for (std::size_t k = 0; k < usos.size(); ++k) {
    b.replace(104 * k, usos[k].first.size(), usos[k].first);
    poeReal(b, 104 * k + 100, usos[k].second);
  }
  return b;
}

LajeTeste lajeRetangular(std::vector<std::pair<int, int>>& pontos, int x0, int y0, int x1, int y1,
                         std::array<int, 4> condicao) {
  std::vector<std::pair<int, int>> cantos;
  // A strictly wider slab starts at (x1, y1) and runs along -x. Otherwise, squares included, it
  // starts at (x0, y1) and runs down y. For example, 1000,2000 to 6000,6000 is 5000 wide and 4000
  // tall, so it starts at (6000, 6000).
  if (y1 - y0 < x1 - x0) cantos = {{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}};
  else cantos = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
  LajeTeste l;
  l.condicao = condicao;
  for (int i = 0; i < 4; ++i) {
    pontos.push_back(cantos[i]);
    // The number is the list size after the push, so points count from 1. Three slabs in turn get
    // 1–4, 5–8 and 9–12.
    l.cantos[i] = static_cast<int>(pontos.size());
  }
  return l;
}

void plantaObra(const RaizTemporaria& raiz, int piso, const std::vector<LajeTeste>& lajes,
                const std::vector<std::pair<int, int>>& pontos) {
  const std::string p = std::to_string(piso);
  raiz.escreve("tabelas/ObraAtiva.par", "OBRA\r\n1\r\n1\r\n");
  raiz.escreve("obras/OBRA/OBRALA." + p, bytesLA(lajes));
  raiz.escreve("obras/OBRA/OBRAPt." + p, bytesPt(pontos));
  raiz.escreve("obras/OBRA/vort_usolaje.dbN",
               bytesUsos({{"(reservado)", 0.0f}, {"Dormitório", 1.5f}, {"Lavanderia", 2.0f}}));
}
