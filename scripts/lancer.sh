#!/usr/bin/env bash
# Sets up what is missing, builds the two programs only (not the tests nor the benchmark), and
# starts Trelvix.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/installer_dependances.sh"
"$racine/scripts/construire.sh" --target trelvix trelvix-cli
if [ -x "$racine/build/trelvix" ]; then
  exec "$racine/build/trelvix"
fi
exec "$racine/build/trelvix-cli" --help
