#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of the project's own.
set -euo pipefail

export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/quelplot/wine
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# Wine gives Windows the locale of LC_ALL, which is C.UTF-8 unless the caller names another, and the time zone of TZ.
export LC_ALL=${LC_ALL:-C.UTF-8}
unset DISPLAY
wine=/usr/lib/wine/wine64

mkdir -p "$WINEPREFIX"
(
    flock 9
    [[ -e $WINEPREFIX/ready ]] || { "$wine" wineboot --init 9>&- && touch "$WINEPREFIX/ready"; }
    # Wine's services outlive the program that starts them. Started here, they hold none of the caller's pipes.
    /usr/lib/wine/wineserver -p30 9>&- && "$wine" cmd /c exit 9>&- || true
) 9>"$WINEPREFIX.lock" </dev/null >/dev/null 2>&1

exec "$wine" "$@"
