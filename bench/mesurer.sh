#!/usr/bin/env bash
# Builds trelvix-cli in Release with the benchmark, then measures it (tracks made in
# temporary folders under build/ and /dev/shm, removed afterwards) and prints the figures.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
options=(-DCMAKE_BUILD_TYPE=Release -DTRELVIX_BENCH=ON)
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$racine" -B "$racine/build" "${options[@]}" >/dev/null
cmake --build "$racine/build" --target trelvix-cli mesure_conversion plancher_lecture_ecriture \
  mesure_datums_et_routes mesure_itineraire_lu -j 2
memoire=/dev/shm
[ -d "$memoire" ] && [ -w "$memoire" ] || memoire=${TMPDIR:-/tmp}
resultat=0
"$racine/build/mesure_conversion" "$racine/build/trelvix-cli" \
  "$racine/build/plancher_lecture_ecriture" "$racine/build" "$memoire" || resultat=$?
echo
"$racine/build/mesure_datums_et_routes" "$racine/build/trelvix-cli" "$racine/build" ||
  resultat=$((resultat > 0 ? resultat : $?))
echo
"$racine/build/mesure_itineraire_lu" "$racine/build/trelvix-cli" "$racine/build" ||
  resultat=$((resultat > 0 ? resultat : $?))
exit "$resultat"
