#!/bin/bash
# The game's command line: --help and --version print and exit without a
# display; a bad --setting or anything else is refused with one line and
# status 2; the man page names the same options and keys.
#   command_line_test.sh GAME VERSION RUN_DIR MAN_PAGE
set -uo pipefail
game=$1 version=$2 run=$3 man=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# case: arguments | folder | status | what stdout holds (grep -E, one per |) | stderr lines
cases=(
  "--help|$run|0|^Usage: rukanohi \[--help . --version . --setting NAME=VALUE...\]$|^  --setting NAME=VALUE$|^  game-speed +100.80.60 |^  key.reflect +KEY\[,KEY\] |^Settings: +.*settings.txt$|--version +print the version|^Data: +.*mydat$|^Saves and key configuration: |^  Z +reflect field; confirm; turn a page$|^  X or Enter +attract tornado; turn a page$|^  Space or Esc +pause|F11|0"
  "--help|$work|0|^Data: +none found; looked for |0"
  "--version|$work|0|^rukanohi $version\$|0"
  "--bogus|$work|2||1"
  "--help extra|$work|2||1"
  "--version --help|$work|2||1"
  "-h|$work|2||1"
  "--setting game-speed=75|$work|2||1"
  "--setting no-such=on|$work|2||1"
  "--setting key.up=NoKey|$work|2||1"
  "--setting music-volume|$work|2||1"
  "--setting screen-shake=off --setting|$work|2||1"
  "--setting screen-shake=off --bogus|$work|2||1"
)
for c in "${cases[@]}"; do
  IFS='|' read -r -a f <<<"$c"
  args=${f[0]} folder=${f[1]} want=${f[2]} errLines=${f[-1]}
  # shellcheck disable=SC2086
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY "$game" $args >"$work/out" 2>"$work/err")
  got=$?
  [ "$got" = "$want" ] || fail "rukanohi $args: status $got, not $want"
  for pattern in "${f[@]:3:${#f[@]}-4}"; do
    [ -z "$pattern" ] || grep -qE -- "$pattern" "$work/out" || fail "rukanohi $args: no line like '$pattern' in: $(cat "$work/out")"
  done
  [ "$(wc -l <"$work/err")" = "$errLines" ] || fail "rukanohi $args: $(wc -l <"$work/err") lines on stderr, not $errLines: $(cat "$work/err")"
  if [ "$want" = 2 ]; then
    [ -s "$work/out" ] && fail "rukanohi $args: printed on stdout when refusing"
    last=${args##* }
    grep -qF -- "'$last'" "$work/err" || fail "rukanohi $args: the refusal does not name '$last'"
  fi
done
# Only help and version end the program: the refusal must not start it
# (no save folder appears in the scratch folder).
[ -e "$work/mydat" ] && fail "a refused option made $work/mydat"

# The man page: the options and the keys of --help, the page-turn keys too.
for pattern in '\\-\\-help' '\\-\\-version' '\\-\\-setting' 'settings\.txt' '^\.B Z$' 'X " or " Enter' 'Space " or " Esc' 'turn a page' '^\.B F11$'; do
  grep -qE -- "$pattern" "$man" || fail "the man page has no line like '$pattern'"
done
[ $status = 0 ] && echo "command line: ${#cases[@]} cases passed"
exit $status
