#!/usr/bin/env bash
# Builds the flush benchmark in Release and runs it: the cost of putting the itinéraire on the
# device, for 2,000 and 1,000,000 points, on the disk (the build folder) and on /dev/shm.
#   bench/mesurer_synchronisation.sh [DOSSIER...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release -DTRELVIX_BENCH=ON >/dev/null
cmake --build "$racine/build" --target mesure_synchronisation -j 2
[ $# -gt 0 ] || set -- "$racine/build" /dev/shm
exec "$racine/build/mesure_synchronisation" "$@"
