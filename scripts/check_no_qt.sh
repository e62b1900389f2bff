#!/usr/bin/env bash
# Fails when a file outside editor/ui/ and menu/ includes a Qt header (the Qt
# tests and the benchmarks of the Qt windows, bench/*_qt.cpp, excepted).
cd "${1:-$(dirname "$0")/..}" || exit 2
hits=$(grep -rnE '#\s*include\s*[<"](Q[A-Za-z]|qt)' \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
  platform editor suite tests bench fuzz 2>/dev/null \
  | grep -v '^editor/ui/' | grep -v '^tests/ui/' | grep -v '^tests/e2e/' \
  | grep -v '^bench/[^/]*_qt\.cpp:')
if [ -n "$hits" ]; then
  echo "Qt header outside editor/ui/ and menu/:"
  echo "$hits"
  exit 1
fi
echo "no Qt header in the core"
