// Sound handles through SDL_mixer. Every sound is decoded whole into memory
// (effects and music alike), kept in a buffer of exactly its size (the
// mixer's decoders leave their buffers up to twice as large as the sound),
// and plays on mixer channels, except a long compressed piece (music),
// which plays streamed from its file bytes with one voice: decoded, a minute
// of music would hold ten megabytes. The mixer streams one piece at a time;
// starting another stops the first (the game has one); a handle has up to
// `playBuffers` voices, so the same sound can overlap itself that many times
// (the oldest voice restarts when all are busy).
//
// The output passes a limiter (output_limiter.h): voices and music play at
// a fraction of their volume and the limiter restores it, so a crowded
// fight cannot clip.
//
// Without an audio device the kit runs silent: handles are still numbered,
// and playing state follows the headless backend's rule (a one-shot ends
// with its frame, a loop plays until stopped), so a run stays repeatable.
//
// A browser lets a page start sound only after the user has pressed
// something: there the device is opened at the first press
// (`OpenAtFirstPress`, then `FirstPress`). Until then the kit runs silent
// and keeps the loaded files; at the press they are decoded, the volumes
// set meanwhile apply, and the loops playing silently start to sound.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "backends/sdl/output_limiter.h"

#include <memory>
#include <string>
#include <vector>

class SdlSound {
 public:
  SdlSound() = default;
  ~SdlSound() { Close(); }
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the audio device; false (and silent) when there is none.
  bool Open();
  // Silent until `FirstPress`, which opens the device.
  void OpenAtFirstPress();
  void FirstPress();
  bool WaitingForPress() const { return waitingForPress; }
  void Close();
  bool Silent() const { return !open; }

  int Load(const char* path, int playBuffers);
  void Play(int handle, int mode);
  int IsPlaying(int handle);
  void Stop(int handle);
  void SetVolume(int volume, int handle);
  // End of a frame: silent one-shots end.
  void EndFrame();

 private:
  static constexpr int MAX_VOICES = 8;
  static constexpr int CHANNELS = 64;
  struct Sound {
    Mix_Chunk* chunk = nullptr;        // plays `samples`; freed before them
    std::unique_ptr<Uint8[]> samples;  // in the device's format
    Mix_Music* music = nullptr;        // a streamed piece, read from `file`
    std::vector<uint8_t> file;         // also a file kept until the first press
    std::string path;                  // for messages
    int volume = MIX_MAX_VOLUME;
    int voices = 1;
    int channel[MAX_VOICES] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int nextVoice = 0;
    bool silentPlaying = false, silentLooping = false;
  };
  bool OpenDevice();
  // Makes `s` playable from its file bytes: streamed or decoded.
  static void Prepare(Sound& s, std::vector<uint8_t> bytes);
  Sound* Find(int handle);
  bool VoicePlaying(const Sound& s, int voice) const;
  // `bytes` as a streamed piece when it is compressed music longer than
  // STREAM_SECONDS; null otherwise (then it is decoded whole).
  static Mix_Music* Stream(const std::vector<uint8_t>& bytes);
  static constexpr double STREAM_SECONDS = 10.0;
  // The decoded sound of `bytes` in a buffer of its own size; null on failure.
  static Mix_Chunk* Decode(const std::vector<uint8_t>& bytes, std::unique_ptr<Uint8[]>& samples);

  // The mixer's volume for a piece of music at `volume` (0..128).
  int MusicVolume(int volume) const {
    return limited ? (volume + OutputLimiter::HEADROOM / 2) / OutputLimiter::HEADROOM : volume;
  }
  // SDL_mixer's post-mix hook: runs on the audio thread.
  static void LimitOutput(void* self, Uint8* stream, int bytes);

  bool open = false;
  bool limited = false;  // the device plays 16-bit stereo: the limiter runs
  OutputLimiter limiter;
  bool waitingForPress = false;
  int streaming = 0;  // handle of the piece the mixer streams, 0 none
  std::vector<Sound> sounds = std::vector<Sound>(1);  // index = handle; 0 unused
};
