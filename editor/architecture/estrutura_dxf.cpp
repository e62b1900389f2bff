/*
 * Reads DXF group-code pairs in one forward pass and fills DesenhoDxf with plain records. Leitura
 * holds the current pair, the section being read and the open block. executa dispatches on each
 * code 0 marker: BLOCKS entries go to leBloco or leEntidade, ENTITIES entries go to leEntidade,
 * and everything else is skipped with pulaGrupos. Each step to the next pair goes through avanca,
 * which also reports progress. Vertices and MTEXT text go into shared tables, and a dropped entity
 * shrinks those tables back to their size before it. After the pairs end, resolveBlocos links each
 * INSERT to its block by name.
 */
#include "editor/architecture/estrutura_dxf.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

namespace {

enum class Secao { nenhuma, cabecalho, blocos, entidades, outra };

// Progress is reported at most about once per 64 KiB of read position.
constexpr std::size_t kPassoProgresso = 64 * 1024;
// Fewer bytes than CAD programs spend on an entity of the kinds kept (a
// LINE takes some 100), and a bound to the room set aside at once.
constexpr std::size_t kBytesPorEntidade = 48;
// 1<<20 = 1048576 entities at most are reserved up front.
constexpr std::size_t kEntidadesReservadas = std::size_t{1} << 20;

class Leitura {
 public:
  Leitura(std::string_view bytes, DesenhoDxf& d, const ProgressoDxf& p)
      : pares_(bytes), d_(d), progresso_(p) {}
  void executa();

 private:
  void avanca();
  // True only while a pair is held; the value is compared trimmed.
  bool emZero(const char* valor) const {
    return temPar_ && par_.codigo == 0 && aparado(par_.valor) == valor;
  }
  void pulaGrupos();
  bool pulaEntidade();  // false when it is in paper space
  void leBloco();
  void leEntidade(std::string_view tipo, bool modelo);
  void leVertices(EntidadeDxf& e);
  void grupo(EntidadeDxf& e, int codigo, std::string_view v);
  // A bad number marks the entity invalid instead of stopping the read; leEntidade then drops it.
  void real(EntidadeDxf& e, std::string_view v, double& campo) {
    if (!lerReal(v, campo)) e.invalida = true;
  }
  void inteiro(EntidadeDxf& e, std::string_view v, int& campo) {
    if (!lerInteiro(v, campo)) e.invalida = true;
  }
  void resolveBlocos();

  LeitorPares pares_;
  DesenhoDxf& d_;
  const ProgressoDxf& progresso_;
  ParDxf par_;
  bool temPar_ = false;
  std::size_t proximoAviso_ = kPassoProgresso;
  Secao secao_ = Secao::nenhuma;
  // -1 means no block is open; entries in BLOCKS outside a block are skipped.
  int blocoAtual_ = -1;
  // Set by a group 67 of 1 during one entity and reset at the start of each read entity;
  // leEntidade decides paper space only after all groups.
  bool pausaPaper_ = false;
};

void Leitura::avanca() {
  temPar_ = pares_.proximo(par_);
  if (pares_.posicao() >= proximoAviso_) {
    // The next threshold is measured from the current position, so a pair that jumps past several
    // steps yields one call, not several.
    proximoAviso_ = pares_.posicao() + kPassoProgresso;
    if (progresso_) progresso_(static_cast<double>(pares_.posicao()) / pares_.tamanho());
  }
}

// Always consumes the current pair, then stops on the next code 0 pair or at the end, leaving par_
// on the marker of the next item.
void Leitura::pulaGrupos() {
  do avanca();
  while (temPar_ && par_.codigo != 0);
}

// Skips an entity of a kind not read; only a 67 that reads as the integer 1 puts it in paper
// space.
bool Leitura::pulaEntidade() {
  bool paper = false;
  for (avanca(); temPar_ && par_.codigo != 0; avanca()) {
    int v = 0;
    if (par_.codigo == 67 && lerInteiro(par_.valor, v) && v == 1) paper = true;
  }
  return !paper;
}

void Leitura::leBloco() {
  BlocoDxf b;
  // Both bounds start at the current entity count; fim grows as leEntidade appends this block's
  // entities, so an empty block has inicio == fim.
  b.inicio = b.fim = static_cast<std::uint32_t>(d_.entidades.size());
  for (avanca(); temPar_ && par_.codigo != 0; avanca()) {
    // A base that does not read as a number marks nothing invalid.
    if (par_.codigo == 2) b.nome = aparado(par_.valor);
    else if (par_.codigo == 10) lerReal(par_.valor, b.xBase);
    else if (par_.codigo == 20) lerReal(par_.valor, b.yBase);
  }
  d_.blocos.push_back(b);
  // Entities that follow, up to ENDBLK or ENDSEC, belong to this block.
  blocoAtual_ = static_cast<int>(d_.blocos.size()) - 1;
}

void Leitura::grupo(EntidadeDxf& e, int codigo, std::string_view v) {
  using T = TipoEntidadeDxf;
  // For LWPOLYLINE, groups 10, 20 and 42 are per vertex instead of per entity.
  bool leve = e.tipo == T::polilinhaLeve;
  switch (codigo) {
    // TEXT keeps group 1 as its name; falling through, MTEXT appends both 1 and 3 chunks to
    // textos, so its pieces join in file order.
    case 1:
      if (e.tipo == T::texto) e.nome = v;
      [[fallthrough]];
    case 3:
      if (e.tipo == T::textoM) {
        // The run starts at the first non-empty chunk, and its length is recomputed from that
        // start; chunks of 250 and 40 bytes give 290.
        if (e.tamanhoTexto == 0) e.inicioTexto = static_cast<std::uint32_t>(d_.textos.size());
        d_.textos.append(v);
        e.tamanhoTexto = static_cast<std::uint32_t>(d_.textos.size() - e.inicioTexto);
      }
      break;
    case 2:
      if (e.tipo == T::insercao) e.nome = aparado(v);
      break;
    case 8: e.layer = v; break;
    case 67: {
      int p = 0;
      if (lerInteiro(v, p) && p == 1) pausaPaper_ = true;
      break;
    }
    case 10:
      // Each 10 opens a new vertex with y and bulge at 0, and the 20 and 42 after it fill in that
      // last vertex; a 20 or 42 before any 10 is dropped.
      if (leve) {
        VerticeDxf vx{0, 0, 0};
        if (!lerReal(v, vx.x)) e.invalida = true;
        if (e.nVertices == 0) e.primeiroVertice = static_cast<std::uint32_t>(d_.vertices.size());
        d_.vertices.push_back(vx);
        ++e.nVertices;
      } else {
        real(e, v, e.x1);
      }
      break;
    case 20:
      if (leve) {
        if (e.nVertices > 0) real(e, v, d_.vertices.back().y);
      } else {
        real(e, v, e.y1);
      }
      break;
    case 30: real(e, v, e.z1); break;
    case 11: real(e, v, e.x2); e.temDirecao = true; break;
    case 21: real(e, v, e.y2); e.temDirecao = true; break;
    case 31: real(e, v, e.z2); break;
    case 38: real(e, v, e.elevacao); break;
    case 40: real(e, v, e.raio); break;
    case 41: real(e, v, e.sx); break;
    case 42:
      if (leve) {
        if (e.nVertices > 0) real(e, v, d_.vertices.back().bojo);
      } else {
        real(e, v, e.sy);
      }
      break;
    case 44: real(e, v, e.passoColuna); break;
    case 45: real(e, v, e.passoFila); break;
    case 50: real(e, v, e.angulo1); break;
    case 51: real(e, v, e.angulo2); break;
    // An INSERT's 70 is its column count; for other kinds 70 holds the flags.
    case 70:
      if (e.tipo == T::insercao) inteiro(e, v, e.colunas);
      else inteiro(e, v, e.bandeiras);
      break;
    case 71:
      if (e.tipo == T::insercao) inteiro(e, v, e.filas);
      break;
    case 210: real(e, v, e.nx); break;
    case 220: real(e, v, e.ny); break;
    case 230: real(e, v, e.nz); break;
    default: break;
  }
}

void Leitura::leVertices(EntidadeDxf& e) {
  // Set before the loop; the kept vertices of this polyline are appended contiguously from here.
  e.primeiroVertice = static_cast<std::uint32_t>(d_.vertices.size());
  // Reads VERTEX records one after another and stops at the first code 0 marker that is not
  // VERTEX.
  while (emZero("VERTEX")) {
    VerticeDxf vx{0, 0, 0};
    int bandeiras = 0;
    bool valido = true;
    for (avanca(); temPar_ && par_.codigo != 0; avanca()) {
      switch (par_.codigo) {
        case 8: e.layerVertice = par_.valor; break;
        case 10: valido &= lerReal(par_.valor, vx.x); break;
        case 20: valido &= lerReal(par_.valor, vx.y); break;
        case 42: valido &= lerReal(par_.valor, vx.bojo); break;
        case 70: valido &= lerInteiro(par_.valor, bandeiras); break;
        default: break;
      }
    }
    // Checked before the flag filter, so a bad number even in a skipped frame point drops the
    // whole polyline.
    if (!valido) e.invalida = true;
    // Spline frame points (16) and face records (128) are no points of the outline.
    if ((bandeiras & (16 | 128)) == 0) {
      d_.vertices.push_back(vx);
      ++e.nVertices;
    }
  }
  // SEQEND's own groups are skipped so executa resumes on the next entity's marker; without SEQEND
  // the current marker is left for executa.
  if (emZero("SEQEND")) pulaGrupos();
}

void Leitura::leEntidade(std::string_view tipo, bool modelo) {
  using T = TipoEntidadeDxf;
  EntidadeDxf e;
  if (tipo == "LINE") e.tipo = T::linha;
  else if (tipo == "CIRCLE") e.tipo = T::circulo;
  else if (tipo == "ARC") e.tipo = T::arco;
  else if (tipo == "LWPOLYLINE") e.tipo = T::polilinhaLeve;
  else if (tipo == "POLYLINE") e.tipo = T::polilinha;
  else if (tipo == "TEXT") e.tipo = T::texto;
  else if (tipo == "MTEXT") e.tipo = T::textoM;
  else if (tipo == "INSERT") e.tipo = T::insercao;
  else {
    // These markers close sequences or blocks, so they are not counted as ignored kinds.
    bool conta = tipo != "SEQEND" && tipo != "VERTEX" && tipo != "ENDBLK";
    bool noModelo = pulaEntidade();
    if (conta && modelo && noModelo) ++d_.ignoradas;
    if (conta && !modelo && blocoAtual_ >= 0) ++d_.blocos[blocoAtual_].ignoradas;
    return;
  }
  d_.reconhecido = true;
  e.linhaArquivo = par_.linha;
  // Reset because pulaEntidade never touches it, and a paper flag from an earlier entity must not
  // carry over.
  pausaPaper_ = false;
  // Table sizes before this entity, so a dropped entity can take back its vertices and text.
  std::size_t verticesAntes = d_.vertices.size();
  std::size_t textosAntes = d_.textos.size();
  for (avanca(); temPar_ && par_.codigo != 0; avanca()) grupo(e, par_.codigo, par_.valor);
  if (e.tipo == T::polilinha) leVertices(e);
  // Paper space only counts for the model; a 67 inside a block definition is ignored.
  bool paper = pausaPaper_ && modelo;
  // Meshes are surfaces, not outlines of the plan.
  bool malha = e.tipo == T::polilinha && (e.bandeiras & (16 | 64)) != 0;
  // !temPar_ means the bytes ended inside this entity.
  if (!temPar_ || paper || malha || e.invalida) {
    // Cut by the end of the bytes, in paper space, a mesh or holding a bad number: left out.
    d_.vertices.resize(verticesAntes);
    d_.textos.resize(textosAntes);
    // Each count requires temPar_, so an entity cut by the end of the bytes is counted nowhere.
    if (temPar_ && paper) ++d_.paperSpace;
    if (temPar_ && malha && !paper && modelo) ++d_.ignoradas;
    if (temPar_ && malha && !modelo && blocoAtual_ >= 0) ++d_.blocos[blocoAtual_].ignoradas;
    if (temPar_ && e.invalida && !paper && !malha) {
      // Only the first invalid entity's line is kept; later ones only raise the count.
      if (d_.invalidas++ == 0) d_.linhaInvalida = e.linhaArquivo;
    }
    return;
  }
  // Bit 1 of the flags closes the polyline.
  e.fechada = (e.bandeiras & 1) != 0;
  // The entity is stored once in entidades; model space lists its index, while blocks use index
  // ranges.
  if (modelo) d_.modelo.push_back(static_cast<std::uint32_t>(d_.entidades.size()));
  d_.entidades.push_back(e);
  // A block's entities are contiguous because they are read between BLOCK and ENDBLK with no model
  // entity in between; fim moves past each one.
  if (!modelo) d_.blocos[blocoAtual_].fim = static_cast<std::uint32_t>(d_.entidades.size());
}

void Leitura::resolveBlocos() {
  // Keys are lower-cased, and emplace keeps the first block of a name, so a later duplicate
  // definition is never chosen.
  std::unordered_map<std::string, int> indice;
  auto chave = [](std::string_view n) {
    std::string k(n);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
  };
  for (std::size_t i = 0; i < d_.blocos.size(); ++i)
    indice.emplace(chave(d_.blocos[i].nome), static_cast<int>(i));
  std::unordered_map<std::string, int>::const_iterator it;
  for (EntidadeDxf& e : d_.entidades) {
    if (e.tipo != TipoEntidadeDxf::insercao) continue;
    it = indice.find(chave(e.nome));
    // An INSERT naming no known block gets -1.
    e.bloco = it == indice.end() ? -1 : it->second;
  }
}

void Leitura::executa() {
  avanca();
  // Set by a group 9 naming $ACADVER so that the group 1 after it is read as the version.
  bool esperaVersao = false;
  while (temPar_) {
    if (par_.codigo != 0) {
      if (secao_ == Secao::cabecalho) {
        if (par_.codigo == 9) {
          esperaVersao = aparado(par_.valor) == "$ACADVER";
        } else if (par_.codigo == 1 && esperaVersao) {
          std::string_view v = aparado(par_.valor);
          int numero = 0;
          // Example: "AC1021" gives substr "1021", numero 1021 and utf8 true; "AC1018" gives 1018
          // and false.
          if (v.size() > 2 && (v[0] == 'A' || v[0] == 'a') && lerInteiro(v.substr(2), numero))
            d_.utf8 = numero >= 1021;
          esperaVersao = false;
        }
      }
      // Outside the header, pairs with a non-zero code met here are skipped.
      avanca();
      continue;
    }
    std::string_view v = aparado(par_.valor);
    if (v == "EOF") {
      // Reading stops at EOF; pairs after it are never read.
      d_.achouEof = d_.reconhecido = true;
      break;
    }
    if (v == "SECTION") {
      d_.reconhecido = true;
      avanca();
      // A SECTION without a name pair is treated as another section and skipped.
      secao_ = Secao::outra;
      if (temPar_ && par_.codigo == 2) {
        std::string_view nome = aparado(par_.valor);
        secao_ = nome == "HEADER"     ? Secao::cabecalho
                 : nome == "BLOCKS"   ? Secao::blocos
                 : nome == "ENTITIES" ? Secao::entidades
                                      : Secao::outra;
        avanca();
      }
      continue;
    }
    if (v == "ENDSEC") {
      secao_ = Secao::nenhuma;
      // Closes any open block, so a block without ENDBLK does not take in entities of later
      // sections.
      blocoAtual_ = -1;
      avanca();
      continue;
    }
    switch (secao_) {
      case Secao::blocos:
        if (v == "BLOCK") {
          leBloco();
        } else if (v == "ENDBLK") {
          blocoAtual_ = -1;
          pulaGrupos();
        } else if (blocoAtual_ >= 0) {
          leEntidade(v, false);
        } else {
          // Entries in BLOCKS before any BLOCK are skipped whole.
          pulaGrupos();
        }
        break;
      case Secao::entidades:
      case Secao::nenhuma:
        // Entities outside any section are taken as the model's.
        leEntidade(v, true);
        break;
      default:
        pulaGrupos();
        break;
    }
  }
  d_.fimPares = pares_.estado();
  d_.linhasLidas = pares_.linhasLidas();
  // For a truncated or broken pair, the problem line is the last line the reader reached.
  if (d_.fimPares == EstadoPares::truncado || d_.fimPares == EstadoPares::codigoInvalido)
    d_.linhaProblema = pares_.linhasLidas();
  // Run after all pairs are read, so every block is known, including any defined after an INSERT
  // that names it.
  resolveBlocos();
  // The final call is 1.0 even when no intermediate call happened.
  if (progresso_) progresso_(1.0);
}

}  // namespace

void leEstruturaDxf(std::string_view bytes, DesenhoDxf& desenho, const ProgressoDxf& progresso) {
  // Every value back to its start; the tables emptied but keeping their
  // storage, so that reading again into the same records maps no memory.
  DesenhoDxf vazio;
  vazio.entidades.swap(desenho.entidades);
  vazio.vertices.swap(desenho.vertices);
  vazio.textos.swap(desenho.textos);
  vazio.modelo.swap(desenho.modelo);
  vazio.blocos.swap(desenho.blocos);
  vazio.entidades.clear();
  vazio.vertices.clear();
  vazio.textos.clear();
  vazio.modelo.clear();
  vazio.blocos.clear();
  // The move assignment returns every scalar field to its default while the emptied tables keep
  // their capacity.
  desenho = std::move(vazio);
  // Room for the entities of the bytes, as CAD programs write them, so the
  // table is not moved while it fills; the part never written costs no memory.
  desenho.entidades.reserve(std::min(bytes.size() / kBytesPorEntidade, kEntidadesReservadas));
  Leitura(bytes, desenho, progresso).executa();
}
