#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and without a display, in a throw-away prefix
# of the Windows build (build-windows/wine, or the folder named by TRELVIX_WINEPREFIX):
#   scripts/wine_essai.sh PROGRAMME.exe [ARGUMENTS...]
# The first start of a prefix takes 10 to 20 s; Mono and Gecko are not offered. Wine says
# nothing of itself, unless TRELVIX_WINEDEBUG names channels ("+updown,+cursor").
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${TRELVIX_WINEPREFIX:-$racine/build-windows/wine}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${TRELVIX_WINEDEBUG:--all}
export WINEARCH=win64
mkdir -p "$WINEPREFIX"
# Wine's 64-bit loader itself: the "wine" wrapper would warn on every start that the
# 32-bit half is missing, which a 64-bit program does not need.
exec /usr/lib/wine/wine64 "$@"
