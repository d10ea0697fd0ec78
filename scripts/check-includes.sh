#!/usr/bin/env bash
# Fails on an include that goes against the layers: up a layer (engine -> framework, extensions,
# game or app; framework or extensions -> game or app; game -> app), between framework and
# extensions, up or across the engine's areas against their order, between two programs, or from
# the headless programs to drawing. Prints each offending line as file:line: text (reason).
# The build refuses most of these too (each target sees only the headers of what it links); this
# names them all at once and catches those that a link list would let through.
# Usage: scripts/check-includes.sh [files...]   (every source file of the layers by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -eq 0 ]; then
    mapfile -t files < <(git ls-files -- engine framework extensions game app | grep -E '\.(h|cpp)$')
else
    files=("$@")
fi

# The engine's areas, lowest first: an area may include only those before it. "engine" stands for
# the files at the top of engine/ (the engine's registration).
engine_order="core decoders registry platform input physics navigation ui effects visuals tween data engine gles window"
# The folders of app/: drivers and the shared code first; each program may include those two.
app_order="drivers common"
app_programs="sim check window web"

awk -v engine_order="$engine_order" -v app_order="$app_order" -v app_programs="$app_programs" '
BEGIN {
    n = split(engine_order, e, " "); for (i = 1; i <= n; i++) erank[e[i]] = i
    n = split(app_order, a, " "); for (i = 1; i <= n; i++) arank[a[i]] = i
    n = split(app_programs, p, " "); for (i = 1; i <= n; i++) { arank[p[i]] = 100; program[p[i]] = 1 }
    lrank["engine"] = 0; lrank["framework"] = 1; lrank["extensions"] = 1; lrank["game"] = 2; lrank["app"] = 3
    failed = 0
}
# The layer and area of a path: "engine core", "engine engine" for engine/X.h, "app sim", "game".
function place(path,    parts, n) {
    n = split(path, parts, "/")
    if (!(parts[1] in lrank)) return ""
    if (parts[1] == "engine") return "engine " (n > 2 ? parts[2] : "engine")
    if (parts[1] == "app") return "app " (n > 2 ? parts[2] : "")
    return parts[1]
}
function fail(reason) {
    printf "%s:%d: %s (%s)\n", FILENAME, FNR, $0, reason
    failed = 1
}
FNR == 1 { from = place(FILENAME); split(from, f, " ") }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]+"/)
    target = substr($0, RSTART + 1, RLENGTH - 2)
    to = place(target)
    if (to == "" || from == "") next
    split(to, t, " ")
    if (lrank[t[1]] > lrank[f[1]]) { fail(f[1] " may not include the layer above it, " t[1]); next }
    if (t[1] != f[1] && lrank[t[1]] == lrank[f[1]]) { fail(f[1] " and " t[1] " stand side by side and do not include each other"); next }
    if (f[1] == "engine" && t[1] == "engine" && f[2] != t[2]) {
        if (!(f[2] in erank)) { fail("engine/" f[2] " is not in the order of engine areas"); next }
        if (!(t[2] in erank)) { fail("engine/" t[2] " is not in the order of engine areas"); next }
        if (erank[t[2]] > erank[f[2]]) fail("engine/" f[2] " stands below engine/" t[2])
        next
    }
    if (f[1] == "app" && t[1] == "engine" && (t[2] == "gles" || t[2] == "window") && f[2] != "window" && f[2] != "web") {
        fail("app/" f[2] " runs headless and never draws"); next
    }
    if (f[1] == "app" && t[1] == "app" && f[2] != t[2]) {
        if (!(t[2] in arank)) { fail("app/" t[2] " is not a known folder of app"); next }
        if (!(f[2] in arank)) { fail("app/" f[2] " is not a known folder of app"); next }
        if (program[t[2]]) fail("app/" t[2] " is a program; programs do not include each other")
        else if (arank[t[2]] > arank[f[2]]) fail("app/" f[2] " stands below app/" t[2])
    }
}
END { exit failed }
' "${files[@]}"
