#!/usr/bin/env bash
# Every C++ file of the repository as the repository's .clang-format writes it; names the
# files that are not.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
fautifs=$(git ls-files '*.h' '*.cpp' | while read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
done)
if [ -n "$fautifs" ]; then
  echo "Pas au format du .clang-format (clang-format -i FICHIER) :" >&2
  echo "$fautifs" >&2
  exit 1
fi
