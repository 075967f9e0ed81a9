#!/usr/bin/env bash
# Every track of the tests (and of the fuzzing corpora), PCX5, GPX and itinéraires, converted by
# trelvix-cli on Linux and by trelvix-cli.exe under Wine gives the same itinéraire, the same
# messages and the same exit code: one track at a time, without and with --altitudes and as a
# GPX, each itinéraire written with the altitudes read back, then all at once into a folder (and
# again quiet with the altitudes, as GPX, with each track's summary, thinned to 5 steps, and one
# itinéraire per track), the Windows program given wildcards to expand itself.
#   test_memes_octets_windows.sh TRELVIX_CLI_LINUX TRELVIX_CLI_EXE RACINE_DU_DEPOT
# Both programs work out grids and datums through PROJ, the same version built from the same
# sources: no track is left out.
set -euo pipefail
export LC_ALL=C
linux=$(realpath "$1")
exe=$(realpath "$2")
racine=$(realpath "$3")
wine=("$racine/scripts/wine_essai.sh" "$exe")

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir -p "$travail"/{traces,linux,windows,linux_lot,windows_lot}

nombre=0
while IFS= read -r -d '' trace; do
  nom=$(basename "$trace")
  [ ! -e "$travail/traces/$nom" ] || { echo "deux traces nommées $nom" >&2; exit 1; }
  cp "$trace" "$travail/traces/$nom"
  nombre=$((nombre + 1))
done < <(find "$racine/tests" "$racine/fuzz/corpus" "$racine/fuzz/corpus_gpx" -type f \
           \( -name '*.txt' -o -name '*.trk' -o -name '*.gpx' -o -name '*.rdn' \) ! -name CMakeLists.txt \
           -print0)
[ "$nombre" -gt 10 ] || { echo "trop peu de traces : $nombre" >&2; exit 1; }

echec=0
comparer() {  # comparer QUOI FICHIER_LINUX FICHIER_WINDOWS (both absent: both refused)
  [ -e "$2" ] || [ -e "$3" ] || return 0
  if ! cmp -s "$2" "$3"; then
    echo "DIFFÉRENT : $1" >&2
    diff <(od -c "$2") <(od -c "$3") | head -n 10 >&2 || true
    echec=1
  fi
}

# Runs the Windows program, its messages into ERR. Under load Wine now and then fails to start a
# program: a non-zero exit, not a byte said (the program always says why it fails). Such a run is
# started once more, and told.
windows() {  # windows ERR ARGUMENT...
  local err=$1 code=0
  shift
  "${wine[@]}" "$@" 2>"$err" || code=$?
  if [ "$code" -ne 0 ] && [ ! -s "$err" ]; then
    echo "Wine n'a rien lancé (code $code) : $* relancé" >&2
    code=0
    "${wine[@]}" "$@" 2>"$err" || code=$?
  fi
  return "$code"
}

cd "$travail/traces"
for nom in *; do
  code_linux=0
  code_windows=0
  "$linux" "$nom" "../linux/$nom.rdn" 2>"../linux/$nom.err" || code_linux=$?
  windows "../windows/$nom.err" "$nom" "..\\windows\\$nom.rdn" || code_windows=$?
  [ "$code_linux" -eq "$code_windows" ] ||
    { echo "$nom : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
  comparer "$nom : itinéraire" "../linux/$nom.rdn" "../windows/$nom.rdn"
  comparer "$nom : messages" "../linux/$nom.err" "../windows/$nom.err"
  # The same with each step's altitude.
  code_linux=0
  code_windows=0
  "$linux" --altitudes "$nom" "../linux/$nom.alt.rdn" 2>"../linux/$nom.alt.err" || code_linux=$?
  windows "../windows/$nom.alt.err" --altitudes "$nom" "..\\windows\\$nom.alt.rdn" ||
    code_windows=$?
  [ "$code_linux" -eq "$code_windows" ] ||
    { echo "$nom --altitudes : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
  comparer "$nom --altitudes : itinéraire" "../linux/$nom.alt.rdn" "../windows/$nom.alt.rdn"
  comparer "$nom --altitudes : messages" "../linux/$nom.alt.err" "../windows/$nom.alt.err"
  # The same as a GPX.
  code_linux=0
  code_windows=0
  "$linux" "$nom" "../linux/$nom.ecrit.gpx" 2>"../linux/$nom.gpx.err" || code_linux=$?
  windows "../windows/$nom.gpx.err" "$nom" "..\\windows\\$nom.ecrit.gpx" || code_windows=$?
  [ "$code_linux" -eq "$code_windows" ] ||
    { echo "$nom en GPX : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
  comparer "$nom : GPX" "../linux/$nom.ecrit.gpx" "../windows/$nom.ecrit.gpx"
  comparer "$nom en GPX : messages" "../linux/$nom.gpx.err" "../windows/$nom.gpx.err"
done
# A GPX was written, with its waypoints.
grep -q '<name>REFUGE</name>' ../windows/points_et_traces.txt.ecrit.gpx ||
  { echo "points_et_traces.txt : pas de point de passage sous Windows" >&2; echec=1; }
# Each itinéraire the Linux program wrote with the altitudes, read back by both with them.
mkdir ../linux_relus ../windows_relus
cd ../linux
for nom in *.alt.rdn; do
  code_linux=0
  code_windows=0
  "$linux" -a "$nom" "../linux_relus/$nom" 2>"../linux_relus/$nom.err" || code_linux=$?
  windows "../windows_relus/$nom.err" -a "$nom" "..\\windows_relus\\$nom" || code_windows=$?
  [ "$code_linux" -eq "$code_windows" ] ||
    { echo "$nom relu : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
  comparer "$nom relu : itinéraire" "../linux_relus/$nom" "../windows_relus/$nom"
  comparer "$nom relu : messages" "../linux_relus/$nom.err" "../windows_relus/$nom.err"
done
cmp -s ../linux/degres_signes.txt.alt.rdn ../windows_relus/degres_signes.txt.alt.rdn ||
  { echo "degres_signes.txt : itinéraire relu différent sous Windows" >&2; echec=1; }
cd ../traces

# Altitudes were written: the receivers' ALT column of the signed degrees.
grep -q '<ALTITUDE>1235.0</ALTITUDE>' ../windows/degres_signes.txt.alt.rdn ||
  { echo "degres_signes.txt : pas d'altitude sous Windows" >&2; echec=1; }

# Both programs really had PROJ: a UTM track's positions are worked out, nothing says it was
# missing.
if grep -l "PROJ absente" ../linux/*.err ../windows/*.err >&2; then
  echo "PROJ absent d'un des programmes" >&2
  echec=1
fi
grep -q '<POSITION>-\?[0-9]\{1,2\}\.[0-9]\{7\},[+-][0-9]\{3\}\.[0-9]\{7\}</POSITION>' \
  ../windows/utm.txt.rdn || { echo "utm.txt : positions non calculées sous Windows" >&2; echec=1; }

# Standard input and output.
"$linux" - - <degres_signes.txt >../linux/flux.rdn 2>/dev/null
"${wine[@]}" - - <degres_signes.txt >../windows/flux.rdn 2>/dev/null
comparer "entrée et sortie standard" ../linux/flux.rdn ../windows/flux.rdn
# A GPX on standard output, its waypoints after its steps kept until the end.
"$linux" --format gpx - - <points_apres_traces.txt >../linux/flux.gpx 2>/dev/null
"${wine[@]}" --format gpx - - <points_apres_traces.txt >../windows/flux.gpx 2>/dev/null
comparer "GPX sur la sortie standard" ../linux/flux.gpx ../windows/flux.gpx

# All at once: the shell expands the Linux program's names, the Windows program its own.
code_linux=0
code_windows=0
"$linux" -d ../linux_lot -- *.txt *.trk *.gpx *.rdn 2>../linux_lot.err || code_linux=$?
"${wine[@]}" -d ..\\windows_lot -- '*.txt' '*.trk' '*.gpx' '*.rdn' 2>../windows_lot.err ||
  code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot : messages" ../linux_lot.err ../windows_lot.err

# Quiet and with the altitudes, in a batch: nothing said, the same files.
mkdir ../linux_lot_alt ../windows_lot_alt
code_linux=0
code_windows=0
"$linux" -q -a -d ../linux_lot_alt -- *.txt *.trk *.gpx *.rdn 2>../linux_lot_alt.err || code_linux=$?
"${wine[@]}" -q -a -d ..\\windows_lot_alt -- '*.txt' '*.trk' '*.gpx' '*.rdn' \
  2>../windows_lot_alt.err ||
  code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot -q -a : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot -q -a : messages" ../linux_lot_alt.err ../windows_lot_alt.err
for nom in $(cd ../linux_lot_alt && ls); do
  comparer "lot -q -a : $nom" "../linux_lot_alt/$nom" "../windows_lot_alt/$nom"
done
# As GPX, in a batch: the same files, named .gpx.
mkdir ../linux_lot_gpx ../windows_lot_gpx
code_linux=0
code_windows=0
"$linux" --format gpx -d ../linux_lot_gpx -- *.txt *.trk *.gpx 2>../linux_lot_gpx.err ||
  code_linux=$?
"${wine[@]}" --format gpx -d ..\\windows_lot_gpx -- '*.txt' '*.trk' '*.gpx' \
  2>../windows_lot_gpx.err || code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot --format gpx : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot --format gpx : messages" ../linux_lot_gpx.err ../windows_lot_gpx.err
for nom in $(cd ../linux_lot_gpx && ls); do
  comparer "lot --format gpx : $nom" "../linux_lot_gpx/$nom" "../windows_lot_gpx/$nom"
done
[ -s ../windows_lot_gpx/garmin_connect.gpx ] ||
  { echo "lot --format gpx : garmin_connect.gpx absent sous Windows" >&2; echec=1; }
# With the summary of each track (the geodesics through the PROJ of each), another threshold:
# the same lines, the same itinéraires.
mkdir ../linux_lot_bilan ../windows_lot_bilan
code_linux=0
code_windows=0
"$linux" -b --seuil 2.5 -d ../linux_lot_bilan -- *.txt *.trk *.gpx *.rdn 2>../linux_lot_bilan.err ||
  code_linux=$?
"${wine[@]}" -b --seuil 2.5 -d ..\\windows_lot_bilan -- '*.txt' '*.trk' '*.gpx' '*.rdn' \
  2>../windows_lot_bilan.err || code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot -b : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot -b : messages" ../linux_lot_bilan.err ../windows_lot_bilan.err
for nom in $(cd ../linux_lot_bilan && ls); do
  comparer "lot -b : $nom" "../linux_lot_bilan/$nom" "../windows_lot_bilan/$nom"
done
grep -q '^compegps.txt : 16 188,46 km ; D+ 0 m ; D- 149 m ; ' ../windows_lot_bilan.err ||
  { echo "compegps.txt : pas de bilan sous Windows" >&2; echec=1; }
# Thinned to 5 steps, with the summary: the same lines ("5 étapes sur 12") and the same
# itinéraires, also where the steps lie on one line (fuzz/corpus/ctrl_z_fin.txt) and their
# distances from it are rounding noise that differs between the two systems' PROJ: distances
# equal within rounding rank alike.
mkdir ../linux_lot_points ../windows_lot_points
code_linux=0
code_windows=0
"$linux" -b --points 5 -d ../linux_lot_points -- *.txt *.trk *.gpx *.rdn 2>../linux_lot_points.err ||
  code_linux=$?
"${wine[@]}" -b --points 5 -d ..\\windows_lot_points -- '*.txt' '*.trk' '*.gpx' '*.rdn' \
  2>../windows_lot_points.err || code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot --points 5 : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot --points 5 : messages" ../linux_lot_points.err ../windows_lot_points.err
for nom in $(cd ../linux_lot_points && ls); do
  comparer "lot --points 5 : $nom" "../linux_lot_points/$nom" "../windows_lot_points/$nom"
done
grep -q ' ; 5 étapes sur ' ../windows_lot_points.err ||
  { echo "--points 5 : aucune trace allégée sous Windows" >&2; echec=1; }

# One itinéraire per track, named after the tracks (names with blanks, accents, "/" made
# safe), with the altitudes and each one's summary: the same names, bytes and lines. In a UTF-8
# locale: in the C locale Wine cannot give a file a name with an accent ("Fichier introuvable").
mkdir ../linux_lot_par_trace ../windows_lot_par_trace
code_linux=0
code_windows=0
LC_ALL=C.UTF-8 "$linux" -a -b --par-trace -d ../linux_lot_par_trace -- *.txt *.trk *.gpx \
  2>../linux_lot_par_trace.err || code_linux=$?
LC_ALL=C.UTF-8 "${wine[@]}" -a -b --par-trace -d ..\\windows_lot_par_trace -- '*.txt' '*.trk' '*.gpx' \
  2>../windows_lot_par_trace.err || code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot --par-trace : code $code_linux sous Linux, $code_windows sous Windows" >&2; echec=1; }
comparer "lot --par-trace : messages" ../linux_lot_par_trace.err ../windows_lot_par_trace.err
[ "$(cd ../linux_lot_par_trace && ls)" = "$(cd ../windows_lot_par_trace && ls)" ] ||
  { echo "lot --par-trace : fichiers différents" >&2; echec=1; }
for itineraire in ../linux_lot_par_trace/*; do
  nom=$(basename "$itineraire")
  comparer "lot --par-trace : $nom" "$itineraire" "../windows_lot_par_trace/$nom"
done
[ -e "../windows_lot_par_trace/trois_traces_tn-29_06 RETOUR.rdn" ] ||
  { echo "lot --par-trace : pas d'itinéraire par trace sous Windows" >&2; echec=1; }
# One GPX per track, the same way, each file's waypoints in its first GPX.
mkdir ../linux_lot_par_trace_gpx ../windows_lot_par_trace_gpx
code_linux=0
code_windows=0
LC_ALL=C.UTF-8 "$linux" -b --par-trace --format gpx -d ../linux_lot_par_trace_gpx -- *.txt *.trk \
  *.gpx 2>../linux_lot_par_trace_gpx.err || code_linux=$?
LC_ALL=C.UTF-8 "${wine[@]}" -b --par-trace --format gpx -d ..\\windows_lot_par_trace_gpx -- \
  '*.txt' '*.trk' '*.gpx' 2>../windows_lot_par_trace_gpx.err || code_windows=$?
[ "$code_linux" -eq "$code_windows" ] ||
  { echo "lot --par-trace --format gpx : code $code_linux sous Linux, $code_windows sous Windows" >&2
    echec=1; }
comparer "lot --par-trace --format gpx : messages" ../linux_lot_par_trace_gpx.err \
  ../windows_lot_par_trace_gpx.err
[ "$(cd ../linux_lot_par_trace_gpx && ls)" = "$(cd ../windows_lot_par_trace_gpx && ls)" ] ||
  { echo "lot --par-trace --format gpx : fichiers différents" >&2; echec=1; }
for gpx in ../linux_lot_par_trace_gpx/*; do
  nom=$(basename "$gpx")
  comparer "lot --par-trace --format gpx : $nom" "$gpx" "../windows_lot_par_trace_gpx/$nom"
done
[ -e "../windows_lot_par_trace_gpx/trois_traces_tn-29_06 RETOUR.gpx" ] ||
  { echo "lot --par-trace --format gpx : pas de GPX par trace sous Windows" >&2; echec=1; }

lot_linux=$(cd ../linux_lot && ls)
lot_windows=$(cd ../windows_lot && ls)
[ "$lot_linux" = "$lot_windows" ] || { echo "lot : fichiers différents" >&2; echec=1; }
for nom in $lot_linux; do
  comparer "lot : $nom" "../linux_lot/$nom" "../windows_lot/$nom"
done
[ "$(echo "$lot_linux" | wc -w)" -gt 10 ] || { echo "lot : trop peu d'itinéraires" >&2; echec=1; }

# The same, the tracks named through their folder with "\": the itinéraires are the same files.
mkdir ../windows_lot_dossier
"${wine[@]}" -d ..\\windows_lot_dossier -- '..\traces\*.txt' '..\traces\*.trk' '..\traces\*.gpx' \
  '..\traces\*.rdn' 2>/dev/null || true
[ "$lot_linux" = "$(cd ../windows_lot_dossier && ls)" ] ||
  { echo "lot par le dossier : fichiers différents" >&2; echec=1; }
for nom in $lot_linux; do
  comparer "lot par le dossier : $nom" "../linux_lot/$nom" "../windows_lot_dossier/$nom"
done

echo "$nombre traces, une à une et en lot : $([ $echec -eq 0 ] && echo identiques || echo DIFFÉRENTES)"
exit "$echec"
