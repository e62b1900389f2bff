#!/usr/bin/env bash
# Replays one session script:
#   roda_roteiro.sh PROGRAM SCRIPT OUTDIR [ARGS...]
# OUTDIR is emptied and gets a fresh installation root (OUTDIR/raiz, which is
# VORTANA_ROOT for the program); the program runs there offscreen as
# "PROGRAM ARGS --script SCRIPT" with OUTDIR as its working folder (where its
# screenshots go), and its standard output must equal SCRIPT's .expected file,
# its exit status the one on the file's last line. The root's path in the
# output is written {raiz}, so the expected files do not depend on it.
# Beside SCRIPT, optionally:
#   NAME.setup  bash script run with the root as $1 before the program; the
#               build folder is in $VORTANA_BIN (for the sample installation
#               generator). Without it the root holds only
#               tabelas/ObraAtiva.par naming the project DEMO. Its exit
#               status 77 skips the session (something it needs is missing).
#   NAME.check  bash script run with the root as $1 and OUTDIR as $2 after the
#               program, to check the files it wrote; it fails the test by
#               failing.
set -u
programa=$1 roteiro=$2 saida=$3
shift 3
base=${roteiro%.script}
raiz=$saida/raiz

rm -rf "$saida"
mkdir -p "$raiz"
export VORTANA_ROOT=$raiz
# A desktop-sized offscreen screen (Qt's own is 800 x 600), as in CTest.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen:configfile=$(cd "$(dirname "$0")/../.." && pwd)/scripts/tela_offscreen.json}
export XDG_RUNTIME_DIR=$saida/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ -f "$base.setup" ]; then
  bash "$base.setup" "$raiz"
  preparo=$?
  [ $preparo -eq 77 ] && exit 77
  [ $preparo -eq 0 ] || { echo "falhou a preparação $base.setup"; exit 1; }
else
  mkdir -p "$raiz/tabelas"
  printf 'DEMO\r\n' > "$raiz/tabelas/ObraAtiva.par"
fi

cd "$saida" || exit 1
"$programa" "$@" --script "$roteiro" > saida.txt 2> erros.txt
status=$?
sed -i "s|${raiz//|/\\|}|{raiz}|g" saida.txt

falhou=0
if ! diff -u "$base.expected" saida.txt; then
  falhou=1
fi
esperado=$(tail -n 1 "$base.expected" | sed -n 's/^exit //p')
if [ "$status" != "$esperado" ]; then
  echo "estado de saída $status, esperado $esperado"
  falhou=1
fi
if [ $falhou -eq 0 ] && [ -f "$base.check" ]; then
  bash "$base.check" "$raiz" "$saida" || falhou=1
fi
if [ $falhou -ne 0 ] && [ -s erros.txt ]; then
  echo "--- saída de erros do programa:"
  cat erros.txt
fi
exit $falhou
