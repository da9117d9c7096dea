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
# What setting the prefix up prints is kept, and shown only if the set-up fails: the program is then not run.
setup=$(mktemp)
trap 'rm -f "$setup"' EXIT
if ! (
    flock 9
    # A first set-up that fails is made once more before the failure is told.
    if [[ ! -e $WINEPREFIX/ready ]]; then
        "$wine" wineboot --init 9>&- || "$wine" wineboot --init 9>&- || exit 1
        touch "$WINEPREFIX/ready"
    fi
    # Wine's services outlive the program that starts them. Started here, they hold none of the caller's pipes.
    /usr/lib/wine/wineserver -p30 9>&- && "$wine" cmd /c exit 9>&- || true
) 9>"$WINEPREFIX.lock" </dev/null >"$setup" 2>&1; then
    echo "wine.sh: cannot set up the prefix $WINEPREFIX:" >&2
    cat "$setup" >&2
    exit 125
fi
rm -f "$setup"
trap - EXIT

exec "$wine" "$@"
