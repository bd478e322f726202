#!/usr/bin/env bash
# Sets up and builds as ./test.sh does, then runs varohost: with the arguments given, or on the
# sample data set. The result document goes to standard output, the build's output to standard error.
# usage: ./run.sh [VAROHOST-ARGUMENTS]     (./run.sh --help lists them)
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh default >&2
(($#)) || set -- examples/datensatz.xml
exec build/bin/varohost "$@"
