#!/usr/bin/env bash
# Installs the Debian packages Trelvix needs, when they are missing.
#   installer_dependances.sh [GROUPE...]
# Groups: programme (build and run the two programs), paquet (make and check the Debian
# package), tests (build and run every test, the benchmark and the fuzzing), tout (all three,
# also what no group is given).
set -euo pipefail

programme=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-translations-l10n xdg-utils
  libproj-dev proj-data libexpat1-dev
)
paquet=(
  dpkg-dev file appstream lintian
)
tests=(
  googletest libgtest-dev
  libxml2-utils desktop-file-utils shared-mime-info libglib2.0-bin man-db
  clang-14 libclang-rt-14-dev libxml2-dev clang-format python3
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool openbox x11-utils imagemagick
  proj-bin expat
  stress-ng bindfs
  g++-mingw-w64-x86-64-posix wine wine64 nsis zip
  # PROJ and SQLite for Windows, built from Debian's source packages
  dpkg-dev tcl sqlite3 xz-utils
)

[ $# -gt 0 ] || set -- tout
paquets=()
for groupe in "$@"; do
  case $groupe in
    programme) paquets+=("${programme[@]}") ;;
    paquet) paquets+=("${paquet[@]}") ;;
    tests) paquets+=("${tests[@]}") ;;
    tout) paquets+=("${programme[@]}" "${paquet[@]}" "${tests[@]}") ;;
    *)
      echo "Groupe inconnu : $groupe (programme, paquet, tests ou tout)" >&2
      exit 2
      ;;
  esac
done

manquants=()
for paquet in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed"; then
    manquants+=("$paquet")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Paquets à installer : ${manquants[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  avec=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  avec=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  avec=(sudo)
else
  echo "Impossible d'installer ces paquets : il faut être root ou pouvoir utiliser sudo." >&2
  echo "Installez-les puis relancez : apt-get install ${manquants[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${avec[@]}" apt-get update -q
"${avec[@]}" apt-get install -y -q --no-install-recommends "${manquants[@]}"
