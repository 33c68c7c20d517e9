#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [release|sanitize] [arguments for ctest]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
case "${1:-}" in release | sanitize) preset=$1 && shift ;; esac

scripts/install-packages.sh tests
cmake --preset "$preset" -DKELVARO_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
