// Turns float sample buffers into the bytes of sound files: 16-bit PCM WAV,
// and MP3 through LAME with its info tag, so decoders that honour the tag
// trim the encoder delay and padding and give back exactly the samples given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Interleaved float samples in -1..1 (values beyond are clipped).
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate, int channels);

// Returns false (with a one-line reason in `error`) when LAME fails.
bool EncodeMp3(const std::vector<float>& samples, int rate, int channels, int kbps,
               std::vector<uint8_t>& out, std::string& error);
