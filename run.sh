#!/usr/bin/env bash
# Sets up and builds as ./test.sh does, then runs varohost: with the arguments given, or on the
# sample data set, printing its transmission protocol to build/protokoll.pdf. The result document
# goes to standard output, the build's output to standard error. Paths in the arguments are taken from where it is called.
# usage: ./run.sh [VAROHOST-ARGUMENTS]     (./run.sh --help lists them)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/build.sh" default >&2
(($#)) || set -- --pdf "$root/build/protokoll.pdf" "$root/examples/datensatz.xml"
exec "$root/build/bin/varohost" "$@"
