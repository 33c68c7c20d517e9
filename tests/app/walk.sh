#!/usr/bin/env bash
# Starts the program given as $1 on the X display: holding a key must move the view, and SIGTERM must end it cleanly.
set -euo pipefail
scratch=$(mktemp -d)
cd "$scratch"
# A save of a new store leads past the tutorial.
mkdir -p data/.Save
echo '{"Versions": 0}' >data/.Save/SaveFile.es3
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir data --scene store --input desktop --size 640x360 --seed 1 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Prints the percentage of the screen's bytes that change while the command runs.
change_during() {
  xwd -root -silent -out before
  "$@"
  xwd -root -silent -out after
  echo $(($(cmp -l before after | wc -l) * 100 / $(wc -c <before)))
}

hold() {
  xdotool keydown "$1" sleep 0.6 keyup "$1" sleep 0.4
}

# Things move in the mall, and a cover fades at the start, so the view has to rest both before and after the key.
walks() {
  [ "$(change_during sleep 1)" -lt 8 ] && [ "$(change_during hold "$1")" -gt 20 ] && [ "$(change_during sleep 1)" -lt 8 ]
}

xdotool mousemove 320 180
until walks a || walks d; do
  kill -0 $game || { echo "the game ended by itself" && exit 1; }
  [ $SECONDS -lt 120 ] || { echo "the picture never followed a held key" && exit 1; }
done

kill -TERM $game
wait $game
