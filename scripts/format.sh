#!/usr/bin/env bash
# Formats the named sources, or all of them; with --check fails when one is not formatted.
# usage: scripts/format.sh [--check] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [[ ${1:-} == --check ]]; then
    mode=(--dry-run --Werror)
    shift
fi
if (($#)); then
    clang-format "${mode[@]}" "$@"
    exit
fi
find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
