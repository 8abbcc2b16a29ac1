#!/bin/bash
# Records the golden replays again from their input scripts:
#   tests/replays/record.sh BUILD_DIR [NAME...]
# Needs BUILD_DIR/bin/playtest and the data in BUILD_DIR/run/mydat. Each run
# starts in a private folder with an empty save folder, as the test replays
# it, and is replayed once at once to prove it repeats. Beside NAME.rec and
# NAME.dump it writes NAME.checkpoints: each scene shown, stage entered and
# event started, with its frame, so the diff of a re-recording shows in
# words what moved.
# A replay listed with "@journeybot" has its input script played anew by
# BUILD_DIR/bin/journeybot first (from the title to the ending); it fails
# when the bot does not reach the ending, unless JOURNEY_PARTIAL=1 keeps the
# part it played.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: record.sh BUILD_DIR [NAME...]}" && pwd)"
shift
playtest="$build/bin/playtest"
data="$build/run/mydat"
[ -x "$playtest" ] || { echo "record.sh: no $playtest (build the playtest target)" >&2; exit 1; }
[ -d "$data" ] || { echo "record.sh: no data in $data (make data)" >&2; exit 1; }

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/mydat/save"
for entry in "$data"/*; do
  [ "$(basename "$entry")" = save ] || ln -s "$entry" "$folder/mydat/"
done

wanted=" $* "
while read -r name options; do
  case "$name" in ''|'#'*) continue ;; esac
  [ $# -eq 0 ] || [[ "$wanted" == *" $name "* ]] || continue
  rm -f "$folder/mydat/save/"*
  if [ "$options" = "@journeybot" ]; then
    bot="$build/bin/journeybot"
    [ -x "$bot" ] || { echo "record.sh: no $bot (build the journeybot target)" >&2; exit 1; }
    status=0
    frames="$(cd "$folder" && "$bot" --output "$here/scripts/$name.input")" || status=$?
    if [ "$status" -ne 0 ] && { [ "$status" -ne 3 ] || [ "${JOURNEY_PARTIAL:-0}" != 1 ]; }; then
      echo "record.sh: journeybot did not reach the ending (status $status)" >&2
      exit 1
    fi
    options="--frames $frames"
    rm -f "$folder/mydat/save/"*
  fi
  # shellcheck disable=SC2086  # the options are words
  (cd "$folder" && "$playtest" --headless $options --input "$here/scripts/$name.input" \
     --record "$here/$name.rec" --statdump "$here/$name.dump" --checkpoints "$here/$name.checkpoints")
  rm -f "$folder/mydat/save/"*
  (cd "$folder" && "$playtest" --replay "$here/$name.rec" --statdump "$folder/check.dump" \
     --checkpoints "$folder/check.checkpoints")
  { cmp -s "$here/$name.dump" "$folder/check.dump" &&
    cmp -s "$here/$name.checkpoints" "$folder/check.checkpoints"; } ||
    { echo "record.sh: $name does not repeat" >&2; exit 1; }
  echo "recorded $name: $(grep -E '^(frame|scene|stage|event) ' "$here/$name.dump" | tr '\n' ' ')"
done < "$here/replays.list"
