#!/usr/bin/env bash
# Configures and builds Trelvix in Release into build/ at the repository's root.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$racine/build" -j "$(nproc)"
