/*
 * Packs float samples into sound-file bytes held in memory, as a plain WAV or as an MP3 made by
 * LAME. Both paths go through ToPcm16, so clipping and rounding match. The WAV writer emits header
 * fields and then samples. The MP3 writer sets up an encoder, feeds it in blocks, flushes it,
 * writes the info tag over the first frame and closes it.
 */
#include "sounds_encode.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Clamping first keeps the result inside int16_t. The scale of 32767 is symmetric, so -1 becomes
// -32767 and -32768 is not produced.
int16_t ToPcm16(float s) {
  float c = std::clamp(s, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lround(c * 32767.0f));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int rate, int channels) {
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8, plus the samples.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<uint32_t>(channels), 2);
  PutLe(out, static_cast<uint32_t>(rate), 4);
  PutLe(out, static_cast<uint32_t>(rate * channels * 2), 4);
  PutLe(out, static_cast<uint32_t>(channels * 2), 2);
  PutLe(out, 16, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (float s : samples) PutLe(out, static_cast<uint16_t>(ToPcm16(s)), 2);
  return out;
}

// A failed setup leaves `out` untouched, but a failure while encoding can leave part of a stream
// in it.
bool EncodeMp3(const std::vector<float>& samples, int rate, int channels, int kbps,
               std::vector<uint8_t>& out, std::string& error) {
  lame_global_flags* lame = lame_init();
  if (!lame) {
    error = "LAME could not start";
    return false;
  }
  lame_set_in_samplerate(lame, rate);
  lame_set_out_samplerate(lame, rate);
  lame_set_num_channels(lame, channels);
  lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 7);       // fast; plenty for synthesised sound
  lame_set_bWriteVbrTag(lame, 1);  // the info tag carries delay and padding
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    error = "LAME refused the encoding settings";
    return false;
  }
  // LAME wants 16-bit PCM; split interleaved samples into channels.
  size_t frames = samples.size() / static_cast<size_t>(channels);
  std::vector<short> left(frames), right(frames);
  for (size_t i = 0; i < frames; ++i) {
    left[i] = ToPcm16(samples[i * channels]);
    // With one channel the offset is 0, so right repeats left; with two it picks the second sample
    // of the pair.
    right[i] = ToPcm16(samples[i * channels + (channels - 1)]);
  }
  out.clear();
  std::vector<unsigned char> chunk;
  constexpr size_t kBlock = 8192;
  bool ok = true;
  for (size_t pos = 0; pos < frames && ok; pos += kBlock) {
    int n = static_cast<int>(std::min(kBlock, frames - pos));
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200, so a full block gets
    // 17440 bytes.
    chunk.resize(static_cast<size_t>(1.25 * n + 7200));
    int got = lame_encode_buffer(lame, left.data() + pos, right.data() + pos, n, chunk.data(),
                                 static_cast<int>(chunk.size()));
    if (got < 0)
      ok = false;
    else
      out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  }
  if (ok) {
    chunk.resize(7200);
    int got = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
    if (got < 0)
      ok = false;
    else
      out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  }
  if (ok) {
    // The first frame was left blank for the tag; fill it in now.
    unsigned char tag[2880];
    // Asked for after the flush, when the total length and padding are known.
    size_t tagBytes = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagBytes == 0 || tagBytes > out.size())
      ok = false;
    else
      std::copy(tag, tag + tagBytes, out.begin());
  }
  lame_close(lame);
  if (!ok) error = "LAME failed while encoding";
  return ok;
}
