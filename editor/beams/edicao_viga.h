#pragma once
// What the engineer does with beams that exist: selecting one by a click,
// altering its bars one by one, removing it (every other beam and the link
// table forgetting it), copying its faces into the architecture, and the
// trim of short loose end bars that the slab tool runs first.
#include <string_view>

#include "editor/beams/vigas.h"

inline constexpr std::string_view kTituloAlteracaoVigas = " Crítica da Alteração de Vigas ";
inline constexpr std::string_view kTextoBordoLivre =
    " Viga de Fechamento de Bordo Livre,  somente Incluir e Retirar";
inline constexpr std::string_view kTituloRetiradaVigas = " Crítica da Retirada de Vigas ";
inline constexpr std::string_view kTextoVigaEmLaje =
    " Esta viga pertence a uma Laje, primeiro Retire a Laje";
inline constexpr std::string_view kTextoLinhasCheiasDxf =
    " Tabela de linhas cheia: as faces da viga não foram copiadas para a arquitetura.";

inline constexpr std::string_view kPromptAlteraViga = " Selecione a Viga a alterar";
inline constexpr std::string_view kPromptAlteracaoSalva = "Seleciona Viga para Alteração. ";
inline constexpr std::string_view kPromptRetiraViga = "Selecione a Viga a Retirar";
inline constexpr std::string_view kPromptDxfViga = "Gerado Dxf da Viga";

constexpr int kVigaFechamentoBordo = 99;  // tipoViga from here on: a free-edge closing beam

// The beam whose reference bar's infinite axis line lies nearest to
// (x, y); ties keep the lower number; 0 when no beam has bars.
int vigaMaisProxima(const Piso& piso, double x, double y);

// ---- Alteration (modoAlteraViga) ----

// Button44 "Alterar".
RespostaViga alterarViga(ContextoVigas& ctx);
// A click while altering: the nearest beam selected and shown in the panel.
bool cliqueAlteraViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r);
// Button74 "+" / Button75 "-": the panel stored into the current bar, then
// the next or previous bar shown. Nothing is stored when a field is no number.
RespostaViga passoBarra(ContextoVigas& ctx, const CamposViga& campos, int delta);
// Button93 "Salva".
RespostaViga salvaAlteracao(ContextoVigas& ctx, const CamposViga& campos);
// Button108 "H Parede H Viga P/Todos".
RespostaViga alturasParaTodas(ContextoVigas& ctx, const CamposViga& campos);
// Button142 "Dxf": the selected beam's two faces appended to the lines.
RespostaViga dxfDaViga(ContextoVigas& ctx);

// ---- Removal (modoRetiraViga) ----

// Button43 "Retirar".
RespostaViga retirarViga(ContextoVigas& ctx);
// A click while removing: the nearest beam selected, Panel15 at the click.
bool cliqueRetiraViga(ContextoVigas& ctx, const Clique& clique, RespostaViga& r);
// Button138 "+" / Button139 "-".
RespostaViga passoRetirada(ContextoVigas& ctx, int delta);
// Button64 "Sim", Button65 "Não", Button70 "Fim".
RespostaViga confirmaRetirada(ContextoVigas& ctx);
RespostaViga desisteRetirada(ContextoVigas& ctx);
RespostaViga fimRetirada(ContextoVigas& ctx);

// The removal on the floor alone: refused (false) when a slab rests on the
// beam. The bars are marked unused (pilarFim 9999), the slot freed, every
// other beam's node lists and the link table forget it.
bool retiraVigaDoPiso(Piso& piso, int viga);

// "Ajusta balanco < 10 cm": loose end bars of at most 10 cm beyond a beam
// junction dropped. True when anything was trimmed; the floor is then
// marked changed.
bool ajustaBalancoCurto(Piso& piso, ObraAtiva& obra);

// While alteration or removal waits for a click: the beam a click at
// (x, y) would take, else 0.
int vigaApontada(const ContextoVigas& ctx, double x, double y);
