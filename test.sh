#!/usr/bin/env bash
# Sets up, builds and runs the tests. Arguments go to CTest, for instance: ./test.sh -R Iban
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh default
ctest --preset default --parallel "$(nproc)" "$@"
