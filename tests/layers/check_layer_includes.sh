#!/bin/bash
# Every include in the game's layers points at the same layer or one below.
# The build already refuses a higher layer's headers; this also catches the
# plain-data state headers, which every layer's build can see because
# frame/game_state.h gathers them: only that file may name them upward.
set -u
src="${1:?usage: check_layer_includes.sh SOURCE_DIR}/src"
layers=(frame objects field characters story frontend loop)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
failed=0
for layer in "${layers[@]}"; do
  own=$(rank "$layer")
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    to=$(rank "$target")
    [ "$to" -le "$own" ] && continue
    [ "$file" = "$src/frame/game_state.h" ] && continue
    echo "upward include: ${file#"$src"/} -> $target/"
    failed=1
  done < <(grep -rHE '^#include "[a-z_]+/' "$src/$layer")
done
exit $failed
