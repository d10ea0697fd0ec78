#!/usr/bin/env bash
# Fails on an include that goes against the build's target graph: a file may include the headers
# of its own target and of the targets that target links (directly, or through what they link
# publicly), and no others. The graph, which target holds which folder and which target compiles
# which file are read from the configured debug tree (configured first when there is none), so
# this and the build cannot disagree. Two rules stand beside the graph: the programs of app/ never
# include each other, and nothing of app/ but the windowed game includes drawing (engine/gles,
# engine/window). Prints each offending line as file:line: text (reason).
# The build refuses the graph's cases too, one file at a time; this names them all at once, before
# anything is compiled.
# Usage: scripts/check-includes.sh [files...]   (every source file of the layers by default)
#        scripts/check-includes.sh --graph      (each target of the layers and what it links)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/debug
if [ ! -f "$build/CMakeCache.txt" ]; then
    scripts/install-deps.sh
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Configuring an existing tree takes a moment and brings it up to date with the CMake files.
cmake --preset debug --graphviz="$scratch/targets.dot" >/dev/null

# Our targets and their links, one "from to kind" a line (kind: public, interface or private).
awk '
/^ *"node[0-9]+" \[ label = "/ {
    match($0, /label = "[^"]*"/); name[$1] = substr($0, RSTART + 9, RLENGTH - 10)
    match($0, /shape = [a-z]+/); shape[$1] = substr($0, RSTART + 8, RLENGTH - 8)
}
/^ *"node[0-9]+" -> "node[0-9]+"/ {
    kind = "public"
    if ($0 ~ /style = dashed/) kind = "interface"
    if ($0 ~ /style = dotted/) kind = "private"
    print name[$1], name[$3], kind
}
END { for (n in name) if (name[n] !~ /[:\/]/) print name[n], shape[n] == "egg" ? "program" : "library", "target" }
' "$scratch/targets.dot" >"$scratch/graph"

# What each target exports: the folders and headers its include root links, "target path".
find "$build/include" -mindepth 2 -type l -printf '%P\n' | sed 's|/| |' >"$scratch/roots"

# Which target compiles each source file, "target path".
awk -v root="$PWD/" '
/"command":/ { target = ""; if (match($0, /CMakeFiles\/[^ ]+\.dir\//)) target = substr($0, RSTART + 11, RLENGTH - 16) }
/"file":/ {
    match($0, /"file": "[^"]+"/); path = substr($0, RSTART + 9, RLENGTH - 10)
    if (target != "" && index(path, root) == 1) print target, substr(path, length(root) + 1)
}
' "$build/compile_commands.json" >"$scratch/sources"

if [ "${1:-}" = "--graph" ]; then
    # Only the targets that compile or export a file of the layers; libraries by their short names.
    awk '
    FILENAME == ARGV[1] || FILENAME == ARGV[2] {
        if ($2 ~ /^(engine|framework|extensions|game|app)(\/|$)/) ours[$1] = 1
        next
    }
    $3 == "target" { next }
    {
        to = $2
        sub(/::.*/, "", to); sub(/.*\/lib/, "", to); sub(/\.so.*$/, "", to)
        links[$1] = links[$1] (links[$1] == "" ? "" : ", ") to
    }
    END { for (t in ours) printf "%-20s %s\n", t, links[t] }
    ' "$scratch/roots" "$scratch/sources" "$scratch/graph" | sort
    exit 0
fi

if [ $# -eq 0 ]; then
    # app/web is built by the web preset alone, so the native tree holds no target of it; its
    # build sees only the headers of what it links, as every target's does.
    mapfile -t files < <(git ls-files -- engine framework extensions game app ':!app/web' | grep -E '\.(h|cpp)$')
else
    files=("$@")
fi

awk '
FILENAME == ARGV[1] {
    if ($3 == "target") { kind[$1] = $2; next }
    edges[$1] = edges[$1] " " $2; edgekind[$1 " " $2] = $3; next
}
FILENAME == ARGV[2] { exported[$2] = $1; next }
FILENAME == ARGV[3] { if (!($2 in compiled)) compiled[$2] = $1; next }
# Whether target `from` sees the headers of target `to`: through its own links of any kind, then
# through the public and interface links of what it links.
function sees(from, to,    queue, seen, head, tail, t, n, next_, i, k) {
    if (from == to) return 1
    head = 0; tail = 0; seen[from] = 1; queue[tail++] = from
    while (head < tail) {
        t = queue[head++]
        n = split(edges[t], next_, " ")
        for (i = 1; i <= n; i++) {
            k = edgekind[t " " next_[i]]
            if (t != from && k == "private") continue
            if (next_[i] == to) return 1
            if (!(next_[i] in seen)) { seen[next_[i]] = 1; queue[tail++] = next_[i] }
        }
    }
    return 0
}
# The target whose include root holds path, and the folder or header it exports, or "".
function owner(path,    p) {
    for (p = path; p != ""; p = (p ~ /\// ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "")) {
        if (p in exported) { held = p; return exported[p] }
    }
    return ""
}
# The folder of app/ a path lies in, or "".
function appfolder(path,    parts) {
    if (split(path, parts, "/") > 2 && parts[1] == "app") return parts[2]
    return ""
}
function fail(reason) {
    printf "%s:%d: %s (%s)\n", FILENAME, FNR, $0, reason
    failed = 1
}
FNR == 1 && FILENAME != ARGV[1] && FILENAME != ARGV[2] && FILENAME != ARGV[3] && !started {
    started = 1
    # The folders of app/ that hold a program: those a program target compiles a file of.
    for (f in compiled) if (kind[compiled[f]] == "program" && appfolder(f) != "") program[appfolder(f)] = compiled[f]
}
FNR == 1 {
    from = (FILENAME in compiled) ? compiled[FILENAME] : owner(FILENAME)
    if (from == "") printf "%s:1: (in no target: no target compiles it or exports its folder)\n", FILENAME
    if (from == "") failed = 1
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    if (from == "") next
    match($0, /"[^"]+"/)
    target = substr($0, RSTART + 1, RLENGTH - 2)
    if (target !~ /^(engine|framework|extensions|game|app)\//) next
    to = owner(target)
    if (to == "") { fail("no target exports " target); next }
    a = appfolder(FILENAME); b = appfolder(target)
    if (a != "" && b != "" && a != b && (a in program) && (b in program)) {
        fail("app/" a " and app/" b " are programs; programs do not include each other"); next
    }
    if (a != "" && a != "window" && a != "web" && (to == "engine_gles" || to == "engine_window")) {
        fail("app/" a " runs headless and never draws"); next
    }
    if (!sees(from, to)) fail(from " does not link " to ", which exports " held)
}
END { exit failed }
' "$scratch/graph" "$scratch/roots" "$scratch/sources" "${files[@]}"
