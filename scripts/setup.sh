#!/usr/bin/env bash
# Installs the packages of the named groups in packages.txt that are missing.
# usage: scripts/setup.sh GROUP...
set -euo pipefail

packages_of() {
    awk -v group="[$1]" '/^\[/ { inside = ($0 == group); next } inside && /^[a-z]/' \
        "$(dirname "$0")/packages.txt"
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
}

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install what scripts/packages.txt lists yourself." >&2
    exit 0
fi

missing=()
for group in "$@"; do
    for package in $(packages_of "$group"); do
        is_installed "$package" || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "Missing packages; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
# dpkg's progress goes to standard output; its errors still reach standard error.
"${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
