#!/usr/bin/env bash
# Runs fuzz targets side by side: run_fuzzers.sh SECONDS [NAME...]. Findings and logs stay in build/fuzz/runs/.
set -euo pipefail
cd "$(dirname "$0")/.."

export FONTPATH=$PWD/build/fuzz/fonts QUELPLOT_PLUGIN=$PWD/build/fuzz/quelplot.so UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/leak_suppressions.txt
export seconds=$1 root=$PWD
shift

# Each target runs in a folder of its own, since a host program may write files under any name that it makes up.
run_target() {
    local run=$root/build/fuzz/runs/$1 seeds=()
    mkdir -p "$run/corpus" "$run/files"
    [[ ! -d fuzz/cases/$1 ]] || seeds=("$root/fuzz/cases/$1")
    if (cd "$run/files" && "$root/build/fuzz/bin/$1_fuzz" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
        -artifact_prefix="$run/" "$run/corpus" "${seeds[@]}") >"$run/log" 2>&1; then
        echo "$1: $(tail -n 1 "$run/log")"
    else
        tail -n 40 "$run/log"
        return 1
    fi
}
export -f run_target

(($#)) || set -- $(basename -s _fuzz.cpp fuzz/*_fuzz.cpp)
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 bash -c 'run_target "$0"'
