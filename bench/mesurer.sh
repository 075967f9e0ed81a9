#!/usr/bin/env bash
# Builds trelvix-cli in Release with the benchmark, then measures it on large tracks
# (made in a temporary folder, removed afterwards) and prints the figures.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
options=(-DCMAKE_BUILD_TYPE=Release -DTRELVIX_BENCH=ON)
# The window is not needed here; without its folder it cannot be configured at all.
[ -d "$racine/window" ] || options+=(-DTRELVIX_FENETRE=OFF)
cmake -S "$racine" -B "$racine/build" "${options[@]}" >/dev/null
cmake --build "$racine/build" --target trelvix-cli mesure_conversion -j 2
exec "$racine/build/mesure_conversion" "$racine/build/trelvix-cli"
