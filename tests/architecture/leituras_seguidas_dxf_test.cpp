// The reader keeps its buffers from one reading to the next: what a reading
// leaves in the floor, to the last bit, must not depend on what was read
// before it. Each drawing below is read in turn into the same floor, forward
// and then backward, and the floor and the answer are summed up as one
// number, compared with the number the reader gave for that drawing when
// these cases were written: any value read differently shows here. A
// refused drawing leaves the floor as the previous one left it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dxf_teste.h"
#include "editor/architecture/pontos_arquitetura.h"

namespace {

// FNV-1a over the exact bytes of every value.
class Resumo {
 public:
  // Folds n bytes into the running hash one byte at a time: XOR the byte in, then multiply,
  // wrapping modulo 2^64. The product depends on byte order, so the same values fed in another
  // order give another number.
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
  }
  // Feeds each argument's object bytes in argument order through a fold expression, so the order
  // of a call's arguments is part of the summary and must stay as it was when the expected numbers
  // below were taken.
  template <class... V>
  void valores(const V&... v) {
    (bytes(&v, sizeof v), ...);
  }
  std::uint64_t valor() const { return h_; }

 private:
  // Every Resumo starts from this same value, so two summaries of the same bytes always agree.
  std::uint64_t h_ = 14695981039346656037ull;
};

// Sums the floor in a fixed order: header fields, then every table count, then each table's
// records up to its count. Adding, removing or reordering a field changes every expected number in
// desenhos().
void resumePiso(const Piso& p, Resumo& r) {
  const CabecalhoPiso& c = p.cabecalho;
  r.valores(c.arquiteturaEscalonada, c.layerViga, c.layerEscala, c.layerParede, c.layerPorta,
            c.layerJanela, c.layerLaje, c.layerPilar, c.larguraVista, c.alturaVista, c.passo,
            c.divisorZoom, c.pontoBaseInformado, c.xPontoEscolhido, c.yPontoEscolhido,
            c.xPontoBase, c.yPontoBase, c.xMin, c.yMin, c.xMax, c.yMax);
  // The counts are summed on their own, so a reading that leaves a wrong count shows even where
  // the records it covers are the same.
  r.valores(p.layers.n, p.pontos.n, p.linhas.n, p.circulos.n, p.arcos.n, p.polilinhas.n,
            p.textos.n, p.linhasAux.n, p.pilares.n, p.vigas.n, p.barras.n, p.portasJanelas.n,
            p.vinculos.n, p.lajes.n, p.pares.n, p.triplos.n);
  // Tables here are indexed from 1 to n.
  for (int i = 1; i <= p.layers.n; ++i)
    r.valores(p.layers[i].nome, p.layers[i].visivel, p.layers[i].bloqueado);
  for (int i = 1; i <= p.pontos.n; ++i) {
    const Ponto& q = p.pontos[i];
    r.valores(q.x, q.y, q.tipo, q.entidade, q.ordem, q.layer);
  }
  for (int i = 1; i <= p.linhas.n; ++i) {
    const Linha& l = p.linhas[i];
    r.valores(l.x1, l.y1, l.x2, l.y2, l.numero, l.layer);
  }
  for (int i = 1; i <= p.circulos.n; ++i) {
    const Circulo& q = p.circulos[i];
    r.valores(q.xc, q.yc, q.raio, q.layer);
  }
  for (int i = 1; i <= p.arcos.n; ++i) {
    const Arco& a = p.arcos[i];
    r.valores(a.xc, a.yc, a.raio, a.anguloInicial, a.anguloFinal, a.layer);
  }
  // Starts at 0, unlike the other tables, so slot 0 of the polyline table is summed too. A
  // polyline takes its first vertex from the one before it, and slot 0 is the one before the
  // first.
  for (int i = 0; i <= p.polilinhas.n; ++i) {
    const Polilinha& q = p.polilinhas[i];
    r.valores(q.nVertices, q.primeiroVertice, q.reservado, q.layer);
  }
  for (int v = 1; v <= ultimoVerticeUsado(p); ++v) r.valores(p.ladosPoli[v].x, p.ladosPoli[v].y);
  for (int i = 1; i <= p.textos.n; ++i) {
    const Texto& t = p.textos[i];
    r.valores(t.x, t.y, t.altura, t.angulo, t.texto, t.layer, t.alturaReal);
  }
}

// Sums the reader's answer: state, scale picks and flag, the scale text, every counter, then the
// messages sent to the port in the order they came.
void resumeResultado(const ResultadoDxf& x, const PortaGravadora& porta, Resumo& r) {
  const ContagemDxf& k = x.contagem;
  r.valores(x.estado, x.pontoEscala1, x.pontoEscala2, x.escalonado);
  // Only the text's characters go in, without a terminator.
  r.bytes(x.textoEscala.data(), x.textoEscala.size());
  r.valores(k.linhasArquivo, k.linhas, k.circulos, k.arcos, k.polilinhas, k.textos, k.layers,
            k.layersAgrupados, k.polilinhasIgnoradas, k.polilinhasEmLinhas, k.insercoes,
            k.insercoesSemBloco, k.insercoesRecursivas, k.insercoesProfundas,
            k.insercoesInterrompidas, k.ignoradas, k.paperSpace, k.invalidas);
  // Each message goes in with its terminating null, so the messages "ab","c" and "a","bc" give
  // different sums.
  for (const std::string& m : porta.registro) r.bytes(m.data(), m.size() + 1);
}

// A drawing that fills every table (one line more when passa), its numbers
// with decimals as CAD programs write them: 599 polylines of 6012 vertices
// in all, some with bulges (R2000) or as POLYLINE, VERTEX and SEQEND (R12).
std::string desenhoCheio(bool r12, bool passa) {
  std::string s;
  char b[64];
  // Writes one DXF pair: the group code right-aligned in three columns (" 10"), a newline, the
  // value, a newline.
  auto par = [&](int codigo, const std::string& valor) {
    std::snprintf(b, sizeof b, "%3d\n", codigo);
    s += b;
    s += valor;
    s += '\n';
  };
  auto real = [&](int codigo, double v) {
    char n[40];
    // Six decimals as CAD programs write them: x(1) becomes 2639.666667.
    std::snprintf(n, sizeof n, "%.6f", v);
    par(codigo, n);
  };
  const char* layers[] = {"PAREDE", "PORTA", "JANELA", "PILAR", "TEXTO", "LAJES",
                          "COTAS",  "ESCADA", "PISO",  "MOBILIARIO", "LOUCAS", "VEGETACAO"};
  auto entidade = [&](const char* tipo, int i) {
    par(0, tipo);
    par(8, layers[i % 12]);
  };
  // Spreads the entities over the plane: x(1) = 7919 / 3 = 2639.67 and y(1) = (104729 mod 25000) /
  // 7 = 4729 / 7 = 675.57. For i up to 14999, i * 104729 is at most 1570830271, still below 2^31,
  // so the int product never overflows.
  auto x = [](int i) { return (i * 7919 % 40000) / 3.0; };
  auto y = [](int i) { return (i * 104729 % 25000) / 7.0; };
  // The version value in $ACADVER selects the R12 or the R2000 form of the same drawing.
  par(0, "SECTION"), par(2, "HEADER"), par(9, "$ACADVER"), par(1, r12 ? "AC1009" : "AC1015");
  par(0, "ENDSEC"), par(0, "SECTION"), par(2, "ENTITIES");
  // With passa, 15000 lines are written instead of 14999. The drawing built that way is the one
  // listed as refused.
  for (int i = 0; i < (passa ? 15000 : 14999); ++i) {
    entidade("LINE", i);
    // The second end lies 37.5 to 49.5 to the right and 12.25 above the first, so no line has zero
    // length.
    real(10, x(i)), real(20, y(i)), real(30, 0), real(11, x(i) + 37.5 + i % 13), real(21, y(i) + 12.25);
  }
  for (int i = 0; i < 999; ++i) entidade("CIRCLE", i), real(10, x(i)), real(20, y(i)), real(40, 15 + i % 7);
  for (int i = 0; i < 1499; ++i) {
    entidade("ARC", i);
    real(10, y(i)), real(20, x(i)), real(40, 80 + i % 5), real(50, i % 360), real(51, (i * 7) % 360);
  }
  for (int i = 0; i < 599; ++i) {
    int vertices = i < 22 ? 11 : 10;  // 22 * 11 + 577 * 10 = 6012
    entidade(r12 ? "POLYLINE" : "LWPOLYLINE", i);
    // Group 70 is "1" for two polylines in every three (i % 3 nonzero) and "0" for the rest.
    par(70, i % 3 ? "1" : "0");
    for (int k = 0; k < vertices; ++k) {
      // In R12 each vertex is its own VERTEX entity with a layer, and SEQEND closes the sequence.
      if (r12) entidade("VERTEX", i);
      real(10, x(i) + 20 * k), real(20, y(i) + (k % 2) * 15.5);
      // Group 42, the bulge, goes only into the R2000 form, after each vertex of every fifth
      // polyline.
      if (!r12 && i % 5 == 0) real(42, 0.25);
    }
    if (r12) entidade("SEQEND", i);
  }
  for (int i = 0; i < 499; ++i) {
    entidade("TEXT", i);
    real(10, x(i)), real(20, y(i)), real(40, 25), real(50, i % 90);
    // Each text holds a byte above 127 followed by its index.
    par(1, "DORMIT\xD3RIO " + std::to_string(i));
  }
  par(0, "ENDSEC"), par(0, "EOF");
  return s;
}

// One reading to run: its source, the summary it must give, and whether the reader must refuse it.
struct Desenho {
  std::string nome;
  std::string bytes;         // empty: read from the file at nome
  std::uint64_t esperado;    // the reading's summary (the floor left as it was when refused)
  bool recusado = false;
};

// The list order is the reading order of the first test. Generated drawings come first, then the
// fixtures, then the shared corpus when its folder exists.
std::vector<Desenho> desenhos() {
  // The cut drawing stops after 1500001 bytes, and the other has the byte at offset 1000000
  // replaced by 'x'. Both are expected to be read, not refused.
  std::vector<Desenho> d = {
      {"gerado_r12", desenhoCheio(true, false), 0xb7a337aad69bb79bull},
      {"gerado_r2000_estoura", desenhoCheio(false, true), 0x544fd4d73ae8a0aaull, true},
      {"gerado_r2000", desenhoCheio(false, false), 0xfbdb322187682ff3ull},
      {"gerado_r12_cortado", desenhoCheio(true, false).substr(0, 1'500'001), 0x18358e5e86f2324full},
      {"gerado_r2000_codigo_invalido",
       desenhoCheio(false, false).replace(1'000'000, 1, "x"), 0x63f9ceb3bf32b609ull},
  };
  const std::pair<const char*, std::uint64_t> fixtures[] = {
      {"alinhamento_direita.dxf", 0xe47cb8494f77bc97ull},
      {"alinhamento_espaco.dxf", 0xe47cb8494f77bc97ull},
      {"alinhamento_esquerda.dxf", 0xe47cb8494f77bc97ull},
      {"alinhamento_tab.dxf", 0xe47cb8494f77bc97ull},
      {"blocos.dxf", 0x8cf83bdd7b62911bull},
      {"codificacao_r2000.dxf", 0xd00d00a04de47662ull},
      {"codificacao_r2007.dxf", 0x82d8338055e284b9ull},
      {"escala.dxf", 0x05d2f788746a19f6ull},
      {"layers_demais.dxf", 0x42e38b4dead9caeeull},
      {"linha_sem_z_e_fora_de_ordem.dxf", 0x026f09f920b831d2ull},
      {"lwpolyline.dxf", 0x848311012d5a29deull},
      {"mtext.dxf", 0xd7160a9f157197f2ull},
      {"ocs_e_bojos.dxf", 0x40d45c59381f8d6bull},
      {"truncado.dxf", 0xd5982b3f88f40d1cull},
  };
  // nome is the fixture's full path and bytes is empty, so the file is read from disk. The second
  // test looks expected numbers up by the same path.
  for (const auto& [nome, esperado] : fixtures) d.push_back({fixture(nome), "", esperado});
  // This refused binary and the corpus one below share an expected number, because a refused
  // reading sums only its answer and messages, not the floor.
  d.push_back({fixture("binario.dxf"), "", 0x675bd43ef5d9cd14ull, true});
  const std::string pasta = std::string(VORTANA_SHARED) + "/dxf/";
  // Without the shared folder, only the generated drawings and the fixtures take part.
  if (!std::filesystem::exists(pasta)) return d;
  const std::pair<const char*, std::uint64_t> corpus[] = {
      {"r12_autocad_polylines.dxf", 0x735551c8b2b8a4e4ull},
      {"r12_freecad_pavilion_in_blocks.dxf", 0x101fdc8289de87bdull},
      {"r12_jwcad_house_shiftjis.dxf", 0x40c099ba7b33716full},
      {"r12_minimal_no_tables.dxf", 0x0b62311b8ebd5b9dull},
      {"r2000_pavilion_plan.dxf", 0x1b604a3ca3507f97ull},
      {"r2000_qcad_mall_level.dxf", 0x540a9b2503ea4463ull},
      {"r2004_apartment_building_large.dxf", 0x79d3a53d732b2464ull},
      {"r2004_campus_floor_georef.dxf", 0x3723faa6ab687f2cull},
      {"r2004_us_house_xref_layers.dxf", 0x59033ea6053ea063ull},
      {"r2007_giraffe360_tab_codes.dxf", 0x9e889dfd9b17b6f9ull},
      {"r2007_librecad_house_dims.dxf", 0x3763abb9efb7b9c1ull},
      {"r2007_librecad_house_left_aligned.dxf", 0xfcd496ec09eeb206ull},
      {"r2010_uk_office_mirrored_inserts.dxf", 0x944219c43f1939f1ull},
      {"r2013_tarch_college_floor.dxf", 0x63e8a9d896d470fcull},
  };
  for (const auto& [nome, esperado] : corpus) d.push_back({pasta + nome, "", esperado});
  d.push_back({pasta + "bin_r2000_negative_test.dxf", "", 0x675bd43ef5d9cd14ull, true});
  return d;
}

// The floor alone, used to prove that a refused reading left it unchanged.
std::uint64_t resumoPiso(const Piso& p) {
  Resumo r;
  resumePiso(p, r);
  return r.valor();
}

// Floor, answer and messages in one number: the form recorded for drawings that are read.
std::uint64_t resumoLido(const Piso& p, const ResultadoDxf& x, const PortaGravadora& porta) {
  Resumo r;
  resumePiso(p, r);
  resumeResultado(x, porta, r);
  return r.valor();
}

// Linear search by name. A name absent from the list fails the test and yields 0.
std::uint64_t esperado(const std::vector<Desenho>& todos, const std::string& nome) {
  for (const Desenho& d : todos)
    if (d.nome == nome) return d.esperado;
  ADD_FAILURE() << nome;
  return 0;
}

}  // namespace

TEST(LeiturasSeguidasDxf, CadaDesenhoDaOMesmoPisoQualquerQueTenhaSidoOAnterior) {
  const std::vector<Desenho> todos = desenhos();
  auto piso = novoPiso();
  std::vector<std::size_t> ordem;
  // Forward then backward: the last drawing is read twice in a row, and each other drawing follows
  // two different predecessors. i-- > 0 counts from size - 1 down to 0 without unsigned
  // wraparound.
  for (std::size_t i = 0; i < todos.size(); ++i) ordem.push_back(i);
  for (std::size_t i = todos.size(); i-- > 0;) ordem.push_back(i);
  for (std::size_t i : ordem) {
    const Desenho& d = todos[i];
    SCOPED_TRACE(d.nome);
    // Taken before the reading, for comparison when the drawing is refused.
    const std::uint64_t antes = resumoPiso(*piso);
    // A fresh port for each reading, so the messages summed are this drawing's only.
    PortaGravadora porta;
    // Empty bytes means nome is a path to read from disk.
    ResultadoDxf r = d.bytes.empty() ? leArquivoDxf(d.nome, *piso, porta, {})
                                     : leBytesDxf(d.bytes, *piso, porta, {});
    std::uint64_t resumo = 0;
    if (d.recusado) {
      EXPECT_EQ(r.estado, EstadoLeituraDxf::recusado);
      EXPECT_EQ(resumoPiso(*piso), antes);
      Resumo soResultado;
      resumeResultado(r, porta, soResultado);
      resumo = soResultado.valor();
    } else {
      EXPECT_EQ(r.estado, EstadoLeituraDxf::lido);
      resumo = resumoLido(*piso, r, porta);
    }
    char t[24];
    // Prints the summary as a literal ready to paste into the table: 2 + 16 + 3 characters and the
    // terminator fit in 24.
    std::snprintf(t, sizeof t, "0x%016llxull", static_cast<unsigned long long>(resumo));
    EXPECT_EQ(resumo, d.esperado) << t;
  }
}

TEST(LeiturasSeguidasDxf, LeituraComecadaNoProgressoDeOutraNaoAAtrapalha) {
  // The windows run while a drawing is read, and may start another reading.
  const std::vector<Desenho> todos = desenhos();
  const std::string grande = desenhoCheio(true, false);
  auto piso = novoPiso(), outro = novoPiso(), terceiro = novoPiso();
  PortaGravadora porta, portaOutro, portaTerceiro;
  ResultadoDxf rOutro, rTerceiro;
  // dentro lets only the first progress call start the nested readings; every later call returns
  // at once.
  bool dentro = false;
  const ProgressoDxf progresso = [&](double) {
    if (dentro) return;
    dentro = true;
    // Both nested readings go into their own floors and ports while blocos.dxf is still being read
    // into piso.
    rOutro = leArquivoDxf(fixture("mtext.dxf"), *outro, portaOutro, {});
    rTerceiro = leBytesDxf(grande, *terceiro, portaTerceiro, {});
  };
  ResultadoDxf r = leArquivoDxf(fixture("blocos.dxf"), *piso, porta, {}, progresso);
  // If progress was never called, no nested reading ran and the checks below would prove nothing.
  ASSERT_TRUE(dentro);
  EXPECT_EQ(resumoLido(*piso, r, porta), esperado(todos, fixture("blocos.dxf")));
  EXPECT_EQ(resumoLido(*outro, rOutro, portaOutro), esperado(todos, fixture("mtext.dxf")));
  // Each of the three must give the same number it gives when read alone in the first test.
  EXPECT_EQ(resumoLido(*terceiro, rTerceiro, portaTerceiro), esperado(todos, "gerado_r12"));
  // And the memory kept is whole for the next reading.
  porta.registro.clear();
  // piso still holds blocos.dxf, and the large drawing read over it must give the standalone
  // number.
  r = leBytesDxf(grande, *piso, porta, {});
  EXPECT_EQ(resumoLido(*piso, r, porta), esperado(todos, "gerado_r12"));
}
