#!/usr/bin/env bash
# Runs clang-tidy with the root's configuration over every source of the project that a build
# compiles, and fails on any finding. The build must have been made, so that the headers it
# generates are there.
# usage: scripts/tidy.sh [BUILD_DIR]    (default build; TIDY_JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD
build=$(realpath "${1:-build}")
jobs=${TIDY_JOBS:-$(nproc)}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "No $build/compile_commands.json: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 1
fi

first_of() {
    local tool
    for tool in "$@"; do
        command -v "$tool" && return
    done
    return 1
}
tidy=$(first_of clang-tidy-14 clang-tidy) || {
    echo "clang-tidy is missing: scripts/setup.sh check installs it" >&2
    exit 1
}

# The project's own sources, not those generated into a build folder.
escaped_root=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$root")
sources="^$escaped_root/(?!build)[^/]+/.+\\.cpp\$"

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
if runner=$(first_of run-clang-tidy-14 run-clang-tidy); then
    "$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$jobs" -quiet "$sources" \
        >"$report" 2>&1 || status=$?
else
    python3 -c 'import json, re, sys
pattern = re.compile(sys.argv[2])
for entry in json.load(open(sys.argv[1])):
    if pattern.match(entry["file"]):
        print(entry["file"])' "$build/compile_commands.json" "$sources" |
        sort -u | xargs -r -n 4 -P "$jobs" "$tidy" -p "$build" --quiet >"$report" 2>&1 ||
        status=$?
fi

# The runner asks for colours even into a file. A finding counts even where the configuration
# would let it pass as a warning.
sed -i 's/\x1b\[[0-9;]*m//g' "$report"
finding='^[^ ]+:[0-9]+:[0-9]+: (warning|error):'
# A header's finding comes once for each source that includes it.
findings=$({ grep -E "$finding" "$report" || true; } | sort -u | wc -l)
if ((status != 0 || findings != 0)); then
    grep -E -A3 "$finding" "$report" >&2 || cat "$report" >&2
    echo "clang-tidy: $findings findings" >&2
    exit 1
fi
echo "clang-tidy: no findings"
