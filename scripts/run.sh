#!/usr/bin/env bash
# Builds the programs, creates the sample installation when there is none
# (at VORTANA_ROOT, or $HOME/vortana.v10) and starts the suite menu on it;
# the menu's geometry picture starts the layout editor. Without a display
# it replays a sample session of the editor offscreen instead (read the
# sample plan, capture its pillars, save, take a screenshot) and says where
# its files are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vortana_install_missing

cmake -S . -B build -G Ninja >/dev/null
# Ninja's lines for an up-to-date build are left out; progress and errors show.
cmake --build build -j "$(nproc)" \
  | { grep -v -e '^ninja: no work to do\.$' -e '^\[0/[0-9]*\] Re-checking globbed directories' || true; }

raiz=${VORTANA_ROOT:-$HOME/vortana.v10}
export VORTANA_ROOT=$raiz
build/suite/vortana_instalacao --if-missing
# The sample project gets a floor to open, unless floor 1 is already there.
if [ -d "$raiz/obras/DEMO" ] && [ ! -e "$raiz/obras/DEMO/projeto/piso1.plev10" ]; then
  bash tests/e2e/editor_piso_exemplo.sh "$raiz" 1
  echo "Piso 1 de exemplo colocado na obra DEMO ($raiz/obras/DEMO/projeto)."
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  # The programs start one another by their installed names
  # (c:\vortana.v10\VortanaV10a.exe, c:\vortana.v10\VortanaV10DesenhosArq).
  ln -sfn "$PWD/build/menu/VortanaV10a" "$raiz/VortanaV10a"
  ln -sfn "$PWD/build/editor/ui/VortanaV10DesenhosArq" "$raiz/VortanaV10DesenhosArq"
  exec build/menu/VortanaV10a 124
fi

# No display: the sample session, on a sample installation of its own so
# that nothing of the real one changes.
repo=$PWD
sessao=$repo/build/sessao_exemplo
rm -rf "$sessao"
mkdir -p "$sessao"
build/suite/vortana_instalacao --force "$sessao/raiz" >/dev/null
cat > "$sessao/sessao.script" <<'FIM'
# The sample plan of DEMO, floor 1: read (its ESCALA layer scales it from
# centimetres to metres), base point at a wall corner, pillars captured
# from its PILAR layer, the floor saved, a picture taken.
file raiz/obras/DEMO/planta_exemplo.dxf
click Image2
click Image87
click Button120
press 1 1
set Edit62 0,00
set Edit61 0,00
click Button122
click Image8
click Button9
click Button3
click Image35
screenshot editor.png
quit
FIM
# The offscreen screen of Qt is 800 x 600 unless told: a desktop-sized one.
export QT_QPA_PLATFORM=offscreen:configfile=$repo/scripts/tela_offscreen.json
export XDG_RUNTIME_DIR=$sessao/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
(cd "$sessao" && VORTANA_ROOT=$sessao/raiz "$repo/build/editor/ui/VortanaV10DesenhosArq" 99 cad \
  --script sessao.script > saida.txt 2> erros.txt) || status=$?
echo "Sem tela: sessão de exemplo do editor reproduzida fora da tela (estado $status)."
echo "  imagem do editor:  $sessao/editor.png"
echo "  linhas da sessão:  $sessao/saida.txt"
echo "  roteiro:           $sessao/sessao.script"
exit $status
