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

repo=$PWD
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# The sample session, replayed by the editor itself offscreen on the root $2
# from the folder $1: DEMO's sample plan read (its ESCALA layer scales it
# from centimetres to metres), its lower-left wall corner placed at (1; 4),
# so that the whole plan lies right of and above the origin, pillars
# captured from its PILAR layer, floor 1 saved; with $3, a picture taken.
sessao_exemplo() {
  {
    echo "file $2/obras/DEMO/planta_exemplo.dxf"
    printf '%s\n' "click Image2" "click Image87" "click Button120" "press 0 3" \
      "set Edit62 1,00" "set Edit61 4,00" "click Button122" "click Image8" "click Button9" \
      "click Button3" "click Image35"
    [ -n "${3:-}" ] && echo "screenshot $3"
    echo "quit"
  } > "$1/sessao.script"
  # The offscreen screen of Qt is 800 x 600 unless told: a desktop-sized one.
  (cd "$1" && QT_QPA_PLATFORM=offscreen:configfile=$repo/scripts/tela_offscreen.json VORTANA_ROOT=$2 \
    "$repo/build/editor/ui/VortanaV10DesenhosArq" 99 cad --script sessao.script > saida.txt 2> erros.txt)
}

raiz=${VORTANA_ROOT:-$HOME/vortana.v10}
export VORTANA_ROOT=$raiz
build/suite/vortana_instalacao --if-missing
# The sample project's floor 1 is the sample plan laid out and saved by the
# editor, unless a floor 1 is already there (it may be the user's work).
if [ -d "$raiz/obras/DEMO" ] && [ ! -e "$raiz/obras/DEMO/projeto/piso1.plev10" ]; then
  preparo=$(mktemp -d)
  if sessao_exemplo "$preparo" "$raiz"; then
    echo "Piso 1 da obra DEMO: planta de exemplo lida, escalonada, com pilares, salva ($raiz/obras/DEMO/projeto)."
  else
    echo "Não foi possível preparar o piso 1 da obra DEMO; veja $preparo/saida.txt." >&2
  fi
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  # The programs start one another by their installed names
  # (c:\vortana.v10\VortanaV10a.exe, c:\vortana.v10\VortanaV10DesenhosArq,
  # c:\vortana.v10\VortanaV10laje.exe, which the export starts).
  ln -sfn "$PWD/build/menu/VortanaV10a" "$raiz/VortanaV10a"
  ln -sfn "$PWD/build/editor/ui/VortanaV10DesenhosArq" "$raiz/VortanaV10DesenhosArq"
  ln -sfn "$PWD/build/suite/laje/VortanaV10laje" "$raiz/VortanaV10laje"
  exec build/menu/VortanaV10a 124
fi

# No display: the sample session, on a sample installation of its own so
# that nothing of the real one changes.
sessao=$repo/build/sessao_exemplo
rm -rf "$sessao"
mkdir -p "$sessao"
build/suite/vortana_instalacao --force "$sessao/raiz" >/dev/null
# The slab calculation, so that an export in the session gets its reactions.
ln -sfn "$repo/build/suite/laje/VortanaV10laje" "$sessao/raiz/VortanaV10laje"
status=0
sessao_exemplo "$sessao" "$sessao/raiz" editor.png || status=$?
echo "Sem tela: sessão de exemplo do editor reproduzida fora da tela (estado $status)."
echo "  imagem do editor:  $sessao/editor.png"
echo "  linhas da sessão:  $sessao/saida.txt"
echo "  roteiro:           $sessao/sessao.script"
exit $status
