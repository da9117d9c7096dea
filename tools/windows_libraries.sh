#!/usr/bin/env bash
# Cross-builds the static Windows libraries from Debian's source packages, once, and prints the folder that holds them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quelplot
prefix=$cache/windows-$(sha256sum <"$0" | cut -c1-12)

# apt with a state of its own, so that the system's lists stay as they are.
private_apt() {
    "$1" -qq -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts" \
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User="$(id -un)" "${@:2}"
}

# The machine's own package sources, turned from binary to source.
derive_apt_sources() {
    mkdir -p "$work"/apt/{parts,lists/partial,cache}
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n 's/^deb\s/deb-src /p' >"$work/apt/sources.list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ ! -e $file ]] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/apt/parts/${file##*/}"
    done
    private_apt apt-get update || true # a source that has no source packages does no harm
}

# Unpacks a source package into $work/NAME. A listed revision can be missing, so all are tried, newest first.
fetch() {
    local version
    for version in $(private_apt apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -urV); do
        rm -rf "$work/download" && mkdir "$work/download"
        if (cd "$work/download" && private_apt apt-get source --only-source --download-only "$1=$version"); then
            dpkg-source --no-check -x "$work"/download/*.dsc "$work/$1"
            cp "$work/$1/debian/copyright" "$prefix/licenses/$1.txt"
            return
        fi
    done
    echo "No source package of $1 could be fetched."
    return 1
}

build() {
    local folder=$work/build-${1##*/}
    cmake -S "$1" -B "$folder" -G Ninja --toolchain "$root/cmake/windows.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
        -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a "${@:2}"
    cmake --build "$folder" --target install
}

build_all() {
    mkdir -p "$prefix"/{lib,licenses}
    derive_apt_sources
    for package in libpng1.6 libjpeg-turbo freetype libgd2; do fetch "$package"; done

    build "$work/libpng1.6" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    build "$work/libjpeg-turbo" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
    build "$work/freetype" -DFT_DISABLE_{BROTLI,BZIP2,HARFBUZZ,PNG}=ON
    build "$work/libgd2" -DBUILD_STATIC_LIBS=ON -DENABLE_CPP=OFF -DCMAKE_C_FLAGS=-DNONDLL=1
    build /usr/src/googletest

    cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/licenses/zlib.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$prefix/licenses/mingw-w64.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$prefix/licenses/gcc-runtime.txt"
}

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [[ ! -e $prefix/ready ]]; then
    echo "Building the Windows libraries; the log is $prefix.log" >&2
    work=$(mktemp -d)
    trap 'status=$?; ((status == 0)) || tail -n 30 "$prefix.log" >&2; rm -rf "$work"' EXIT
    (build_all) >"$prefix.log" 2>&1
    touch "$prefix/ready"
fi
echo "$prefix"
