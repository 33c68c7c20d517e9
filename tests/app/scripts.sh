#!/usr/bin/env bash
# The two scripts' own work, for the program given as $1. `play.sh --help` shows the program's flags at once: copied
# alone, with nothing beside it to install or build with, it still shows them. A bad job count is one clear line.
set -euo pipefail
game=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp "$top/play.sh" "$scratch/play.sh"
for asked in --help "--seed 1 -h"; do
  # shellcheck disable=SC2086
  diff <("$game" $asked) <("$scratch/play.sh" $asked) || { echo "play.sh $asked differs from the game's"; exit 1; }
done

status=0
KELVARO_JOBS=many bash -c "source '$top/scripts/jobs.sh'; echo went on" >"$scratch/out" 2>"$scratch/said" || status=$?
if [ $status != 1 ] || [ -s "$scratch/out" ] || [ "$(wc -l <"$scratch/said")" != 1 ] ||
  ! grep -q '^KELVARO_JOBS: .*"many"' "$scratch/said"; then
  echo "expected one line naming KELVARO_JOBS and a failure; got status $status and:"
  cat "$scratch/out" "$scratch/said"
  exit 1
fi
