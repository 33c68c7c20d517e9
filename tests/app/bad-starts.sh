#!/usr/bin/env bash
# Whatever keeps the program given as $1 from starting must end it with one clear line and a failure. The line stays
# short whatever the argument that it quotes.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

refuses() {
  local expected=$1 status=0
  shift
  local run="$*"
  timeout 60 "$@" 2>"$scratch/said" || status=$?
  if [ $status != 1 ] || [ "$(wc -l <"$scratch/said")" != 1 ] || [ "$(wc -c <"$scratch/said")" -gt 500 ] ||
    ! grep -qF -- "$expected" "$scratch/said"; then
    echo "expected one line with \"$expected\" from: ${run:0:200}; got status $status and:"
    head -c 500 "$scratch/said"
    exit 1
  fi
}

"$game" --help | grep -- --data-dir >/dev/null
refuses --colour "$game" --colour
refuses --scene "$game" --scene attic
refuses --input "$game" --input voice
refuses --seed "$game" --seed lucky
for size in 1280 0x0 1280x720p 99999999999x720; do refuses --size "$game" --size $size; done
long=$(head -c 100000 /dev/zero | tr '\0' x)
for flag in --size --scene --input --seed --data-dir --services; do refuses "$flag: " "$game" $flag "$long"; done
for extra in "--$long" "$long"; do refuses "is not a flag" "$game" "$extra"; done
refuses "cannot hold the save" "$game" --data-dir /dev/null/saves
mkfifo "$scratch/pipe"
for special in "$scratch/pipe" /dev/zero "$scratch"; do refuses "$special: is not a regular file" "$game" --services "$special"; done
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"

cp "$game" "$scratch/game"
refuses "content is missing" "$scratch/game"
cp -rL "$(dirname "$game")/content" "$scratch/content"
ln -s "$(dirname "$game")/sounds" "$scratch/sounds"
echo '{"Unused": {"parts": [{"box": [1, 1]}]}}' >"$scratch/content/models/bad.json"
refuses "bad.json: Unused.parts[0].box" "$scratch/game"
rm "$scratch/content/models/bad.json"
mkfifo "$scratch/content/models/pipe.json"
refuses "pipe.json: is not a regular file" "$scratch/game"
rm "$scratch/content/models/pipe.json"

# Spoils one content file with a sed script, for one start.
refuses_edit() {
  sed -i.good "$2" "$scratch/content/$1"
  refuses "$3" "$scratch/game"
  mv "$scratch/content/$1.good" "$scratch/content/$1"
}
refuses_edit shops.json 's/GoodsItem_Dessert/GoodsItem_Desert/' "shops.json: ShopManagerList[2].ItemTypes[0].ItemTypeScript"
refuses_edit shops.json 's/"ShopIcon": "emoji:[^"]*"/"ShopIcon": "emoji:店"/' "shops.json: ShopManagerList[0].ShopIcon"
refuses_edit theme.json 's/"NoticeGold"/"Unused"/' "theme.json: Shapes.NoticeGold"
refuses_edit texts/zh-Hans/traffic.json 's/Traffic.Full/Unused/' "texts: Traffic.Full"
