// Decoding of sounds away from the game's thread. A sound file becomes
// playable either decoded whole into the device's format (an effect: the
// mixer converts our 22.05 kHz mono effects to the device's rate and
// channels, the larger part of the time the game spent loading) or as a
// piece streamed from its file bytes (long music). Decoding needs the open
// device but no other state of the game, so a worker thread decodes the
// sounds the game loads while start-up goes on; the handles get them on the
// game's thread.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/decode_queue.h"

// A sound made playable; frees what it holds.
struct PreparedSound {
  PreparedSound() = default;
  PreparedSound(const PreparedSound&) = delete;
  PreparedSound& operator=(const PreparedSound&) = delete;
  ~PreparedSound() {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }

  Mix_Chunk* chunk = nullptr;        // plays `samples`; freed before them
  std::unique_ptr<Uint8[]> samples;  // in the device's format
  Mix_Music* music = nullptr;        // a streamed piece, read from `file`
  std::vector<uint8_t> file;
};

// Makes `bytes` playable with the open device: streamed when it is compressed
// music longer than `streamSeconds`, else decoded whole. Neither when it does
// not decode (with one line of message naming `path`). Safe on any thread.
std::unique_ptr<PreparedSound> PrepareSound(std::vector<uint8_t> bytes, const std::string& path,
                                            double streamSeconds);

// Sounds prepared on one worker thread, in the order submitted (see
// decode_queue.h), with the open device's format.
struct SoundJob {
  std::vector<uint8_t> bytes;
  std::string path;
};

class SoundDecoder {
 public:
  SoundDecoder() : queue(Prepare, true, 0) {}

  void Submit(int id, std::vector<uint8_t> bytes, std::string path) {
    queue.Submit(id, SoundJob{std::move(bytes), std::move(path)});
  }
  // The sound `id`: prepared here at once if the worker has not begun it,
  // else when the worker is done with it. Null for an id not submitted.
  std::unique_ptr<PreparedSound> Take(int id) { return queue.Take(id); }
  // A finished sound, without waiting; false when none is finished.
  bool TakeFinished(int& id, std::unique_ptr<PreparedSound>& sound) {
    return queue.TakeFinished(id, sound);
  }
  // Drops the sounds not taken yet (before the device closes) and ends the
  // worker.
  void Stop() { queue.Stop(); }

  // Compressed music longer than this streams from its file.
  static constexpr double STREAM_SECONDS = 10.0;

 private:
  static std::unique_ptr<PreparedSound> Prepare(SoundJob& job) {
    return PrepareSound(std::move(job.bytes), job.path, STREAM_SECONDS);
  }
  DecodeQueue<SoundJob, PreparedSound> queue;
};
