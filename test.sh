#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [release|sanitize] [arguments for ctest]
# KELVARO_JOBS=N builds and tests with N jobs at once, for a machine that is shared.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/jobs.sh

preset=release
case "${1:-}" in release | sanitize) preset=$1 && shift ;; esac

scripts/install-packages.sh tests
cmake --preset "$preset" -DKELVARO_TESTS=ON
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" --parallel "$jobs" "$@"
