#!/usr/bin/env bash
# The Windows pass of the test command: cross-builds the conversion, trelvix-cli.exe and their
# tests into build-windows/ and runs them under Wine, in a throw-away prefix there
# (scripts/wine_essai.sh). The same-bytes test compares with build/trelvix-cli, built first.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="$racine/build-windows"
lanceur=()
command -v ccache >/dev/null 2>&1 && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$racine" -B "$dossier" -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw_w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTRELVIX_TESTS=ON -DTRELVIX_AVERTISSEMENTS_FATALS=ON \
  -DTRELVIX_CLI_LINUX="$racine/build/trelvix-cli" \
  "${lanceur[@]}" >/dev/null
cmake --build "$dossier" -j "$(nproc)"
# The prefix is made once, before the tests start side by side (10 to 20 s the first time),
# and its server kept running while they do: each program then starts in about 0.3 s instead
# of a second. Its standard streams lead nowhere, so that no test waits on them.
export WINEPREFIX=${TRELVIX_WINEPREFIX:-$dossier/wine}
"$racine/scripts/wine_essai.sh" wineboot --init </dev/null >/dev/null 2>&1 || true
/usr/lib/wine/wineserver64 -p </dev/null >/dev/null 2>&1 || true  # one may be running already
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true' EXIT
(cd "$dossier" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
