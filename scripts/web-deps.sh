#!/usr/bin/env bash
# Builds the libraries with compiled code for WebAssembly, from Debian's source packages of the
# same versions as the native -dev packages, into a cache folder keyed by those versions.
#
#   scripts/web-deps.sh            fetch and build what is missing; print the install prefix
#   scripts/web-deps.sh --key      print the cache key only
#
# The cache lives in $WALLSMASH_WEB_CACHE (default: build/web-deps in the clone). apt runs with a
# private configuration there (its own deb-src list, lists and cache); the machine's apt sources
# are read, never changed. Log lines go to stderr, the prefix alone to stdout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${WALLSMASH_WEB_CACHE:-$root/build/web-deps}"
jobs="${WALLSMASH_WEB_JOBS:-4}"

# -dev package (whose source version is built) and the source package's own name.
dev_packages=(zlib1g-dev libpng-dev libfreetype-dev libbullet-dev librecast-dev libsdl2-dev)

log() { echo "web-deps: $*" >&2; }

source_of() { dpkg-query -W -f='${source:Package}=${source:Version}' "$1"; }

versions=""
for dev in "${dev_packages[@]}"; do
    versions+="$(source_of "$dev")"$'\n'
done
emscripten_version="$(dpkg-query -W -f='${Version}' emscripten)"
# The recipe below is part of the key: changing how a library is built rebuilds it.
recipe_hash="$(sed -n '/^# recipe:begin/,/^# recipe:end/p' "$0" | sha256sum | cut -c1-12)"
key="$(printf '%semscripten=%s\nrecipe=%s\n' "$versions" "$emscripten_version" "$recipe_hash" | sha256sum | cut -c1-16)"
if [ "${1:-}" = "--key" ]; then
    echo "$key"
    exit 0
fi

dir="$cache/$key"
prefix="$dir/prefix"
if [ -f "$dir/complete" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$dir/src" "$prefix"
# One build at a time per cache; a second waits, then finds the libraries built.
exec 9>"$dir/lock"
flock 9
if [ -f "$dir/complete" ]; then
    echo "$prefix"
    exit 0
fi
printf '%s' "$versions" >"$dir/versions"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# A private apt: deb-src entries made from the machine's own deb entries.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
apt_private=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
)

fetched_lists=0
fetch() { # source package name=version -> unpacked folder name printed
    local spec="$1" name="${1%%=*}" version="${1#*=}"
    local target="$dir/src/$name"
    if [ ! -d "$target" ]; then
        if [ "$fetched_lists" -eq 0 ]; then
            log "updating the private deb-src lists"
            apt-get "${apt_private[@]}" -qq update >&2
            fetched_lists=1
        fi
        local work="$dir/src/.fetch-$name"
        rm -rf "$work" && mkdir -p "$work"
        # A Debian revision that the archive has since replaced (a security update) is gone from
        # it: the newest revision of the same upstream version stands in.
        local available
        available="$(apt-cache "${apt_private[@]}" showsrc "$name" | sed -n "s/^Version: //p")"
        if ! grep -qxF "$version" <<<"$available"; then
            local upstream="${version#*:}"
            upstream="${upstream%-*}"
            local replacement=""
            for v in $available; do
                local u="${v#*:}"
                [ "${u%-*}" = "$upstream" ] || continue
                if [ -z "$replacement" ] || dpkg --compare-versions "$v" gt "$replacement"; then
                    replacement="$v"
                fi
            done
            [ -n "$replacement" ] || { log "no source of $name $upstream in the archive"; return 1; }
            log "$name $version is no longer in the archive; using $replacement"
            spec="$name=$replacement"
            echo "$spec" >>"$dir/substituted"
        fi
        log "fetching $spec"
        (cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "$spec" >&2)
        (cd "$work" && dpkg-source --no-check -x ./*.dsc "$target" >"$dir/$name.unpack.log" 2>&1) ||
            { tail -20 "$dir/$name.unpack.log" >&2; return 1; }
        rm -rf "$work"
    fi
}

# Built without debug information, optimised as the game's release build.
export CFLAGS="-O2" CXXFLAGS="-O2"
cmake_common=(
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW
)
build_cmake() { # name, cmake arguments...
    local name="$1"
    shift
    local b="$dir/build/$name"
    rm -rf "$b"
    emcmake cmake -S "$dir/src/$name" -B "$b" "${cmake_common[@]}" "$@" >"$dir/$name.log" 2>&1 ||
        { tail -30 "$dir/$name.log" >&2; return 1; }
    cmake --build "$b" -j "$jobs" >>"$dir/$name.log" 2>&1 || { tail -30 "$dir/$name.log" >&2; return 1; }
    cmake --install "$b" >>"$dir/$name.log" 2>&1 || { tail -30 "$dir/$name.log" >&2; return 1; }
    rm -rf "$b"
}

built() { [ -f "$dir/done-$1" ]; }
mark() { touch "$dir/done-$1"; }

# recipe:begin
step() { # name build-function
    local name="$1"
    built "$name" && return 0
    fetch "$(source_of "$2")"
    log "building $name"
    local start=$SECONDS
    "build_$name"
    mark "$name"
    log "built $name in $((SECONDS - start)) s"
}

build_zlib() {
    # zlib's own configure; only the static library is wanted.
    local s="$dir/src/zlib"
    (cd "$s" && emconfigure ./configure --static --prefix="$prefix" >"$dir/zlib.log" 2>&1 &&
        emmake make -j "$jobs" libz.a >>"$dir/zlib.log" 2>&1 &&
        emmake make install >>"$dir/zlib.log" 2>&1) || { tail -30 "$dir/zlib.log" >&2; return 1; }
}
build_libpng1.6() {
    build_cmake libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$prefix"
}
build_freetype() {
    # Fonts are TrueType outlines: no HarfBuzz, BZip2 or Brotli; zlib and libpng from above.
    build_cmake freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DZLIB_ROOT="$prefix"
}
build_bullet() {
    # Single precision, as Debian's native package.
    build_cmake bullet -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
        -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=ON
}
build_recastnavigation() {
    build_cmake recastnavigation -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
        -DRECASTNAVIGATION_EXAMPLES=OFF
}
build_libsdl2() {
    # No threads: the page runs without shared memory.
    build_cmake libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DSDL_PTHREADS=OFF
}
# recipe:end

step zlib zlib1g-dev
step libpng1.6 libpng-dev
step freetype libfreetype-dev
step bullet libbullet-dev
step recastnavigation librecast-dev
step libsdl2 libsdl2-dev
touch "$dir/complete"
log "libraries ready in $prefix"
echo "$prefix"
