#!/usr/bin/env bash
# Formats every C++ file. With --check, changes nothing and fails on a file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" = --check ] && mode=(--dry-run --Werror)
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P 4 clang-format "${mode[@]}"
