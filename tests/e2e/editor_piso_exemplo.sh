#!/usr/bin/env bash
# Places a small floor (the file set of the file tests: pillars, beams,
# slabs, doors and windows, architecture) as floor N of project DEMO in an
# installation root:   editor_piso_exemplo.sh ROOT [N]
set -eu
raiz=$1 n=${2:-1}
dados=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/arquivos_piso" && pwd)
obra=$raiz/obras/DEMO
mkdir -p "$obra/projeto"
for f in "$dados"/*2.plev10; do
  nome=$(basename "$f" 2.plev10)
  cp "$f" "$obra/projeto/$nome$n.plev10"
done
cp "$dados/TESTE2.vincvg" "$obra/DEMO$n.vincvg"
