// Running the whole game in a benchmark: start-up on the generated data,
// a stage launched as the tester's launcher does, and per-frame timing that
// keeps the worst frame as well as the mean.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "frame/kit.h"

// Starts the game on the data in the build's run folder with `backend`.
// false (and the benchmark marked as skipped) when there is no data or the
// kit does not start after `tries` attempts.
bool StartGameForBench(benchmark::State& state, KitBackend& backend, int tries = 1);

// Runs one GameFrame per iteration, calling `setUp` (untimed) first and
// again every `renewEvery` frames so the scene stays what is measured.
// Reports ms_mean, ms_worst and the mean as a share of a 16.7 ms frame.
void TimeFrames(benchmark::State& state, const std::function<void()>& setUp, int renewEvery = 600);

// Peak resident memory of the process so far, in MiB.
double PeakRssMiB();
