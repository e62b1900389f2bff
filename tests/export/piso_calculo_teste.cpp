/*
 * Builds a throwaway project TST with three floors under a scratch root, plus the floor data the
 * export tests run on. pisoSuperior fills floor 2 with a pillar frame, five beams, a door and two
 * slabs. pisoFundacao puts two pillars on floor 3. Tests call one builder, optionally change
 * fields, export, then read the files back with arquivo and existe. The free helpers build
 * expected CRLF text records and decode int32 or float32 fields from binary files.
 */
#include "export/piso_calculo_teste.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/binary_file.h"

// Scale and base point start as given, so the export's checks pass unless a test clears them.
PisoCalculo::PisoCalculo() {
  limpaPiso(*piso);
  std::snprintf(obra.codigoObra, sizeof obra.codigoObra, "TST");
  obra.nPisos = 3;
  for (int i = 1; i <= 3; ++i) obra.pisos[i].repeticoes = 1;
  raiz.criaPasta("obras/TST/projeto");
  piso->cabecalho.arquiteturaEscalonada = 1;
  piso->cabecalho.pontoBaseInformado = 1;
}

// Makes a square of side lado centred on (x, y), with corners numbered from the lower-left,
// counterclockwise. bw and h are in cm, so 0.25 m gives 25. cargaPonto is 1000 × i, and the table
// count only grows.
void PisoCalculo::pilar(int i, double x, double y, double lado, int continuo) {
  Pilar& p = piso->pilares[i];
  p = Pilar{};
  const double m = lado / 2;
  const double cx[5] = {0, x - m, x + m, x + m, x - m}, cy[5] = {0, y - m, y - m, y + m, y + m};
  for (int k = 1; k <= 4; ++k) {
    p.xCanto[k] = cx[k];
    p.yCanto[k] = cy[k];
  }
  p.forma = 1;
  p.nCantos = 4;
  p.bw = p.h = static_cast<float>(lado * 100);
  p.pilarContinuo = continuo;
  p.cargaPonto = 1000.0 * i;
  p.marca = 88;
  if (piso->pilares.n < i) piso->pilares.n = i;
}

// Faces lie bw / 200 m either side of the axis, bw being in cm. Bar 6 (bw 30, from (1,1) to (1,4))
// gives nx = -0.15, ny = 0: face 1 at x = 0.85 and face 2 at x = 1.15.
BarraViga& PisoCalculo::barra(int i, XY a, XY b, float bw) {
  BarraViga& r = piso->barras[i];
  r = BarraViga{};
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  const double nx = -dy / len * bw / 200, ny = dx / len * bw / 200;
  r.bw = bw;
  r.h = 40;
  r.eixoIni = a;
  r.eixoFim = b;
  r.face1Ini = {a.x + nx, a.y + ny};
  r.face2Ini = {a.x - nx, a.y - ny};
  r.face1Fim = {b.x + nx, b.y + ny};
  r.face2Fim = {b.x - nx, b.y - ny};
  if (piso->barras.n < i) piso->barras.n = i;
  return r;
}

namespace {

// Replaces the beam's 1-based bar list and sets section 1.
void liga(Viga& v, std::initializer_list<int> barras) {
  v.nBarras = 0;
  for (int b : barras) v.barra[++v.nBarras] = b;
  v.secao = 1;
}

}  // namespace

// Pillars stand at the corners of the rectangle (1,1)–(9,4). V1 along y = 1 and V2 along y = 4 are
// each split at x = 5 (bars 1–2 and 3–4). V3 (bar 5) joins them at x = 5, V4 is the left side and
// V5 the right.
void PisoCalculo::pisoSuperior() {
  obra.pisoAtivo = 2;
  Piso& p = *piso;
  pilar(1, 1, 1);
  pilar(2, 9, 1);
  pilar(3, 9, 4);
  pilar(4, 1, 4, 0.25, 0);

  BarraViga& b1 = barra(1, {1, 1}, {5, 1});
  b1.pilarInicio = 1;
  b1.nVigasFim = 1;
  b1.vigasFim[1] = 3;
  b1.alturaParede = 280;
  b1.tipoParede = 2;
  b1.tipoAplica = 3;
  b1.reboco = 1.5f;
  // The rebaixo values 5.5 and 2.9 appear as 5 and 2 in the expected bar records.
  b1.rebaixo = 5.5f;
  BarraViga& b2 = barra(2, {5, 1}, {9, 1});
  b2.nVigasInicio = 1;
  b2.vigasInicio[1] = 3;
  b2.pilarFim = 2;
  b2.rebaixo = 2.9f;
  BarraViga& b3 = barra(3, {1, 4}, {5, 4});
  b3.pilarInicio = 4;
  b3.nVigasFim = 1;
  b3.vigasFim[1] = 3;
  b3.carga = 150.25f;
  BarraViga& b4 = barra(4, {5, 4}, {9, 4});
  b4.nVigasInicio = 1;
  b4.vigasInicio[1] = 3;
  b4.pilarFim = 3;
  b4.rebaixo = 3;
  BarraViga& b5 = barra(5, {5, 1}, {5, 4});
  b5.nVigasInicio = 1;
  b5.vigasInicio[1] = 1;
  b5.nVigasFim = 1;
  b5.vigasFim[1] = 2;
  BarraViga& b6 = barra(6, {1, 1}, {1, 4}, 30);
  b6.pilarInicio = 1;
  b6.pilarFim = 4;
  b6.alturaParede = 250;
  b6.tipoParede = 1;
  b6.tipoAplica = 1;
  b6.reboco = 2;
  b6.eixoIni = {1, 0.875};  // left at the pillar's face
  BarraViga& b7 = barra(7, {9, 1}, {9, 4});
  b7.pilarInicio = 2;
  b7.pilarFim = 3;

  p.vigas.n = 5;
  liga(p.vigas[1], {1, 2});
  p.vigas[1].apelido = 101;
  p.vigas[1].pilarInicio = 1;
  p.vigas[1].pilarFim = 2;
  liga(p.vigas[2], {3, 4});
  p.vigas[2].pilarInicio = 4;
  p.vigas[2].pilarFim = 3;
  liga(p.vigas[3], {5});
  p.vigas[3].nVigasInicio = 1;
  p.vigas[3].vigasInicio[1] = 1;
  p.vigas[3].nVigasFim = 1;
  p.vigas[3].vigasFim[1] = 2;
  liga(p.vigas[4], {6});
  liga(p.vigas[5], {7});

  // Each triple starts with a beam number. The codes 301 and 302 appear only at V3's two ends,
  // where it meets V1 and V2.
  p.pares.n = 2;
  p.pares[1] = {1, 3};
  p.pares[2] = {2, 3};
  p.triplos.n = 7;
  p.triplos[1] = {1, 1, 301};
  p.triplos[2] = {1, 301, 2};
  p.triplos[3] = {2, 4, 302};
  p.triplos[4] = {2, 302, 3};
  p.triplos[5] = {3, 301, 302};
  p.triplos[6] = {4, 1, 4};
  p.triplos[7] = {5, 2, 3};

  // A door on V1's first bar: jamb 0.125 m across the wall, 2 m high.
  p.portasJanelas.n = 1;
  // The opening runs 0.75 m along bar 1, from x = 2 to 2.75.
  PortaJanela& pj = p.portasJanelas[1];
  pj.p1 = {2, 1.0625};
  pj.p2 = {2, 0.9375};
  pj.p3 = {2.75, 1.0625};
  pj.p4 = {2.75, 0.9375};
  pj.viga = 1;
  pj.posicaoBarra = 1;
  pj.alturaAbertura = 2;

  p.vinculos.n = 1;
  p.vinculos[1] = VinculoViga{1, 3, {0, 1, 0, 0, 0}};

  struct No {
    int codigo;
    double x, y;
  };
  // Resets the slab and gives it fixed properties. It copies the contour node by node, and
  // nContorno includes the closing repeat of the first node.
  auto laje = [&p](int i, double xr, std::initializer_list<No> nos) {
    Laje& l = p.lajes[i];
    l = Laje{};
    l.xRotulo = xr;
    l.yRotulo = 2.5;
    l.numero = i;
    l.altura = 10;
    l.tipoLaje = 1;
    l.uso = 2;
    l.hContrapiso = 3;
    l.hRevestimento = 1.5f;
    l.cargaAdicional = 50;
    l.vaoMaior = 4;
    l.vaoMenor = 3;
    l.condicaoBorda[0] = 1;
    l.condicaoBorda[3] = 2;
    l.nervura[0] = 10;
    l.nervura[2] = 30;
    l.nervura[4] = 50;
    l.contornoAutomatico = 1;
    l.rebaixo = 2.5f;
    int k = 0;
    for (const No& n : nos) {
      ++k;
      l.no[k] = n.codigo;
      l.xContornoLaje[k] = n.x;
      l.yContornoLaje[k] = n.y;
    }
    l.nContorno = k;
    // Sides 1..4 run along +x, +y, -x, -y.
    l.dirXPos[1] = l.dirYPos[2] = l.dirXNeg[3] = l.dirYNeg[4] = 1;
  };
  p.lajes.n = 2;
  // Slab 1 is the left panel x = 1..5 and slab 2 the right x = 5..9. Their label x of 3 and 7 m
  // appear as 3000 and 7000 in the slab file.
  laje(1, 3, {{1, 1, 1}, {1003, 5, 1}, {2003, 5, 4}, {4, 1, 4}, {1, 1, 1}});
  laje(2, 7, {{1003, 5, 1}, {2, 9, 1}, {3, 9, 4}, {2003, 5, 4}, {1003, 5, 1}});
}

void PisoCalculo::pisoFundacao() {
  obra.pisoAtivo = 3;
  // Pillar 1 is set non-continuous (0), and pillar 3 below continuous (1) with forma 5.
  pilar(1, 1.125, 1.25, 0.25, 0);
  Pilar& p1 = piso->pilares[1];
  p1.yCanto[3] = p1.yCanto[4] = 1.5;  // 25 x 50 cm: corners (1,1) (1.25,1) (1.25,1.5) (1,1.5)
  p1.yCanto[1] = p1.yCanto[2] = 1.0;
  p1.h = 50;
  pilar(3, 5.125, 1.125, 0.25, 1);
  piso->pilares[3].forma = 5;
  piso->pilares[3].cargaPonto = 2000.5;
}

// Every name is relative to obras/TST under the scratch root.
std::string PisoCalculo::arquivo(const std::string& nome) const { return raiz.le("obras/TST/" + nome); }
bool PisoCalculo::existe(const std::string& nome) const {
  return std::filesystem::exists(raiz.caminho() + "/obras/TST/" + nome);
}
void PisoCalculo::planta(const std::string& nome, const std::string& bytes) const {
  raiz.escreve("obras/TST/" + nome, bytes);
}

// Each string is followed by CRLF, with nothing added after the last.
std::string linhas(std::initializer_list<std::string> l) {
  std::string r;
  for (const auto& s : l) r += s + "\r\n";
  return r;
}

// The 24 lines planted as the slab calculation's reaction file for pisoSuperior's frame.
const std::string kRllaPortico = linhas({"500.400000", "300.000000", "200.000000", "100.700000", "250.000000",
                                         "150.000000", "80.000000",  "0.000000",   "9.0",        "9.0",
                                         "9.0",        "9.0",        "0.500000",   "400.000000", "600.000000",
                                         "700.000000", "0.000000",   "100.000000", "300.000000", "350.000000",
                                         "9.0",        "9.0",        "9.0",        "9.0"});

std::string registroEsperado(const BarraEsperada& b) {
  auto s = [](int v) { return std::to_string(v); };
  const std::string z = "0", zr = "0.000000";
  return linhas({s(b.p1), s(b.p2), z, s(b.tipoParede), s(b.tipoAplica), b.espessura, b.altura, b.reboco,
                 b.reduzida, s(b.viga), s(b.apelido), s(b.rebaixo), z, z, z, s(b.posicao), s(b.laje1), s(b.laje2),
                 s(b.dir1), s(b.dir2), b.comprimento, b.carga, zr, zr, zr, zr, b.reacao1, b.reacao2, zr, zr});
}

std::int32_t inteiroEm(const std::string& bytes, std::size_t pos) {
  // When fewer than 4 bytes remain it returns -77777, so a short file fails the comparison instead
  // of being read past its end.
  if (pos + 4 > bytes.size()) return -77777;
  return platform::decodeInt32(reinterpret_cast<const unsigned char*>(bytes.data() + pos));
}

float realEm(const std::string& bytes, std::size_t pos) {
  // Same guard for a float field: a short file yields -77777.0 instead of a read past its end.
  if (pos + 4 > bytes.size()) return -77777.0f;
  return platform::decodeFloat32(reinterpret_cast<const unsigned char*>(bytes.data() + pos));
}
