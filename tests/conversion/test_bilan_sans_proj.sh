#!/usr/bin/env bash
# The summary where PROJ cannot be loaded (a library of its name without its functions comes
# first on LD_LIBRARY_PATH, as in tests/cli/test_sans_proj.sh): the distance is left out, the
# rest told as with PROJ.
#   test_bilan_sans_proj.sh BILAN_DES_TRACES
set -euo pipefail
export LC_ALL=C
programme=$(realpath "$1")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

soname=$(grep -ao 'libproj\.so\.[0-9]*' "$programme" | head -n 1)
[ -n "$soname" ] || { echo "nom de la bibliothèque PROJ introuvable dans $programme" >&2; exit 1; }
echo 'int trelvix_sans_proj;' >"$travail/vide.c"
cc -shared -Wl,-soname,"$soname" -o "$travail/$soname" "$travail/vide.c"

echec=0
attendu='with_time.gpx : 2,23 km ; D+ 38 m ; D- 18 m ; altitude 103 à 138 m ; 7 min ; 80 étapes'
vu=$("$programme")
[ "$vu" = "$attendu" ] || { echo "avec PROJ : « $vu »" >&2; echec=1; }
attendu='with_time.gpx : D+ 38 m ; D- 18 m ; altitude 103 à 138 m ; 7 min ; 80 étapes'
vu=$(LD_LIBRARY_PATH="$travail" "$programme")
[ "$vu" = "$attendu" ] || { echo "sans PROJ : « $vu »" >&2; echec=1; }
exit "$echec"
