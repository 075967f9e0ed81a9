#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installer_dependances.sh"
"$racine/scripts/construire.sh"
cd "$racine/build"
ctest --output-on-failure -j "$(nproc)"
