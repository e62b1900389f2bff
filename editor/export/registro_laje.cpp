/*
 * Turns the floor's slabs into calculation data. cantosLaje makes the four corners of a slab's
 * contour box into model points through EncontraOuCriaPonto. bytesLA packs each labelled slab into
 * a 628-byte record with those corner numbers, so a slab's corners must be in CantosLajes before
 * the LA file is built.
 */
#include "editor/export/registro_laje.h"

#include "platform/binary_file.h"

bool cantosLaje(ModeloCalculo& m, const Piso& piso, int i, int cantos[4]) {
  const Laje& l = piso.lajes[i];
  // A slab with no contour entries keeps these starting values, so its corners lie at ±99999.
  double xMin = 99999, yMin = 99999, xMax = -99999, yMax = -99999;
  const int n = std::min(l.nContorno, 19);
  for (int k = 1; k <= n; ++k) {
    const double x = l.xContornoLaje[k], y = l.yContornoLaje[k];
    if (x < xMin) xMin = x;
    if (y < yMin) yMin = y;
    if (x > xMax) xMax = x;
    if (y > yMax) yMax = y;
  }
  const XY largo[4] = {{xMax, yMax}, {xMin, yMax}, {xMin, yMin}, {xMax, yMin}};
  const XY alto[4] = {{xMin, yMax}, {xMin, yMin}, {xMax, yMin}, {xMax, yMax}};
  // Only a box strictly wider than tall uses largo: a box 6 wide and 4 tall starts at (xMax,
  // yMax), while a square starts at (xMin, yMax).
  const XY* c = yMax - yMin < xMax - xMin ? largo : alto;
  for (int j = 0; j < 4; ++j) {
    // Corners are tipo 2 calls with height 200, so a corner falling on a pillar node leaves that
    // node's pillar in place.
    cantos[j] = EncontraOuCriaPonto(m, piso, c[j].x, c[j].y, 2, 0, 200.0f, 0.0f, 0.0f);
    // The first corner that fails stops the slab; corners made before it stay in the model.
    if (cantos[j] == 0) return false;
  }
  return true;
}

std::string bytesLA(const Piso& piso, const CantosLajes& cantos) {
  // The file starts with one all-zero record before the slabs.
  std::string b(kTamanhoLA, '\0');
  unsigned char r[kTamanhoLA];
  auto inteiro = [&r](int pos, std::int32_t v) { platform::encodeInt32(v, r + pos); };
  auto real = [&r](int pos, float v) { platform::encodeFloat32(v, r + pos); };
  for (int i = 1; i <= contagem(piso.lajes); ++i) {
    const Laje& l = piso.lajes[i];
    if (!(l.xRotulo > 0)) continue;
    // The record is zeroed for each slab, so every offset not written below is 0.
    std::fill(r, r + kTamanhoLA, 0);
    inteiro(0, milimetros(l.xRotulo));
    inteiro(4, milimetros(l.yRotulo));
    inteiro(12, l.numero);
    for (int j = 0; j < 4; ++j) {
      inteiro(24 + 4 * j, cantos.ponto[i][j]);
      inteiro(40 + 4 * j, l.condicaoBorda[j]);
    }
    inteiro(204, l.contornoAutomatico);
    real(216, l.rebaixo);
    inteiro(220, l.tipoLaje);
    inteiro(224, l.uso);
    inteiro(228, l.revestimento);
    inteiro(232, l.aplicacao);
    real(236, l.hContrapiso);
    real(240, l.hRevestimento);
    real(244, l.cargaAdicional);
    real(256, l.vaoMaior);
    real(260, l.vaoMenor);
    real(264, l.altura);
    real(268, l.nervura[0]);
    real(272, l.nervura[1]);
    // Rib values 2 to 4 go to offsets 284, 280 and 276, in that reversed order.
    real(284, l.nervura[2]);
    real(280, l.nervura[3]);
    real(276, l.nervura[4]);
    // Writes 0 for slab type 4 with duasDirecoes 1, and 1 otherwise.
    real(292, l.tipoLaje == 4 && l.duasDirecoes == 1 ? 0.0f : 1.0f);
    b.append(reinterpret_cast<const char*>(r), kTamanhoLA);
  }
  return b;
}
