#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own: installed silently for every user, then
# for the current user alone. Each time, the installed trelvix-cli.exe converts a track to the
# same bytes as the Linux program, and so does the full command the help page gives (the
# folder is not put on PATH); the Start-menu shortcut, the "Apps & features" entry and Trelvix
# in "Ouvrir avec" for .trk, .txt, .gpx and .rdn are there (the .txt files' default program
# unchanged). While trelvix-cli.exe or the window runs, the uninstaller refuses with 2 and
# removes nothing; once they have ended, the silent uninstall leaves nothing of them.
# Wine's menu entries and icons go to a home folder of the test's own: nothing naming the
# test's prefix appears in the user's.
#   test_installateur_windows.sh INSTALLATEUR.exe TRELVIX_CLI_LINUX PREFIXE
set -euo pipefail
# The window needs a display: one of Xvfb's, for this test alone.
if [ -z "${TRELVIX_AFFICHAGE_INSTALLATEUR:-}" ]; then
  TRELVIX_AFFICHAGE_INSTALLATEUR=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
installateur=$(realpath "$1")
linux=$(realpath "$2")
export TRELVIX_WINEPREFIX=$(realpath -m "$3")
racine=$(cd "$(dirname "$0")/../.." && pwd)
wine() { "$racine/scripts/wine_essai.sh" "$@"; }
rm -rf "$TRELVIX_WINEPREFIX"
mkdir -p "$TRELVIX_WINEPREFIX"
c="$TRELVIX_WINEPREFIX/drive_c"
cle='Software\Microsoft\Windows\CurrentVersion\Uninstall\Trelvix'

travail=$(mktemp -d)
trap 'rm -rf "$travail"; WINEPREFIX=$TRELVIX_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine writes menu entries, icons and file types into the home folder (winemenubuilder): the
# test's own, so that the user's stays as it was.
maison_utilisateur=$HOME
touch "$travail/debut"
export HOME=$travail/maison
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME"

printf 'H  SOFTWARE NAME & VERSION\r\nT  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\nT  S33.8567844 W070.1234567 29-JUN-04 14:03:18 00420\r\n' >"$travail/trace.txt"
"$linux" "$travail/trace.txt" "$travail/linux.rdn" 2>/dev/null
grep -q '<ETAPE>' "$travail/linux.rdn" || { echo "le programme Linux n'a rien écrit" >&2; exit 1; }

echec=0
verifier() {  # verifier DESCRIPTION COMMANDE...
  if "${@:2}"; then echo "ok : $1"; else echo "ÉCHEC : $1" >&2; echec=1; fi
}
# Waits, looking again every tenth of a second for at most a minute, until the command holds.
attendre() {
  local fin=$((SECONDS + 60))
  until "$@"; do [ "$SECONDS" -lt "$fin" ] || return 1; sleep 0.1; done
}
absent() { [ ! -e "$1" ]; }
present() { [ -e "$1" ]; }
cle_presente() { wine reg query "$1\\$cle" /v DisplayName >/dev/null 2>&1; }
cle_absente() { ! cle_presente "$1"; }
# The type Trelvix offers for an extension in "Ouvrir avec".
type_de() {
  case $1 in
    gpx) echo Trelvix.TraceGPX ;;
    rdn) echo Trelvix.ItineraireIGN ;;
    *) echo Trelvix.TracePCX5 ;;
  esac
}
# "Ouvrir avec" for an extension: the type offered, the command it runs, and the extension
# among the program's own types.
ouvrir_avec() {
  local type
  type=$(type_de "$2")
  wine reg query "$1\Software\Classes\.$2\OpenWithProgids" /v "$type" >/dev/null 2>&1 &&
    wine reg query "$1\Software\Classes\\$type\shell\open\command" /ve 2>/dev/null |
    grep -qiF "trelvix.exe\" \"%1\"" &&
    wine reg query "$1\Software\Classes\Applications\trelvix.exe\SupportedTypes" /v ".$2" \
      >/dev/null 2>&1
}
pas_ouvrir_avec() {
  ! wine reg query "$1\Software\Classes\.$2\OpenWithProgids" /v "$(type_de "$2")" >/dev/null 2>&1
}
pas_par_defaut() {
  local defaut
  defaut=$(wine reg query "HKCR\.$1" /ve 2>/dev/null || true)
  ! grep -qi Trelvix <<<"$defaut"
}
type_txt() { { wine reg query 'HKCR\.txt' /ve 2>/dev/null || true; } | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }
# The command line the help page gives, typed into cmd.exe (from a file: cmd takes its quotes
# as written there), converts the track.
commande_de_l_aide() {  # commande_de_l_aide DOSSIER_UNIX COMMANDE
  grep -qF "$2 randonnee.trk randonnee.rdn" "$1/Aide_Trelvix.htm" || return 1
  rm -f "$travail/aide.rdn"
  printf '@%s "Z:%s" "Z:%s"\r\n' "$2" "$travail/trace.txt" "$travail/aide.rdn" >"$travail/aide.cmd"
  wine cmd /c "Z:$travail/aide.cmd" >/dev/null 2>&1 || true
  cmp -s "$travail/linux.rdn" "$travail/aide.rdn"
}
# A program of this name (a pattern of its Windows path) runs in the test's prefix.
# A program of the prefix runs once Wine has mapped its file: before that, its loader is
# already there under the program's name, but Windows' list of processes does not show it yet.
en_cours() {
  local pid
  for pid in $(pgrep -f -- "$1" || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
      grep -qxF "WINEPREFIX=$TRELVIX_WINEPREFIX" || continue
    grep -qE -- "$1" "/proc/$pid/maps" 2>/dev/null && return 0
  done
  return 1
}
arrete() { ! en_cours "$1"; }
tout_en_place() {  # tout_en_place DOSSIER_UNIX RACINE_REGISTRE RACCOURCI_UNIX
  local fichier
  for fichier in trelvix.exe trelvix-cli.exe Aide_Trelvix.htm Desinstaller_Trelvix.exe; do
    [ -f "$1/$fichier" ] || return 1
  done
  [ -f "$3" ] && cle_presente "$2" && ouvrir_avec "$2" gpx
}
# The uninstaller run where it lies ("_?=": it waits and gives its exit code, and keeps
# itself), as a program of the folder runs: 2, and nothing removed.
refuse_pendant() {  # refuse_pendant DOSSIER_WINDOWS DOSSIER_UNIX RACINE RACCOURCI MODE
  local code=0 sur_place
  read -ra sur_place <<<"_?=$1"  # Wine joins its arguments with blanks
  wine "$2/Desinstaller_Trelvix.exe" /S "/$5" "${sur_place[@]}" || code=$?
  [ "$code" -eq 2 ] && tout_en_place "$2" "$3" "$4"
}

# Nothing of the run in the user's home folder: no menu entry, menu, file type or desktop
# link of Wine's made since the test began for this prefix (each names the prefix it
# starts programs in; other prefixes' runs, other tests', may write there meanwhile).
laisses() {
  local endroit
  for endroit in .local .config Desktop Bureau; do
    [ -d "$maison_utilisateur/$endroit" ] || continue
    find "$maison_utilisateur/$endroit" -path "$racine" -prune -o -path "$TRELVIX_WINEPREFIX" \
      -prune -o -type f -newer "$travail/debut" -size -1024k -print0 |
      xargs -0 -r grep -lF -- "$TRELVIX_WINEPREFIX" || true
  done
}
rien_chez_l_utilisateur() { [ -z "$(laisses)" ]; }
essayer() {  # essayer MODE DOSSIER_UNIX RACINE_REGISTRE RACCOURCI_UNIX DOSSIER_WINDOWS COMMANDE
  local mode=$1 dossier=$2 registre=$3 raccourci=$4 dossier_windows=$5 commande=$6
  echo "== installation /$mode"
  wine "$installateur" /S "/$mode"
  for fichier in trelvix.exe trelvix-cli.exe Aide_Trelvix.htm Desinstaller_Trelvix.exe; do
    verifier "$mode : $fichier installé" test -f "$dossier/$fichier"
  done
  rm -f "$travail/windows.rdn"
  wine "$dossier/trelvix-cli.exe" "Z:$travail/trace.txt" "Z:$travail/windows.rdn" 2>/dev/null || true
  verifier "$mode : le trelvix-cli.exe installé écrit les mêmes octets" \
    cmp -s "$travail/linux.rdn" "$travail/windows.rdn"
  verifier "$mode : la commande de la page d'aide ($commande) convertit" \
    commande_de_l_aide "$dossier" "$commande"
  verifier "$mode : raccourci du menu Démarrer" test -f "$raccourci"
  # A registry query may fail once while the machine is loaded: the keys are looked for again.
  verifier "$mode : entrée « Applications et fonctionnalités »" attendre cle_presente "$registre"
  for extension in trk txt gpx rdn; do
    verifier "$mode : « Ouvrir avec » pour .$extension" attendre ouvrir_avec "$registre" "$extension"
  done
  verifier "$mode : programme par défaut des .txt inchangé" test "$(type_txt)" = "$type_txt_avant"
  verifier "$mode : aucun programme par défaut pris aux .trk" pas_par_defaut trk
  verifier "$mode : aucun programme par défaut pris aux .gpx" pas_par_defaut gpx
  verifier "$mode : aucun programme par défaut pris aux .rdn" pas_par_defaut rdn
  verifier "$mode : l'entrée de menu de Wine est dans le dossier personnel du test" \
    attendre present "$HOME/.local/share/applications/wine/Programs/Trelvix.desktop"
  # Seen while Wine's entries are there: the uninstaller has them removed.
  verifier "$mode : rien dans $maison_utilisateur" rien_chez_l_utilisateur

  echo "== désinstallation pendant que trelvix-cli.exe attend sa trace"
  rm -f "$travail/entree"
  mkfifo "$travail/entree"
  local garde pid
  exec {garde}<>"$travail/entree"  # the track's writer, kept until the refusal is seen
  wine "$dossier/trelvix-cli.exe" - "Z:$travail/attente.rdn" <"$travail/entree" 2>/dev/null \
    {garde}>&- &
  pid=$!
  verifier "$mode : trelvix-cli.exe lancé" attendre en_cours 'Trelvix.trelvix-cli\.exe'
  verifier "$mode : désinstallation refusée pendant trelvix-cli.exe, rien retiré" \
    refuse_pendant "$dossier_windows" "$dossier" "$registre" "$raccourci" "$mode"
  exec {garde}>&-
  wait "$pid" || true
  echo "== désinstallation pendant que la fenêtre est ouverte"
  wine "$dossier/trelvix.exe" 2>/dev/null &
  pid=$!
  verifier "$mode : trelvix.exe lancé" attendre en_cours 'Trelvix.trelvix\.exe'
  verifier "$mode : désinstallation refusée pendant la fenêtre, rien retiré" \
    refuse_pendant "$dossier_windows" "$dossier" "$registre" "$raccourci" "$mode"
  wine taskkill /im trelvix.exe >/dev/null 2>&1 || true  # as the user closes it
  wait "$pid" || true
  verifier "$mode : la fenêtre est fermée" attendre arrete 'Trelvix.trelvix\.exe'

  local desinstaller
  desinstaller=$(wine reg query "$registre\\$cle" /v QuietUninstallString 2>/dev/null |
    sed -n 's/.*REG_SZ *//p' | tr -d '\r')
  verifier "$mode : désinstallation silencieuse déclarée" test -n "$desinstaller"
  echo "== désinstallation : $desinstaller"
  # The uninstaller copies itself away and removes the folder from there: waited for.
  wine "$dossier/Desinstaller_Trelvix.exe" /S "/$mode"
  verifier "$mode : dossier retiré" attendre absent "$dossier"
  verifier "$mode : raccourci retiré" attendre absent "$raccourci"
  verifier "$mode : entrée retirée" attendre cle_absente "$registre"
  for extension in trk txt gpx rdn; do
    verifier "$mode : « Ouvrir avec » retiré pour .$extension" pas_ouvrir_avec "$registre" "$extension"
  done
  verifier "$mode : programme des .txt gardé" test "$(type_txt)" = "$type_txt_avant"
}

wine wineboot --init >/dev/null 2>&1 || true
# The window on a Wine desktop of its own, as on a desktop with a window manager.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Trelvix /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Trelvix /d 1024x768 /f >/dev/null 2>&1
utilisateur=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
# As on Windows, text files have their own program: it stays theirs.
wine reg add 'HKLM\Software\Classes\.txt' /ve /d txtfile /f >/dev/null 2>&1
type_txt_avant=$(type_txt)
[ "$type_txt_avant" = txtfile ] || { echo "type des .txt non posé : $type_txt_avant" >&2; exit 1; }
essayer AllUsers "$c/Program Files/Trelvix" HKLM \
  "$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trelvix.lnk" \
  'C:\Program Files\Trelvix' '"%ProgramFiles%\Trelvix\trelvix-cli.exe"'
essayer CurrentUser "$c/users/$utilisateur/AppData/Local/Programs/Trelvix" HKCU \
  "$c/users/$utilisateur/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Trelvix.lnk" \
  "C:\\users\\$utilisateur\\AppData\\Local\\Programs\\Trelvix" \
  '"%LOCALAPPDATA%\Programs\Trelvix\trelvix-cli.exe"'

verifier "rien laissé dans $maison_utilisateur" rien_chez_l_utilisateur
exit "$echec"
