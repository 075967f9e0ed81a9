#!/usr/bin/env bash
# The window's tests that need PROJ to be missing, on a system where it cannot be loaded: a
# library of its name without its functions comes first on LD_LIBRARY_PATH, for the window and
# for the trelvix-cli it compares with.
#   test_sans_proj_fenetre.sh TESTS_FENETRE
set -euo pipefail
essais=$(realpath "$1")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
soname=$(grep -ao 'libproj\.so\.[0-9]*' "$essais" | head -n 1)
[ -n "$soname" ] || { echo "nom de la bibliothèque PROJ introuvable dans $essais" >&2; exit 1; }
echo 'int trelvix_sans_proj;' >"$travail/vide.c"
cc -shared -Wl,-soname,"$soname" -o "$travail/$soname" "$travail/vide.c"
code=0
LD_LIBRARY_PATH="$travail${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" TRELVIX_ESSAI_SANS_PROJ=1 \
  QT_QPA_PLATFORM=offscreen "$essais" --gtest_filter='sans_proj_fenetre.*' \
  >"$travail/sortie" 2>&1 || code=$?
# Run, not skipped: the test did find PROJ missing.
if [ "$code" -ne 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$travail/sortie" ||
   grep -q 'SKIPPED' "$travail/sortie"; then
  grep -v 'propagateSizeHints\|does not support' "$travail/sortie" >&2
  exit 1
fi
