# Reading beam and bar fields out of Vigas<n>.plev10 and barrasviga<n>.plev10
# for the checks: source it with the project folder's path. After its count
# line a beam record is 123 lines, a bar record 79.
pasta_vigas=$1
_linha() { tr -d '\r' < "$1" | sed -n "$2p" | tr -d ' '; }
# viga N K / barra N K: line K (1-based) of record N.
viga() { _linha "$pasta_vigas/Vigas1.plev10" $((1 + ($1 - 1) * 123 + $2)); }
barra() { _linha "$pasta_vigas/barrasviga1.plev10" $((1 + ($1 - 1) * 79 + $2)); }
# resumo_viga N: nBarras pilarInicio nVigasInicio vigasInicio[1] inicioLivre pilarFim fimLivre, then its bars.
resumo_viga() {
  local n=$1 out k
  out="$(viga "$n" 4) $(viga "$n" 6) $(viga "$n" 7) $(viga "$n" 11) $(viga "$n" 26) $(viga "$n" 27) $(viga "$n" 47) :"
  for k in $(seq 1 "$(viga "$n" 4)"); do out="$out $(viga "$n" $((48 + k)))"; done
  echo "$out"
}
# resumo_barra N: axis start x y, axis end x y, tipoInicio tipoFim, pilarInicio pilarFim,
# nVigasInicio vigasInicio[1], nVigasFim vigasFim[1].
resumo_barra() {
  local n=$1 out="" k
  for k in 8 9 14 15 18 19 20 42 23 27 45 49; do out="$out $(barra "$n" $k)"; done
  echo "${out# }"
}
confere() { [ "$1" = "$2" ] || { echo "lido \"$1\", esperado \"$2\""; falhou=1; }; }
