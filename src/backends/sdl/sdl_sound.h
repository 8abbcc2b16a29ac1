// Sound handles through SDL_mixer. Every sound is decoded whole into memory
// (effects and music alike), kept in a buffer of exactly its size (the
// mixer's decoders leave their buffers up to twice as large as the sound),
// and plays on mixer channels, except a long compressed piece (music),
// which plays streamed from its file bytes with one voice: decoded, a minute
// of music would hold ten megabytes.
//
// The files are read when loaded and decoded on a worker thread
// (sound_decoder.h), so start-up does not wait for them; a sound asked to
// play before the worker has reached it is decoded at once (or waited for,
// when the worker is on it), so it sounds exactly as if it had been decoded
// at load. Without a worker (`decodeOnWorker` false: a program of one
// thread) each is decoded as it is loaded. The mixer streams one piece at a time;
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
#include "backends/sdl/sound_decoder.h"

#include <memory>
#include <string>
#include <vector>

class SdlSound {
 public:
  SdlSound() : SdlSound(true) {}
  explicit SdlSound(bool decodeOnWorker) : useWorker(decodeOnWorker) {}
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
  // Installs every sound still with the worker, waiting for it (those kept
  // for the first press stay so).
  void FinishLoading();
  // Sounds loaded but still with the worker.
  int DecodingSounds() const;

 private:
  static constexpr int MAX_VOICES = 8;
  static constexpr int CHANNELS = 64;
  struct Sound {
    std::unique_ptr<PreparedSound> playable;  // null while decoding, silent or undecodable
    std::vector<uint8_t> file;                // kept until the first press
    std::string path;                         // for messages
    int volume = MIX_MAX_VOLUME;
    int voices = 1;
    int channel[MAX_VOICES] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int nextVoice = 0;
    bool decoding = false;  // with the worker
    bool silentPlaying = false, silentLooping = false;
    Mix_Chunk* Chunk() const { return playable ? playable->chunk : nullptr; }
    Mix_Music* Music() const { return playable ? playable->music : nullptr; }
  };
  bool OpenDevice();
  // Makes the sound `handle` playable from its file bytes: on the worker, or
  // here without one.
  void Prepare(int handle, std::vector<uint8_t> bytes);
  // Gives the sound `handle` what was prepared of it.
  void Install(int handle, std::unique_ptr<PreparedSound> prepared);
  // Installs the sounds the worker has finished.
  void InstallFinished();
  // The sound `handle`, its decoding finished first if it is under way.
  Sound* Ready(int handle);
  Sound* Find(int handle);
  bool VoicePlaying(const Sound& s, int voice) const;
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
  const bool useWorker = true;
  SoundDecoder decoder;
  int streaming = 0;  // handle of the piece the mixer streams, 0 none
  std::vector<Sound> sounds = std::vector<Sound>(1);  // index = handle; 0 unused
};
