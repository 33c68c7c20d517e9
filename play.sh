#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
# KELVARO_JOBS=N builds with N jobs at once, for a machine that is shared.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)

# The flags are shown at once, without installing or building anything first. The game prints the same text, which
# a test holds this to.
for argument in "$@"; do
  case $argument in
    -h | --help)
      cat <<'HELP'
Kelvaro: run a shopping mall from the shop floor.
Usage: kelvaro [OPTIONS]

Options:
  -h,--help                   Print this help message and exit
  --data-dir DIR              Where the save and settings live (~/.local/share/kelvaro)
  --scene menu|store          The scene to start in (menu)
  --size WxH                  The window's size (1280x720)
  --input touch|desktop       The controls (desktop, unless there is a touch screen)
  --seed N                    Makes chance repeat itself
  --services FILE             Settings for the game store, advertisements and gift codes

HELP
      exit 0
      ;;
  esac
done

source "$top/scripts/jobs.sh"
"$top/scripts/install-packages.sh"
(
  cd "$top"
  [ -f build/release/build.ninja ] || cmake --preset release
  cmake --build --preset release --target kelvaro -j "$jobs"
)
exec "$top/build/release/kelvaro" "$@"
