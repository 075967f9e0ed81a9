#!/usr/bin/env bash
# trelvix-cli on a system where PROJ cannot be loaded (a library of its name without its
# functions comes first on LD_LIBRARY_PATH): a UTM track is still converted, its grid
# positions copied as read, and the run says that grids and datums were not converted; a
# track in plain degrees needs no PROJ and says nothing of it. Then PROJ without its data
# files (no proj.db, as the Windows programs run): the positions are worked out all the same,
# and none of PROJ's own messages reaches the user. Without PROJ, --points keeps every step and
# says so once.
#   test_sans_proj.sh TRELVIX_CLI DOSSIER_DES_TRACES
set -euo pipefail
export LC_ALL=C
cli=$(realpath "$1")
traces=$(realpath "$2")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

soname=$(grep -ao 'libproj\.so\.[0-9]*' "$cli" | head -n 1)
[ -n "$soname" ] || { echo "nom de la bibliothèque PROJ introuvable dans $cli" >&2; exit 1; }
echo 'int trelvix_sans_proj;' >"$travail/vide.c"
cc -shared -Wl,-soname,"$soname" -o "$travail/$soname" "$travail/vide.c"

mkdir "$travail/traces"
cp "$traces/utm.txt" "$traces/degres_signes.txt" "$travail/traces/"
printf 'G  European 1950\r\nT  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n' \
  >"$travail/traces/lettres_ed50.txt"

echec=0
cd "$travail/traces"
for cas in "utm.txt:1" "lettres_ed50.txt:1" "degres_signes.txt:0"; do
  trace=${cas%:*}
  attendu=${cas#*:}
  code=0
  LD_LIBRARY_PATH="$travail" "$cli" "$trace" "$travail/$trace.rdn" 2>"$travail/erreurs" || code=$?
  [ "$code" -eq 0 ] || { echo "$trace : code $code" >&2; echec=1; }
  [ -s "$travail/$trace.rdn" ] || { echo "$trace : aucun itinéraire" >&2; echec=1; }
  trouve=$(grep -cxF "$trace : bibliothèque PROJ absente, grilles et datums non convertis" \
    "$travail/erreurs" || true)
  [ "$trouve" -eq "$attendu" ] ||
    { echo "$trace : message sur PROJ $trouve fois, $attendu attendu" >&2; cat "$travail/erreurs" >&2; echec=1; }
  # A position that needed PROJ is reported, lettered degrees under another datum too.
  if [ "$attendu" -eq 1 ] && ! grep -q "^$trace:[0-9]* : position non reconnue" "$travail/erreurs"; then
    echo "$trace : positions non calculées et non signalées" >&2
    echec=1
  fi
  grep -qxF "Conversion terminée" "$travail/erreurs" ||
    { echo "$trace : pas de « Conversion terminée »" >&2; echec=1; }
done

code=0
LD_LIBRARY_PATH="$travail" "$cli" --points 2 degres_signes.txt "$travail/entiere.rdn" \
  2>"$travail/erreurs" || code=$?
[ "$code" -eq 0 ] || { echo "--points sans PROJ : code $code" >&2; echec=1; }
[ "$(grep -cxF "degres_signes.txt : bibliothèque PROJ absente, trace non allégée" \
  "$travail/erreurs")" -eq 1 ] ||
  { echo "--points sans PROJ : message absent" >&2; cat "$travail/erreurs" >&2; echec=1; }
cmp -s "$travail/entiere.rdn" "$travail/degres_signes.txt.rdn" ||
  { echo "--points sans PROJ : itinéraire aminci" >&2; echec=1; }

code=0
PROJ_DATA="$travail/vide" PROJ_LIB="$travail/vide" "$cli" utm.txt "$travail/utm.rdn" \
  2>"$travail/erreurs" || code=$?
[ "$code" -eq 0 ] || { echo "sans données : code $code" >&2; echec=1; }
[ "$(cat "$travail/erreurs")" = "Conversion terminée" ] ||
  { echo "sans données : messages en trop" >&2; cat "$travail/erreurs" >&2; echec=1; }
grep -q '<POSITION>38.9500029,-094.7806693</POSITION>' "$travail/utm.rdn" ||
  { echo "sans données : position UTM non calculée" >&2; echec=1; }
exit "$echec"
