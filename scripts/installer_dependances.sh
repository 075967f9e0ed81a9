#!/usr/bin/env bash
# Installs the Debian packages Trelvix needs to build, run and test, when they are missing.
set -euo pipefail

paquets=(
  g++ make cmake pkg-config
  googletest libgtest-dev
  libxml2-utils desktop-file-utils
  clang-14 libclang-rt-14-dev libxml2-dev
  qt6-base-dev fonts-dejavu-core fonts-liberation2 xdg-utils
  xvfb xauth xdotool openbox x11-utils imagemagick
  libproj-dev proj-bin proj-data
  qt6-translations-l10n appstream dpkg-dev file
  stress-ng
  g++-mingw-w64-x86-64-posix wine wine64 nsis zip
)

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
