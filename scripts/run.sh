#!/usr/bin/env bash
# Builds the programs and, when there is no installation yet, creates the
# sample one (at VORTANA_ROOT, or $HOME/vortana.v10) and says what it made
# and where. Quiet when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vortana_install_missing

cmake -S . -B build -G Ninja >/dev/null
# Ninja's lines for an up-to-date build are left out; progress and errors show.
cmake --build build -j "$(nproc)" \
  | { grep -v -e '^ninja: no work to do\.$' -e '^\[0/[0-9]*\] Re-checking globbed directories' || true; }

build/suite/vortana_instalacao --if-missing
