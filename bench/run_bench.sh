#!/bin/bash
# `make bench`: the benchmarks of bench/, then the figures a player or a
# tester sees, each from the real command, and one table at the end.
#   bench/run_bench.sh BUILD_DIR [benchmark options...]
# Window runs use a private Xvfb display unless DISPLAY is set. Each figure
# is printed with the load average (1 minute) taken just before it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: run_bench.sh BUILD_DIR [benchmark options...]}" && pwd)"
shift
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$build" "$@"
fi
export SDL_AUDIODRIVER=dummy
playtest="$build/bin/playtest"
replays="$here/../tests/replays"
work="$(mktemp -d)"
busy=()
cleanup() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

load() { cut -d' ' -f1 /proc/loadavg; }
rows=()
# row WHAT GOAL MEASURED VERDICT
row() { rows+=("$1|$2|$3|$4"); }
verdict() { if [ "$1" = 1 ]; then echo met; else echo "not met"; fi; }

# 1. The benchmarks, kept as JSON for the table.
echo "== benchmarks (load $(load))"
(cd "$build" && bin/benchmarks --benchmark_out="$work/bench.json" --benchmark_out_format=json "$@")
# The window benchmarks again with OpenGL named (on Xvfb, Mesa's llvmpipe),
# to compare with the renderer the kit chose.
(cd "$build" && SDL_RENDER_DRIVER=opengl bin/benchmarks --benchmark_filter='BM_Sdl(Typical|Busiest)StageFrame' \
   --benchmark_out="$work/bench-gl.json" --benchmark_out_format=json "$@" >/dev/null)
# bm NAME FIELD [JSON]: a field of the benchmark whose name starts with NAME.
bm() {
  awk -v name="\"$1" -v field="\"$2\":" '
    $1 == "\"name\":" { inside = index($2, name) == 1 }
    inside && $1 == field { v = $2; sub(/,$/, "", v); gsub(/"/, "", v); print v; exit }' "${3:-$work/bench.json}"
}
fmt() { awk -v v="$1" -v f="$2" 'BEGIN { if (v == "") print "-"; else printf f, v }'; }
# at_most VALUE LIMIT: 1 when VALUE <= LIMIT.
at_most() { awk -v v="$1" -v l="$2" 'BEGIN { print (v != "" && v + 0 <= l + 0) ? 1 : 0 }'; }
at_least() { awk -v v="$1" -v l="$2" 'BEGIN { print (v != "" && v + 0 >= l + 0) ? 1 : 0 }'; }
bench_load="$(load)"

# 2. Replay verification as a tester runs it: `playtest --replay` of a golden
# recording, in a clean run folder, headless, state hash of every frame
# checked; the whole process (start-up included), CPU time (user + system)
# and wall time.
folder="$work/run"
mkdir -p "$folder/mydat/save"
for entry in "$build/run/mydat"/*; do
  [ "$(basename "$entry")" = save ] || ln -s "$entry" "$folder/mydat/"
done
for name in stage5_fight prologue_play; do
  l="$(load)"
  frames="$(awk '$1 == "frames" { print $2 }' "$replays/$name.rec")"
  rm -f "$folder/mydat/save/"*
  (cd "$folder" && /usr/bin/time -f "%e %U %S" -o "$work/time" "$playtest" --replay "$replays/$name.rec")
  read -r wall user sys < "$work/time"
  cpu_rate="$(awk -v f="$frames" -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", f / (u + s > 0 ? u + s : 0.01) }')"
  wall_rate="$(awk -v f="$frames" -v w="$wall" 'BEGIN { printf "%.0f", f / (w > 0 ? w : 0.01) }')"
  echo "== playtest --replay $name.rec: $frames frames, verified; ${user}+${sys} s CPU ($cpu_rate frames/s), $wall s wall ($wall_rate frames/s) (load $l)"
  row "\`playtest --replay $name.rec\`, every frame hashed and checked, headless, whole process" \
      ">= 5000 frames/s" "$cpu_rate frames/s per CPU s, $wall_rate per wall s (load $l)" \
      "$(verdict "$(at_least "$cpu_rate" 5000)")"
done

# 3. Start-up as a player waits: from just before the launcher is started to
# the first title frame handed to the window (wall time), five runs; then
# the same with OpenGL named, for comparison.
# startup [VAR=value...]: the sorted times and their median.
startup() {
  local starts=() t0 first
  for i in 1 2 3 4 5; do
    t0="$(date +%s%6N)"
    (cd "$build/run" && env "$@" "$playtest" --frames 1 --frame-log "$work/start.log" >/dev/null)
    first="$(head -n 1 "$work/start.log")"
    starts+=("$(awk -v a="$t0" -v b="$first" 'BEGIN { printf "%.3f", (b - a) / 1e6 }')")
  done
  echo "$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)|$(printf '%s\n' "${starts[@]}" | sort -n | tr '\n' ' ')"
}
chosen="$(bm BM_SdlTypicalStageFrame label)"
l="$(load)"
IFS='|' read -r start_median start_sorted <<< "$(startup)"
echo "== start-up to the first title frame in a window, 5 runs: $start_sorted s (load $l)"
row "Start-up: process start to the first title frame in a window (Xvfb, ${chosen:-?} renderer), wall, median of 5" \
    "<= 0.5 s" "$start_median s (runs: $start_sorted) (load $l)" \
    "$(verdict "$(at_most "$start_median" 0.5)")"
l="$(load)"
IFS='|' read -r start_median start_sorted <<< "$(startup SDL_RENDER_DRIVER=opengl)"
echo "== the same with SDL_RENDER_DRIVER=opengl: $start_sorted s (load $l)"
row "The same with \`SDL_RENDER_DRIVER=opengl\` (Mesa's llvmpipe), for comparison" \
    "-" "$start_median s (runs: $start_sorted) (load $l)" "-"

# 4. Frame pacing as a player sees it: 1200 frames of stage 5 in a window,
# the interval between frames handed to the window. A frame is late when it
# comes more than 2 ms after 1/60 s past the one before.
# pacing LOG: p50 p99 worst late updates_per_s
pacing() {
  awk 'NR > 1 { d = ($1 - last) / 1000; print d } { last = $1 }' "$1" | sort -n > "$work/intervals"
  awk -v first="$(head -n 1 "$1")" -v lastline="$(tail -n 1 "$1")" '
    { v[NR] = $1; if ($1 > 1000 / 60 + 2) late++ }
    END {
      p50 = v[int(NR * 0.50 + 0.5)]; p99 = v[int(NR * 0.99 + 0.5)];
      printf "%.2f %.2f %.2f %d %.2f\n", p50, p99, v[NR], late, NR / ((lastline - first) / 1e6)
    }' "$work/intervals"
}
l="$(load)"
(cd "$build/run" && /usr/bin/time -f "%M %U %S" -o "$work/rss" "$playtest" --stage 5 --frames 1200 \
   --frame-log "$work/pace.log" >/dev/null)
read -r p50 p99 worst late ups <<< "$(pacing "$work/pace.log")"
echo "== frame pacing, 1200 frames of stage 5 in a window: p50 $p50 ms, p99 $p99 ms, worst $worst ms, $late late by > 2 ms, $ups updates/s (load $l)"
ok="$(awk -v a="$p99" -v b="$worst" 'BEGIN { print (a <= 17.5 && b <= 34) ? 1 : 0 }')"
row "Frame pacing: \`playtest --stage 5 --frames 1200 --frame-log\`, window (Xvfb, ${chosen:-?} renderer), wall intervals between presents" \
    "p99 <= 17.5 ms, worst <= 34 ms" "p50 $p50, p99 $p99, worst $worst ms; $late late by > 2 ms; $ups updates/s (load $l)" \
    "$(verdict "$ok")"
read -r peak_kib user sys < "$work/rss"
row "Peak resident memory of the same run (every picture and sound loaded)" "<= 200 MiB" \
    "$((peak_kib / 1024)) MiB (load $l)" "$(verdict "$(at_most "$((peak_kib / 1024))" 200)")"
row "CPU time of the same run (all threads, start-up included), per frame" "-" \
    "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f ms", (u + s) * 1000 / 1200 }') (load $l)" "-"

# 5. The same on a loaded machine: two busy loops take both cores' worth of
# time beside the game.
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  busy+=($!)
done
sleep 1
l="$(load)"
(cd "$build/run" && "$playtest" --stage 5 --frames 1200 --frame-log "$work/pace-loaded.log" >/dev/null)
for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
busy=()
read -r p50 p99 worst late ups <<< "$(pacing "$work/pace-loaded.log")"
echo "== frame pacing with two busy loops beside it: p50 $p50 ms, p99 $p99 ms, worst $worst ms, $late late, $ups updates/s (load $l)"
row "Frame pacing with two busy loops beside the game (same run)" "60 updates/s" \
    "$ups updates/s; p50 $p50, p99 $p99, worst $worst ms; $late late (load $l)" \
    "$(verdict "$(at_least "$ups" 59.5)")"

# 6. The benchmarks' figures (load $bench_load when they started).
hm() { fmt "$(bm "$1" "$2")" "$3"; }
add_frame_row() {  # NAME WHAT GOAL_TEXT ms_mean|ms_worst LIMIT_MS [JSON]; LIMIT_MS "-": no verdict
  local mean worst v="-"
  mean="$(bm "$1" ms_mean "${6:-}")"; worst="$(bm "$1" ms_worst "${6:-}")"
  if [ -z "$mean" ]; then row "$2" "$3" "not run" "-"; return; fi
  [ "$5" = - ] || v="$(verdict "$(at_most "$(bm "$1" "$4" "${6:-}")" "$5")")"
  row "$2" "$3" "mean $(fmt "$mean" %.3f) ms, worst $(fmt "$worst" %.2f) ms (load $bench_load)" "$v"
}
add_frame_row BM_QuietStageFrame "Quiet stage frame (stage 0), headless, wall, benchmark" "worst <= 2 ms" ms_worst 2
add_frame_row BM_Stage5WavesFrame "Stage 5 with waves 7 and 0 released, headless, wall, benchmark" "worst <= 2 ms" ms_worst 2
add_frame_row BM_BossLastPhaseWholeFrame "Boss stage frame in its last phase, headless, wall, benchmark" "worst <= 2 ms" ms_worst 2
add_frame_row BM_FullPoolsWholeFrame "Stress: 1000 objects and 1000 effects, headless, wall, benchmark" "worst <= 4 ms" ms_worst 4
bare="$(bm BM_ReplayStage5Fight/ frames_per_s)"
hashed="$(bm BM_ReplayStage5FightHashed frames_per_s)"
[ -n "$bare" ] && [ -n "$hashed" ] && \
row "Replay of the stage-5 fight, headless, no hashing (the bare simulation), per CPU s, benchmark" ">= 1500 frames/s" \
    "$(fmt "$bare" %.0f) frames/s (load $bench_load)" "$(verdict "$(at_least "$bare" 1500)")"
[ -n "$bare" ] && [ -n "$hashed" ] && \
row "The same with the state hash of every frame, per CPU s, benchmark" ">= 5000 frames/s, within 4 x of bare" \
    "$(fmt "$hashed" %.0f) frames/s (load $bench_load)" \
    "$(verdict "$(awk -v h="$hashed" -v b="$bare" 'BEGIN { print (h >= 5000 && h * 4 >= b) ? 1 : 0 }')")"
add_frame_row BM_SdlTypicalStageFrame "Typical stage frame (stage 0), window (Xvfb, the kit's choice: ${chosen:-?} renderer), no pacing, wall, benchmark" "mean <= 8 ms" ms_mean 8
add_frame_row BM_SdlBusiestStageFrame "Busiest stage frame (stage 5, both waves), same" "mean <= 14 ms" ms_mean 14
gl="$work/bench-gl.json"
add_frame_row BM_SdlTypicalStageFrame "Typical stage frame with \`SDL_RENDER_DRIVER=opengl\` (Mesa's llvmpipe on Xvfb), for comparison" "-" ms_mean - "$gl"
add_frame_row BM_SdlBusiestStageFrame "Busiest stage frame with \`SDL_RENDER_DRIVER=opengl\`, same" "-" ms_mean - "$gl"
[ -n "$(bm BM_StartUpToFirstFrameHeadless state_block_MiB)" ] && \
row "\`GameStateBlock\`, sizeof" "<= 16 MiB" "$(hm BM_StartUpToFirstFrameHeadless state_block_MiB '%.1f MiB')" \
    "$(verdict "$(at_most "$(bm BM_StartUpToFirstFrameHeadless state_block_MiB)" 16)")"

echo
echo "| What | Goal | Measured | Verdict |"
echo "|---|---|---|---|"
for r in "${rows[@]}"; do
  IFS='|' read -r what goal measured v <<< "$r"
  echo "| $what | $goal | $measured | $v |"
done
