#!/usr/bin/env bash
# Installs what is missing, then builds a preset: all of it, or the named targets.
# usage: scripts/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/setup.sh build
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}
