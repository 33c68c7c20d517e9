#!/usr/bin/env bash
# Runs two copies of the program given as $1 on one data folder and kills them at random moments, over and over.
# The save must always be whole, and each start must go on from the one before. KELVARO_SEED=N makes it a long run.
set -euo pipefail
game=$1
rounds=$([ -n "${KELVARO_SEED:-}" ] && echo 25 || echo 2)
RANDOM=${KELVARO_SEED:-1}
scratch=$(mktemp -d)
save=$scratch/data/.Save/SaveFile.es3
copies=()
trap 'kill -KILL "${copies[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
  echo "$1"
  cat "$scratch/said"
  exit 1
}

figure() { grep -oP "\"$1\":\K[0-9]+" <<<"$2"; }

# Sets `minutes` to the save's time of day.
read_save() {
  local text
  text=$(cat "$save") || fail "the save is gone"
  [[ $text == '{'*'"Year":77,'*'}' ]] || fail "the save is torn, or of another game: ${text:0:200}"
  minutes=$(($(figure Hour "$text") * 60 + $(figure Minute "$text")))
}

mkdir -p "$(dirname "$save")"
echo -n '{"Year":77,"Hour":1,"Minute":0}' >"$save"
for ((round = 0; round < rounds; ++round)); do
  read_save
  start=$minutes
  copies=()
  for _ in 1 2; do
    "$game" --data-dir "$scratch/data" --scene store --size 320x200 2>>"$scratch/said" &
    copies+=($!)
    disown
  done

  deadline=$((SECONDS + 180))
  until read_save && ((minutes >= start + 6)); do
    ((minutes >= start)) || fail "the clock went back from $start to $minutes"
    kill -0 "${copies[@]}" || fail "a copy ended by itself"
    ((SECONDS < deadline)) || fail "nothing was saved"
    sleep 0.02
  done
  for copy in "${copies[@]}"; do
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL "$copy"
    while kill -0 "$copy" 2>/dev/null; do sleep 0.02; done
  done
done

read_save
! grep -q SaveFile "$scratch/said" || fail "a start found fault with the save"
