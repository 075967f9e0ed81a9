#!/usr/bin/env bash
# Runs the window's tests: the driver program and trelvix.exe under Wine, on a display of
# Xvfb of its own, in a prefix of their own whose programs share one Wine desktop (so the
# window gets the focus and the keys as on a desktop with a window manager).
# A UTM track and the itinéraire the Linux program writes of it, and a PCX5 track with
# altitudes and its itinéraires with each option, are handed over by name, for the window's
# results to be compared with.
#   test_fenetre_windows.sh PILOTE.exe TRELVIX.exe PREFIXE TRELVIX_CLI_LINUX
set -euo pipefail
pilote=$1 programme=$2
export TRELVIX_WINEPREFIX=$3
cli_linux=$4
racine=$(cd "$(dirname "$0")/../.." && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
trace_utm=$racine/tests/conversion/traces/utm.txt
"$cli_linux" "$trace_utm" "$travail/utm.rdn" 2>/dev/null
export TRELVIX_TRACE_UTM="Z:$trace_utm" TRELVIX_ITINERAIRE_UTM_LINUX="Z:$travail/utm.rdn"
# Tracks for the preview, and the summary line the Linux program prints for each under its
# file name.
bilan_linux() {
  (cd "$(dirname "$1")" && "$cli_linux" -q -b "${@:3}" "$(basename "$1")" "$travail/bilan.rdn") 2>"$2"
}
trace_gpx=$racine/tests/conversion/traces_gpx/gpxstudio_traces_et_segments.gpx
trace_sans_point=$racine/tests/conversion/traces_gpx/points_de_passage_seuls.gpx
bilan_linux "$trace_gpx" "$travail/bilan_gpx.txt"
bilan_linux "$trace_utm" "$travail/bilan_utm.txt"
bilan_linux "$trace_sans_point" "$travail/bilan_sans_point.txt"
export TRELVIX_TRACE_GPX_ALTITUDES="Z:$trace_gpx" TRELVIX_BILAN_GPX_LINUX="Z:$travail/bilan_gpx.txt"
# Thinned by the options' row to a few steps, as the window's count shows them.
for n in 10 11 12 20; do
  bilan_linux "$trace_gpx" "$travail/bilan_gpx_$n.txt" --points "$n"
  export "TRELVIX_BILAN_GPX_POINTS_${n}_LINUX=Z:$travail/bilan_gpx_$n.txt"
done
export TRELVIX_BILAN_UTM_LINUX="Z:$travail/bilan_utm.txt"
export TRELVIX_TRACE_SANS_POINT="Z:$trace_sans_point"
export TRELVIX_BILAN_SANS_POINT_LINUX="Z:$travail/bilan_sans_point.txt"
# A real PCX5 track with altitudes, and what the Linux program writes of it with each option.
trace_signes=$racine/tests/conversion/traces/degres_signes.txt
"$cli_linux" "$trace_signes" "$travail/signes.rdn" 2>/dev/null
"$cli_linux" -a "$trace_signes" "$travail/signes_a.rdn" 2>/dev/null
"$cli_linux" --points 3 "$trace_signes" "$travail/signes_3.rdn" 2>/dev/null
"$cli_linux" -a --points 3 "$trace_signes" "$travail/signes_a_3.rdn" 2>/dev/null
export TRELVIX_TRACE_SIGNES="Z:$trace_signes" TRELVIX_ITINERAIRE_SIGNES="Z:$travail/signes.rdn" \
  TRELVIX_ITINERAIRE_SIGNES_A="Z:$travail/signes_a.rdn" \
  TRELVIX_ITINERAIRE_SIGNES_POINTS_3="Z:$travail/signes_3.rdn" \
  TRELVIX_ITINERAIRE_SIGNES_A_POINTS_3="Z:$travail/signes_a_3.rdn"
wine=$racine/scripts/wine_essai.sh
mkdir -p "$TRELVIX_WINEPREFIX"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  "$0" reg add "HKCU\\Software\\Wine\\Explorer" /v Desktop /d Trelvix /f >/dev/null 2>&1
  "$0" reg add "HKCU\\Software\\Wine\\Explorer\\Desktops" /v Trelvix /d 1024x768 /f >/dev/null 2>&1
  resultat=0
  "$0" "$1" "Z:$2" || resultat=$?
  WINEPREFIX=$TRELVIX_WINEPREFIX /usr/lib/wine/wineserver -k || true
  exit $resultat' "$wine" "$pilote" "$programme"
