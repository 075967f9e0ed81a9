#!/usr/bin/env bash
# The installer under Wine, in a prefix of its own: installed silently for every user, then
# for the current user alone, each time the installed trelvix-cli.exe converts a track to the
# same bytes as the Linux program, the Start-menu shortcut, the "Apps & features" entry and
# Trelvix in "Ouvrir avec" for .trk and .txt are there (the .txt files' default program
# unchanged), and the silent uninstall leaves nothing of them.
#   test_installateur_windows.sh INSTALLATEUR.exe TRELVIX_CLI_LINUX PREFIXE
set -euo pipefail
installateur=$(realpath "$1")
linux=$(realpath "$2")
export TRELVIX_WINEPREFIX=$3
racine=$(cd "$(dirname "$0")/../.." && pwd)
wine() { "$racine/scripts/wine_essai.sh" "$@"; }
rm -rf "$TRELVIX_WINEPREFIX"
mkdir -p "$TRELVIX_WINEPREFIX"
c="$TRELVIX_WINEPREFIX/drive_c"
cle='Software\Microsoft\Windows\CurrentVersion\Uninstall\Trelvix'

travail=$(mktemp -d)
trap 'rm -rf "$travail"; WINEPREFIX=$TRELVIX_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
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
cle_presente() { wine reg query "$1\\$cle" /v DisplayName >/dev/null 2>&1; }
cle_absente() { ! cle_presente "$1"; }
# "Ouvrir avec" for an extension: the type offered, and the command it runs.
ouvrir_avec() {
  wine reg query "$1\Software\Classes\.$2\OpenWithProgids" /v Trelvix.TracePCX5 >/dev/null 2>&1
}
pas_ouvrir_avec() { ! ouvrir_avec "$@"; }
pas_par_defaut_trk() {
  local defaut
  defaut=$(wine reg query 'HKCR\.trk' /ve 2>/dev/null || true)
  ! grep -qi Trelvix <<<"$defaut"
}
commande_ouvrir() {
  wine reg query "$1\Software\Classes\Trelvix.TracePCX5\shell\open\command" /ve 2>/dev/null |
    grep -qiF "trelvix.exe\" \"%1\""
}
type_txt() { { wine reg query 'HKCR\.txt' /ve 2>/dev/null || true; } | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }

essayer() {  # essayer MODE DOSSIER_UNIX RACINE_REGISTRE RACCOURCI_UNIX
  local mode=$1 dossier=$2 registre=$3 raccourci=$4
  echo "== installation /$mode"
  wine "$installateur" /S "/$mode"
  for fichier in trelvix.exe trelvix-cli.exe Aide_Trelvix.htm Desinstaller_Trelvix.exe; do
    verifier "$mode : $fichier installé" test -f "$dossier/$fichier"
  done
  rm -f "$travail/windows.rdn"
  wine "$dossier/trelvix-cli.exe" "Z:$travail/trace.txt" "Z:$travail/windows.rdn" 2>/dev/null || true
  verifier "$mode : le trelvix-cli.exe installé écrit les mêmes octets" \
    cmp -s "$travail/linux.rdn" "$travail/windows.rdn"
  verifier "$mode : raccourci du menu Démarrer" test -f "$raccourci"
  verifier "$mode : entrée « Applications et fonctionnalités »" cle_presente "$registre"
  for extension in trk txt; do
    verifier "$mode : « Ouvrir avec » pour .$extension" ouvrir_avec "$registre" "$extension"
  done
  verifier "$mode : commande de « Ouvrir avec »" commande_ouvrir "$registre"
  verifier "$mode : programme par défaut des .txt inchangé" test "$(type_txt)" = "$type_txt_avant"
  verifier "$mode : aucun programme par défaut pris aux .trk" pas_par_defaut_trk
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
  for extension in trk txt; do
    verifier "$mode : « Ouvrir avec » retiré pour .$extension" pas_ouvrir_avec "$registre" "$extension"
  done
  verifier "$mode : programme des .txt gardé" test "$(type_txt)" = "$type_txt_avant"
}

wine wineboot --init >/dev/null 2>&1 || true
utilisateur=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
# As on Windows, text files have their own program: it stays theirs.
wine reg add 'HKLM\Software\Classes\.txt' /ve /d txtfile /f >/dev/null 2>&1
type_txt_avant=$(type_txt)
[ "$type_txt_avant" = txtfile ] || { echo "type des .txt non posé : $type_txt_avant" >&2; exit 1; }
essayer AllUsers "$c/Program Files/Trelvix" HKLM \
  "$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trelvix.lnk"
essayer CurrentUser "$c/users/$utilisateur/AppData/Local/Programs/Trelvix" HKCU \
  "$c/users/$utilisateur/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Trelvix.lnk"
exit "$echec"
