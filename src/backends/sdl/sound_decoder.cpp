#include "backends/sdl/sound_decoder.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "backends/sdl/decoder_messages.h"

namespace {

// `bytes` as a streamed piece when it is compressed music longer than
// `streamSeconds`; null otherwise (then it is decoded whole).
Mix_Music* Stream(const std::vector<uint8_t>& bytes, double streamSeconds) {
  // A sound file that is no WAV is Ogg or MP3 (the loader let only these in).
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "RIFF", 4) == 0) return nullptr;
  Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (music && Mix_MusicDuration(music) > streamSeconds) return music;
  if (music) Mix_FreeMusic(music);
  return nullptr;
}

// The decoded sound of `bytes` in a buffer of exactly its size (the mixer's
// decoders leave theirs up to twice as large); null on failure.
Mix_Chunk* Decode(const std::vector<uint8_t>& bytes, std::unique_ptr<Uint8[]>& samples) {
  Mix_Chunk* decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!decoded) return nullptr;
  samples.reset(new (std::nothrow) Uint8[decoded->alen]);
  Mix_Chunk* exact = samples ? Mix_QuickLoad_RAW(samples.get(), decoded->alen) : nullptr;
  if (exact) std::memcpy(samples.get(), decoded->abuf, decoded->alen);
  Mix_FreeChunk(decoded);
  if (!exact) samples.reset();
  return exact;
}

}  // namespace

std::unique_ptr<PreparedSound> PrepareSound(std::vector<uint8_t> bytes, const std::string& path,
                                            double streamSeconds) {
  auto s = std::make_unique<PreparedSound>();
  // SDL reads a WAV itself and writes nothing; only the MP3 and Ogg
  // decoders have lines to catch, and only they hold standard error (the
  // picture decoder then goes on beside the many effects).
  const bool wav = bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
  {
    std::optional<DecoderMessages> messages;
    if (!wav) messages.emplace(path);
    s->music = Stream(bytes, streamSeconds);
    if (!s->music) s->chunk = Decode(bytes, s->samples);
  }
  if (s->music) {
    s->file = std::move(bytes);  // the stream reads it while it plays (a move keeps the buffer)
    return s;
  }
  if (!s->chunk)
    std::fprintf(stderr, "kit: cannot decode sound %s: %s\n", path.c_str(), Mix_GetError());
  return s;
}
