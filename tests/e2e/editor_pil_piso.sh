#!/usr/bin/env bash
# The sample installation with floor 1 of project DEMO laid out (scaled,
# with a base point), its point table in ascending x as the scaling leaves
# it:   editor_pil_piso.sh ROOT [captura]
# With "captura" the floor has no pillars, its pillars layer (layer 3) is
# unlocked and holds a rectangle drawn from its short side, one drawn from
# its long side, a six-cornered outline and a circle; a line polyline and a
# circle stay on layer 1.
set -eu
raiz=$1
aqui=$(dirname "${BASH_SOURCE[0]}")
"$VORTANA_BIN/suite/vortana_instalacao" --force "$raiz" > /dev/null
bash "$aqui/editor_piso_exemplo.sh" "$raiz" 1
projeto=$raiz/obras/DEMO/projeto

# Six lines a point: sorted by x, then y.
tr -d '\r' < "$projeto/ponto1.plev10" | paste - - - - - - | sort -t$'\t' -k1,1g -k2,2g |
  tr '\t' '\n' | sed 's/$/\r/' > "$projeto/ponto1.tmp"
mv "$projeto/ponto1.tmp" "$projeto/ponto1.plev10"

[ "${2:-}" = captura ] || exit 0

crlf() { sed 's/$/\r/'; }
printf '0\n' | crlf > "$projeto/pilar1.plev10"
# Layer 3 ("Pilares Térreo"), the floor's pillars layer, unlocked.
tr -d '\r' < "$projeto/layer1.plev10" | sed '9s/.*/0/' | crlf > "$projeto/layer.tmp"
mv "$projeto/layer.tmp" "$projeto/layer1.plev10"
# Header: 2 circles, 4 polylines.
tr -d '\r' < "$projeto/piso1.plev10" | sed -e '3s/.*/2/' -e '5s/.*/4/' | crlf > "$projeto/piso.tmp"
mv "$projeto/piso.tmp" "$projeto/piso1.plev10"
# nVertices, first vertex, reserved, layer.
printf '%s\n' 4 1 0.000 3  6 5 0.000 3  2 11 0.000 1  4 13 0.000 3 | crlf > "$projeto/polili1.plev10"
printf '%10.3f\n' 4 4 0.25 | crlf > "$projeto/circu1.plev10"
printf '1\n' | crlf >> "$projeto/circu1.plev10"
printf '%10.3f\n' 4 8 0.15 | crlf >> "$projeto/circu1.plev10"
printf '3\n' | crlf >> "$projeto/circu1.plev10"
{
  printf '%10.3f\n' 6 1.5 6.2 1.5 6.2 1 6 1
  printf '%10.3f\n' 8 1 8.6 1 8.6 1.2 8.2 1.2 8.2 1.8 8 1.8
  printf '%10.3f\n' -2.5 3 -2.5 6.125
  printf '%10.3f\n' 12 1.5 12 1 12.2 1 12.2 1.5
  for ((i = 17; i <= 6012; ++i)); do printf '%10.3f\n%10.3f\n' 0 0; done
} | crlf > "$projeto/ladospoli1.plev10"
