/*
 * Decodes the slab file, the points file and the usage list, then turns one slab into a Retangulo
 * and its edge loads into the numbers of the result file. Every function returns an empty string
 * on success and a Portuguese message otherwise. interpretaPontos and interpretaLajes supply the
 * points and slabs. retanguloLaje maps a slab's corner point numbers through the points to sizes
 * and edge conditions. With the areas from areasBordos, valoresLaje gives each slab's values, and
 * bytesRlla writes them one a line.
 */
#include "suite/laje/arquivos_laje.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/binary_file.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "suite/laje/registro_uso.h"

namespace laje {

namespace {

// The caller keeps pos + 4 within the record.
std::int32_t inteiro(std::string_view registro, std::size_t pos) {
  return platform::decodeInt32(reinterpret_cast<const unsigned char*>(registro.data() + pos));
}

float real(std::string_view registro, std::size_t pos) {
  return platform::decodeFloat32(reinterpret_cast<const unsigned char*>(registro.data() + pos));
}

// Thicknesses and loads: finite, not negative, of a sane size.
bool valorAceito(double v) { return std::isfinite(v) && v >= 0 && v <= platform::kMaxFileMagnitude; }

// Names the slab by its own number and its record position, for the messages.
std::string nomeLaje(int ordem, const DadosLaje& l) {
  return "laje " + std::to_string(l.numero) + " (registro " + std::to_string(ordem) + ")";
}

}  // namespace

std::string interpretaLajes(std::string_view bytes, std::vector<DadosLaje>& lajes) {
  lajes.clear();
  // The size must be a whole number of records, at least one; three records give two slabs,
  // because record 0 is not a slab.
  if (bytes.size() < kRegistroLA || bytes.size() % kRegistroLA != 0)
    return "tem " + std::to_string(bytes.size()) +
           " bytes, e deveria ter um registro inicial e um por laje, de " + std::to_string(kRegistroLA) +
           " bytes cada";
  const std::size_t n = bytes.size() / kRegistroLA - 1;
  for (std::size_t k = 1; k <= n; ++k) {
    std::string_view r = bytes.substr(k * kRegistroLA, kRegistroLA);
    DadosLaje l;
    l.xRotuloMm = inteiro(r, 0);
    l.yRotuloMm = inteiro(r, 4);
    l.numero = inteiro(r, 12);
    // Corner point numbers sit at bytes 24 to 36 and edge conditions at bytes 40 to 52.
    for (int i = 0; i < 4; ++i) {
      l.canto[i] = inteiro(r, 24 + 4 * i);
      l.condicaoBorda[i] = inteiro(r, 40 + 4 * i);
    }
    l.uso = inteiro(r, 224);
    l.cargas.hContrapiso = real(r, 236);
    l.cargas.hRevestimento = real(r, 240);
    l.cargas.cargaAdicional = real(r, 244);
    l.cargas.altura = real(r, 264);
    const int ordem = static_cast<int>(k);
    const std::pair<const char*, double> valores[] = {{"altura", l.cargas.altura},
                                                      {"espessura do contrapiso", l.cargas.hContrapiso},
                                                      {"espessura do revestimento", l.cargas.hRevestimento},
                                                      {"carga adicional", l.cargas.cargaAdicional}};
    // The first invalid value stops the loop, and lajes then holds only the slabs before it.
    for (auto [nome, v] : valores)
      if (!valorAceito(v)) return nomeLaje(ordem, l) + ": " + nome + " inválida";
    // Conditions are checked here, so that areasBordos later rejects none for this reason.
    for (int c : l.condicaoBorda)
      if (c < kApoio || c > kLivre)
        return nomeLaje(ordem, l) + ": condição de bordo " + std::to_string(c) +
               " (deve ser 0 apoio, 1 engaste ou 2 livre)";
    lajes.push_back(l);
  }
  return {};
}

std::string interpretaPontos(std::string_view bytes, std::vector<PontoModelo>& pontos) {
  // Entry 0 is a placeholder, so a point number from the file indexes pontos directly; n = 0
  // leaves only that entry.
  pontos.assign(1, PontoModelo{});
  platform::TextReader t(bytes);
  auto erro = [&t](const std::string& o) {
    // The reader's own message is preferred, and o is used only when the reader set none.
    return "linha " + std::to_string(t.line()) + ": " + (t.error().empty() ? o : t.error());
  };
  int n = 0;
  if (!t.integer(n)) return erro("");
  if (n < 0) return erro("número de pontos negativo");
  for (int k = 1; k <= n; ++k) {
    PontoModelo p;
    int pilar, tipo, zero, forma;
    double cota, valor;
    // Each point has eight values, and all must be read to reach the next point, but only x and y
    // are kept.
    if (!t.integer(p.xMm) || !t.integer(p.yMm) || !t.integer(pilar) || !t.integer(tipo) ||
        !t.integer(zero) || !t.integer(forma) || !t.real(cota) || !t.real(valor))
      return erro("") + " (ponto " + std::to_string(k) + " de " + std::to_string(n) + ")";
    pontos.push_back(p);
  }
  return {};
}

std::string sobrecargaUso(std::string_view lista, int registro, double& sobrecarga) {
  // A trailing partial record is ignored by the division.
  const std::size_t registros = lista.size() / kRegistroUso;
  if (registro < 0 || static_cast<std::size_t>(registro) >= registros)
    return "não há o registro " + std::to_string(registro) + " (a lista tem " + std::to_string(registros) +
           " registros)";
  // Record 2, for example, has its load at 2 · kRegistroUso + kPosicaoSobrecarga.
  sobrecarga = real(lista, static_cast<std::size_t>(registro) * kRegistroUso + kPosicaoSobrecarga);
  if (!valorAceito(sobrecarga)) return "registro " + std::to_string(registro) + ": sobrecarga inválida";
  return {};
}

std::string retanguloLaje(const DadosLaje& laje, const std::vector<PontoModelo>& pontos, Retangulo& r) {
  std::array<PontoModelo, 4> c;
  for (int i = 0; i < 4; ++i) {
    const int p = laje.canto[i];
    // A corner of 0 or less means the slab has no points.
    if (p <= 0) return "sem os pontos dos cantos";
    if (static_cast<std::size_t>(p) >= pontos.size())
      return "o canto " + std::to_string(i + 1) + " é o ponto " + std::to_string(p) + ", que não existe";
    c[i] = pontos[static_cast<std::size_t>(p)];
  }
  // Only a point known from an earlier floor is written with x negative;
  // the point itself lies at |x|.
  std::array<double, 4> x, y;
  for (int i = 0; i < 4; ++i) {
    x[i] = std::abs(static_cast<double>(c[i].xMm)) * 0.001;
    y[i] = c[i].yMm * 0.001;
  }
  // The sizes are the extents of the corners; corners at x 0, 4000, 4000 and 0 mm give lx 4.0 m.
  r.lx = *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
  r.ly = *std::max_element(y.begin(), y.end()) - *std::min_element(y.begin(), y.end());
  if (!(r.lx > 0 && r.ly > 0)) return "os cantos não formam um retângulo (largura ou altura nula)";
  // First side along x: a slab wider than tall, condicaoBorda[0] on +x.
  const bool larga = std::abs(x[0] - x[1]) > std::abs(y[0] - y[1]);
  // For a tall slab the conditions rotate: edge 1 takes condicaoBorda[3] and edge 2 takes
  // condicaoBorda[0].
  for (int e = 0; e < 4; ++e) r.condicao[e] = laje.condicaoBorda[larga ? e : (e + 3) % 4];
  return {};
}

ValoresLaje valoresLaje(const Retangulo& r, const std::array<double, 4>& area, const Cargas& c) {
  ValoresLaje v{};
  for (int e = 0; e < 4; ++e) {
    // Area over length gives metres of slab per metre of edge; 2.0 m² on a 4 m edge gives 0.5, so
    // a total of 6 gives 3 per metre.
    const double porMetro = area[e] / comprimentoBorda(r, e);
    v[e] = c.total * porMetro;
    v[4 + e] = c.variavel * porMetro;
  }
  // Values 0 to 3 are total edge loads and 4 to 7 variable ones; 8 and 9 are the loads per m², and
  // 10 and 11 are lx and ly.
  v[8] = c.total;
  v[9] = c.variavel;
  v[10] = r.lx;
  v[11] = r.ly;
  return v;
}

std::string bytesRlla(const std::vector<ValoresLaje>& lajes) {
  platform::TextWriter w;
  for (const ValoresLaje& l : lajes)
    for (double v : l) w.fixed(v, 0, 6);
  return w.bytes();
}

}  // namespace laje
