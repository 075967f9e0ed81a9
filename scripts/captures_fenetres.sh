#!/usr/bin/env bash
# Retakes the screenshots of docs/: the window with no track and the preview of a GPX with
# altitudes and of the UTM test track, in the Qt window (build/trelvix, under Xvfb; its GPX
# thinned by "Alléger à" 20 points) and in the Windows window (build-windows/trelvix.exe, under
# Wine and Xvfb, on a Wine desktop of its own; its GPX whole):
#   scripts/captures_fenetres.sh [qt|windows]    (both without an argument)
# Each shot is taken once two captures one after the other are the same (the window fully
# painted). The tracks are copied to /tmp/Traces, the folder the shots show.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
quoi=${1:-tout}
docs=$racine/docs
traces=/tmp/Traces
mkdir -p "$traces"
cp "$racine/tests/conversion/traces_gpx/gpxstudio_traces_et_segments.gpx" \
  "$racine/tests/conversion/traces/utm.txt" "$traces/"

# Runs the rest of this script on a display of Xvfb of its own.
if [ -z "${TRELVIX_CAPTURES_ECRAN:-}" ]; then
  export TRELVIX_CAPTURES_ECRAN=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$quoi"
fi

# Waits until `condition` holds, looking again every tenth of a second, for a minute at most.
attendre() {
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "captures_fenetres.sh : délai dépassé : $*" >&2
  return 1
}

# Captures into $1 with the command after it until two captures are the same, and different
# from the file $2 when one is named (the window changed since it).
capturer() {
  local fichier=$1 avant=$2
  shift 2
  local essai=$fichier.essai.png
  "$@" "$fichier"
  for _ in $(seq 600); do
    sleep 0.1
    "$@" "$essai"
    if cmp -s <(convert "$fichier" rgb:-) <(convert "$essai" rgb:-) &&
      { [ -z "$avant" ] || ! cmp -s <(convert "$fichier" rgb:-) <(convert "$avant" rgb:-); }; then
      rm -f "$essai"
      return 0
    fi
    mv "$essai" "$fichier"
  done
  echo "captures_fenetres.sh : $fichier ne se stabilise pas" >&2
  return 1
}

# "Alléger à" checked (Alt+L), the count's box reached by Tab and 20 typed in it, then left
# for the check box again (no blinking caret in the shot).
alleger_a_20() {
  xdotool key --clearmodifiers alt+l
  xdotool key Tab ctrl+a BackSpace 2 0 shift+Tab
}

# --- Qt ---------------------------------------------------------------------------------
fenetre_qt=
capture_qt() { import -window "$fenetre_qt" "$1"; }
trouver_qt() { fenetre_qt=$(xdotool search --onlyvisible --name '^ PCX5 -> IGN Rando$' | head -1); [ -n "$fenetre_qt" ]; }
taille_qt() { [ "$(xdotool getwindowgeometry "$fenetre_qt" | sed -n 's/.*Geometry: //p')" = "$1" ]; }

qt() {
  local nom=$1 taille=$2 alleger=$3
  shift 3
  "$racine/build/trelvix" "$@" &
  local programme=$!
  attendre trouver_qt
  attendre taille_qt "$taille"
  xdotool windowfocus --sync "$fenetre_qt" || true
  capturer "$docs/$nom" "" capture_qt
  if [ "$alleger" = oui ]; then
    cp "$docs/$nom" "$docs/$nom.avant.png"
    alleger_a_20
    capturer "$docs/$nom" "$docs/$nom.avant.png" capture_qt
    rm -f "$docs/$nom.avant.png"
  fi
  kill "$programme"
  wait "$programme" 2>/dev/null || true
}

# --- Windows, under Wine ------------------------------------------------------------------
# The window's client area on the Wine desktop: where it opens (places_ecran.h), inside the
# frame Wine draws (4 pixels each side, a 21-pixel caption), as wide as the frame's 785 pixels
# hold, as high as its 193 (and the preview's 323 more).
readonly gauche_client=$((208 + 4)) haut_client=$((140 + 25))
largeur_client=777
hauteur_client=164
capture_windows() {
  import -window root -crop "${largeur_client}x${hauteur_client}+${gauche_client}+${haut_client}" \
    +repage "$1"
}
# The whole frame with its caption, for the window with no track.
capture_cadre_windows() {
  import -window root -crop "785x193+208+140" +repage "$1"
}
# The colour of a pixel of a capture.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
# Whether the window is on the Wine desktop at its size: a pixel near the bottom of its client
# area is no longer the desktop's colour (a corner of the screen, which no window covers here).
fenetre_windows_venue() {
  local essai
  essai=$(mktemp --suffix=.png)
  import -window root "$essai"
  local bureau ici
  bureau=$(pixel "$essai" 2 2)
  ici=$(pixel "$essai" $((gauche_client + 200)) $((haut_client + hauteur_client - 30)))
  rm -f "$essai"
  [ "$ici" != "$bureau" ]
}

windows() {
  local nom=$1 hauteur=$2 alleger=$3 capture=$4
  shift 4
  hauteur_client=$hauteur
  "$racine/scripts/wine_essai.sh" "$racine/build-windows/trelvix.exe" "$@" &
  local programme=$!
  attendre fenetre_windows_venue
  capturer "$docs/$nom" "" "$capture"
  if [ "$alleger" = oui ]; then
    cp "$docs/$nom" "$docs/$nom.avant.png"
    alleger_a_20
    capturer "$docs/$nom" "$docs/$nom.avant.png" "$capture"
    rm -f "$docs/$nom.avant.png"
  fi
  "$racine/scripts/wine_essai.sh" cmd /c taskkill /im trelvix.exe /f >/dev/null 2>&1 || true
  wait "$programme" 2>/dev/null || true
}

if [ "$quoi" != windows ]; then
  qt fenetre.png 769x154 non
  qt apercu_gpx.png 769x477 oui "$traces/gpxstudio_traces_et_segments.gpx"
  qt apercu_utm.png 769x477 non "$traces/utm.txt"
fi
if [ "$quoi" != qt ]; then
  export TRELVIX_WINEPREFIX=$racine/build-windows/wine-captures
  mkdir -p "$TRELVIX_WINEPREFIX"
  wine=$racine/scripts/wine_essai.sh
  "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Trelvix /f >/dev/null 2>&1
  "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Trelvix /d 1024x768 /f >/dev/null 2>&1
  windows fenetre_windows.png 164 non capture_cadre_windows
  windows apercu_gpx_windows.png 487 non capture_windows 'Z:\tmp\Traces\gpxstudio_traces_et_segments.gpx'
  windows apercu_utm_windows.png 487 non capture_windows 'Z:\tmp\Traces\utm.txt'
  WINEPREFIX=$TRELVIX_WINEPREFIX /usr/lib/wine/wineserver -k || true
fi
