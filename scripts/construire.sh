#!/usr/bin/env bash
# Configures and builds Trelvix in Release into build/ at the repository's root.
#   construire.sh [-DOPTION=VALEUR...] [--target CIBLE...]
# The -D options go to the configuration; with --target, only those targets are built.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
options=()
cibles=()
while [ $# -gt 0 ]; do
  case $1 in
    --target) shift; cibles+=("$@"); break ;;
    *) options+=("$1"); shift ;;
  esac
done
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$racine/build" -j "$(nproc)" ${cibles[@]+--target "${cibles[@]}"}
