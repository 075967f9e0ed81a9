#!/usr/bin/env bash
# The two Windows programs' command lines, under Wine. trelvix-cli.exe: "/?" is its help and
# every line of the help fits in 79 columns; a wildcard that matches nothing is a missing
# file, as on Linux; a second track given as the itinéraire is refused and kept; it carries its version information and a manifest declaring long paths;
# a track and an itinéraire named by paths of more than 300 characters convert to the Linux
# program's bytes. trelvix.exe: --help, -h and /? print its help where its output goes (here
# a pipe), --version its version, a wrong command line its usage with code 2, with no window;
# from a console, each program's texts go to that console (no message box). A routes file
# whose temporary folder is unusable is refused naming that folder. The help page
# beside trelvix.exe is the page for Windows: well-formed, telling how to install and start
# Trelvix there, and nothing of Linux's.
#   test_cli_windows.sh TRELVIX_CLI_EXE TRELVIX_CLI_LINUX RACINE_DU_DEPOT TRELVIX_EXE
set -euo pipefail
export LC_ALL=C.UTF-8
exe=$(realpath "$1")
linux=$(realpath "$2")
racine=$(realpath "$3")
fenetre=$(realpath "$4")
wine=("$racine/scripts/wine_essai.sh" "$exe")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"
echec=0
echouer() {
  echo "$1" >&2
  echec=1
}

aide=$("${wine[@]}" --help 2>erreurs | tr -d '\r') || {
  echo "trelvix-cli.exe --help a échoué : $(cat erreurs)" >&2
  exit 1
}
[ "$("${wine[@]}" '/?' 2>/dev/null | tr -d '\r')" = "$aide" ] || echouer "/? ne donne pas l'aide"
grep -qF -- "-h, --help, /?" <<<"$aide" || echouer "l'aide ne cite pas /?"
largeur=$(wc -L <<<"$aide")
[ "$largeur" -le 79 ] || echouer "aide large de $largeur colonnes"

mkdir sortie
code=0
"${wine[@]}" -d sortie '*.gpx' 2>erreurs || code=$?
[ "$code" -eq 1 ] || echouer "joker sans correspondance : code $code"
[ "$(tr -d '\r' <erreurs)" = "$(printf '*.gpx : Fichier introuvable.\nFichiers convertis : 0 sur 1.')" ] ||
  echouer "joker sans correspondance : $(cat erreurs)"

# Two tracks, the second one taken as the itinéraire: refused with its message, kept byte for
# byte, nothing written.
cp "$racine/tests/conversion/traces_gpx/garmin_connect.gpx" a.gpx
cp "$racine/tests/conversion/traces_gpx/sans_espace_de_noms.gpx" b.gpx
code=0
"${wine[@]}" a.gpx b.gpx 2>erreurs || code=$?
[ "$code" -eq 1 ] || echouer "deux traces : code $code"
[ "$(tr -d '\r' <erreurs)" = "b.gpx : n'est pas un itinéraire, non remplacé" ] ||
  echouer "deux traces : $(cat erreurs)"
cmp -s b.gpx "$racine/tests/conversion/traces_gpx/sans_espace_de_noms.gpx" ||
  echouer "deux traces : b.gpx changé"
[ "$(ls -A | tr '\n' ' ')" = "a.gpx b.gpx erreurs sortie " ] || echouer "deux traces : $(ls -A)"
rm a.gpx b.gpx

# The version block's strings, in UTF-16 (strings shows their ASCII part), and the manifest.
# Kept in files: grep -q would leave strings writing into a closed pipe.
strings -el "$exe" >chaines_larges
strings "$exe" >chaines
for texte in "Trelvix en ligne de commande : traces PCX5 vers itin" trelvix-cli.exe \
  "$("${wine[@]}" --version 2>/dev/null | tr -d '\r' | cut -d' ' -f2)"; do
  grep -qxF "$texte" chaines_larges || echouer "pas d'informations de version : $texte"
done
grep -qF "<longPathAware" chaines || echouer "pas de manifeste des chemins longs"

# Folders of 60 characters, five deep: over 300 characters from the drive letter.
long=$travail
for n in 1 2 3 4 5; do long="$long/dossier_$n$(printf '_%.0s' $(seq 1 50))"; done
mkdir -p "$long"
cp "$racine/tests/conversion/traces/utm.txt" "$long/trace.txt"
"$linux" "$long/trace.txt" "$travail/linux.rdn" 2>/dev/null
chemin_windows="Z:$(tr / '\\' <<<"$long")"
[ "${#chemin_windows}" -gt 300 ] || echouer "chemin trop court : ${#chemin_windows}"
code=0
"${wine[@]}" "$chemin_windows\\trace.txt" "$chemin_windows\\trace.rdn" 2>erreurs || code=$?
[ "$code" -eq 0 ] || echouer "chemin long : code $code, $(cat erreurs)"
cmp -s "$travail/linux.rdn" "$long/trace.rdn" || echouer "chemin long : itinéraire différent"

fenetre_dit() { "$racine/scripts/wine_essai.sh" "$fenetre" "$@" 2>/dev/null | tr -d '\r'; }
aide_fenetre=$(fenetre_dit --help)
grep -qxF "Utilisation : trelvix [FICHIER...]" <<<"$aide_fenetre" || echouer "trelvix.exe --help : $aide_fenetre"
grep -qF "Les options de Qt" <<<"$aide_fenetre" && echouer "trelvix.exe --help parle de Qt"
for autre in -h '/?'; do
  [ "$(fenetre_dit "$autre")" = "$aide_fenetre" ] || echouer "trelvix.exe $autre ne donne pas l'aide"
done
largeur=$(wc -L <<<"$aide_fenetre")
[ "$largeur" -le 79 ] || echouer "aide de trelvix.exe large de $largeur colonnes"
version=$("${wine[@]}" --version 2>/dev/null | tr -d '\r' | cut -d' ' -f2)
[ "$(fenetre_dit --version)" = "trelvix $version" ] ||
  echouer "trelvix.exe --version : $(fenetre_dit --version)"
code=0
"$racine/scripts/wine_essai.sh" "$fenetre" --inconnue >/dev/null 2>erreurs || code=$?
[ "$code" -eq 2 ] || echouer "trelvix.exe --inconnue : code $code"
grep -qF "trelvix : option inconnue" erreurs || echouer "trelvix.exe --inconnue : $(cat erreurs)"

# From a console: under a terminal (script's), Wine gives each program a console, which
# trelvix.exe already has when it tries to attach to its parent's. Its texts go there, not
# to a message box; and so do trelvix-cli.exe's.
dans_la_console() {  # dans_la_console PROGRAMME ARGUMENTS...: what the terminal showed, then the code
  local commande
  printf -v commande '%q ' "$racine/scripts/wine_essai.sh" "$@"
  script -qec "$commande" /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' | tr -d '\r'
  echo "code ${PIPESTATUS[0]}"
}
[ "$(dans_la_console "$fenetre" --version)" = "$(printf 'trelvix %s\ncode 0' "$version")" ] ||
  echouer "trelvix.exe --version dans une console : $(dans_la_console "$fenetre" --version)"
grep -qxF "Utilisation : trelvix [FICHIER...]" <<<"$(dans_la_console "$fenetre" --help)" ||
  echouer "trelvix.exe --help dans une console : $(dans_la_console "$fenetre" --help)"
inconnue=$(dans_la_console "$fenetre" --inconnue)
grep -qF "trelvix : option inconnue" <<<"$inconnue" && grep -qxF "code 2" <<<"$inconnue" ||
  echouer "trelvix.exe --inconnue dans une console : $inconnue"
[ "$(dans_la_console "$exe" --version)" = "$(printf 'trelvix-cli %s\ncode 0' "$version")" ] ||
  echouer "trelvix-cli.exe --version dans une console : $(dans_la_console "$exe" --version)"

# A routes file past 16,384 points, its temporary folder (%TMP%, set through cmd.exe: Wine
# takes it from the prefix, not from Linux) missing, or a file: the message names the folder.
{
  printf 'H  SOFTWARE NAME & VERSION\r\nU  LAT LON DEG\r\nR  01 TOSCANE\r\n'
  seq 0 16999 | awk '{ printf "W  P%05d +43.%07d +011.1877604 13-AUG-00 16:35:28 -9999 SAN\r\n", $1, $1 }'
} >routes.txt
: >pas_un_dossier
for dossier in absent pas_un_dossier; do
  temporaire="Z:$(tr / '\\' <<<"$travail/$dossier")"
  printf '@set TMP=%s\r\n@set TEMP=%s\r\n@"Z:%s" routes.txt routes.rdn\r\n@echo code %%ERRORLEVEL%%\r\n' \
    "$temporaire" "$temporaire" "$exe" >routes.cmd
  dit=$({ "$racine/scripts/wine_essai.sh" cmd /c routes.cmd 2>&1 || true; } | tr -d '\r')
  [ "$dit" = "$(printf 'dossier temporaire %s : Nom de fichier incorrect (dossier introuvable).\ncode 1' \
    "$temporaire")" ] || echouer "dossier temporaire $dossier : $dit"
  [ ! -e routes.rdn ] || echouer "dossier temporaire $dossier : itinéraire écrit"
done

page="$(dirname "$fenetre")/Aide_Trelvix.htm"
xmllint --noout "$page" || echouer "page d'aide pour Windows mal formée"
grep -qF "trelvix-1.0.0-setup.exe" "$page" || echouer "la page d'aide ne dit pas comment installer"
grep -qF "trelvix.exe trace.trk" "$page" || echouer "la page d'aide ne dit pas comment lancer"
for linux in "sudo apt" "4095 octets" "un terminal" "libproj" "<!-- "; do
  ! grep -qF "$linux" "$page" || echouer "la page d'aide pour Windows parle de Linux : $linux"
done
exit "$echec"
