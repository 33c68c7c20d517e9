#!/usr/bin/env bash
# Installs whatever packages.txt lists and this system lacks. With "tests", the test tools too.
set -euo pipefail
cd "$(dirname "$0")/.."

last='/^\[tests\]/,$d'
[ "${1:-}" = tests ] && last='/^\[/d'

missing=()
for package in $(sed -e 's/#.*//' -e "$last" packages.txt); do
  dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
root=()
[ "$(id -u)" -eq 0 ] || root=(sudo)
# An install that was cut short (a closed terminal, a time-out) leaves dpkg half done: apt refuses until dpkg has
# finished what it can, and a package left half unpacked has to be installed over again. Both ask nothing of the
# terminal: a package that has a question takes its default answer.
quiet=(env DEBIAN_FRONTEND=noninteractive)
[ -z "$(dpkg --audit 2>/dev/null)" ] || "${root[@]}" "${quiet[@]}" dpkg --configure -a || true
"${root[@]}" apt-get update -qq
"${root[@]}" "${quiet[@]}" apt-get install -y -qq --reinstall --no-install-recommends "${missing[@]}"
