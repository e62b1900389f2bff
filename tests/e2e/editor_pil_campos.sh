# Reading pillar fields out of a pilar<n>.plev10 for the checks: source it
# with the file's path. A record is 108 lines after the count line.
arquivo_pilares=$1
# campo N K: line K (1-based) of pillar N's record, blanks trimmed.
campo() { tr -d '\r' < "$arquivo_pilares" | sed -n "$((1 + ($1 - 1) * 108 + $2))p" | tr -d ' '; }
# resumo N: pilarContinuo forma nCantos pontoFixacao, vertex 1, bw, h, marca.
resumo() {
  local k out=""
  for k in 1 2 3 4 19 20 43 45 108; do out="$out $(campo "$1" "$k")"; done
  echo "${out# }"
}
# confere ACTUAL EXPECTED (or "contagem N" for the count line).
confere() {
  if [ "$1" = contagem ]; then
    local n
    n=$(head -n 1 "$arquivo_pilares" | tr -d '\r ')
    [ "$n" = "$2" ] || { echo "contagem de pilares $n, esperado $2"; falhou=1; }
    return
  fi
  [ "$1" = "$2" ] || { echo "lido \"$1\", esperado \"$2\""; falhou=1; }
}
