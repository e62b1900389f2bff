/*
 * Builds the names and byte images of a floor's calculation files, and reads two of them back. The
 * bytes functions turn a ModeloCalculo into file contents. Model tables are indexed from 1, and
 * slot 0 of each file is either a zero record or, for the registry, copied from the previous file.
 * leRegistro and lePontosBarras parse registry and bar-file bytes; nothing here opens a file, so
 * callers supply the bytes they read and write out the strings returned.
 */
#include "editor/export/arquivos_calculo.h"

#include <cstring>
#include <vector>

#include "platform/binary_file.h"
#include "platform/paths.h"
#include "platform/text_file.h"

std::string nomeCalculo(std::string_view codigo, std::string_view tipo, int n) {
  std::string c(codigo);
  // A fixed path text for messages; it does not resolve the path through platform::projectPath as
  // caminhoCalculo does.
  return "c:\\vortana.v10\\obras\\" + c + "\\" + c + std::string(tipo) + "." + std::to_string(n);
}

std::string caminhoCalculo(std::string_view codigo, std::string_view tipo, int n) {
  return platform::projectPath(codigo, std::string(codigo) + std::string(tipo) + "." + std::to_string(n));
}

std::string caminhoMpiso(std::string_view codigo, int piso) {
  return platform::projectPath(codigo, "mpiso" + std::to_string(piso) + ".v10");
}

std::string bytesPt(const ModeloCalculo& m) {
  platform::TextWriter w;
  // 64 bytes per point is only a reserve hint; the writer grows as needed.
  w.reserve(static_cast<std::size_t>(m.nPontos) * 64 + 8);
  w.integer(m.nPontos);
  for (int k = 1; k <= m.nPontos; ++k) {
    const PontoModelo& p = m.pontos[k];
    w.integer(p.xMm);
    w.integer(p.yMm);
    w.integer(p.pilar);
    w.integer(p.tipoNo);
    w.integer(p.zero);
    w.integer(p.formaNo);
    w.fixed(p.cota, 0, 6);
    w.fixed(p.valorNo, 0, 6);
  }
  return w.bytes();
}

std::string bytesPI(const ModeloCalculo& m) {
  // Record 0 stays all zeros and point k starts at byte k * kTamanhoPI, so 3 points give 4
  // records.
  std::string b(static_cast<std::size_t>(m.nPontos + 1) * kTamanhoPI, '\0');
  for (int k = 1; k <= m.nPontos; ++k)
    std::memcpy(b.data() + static_cast<std::size_t>(k) * kTamanhoPI, m.registroPI[k], kTamanhoPI);
  return b;
}

std::string bytesRegistro(const ModeloCalculo& m, std::string_view registroAntigo) {
  std::string b(static_cast<std::size_t>(m.nRegistro + 1) * 8, '\0');
  // Record 0 is copied from the old registry only when it holds a full 8 bytes; otherwise it stays
  // zero.
  if (registroAntigo.size() >= 8) std::memcpy(b.data(), registroAntigo.data(), 8);
  for (int k = 1; k <= m.nRegistro; ++k) {
    auto* r = reinterpret_cast<unsigned char*>(b.data() + static_cast<std::size_t>(k) * 8);
    // Each point takes 8 bytes, X at offset 0 and Y at offset 4.
    platform::encodeInt32(m.registroX[k], r);
    platform::encodeInt32(m.registroY[k], r + 4);
  }
  return b;
}

std::string bytesBr(const ModeloCalculo& m) {
  platform::TextWriter w;
  w.integer(m.nBarras);
  // The count as text, followed by the bytes of the scratch bar records unchanged.
  return w.bytes() + m.barras.bytes();
}

bool leRegistro(ModeloCalculo& m, std::string_view bytes) {
  // Record 0 is not a point: 40 bytes give n = 4, fewer than 8 give 0, and a trailing partial
  // record is dropped by the division.
  const int n = bytes.size() >= 8 ? static_cast<int>(bytes.size() / 8) - 1 : 0;
  // Over capacity, estourou is set and nothing is loaded, so the caller reports an overflow.
  if (n > kMaxPontosModelo) {
    m.estourou = true;
    return false;
  }
  // n + 1 entries, so index k matches record k; slot 0 is unused.
  std::vector<std::int32_t> x(n + 1), y(n + 1);
  for (int k = 1; k <= n; ++k) {
    const auto* r = reinterpret_cast<const unsigned char*>(bytes.data() + static_cast<std::size_t>(k) * 8);
    x[k] = platform::decodeInt32(r);
    y[k] = platform::decodeInt32(r + 4);
  }
  return carregaRegistro(m, x.data(), y.data(), n);
}

bool lePontosBarras(std::string_view bytes, PontosBarras& pb) {
  platform::TextReader r(bytes);
  // pb.n advances only after a whole record, so on a false return it tells how many records were
  // complete.
  pb.n = 0;
  int n = 0;
  if (!r.integer(n) || n < 0 || n > kMaxBarrasModelo) return false;
  for (int k = 1; k <= n; ++k) {
    int inteiro = 0;
    double real = 0;
    // Only the first two integers of a record are kept; the rest are read just to skip them and to
    // check that they are there.
    if (!r.integer(pb.p1[k]) || !r.integer(pb.p2[k])) return false;
    // Lines 3-5, 6-9, 10-20, 21-30.
    for (int i = 3; i <= 5; ++i)
      if (!r.integer(inteiro)) return false;
    for (int i = 6; i <= 9; ++i)
      if (!r.real(real)) return false;
    for (int i = 10; i <= 20; ++i)
      if (!r.integer(inteiro)) return false;
    for (int i = 21; i <= 30; ++i)
      if (!r.real(real)) return false;
    pb.n = k;
  }
  return true;
}
