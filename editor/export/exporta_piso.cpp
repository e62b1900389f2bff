/*
 * Exports the active floor to the calculation files and, on upper floors, starts the slab program.
 * exportaPiso saves pending changes, then checks the floor and the project code. It builds the
 * whole model in memory: old registry, pillar points and bars, then beam bars and slab corners. It
 * writes the model files as one group, and only then changes the floor, applying moved beam ends
 * and rewriting the beam bar file. After the user agrees, it writes the LA file, removes the old
 * reaction file and starts the program; each refusal is reported through the port.
 */
#include "editor/export/exporta_piso.h"

#include <cmath>
#include <filesystem>

#include "editor/export/arquivos_calculo.h"
#include "editor/export/barras_vigas.h"
#include "editor/export/registro_barra.h"
#include "editor/model/arquivos_piso.h"
#include "editor/model/comando_salvar.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

XY meio(XY a, XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The centre (the mean of the middles of the two diagonals) and the second
// point (the middle of the shorter of the sides 1-2 and 2-3) of a pillar.
void pontosPilar(const Pilar& p, XY& centro, XY& segundo) {
  const XY c[5] = {{}, {p.xCanto[1], p.yCanto[1]}, {p.xCanto[2], p.yCanto[2]}, {p.xCanto[3], p.yCanto[3]},
                   {p.xCanto[4], p.yCanto[4]}};
  // For corners (0,0), (4,0), (4,2), (0,2) the centre is (2,1); l12 is 4 and l23 is 2, so the
  // second point is the middle of side 2-3, (4,1).
  centro = meio(meio(c[1], c[3]), meio(c[2], c[4]));
  const double l12 = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
  const double l23 = std::hypot(c[3].x - c[2].x, c[3].y - c[2].y);
  // On a tie, side 1-2 is used.
  segundo = l23 < l12 ? meio(c[2], c[3]) : meio(c[1], c[2]);
}

bool verificaEntrada(const Piso& piso, Porta& porta) {
  int nPilares = 0, acimaDoLimite = 0;
  for (int i = 1; i <= contagem(piso.pilares); ++i) {
    if (!piso.pilares[i].presente()) continue;
    ++nPilares;
    // Only the first present pillar above the limit is kept, for the message.
    if (i > kMaxPilaresModelo && acimaDoLimite == 0) acimaDoLimite = i;
  }
  // The order of the checks picks the message: with no pillars, a non-stepped architecture is
  // reported before a missing base point.
  if (nPilares == 0 && !piso.cabecalho.arquiteturaEscalonada) {
    aviso(porta, kTituloCriticaEntrada, kTextoNaoEscalonada);
    return false;
  }
  if (!piso.cabecalho.pontoBaseInformado) {
    aviso(porta, kTituloCriticaEntrada, kTextoSemPontoBase);
    return false;
  }
  if (nPilares == 0) {
    aviso(porta, kTituloCriticaEntrada, kTextoPrimeiroPilares);
    return false;
  }
  if (acimaDoLimite > 0) {
    aviso(porta, kTituloCriticaEntrada,
          " O pilar " + std::to_string(acimaDoLimite) + " passa do limite de " +
              std::to_string(kMaxPilaresModelo) +
              " pilares do modelo de cálculo. Renumere os pilares; nenhum arquivo foi gravado.");
    return false;
  }
  return true;
}

// Points 1..200: pillar i's centre is point i, its second point 201 - i;
// an empty slot's two points lie at (0.1, 0.1) m. Then one bar per pillar.
bool pontosEBarrasPilares(ModeloCalculo& m, const Piso& piso, bool fundacao) {
  for (int i = 1; i <= kMaxPilaresModelo; ++i) {
    const Pilar& p = piso.pilares[i];
    const bool presente = i <= contagem(piso.pilares) && p.presente();
    XY centro{0.1, 0.1}, segundo{0.1, 0.1};
    if (presente) pontosPilar(p, centro, segundo);
    // forma falls back to 1 for an empty slot or a non-positive value; the centre type is 0 for a
    // non-continuous pillar, 1 for a continuous one and 2 for an empty slot.
    const int forma = presente && p.forma > 0 ? p.forma : 1;
    const int tipoCentro = presente ? (p.pilarContinuo == 0 ? 0 : 1) : 2;
    const int kc = i, ks = 2 * kMaxPilaresModelo + 1 - i;
    m.pontos[kc] = PontoModelo{milimetros(centro.x), milimetros(centro.y), presente ? i : 0, tipoCentro, 0,
                               forma, 200.0f, 20.0f};
    m.pontos[ks] = PontoModelo{milimetros(segundo.x), milimetros(segundo.y), 0, 2, 0, forma, 200.0f, 20.0f};
    DadosPI d;
    d.pontoPilar = presente;
    d.pilar = presente ? i : 0;
    d.cargaPonto = presente ? static_cast<float>(p.cargaPonto) : 0.0f;
    d.forma = forma;
    // bw and h are filled only on the foundation floor; elsewhere they keep DadosPI's defaults.
    if (fundacao && presente) {
      d.bw = p.bw;
      d.h = p.h;
    }
    gravaPI(m, kc, d);
    gravaPI(m, ks, DadosPI{false, 0, 0.0f, forma, 0.0f, 0.0f});
  }
  // nPontos is raised to cover every pillar slot but never lowered, so a larger count already in
  // the model stays.
  if (m.nPontos < 2 * kMaxPilaresModelo) m.nPontos = 2 * kMaxPilaresModelo;
  // Every slot is registered, empty ones included.
  for (int k = 1; k <= 2 * kMaxPilaresModelo; ++k) registraPonto(m, k);
  // One bar per present pillar, from its centre to its second point.
  for (int i = 1; i <= kMaxPilaresModelo && i <= contagem(piso.pilares); ++i) {
    if (!piso.pilares[i].presente()) continue;
    const ParPontos par{i, 2 * kMaxPilaresModelo + 1 - i};
    m.barrasPilar[++m.nBarrasPilar] = par;
  }
  for (int j = 1; j <= m.nBarrasPilar; ++j) {
    RegistroBarra r;
    r.ponto1 = m.barrasPilar[j].p1;
    r.ponto2 = m.barrasPilar[j].p2;
    r.comprimento = comprimentoBarra(m, r.ponto1, r.ponto2);
    // A failed GravaBarra stops the build; no file has been written yet.
    if (!GravaBarra(m, r)) return false;
  }
  return true;
}

void avisoEstouro(Porta& porta) {
  aviso(porta, kTituloCriticaEntrada,
        " O modelo de cálculo deste piso passa do limite de " + std::to_string(kMaxPontosModelo) + " pontos ou de " +
            std::to_string(kMaxBarrasModelo) +
            " barras. Nenhum arquivo foi gravado; ficam os da exportação anterior.");
}

bool falhaGravacao(Porta& porta, const std::string& caminho) {
  aviso(porta, kTituloCriticaEntrada, " Não foi possível gravar o arquivo " + caminho);
  return false;
}

// Every PI# file of the project, when a point entered the registry.
void apagaPIs(const ObraAtiva& obra) {
  int soma = 0;
  // Repetitions are summed over at most kMaxPisos floors, then PI# files 0 through 2 + soma are
  // removed. Errors such as a file that is not there are ignored.
  for (int i = 1; i <= std::min(obra.nPisos, kMaxPisos); ++i) soma += obra.pisos[i].repeticoes;
  for (int n = 0; n <= 2 + soma; ++n) {
    const std::string c = caminhoCalculo(obra.codigoObra, "PI#", n);
    std::error_code erro;
    if (!c.empty()) std::filesystem::remove(c, erro);
  }
}

// Pt.999, PI, Br.999, Br, VG and Pt (and mpiso on the foundation floor),
// all or none.
bool gravaArquivosModelo(const ModeloCalculo& m, const ObraAtiva& obra, Porta& porta, bool fundacao,
                         const std::string& registroAntigo) {
  const char* codigo = obra.codigoObra;
  const int n = obra.pisoAtivo;
  platform::FileGroupWriter g;
  // The VG block is written as kTamanhoBlocoVG raw bytes.
  const std::string vg(reinterpret_cast<const char*>(m.blocoVG), kTamanhoBlocoVG);
  const std::pair<std::string, std::string> arquivos[] = {
      {caminhoCalculo(codigo, "Pt", 999), bytesRegistro(m, registroAntigo)},
      {caminhoCalculo(codigo, "PI", n), bytesPI(m)},
      {caminhoCalculo(codigo, "Br", 999), m.barras.bytes()},
      {caminhoCalculo(codigo, "Br", n), bytesBr(m)},
      {caminhoCalculo(codigo, "VG", n), vg},
      {caminhoCalculo(codigo, "Pt", n), bytesPt(m)},
  };
  for (const auto& [caminho, bytes] : arquivos)
    if (!g.add(caminho, bytes)) return falhaGravacao(porta, g.failedPath());
  if (fundacao) {
    platform::TextWriter w;
    w.integer(n);
    if (!g.add(caminhoMpiso(codigo, n), w.bytes())) return falhaGravacao(porta, g.failedPath());
  }
  if (!g.commit()) return falhaGravacao(porta, g.failedPath());
  // PI# files are removed only after a successful commit, and only when the registry grew past
  // what was read.
  if (m.nRegistro > m.nRegistroLido) apagaPIs(obra);
  return true;
}

bool gravaBarrasViga(Piso& piso, const ObraAtiva& obra, Porta& porta) {
  const std::string caminho = caminhoArquivoPiso(ArquivoPiso::barrasViga, obra.codigoObra, obra.pisoAtivo, false);
  const std::string bytes = escreveArquivo(ArquivoPiso::barrasViga, piso, contagensDasTabelas(piso));
  if (!platform::writeFileAtomically(caminho, bytes)) return falhaGravacao(porta, caminho);
  return true;
}

}  // namespace

std::string linhaProgramaLajes(int piso) {
  return "c:\\vortana.v10\\VortanaV10laje.exe " + std::to_string(piso) + " cad";
}

ResultadoExporta exportaPiso(Piso& piso, ObraAtiva& obra, Porta& porta, ModeloCalculo& m, CantosLajes& cantos) {
  // A pending change is saved first; if the save fails, the export is refused.
  if (obra.pisoNaoSalvo && !comandoSalvar(piso, obra, porta)) return ResultadoExporta::recusada;
  if (!verificaEntrada(piso, porta)) return ResultadoExporta::recusada;
  const std::string motivo = platform::checkProjectCode(obra.codigoObra);
  if (!motivo.empty()) {
    aviso(porta, kTituloCriticaEntrada, " " + motivo);
    return ResultadoExporta::recusada;
  }
  const bool fundacao = noPisoFundacao(obra);

  // Everything is built in memory first: an overflow writes nothing.
  iniciaModelo(m);
  std::string registroAntigo;
  // The read result is not checked; an empty string gives no registry points and a zero record 0.
  platform::readFile(caminhoCalculo(obra.codigoObra, "Pt", 999), registroAntigo);
  ExtremosMovidos movidos;
  // Pillars are built only when the registry loaded.
  bool ok = leRegistro(m, registroAntigo) && pontosEBarrasPilares(m, piso, fundacao);
  if (ok && !fundacao) {
    // Without reactions, the bars' numero fields are left as they are.
    ok = barrasDasVigas(m, piso, false, movidos);
    for (int i = 1; ok && i <= contagem(piso.lajes); ++i) {
      const Laje& l = piso.lajes[i];
      // Corners are reset for each slab, so a slab skipped below keeps four zeros.
      cantos.ponto[i][0] = cantos.ponto[i][1] = cantos.ponto[i][2] = cantos.ponto[i][3] = 0;
      // A slab whose label sits at (0,0) is treated as absent.
      if (l.xRotulo == 0 && l.yRotulo == 0) continue;
      ok = cantosLaje(m, piso, i, cantos.ponto[i]);
    }
  }
  // estourou is tested too, since a step may set it without returning false.
  if (!ok || m.estourou) {
    avisoEstouro(porta);
    return ResultadoExporta::recusada;
  }

  if (!gravaArquivosModelo(m, obra, porta, fundacao, registroAntigo)) return ResultadoExporta::recusada;
  marcaModeloExportado(m, obra);
  porta.prompt(kPromptFundacaoPronto);
  if (fundacao) {
    // The foundation floor is marked changed and stops here, with no slab step.
    marcaPisoAlterado(obra);
    return ResultadoExporta::fundacaoPronta;
  }
  if (movidos.n > 0) {
    // Moved ends reach the floor only after the model files are committed, so an export refused
    // earlier leaves the floor unchanged.
    aplicaExtremos(piso, movidos);
    if (!gravaBarrasViga(piso, obra, porta)) return ResultadoExporta::recusada;
  }

  // When the user declines, the model files already written stay.
  if (!pergunta(porta, kTituloCriticaLajes, kTextoInicializaLajes)) return ResultadoExporta::lajesRecusadas;
  const std::string caminhoLA = caminhoCalculo(obra.codigoObra, "LA", obra.pisoAtivo);
  if (!platform::writeFileAtomically(caminhoLA, bytesLA(piso, cantos))) {
    falhaGravacao(porta, caminhoLA);
    return ResultadoExporta::recusada;
  }
  porta.prompt("Dados das Lajes do Piso " + std::to_string(obra.pisoAtivo) + ", prontos para o Cálculo");
  // The reactions of an earlier calculation must never be read as this one's.
  std::error_code erro;
  // Errors from the removal, such as no old file, are ignored.
  std::filesystem::remove(caminhoCalculo(obra.codigoObra, "RLLA", obra.pisoAtivo), erro);
  porta.iniciaPrograma(linhaProgramaLajes(obra.pisoAtivo));
  return ResultadoExporta::aguardandoReacoes;
}
