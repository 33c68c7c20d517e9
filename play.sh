#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)

"$top/scripts/install-packages.sh"
(
  cd "$top"
  [ -f build/release/build.ninja ] || cmake --preset release
  cmake --build --preset release --target kelvaro
)
exec "$top/build/release/kelvaro" "$@"
