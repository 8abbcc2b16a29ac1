// The battle music: an original 40-bar piece (bass, chord stabs, lead and
// drums) rendered as one seamless loop. Notes that ring past the end are
// folded back onto the start, and the echo runs around the loop, so the
// last sample leads straight into the first.
#pragma once

#include <vector>

constexpr int kMusicRate = 44100;
constexpr int kMusicBars = 40;
constexpr int kMusicStepsPerBar = 16;
constexpr int kMusicSamplesPerStep = 4410;  // a sixteenth at 150 beats a minute
constexpr int kMusicFrames = kMusicBars * kMusicStepsPerBar * kMusicSamplesPerStep;

// Interleaved stereo samples, kMusicFrames frames, peak below full scale.
std::vector<float> ComposeBattleMusic();
