#!/bin/bash
# The player's run folder (build/run, where `make play` starts the game) is
# left as the tests found it: a listing of every entry (type, path, size,
# modification time) is taken before the suite and compared after it.
#   run_folder_check.sh listing|compare RUN_DIR LISTING_FILE
set -uo pipefail
mode=$1 run=$2 listing=$3

list() {
  # -H: the sanitizer build's run folder is a link to the plain one.
  [ -e "$run" ] || return 0
  find -H "$run" -printf '%y %P %s %T@\n' | LC_ALL=C sort
}

case "$mode" in
  listing) list >"$listing" ;;
  compare)
    [ -f "$listing" ] || { echo "no listing $listing taken before the tests"; exit 1; }
    changes=$(diff "$listing" <(list))
    if [ -n "$changes" ]; then
      echo "FAIL: the tests changed $run (< before, > after):"
      echo "$changes"
      echo "A test that writes must run in a scratch folder of its own" \
        "(tests/scratch_dir.h; tests/replays/run_folder.h links the data)."
      exit 1
    fi
    echo "$run is as the tests found it"
    ;;
  *) echo "usage: run_folder_check.sh listing|compare RUN_DIR LISTING_FILE" >&2; exit 2 ;;
esac
