#!/usr/bin/env bash
# Fills dist/ from the builds, and checks what the libraries export and import.
set -euo pipefail
cd "$(dirname "$0")/.."

rm -rf dist && mkdir dist
x86_64-w64-mingw32-strip -o dist/quelplot.dll build/windows/quelplot.dll
strip -o dist/quelplot.so build/release/quelplot.so
cp -r "$(tools/windows_libraries.sh)/licenses" dist/licenses

expect() {
    [[ $2 == "$3" ]] || { printf '%s: expected "%s" but found:\n%s\n' "$1" "$2" "$3" >&2 && exit 1; }
}

headers=$(x86_64-w64-mingw32-objdump -p dist/quelplot.dll)
expect "Exports of the DLL" REALPluginMain \
    "$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers")"
expect "Imports of the DLL that are not Windows' own" "" \
    "$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | grep -viE '^(kernel32|msvcrt|gdi32|user32)\.dll$' || true)"
expect "Exports of the .so" REALPluginMain "$(nm -D --defined-only --format=just-symbols dist/quelplot.so)"
ls -l dist/quelplot.*
