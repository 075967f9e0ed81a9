#!/usr/bin/env bash
# Sets up what the two programs need to build and run, builds them only (not the tests nor
# the benchmark), and starts Trelvix.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installer_dependances.sh" programme
# Without the tests, which need GoogleTest (tester.sh turns them back on in the same folder).
"$racine/scripts/construire.sh" -DTRELVIX_TESTS=OFF --target trelvix trelvix-cli
if [ -x "$racine/build/trelvix" ]; then
  exec "$racine/build/trelvix"
fi
exec "$racine/build/trelvix-cli" --help
