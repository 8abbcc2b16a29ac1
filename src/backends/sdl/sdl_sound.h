// Sound handles through SDL_mixer. Every sound is decoded whole into memory
// (effects and music alike) and plays on mixer channels; a handle has up to
// `playBuffers` voices, so the same sound can overlap itself that many times
// (the oldest voice restarts when all are busy).
//
// Without an audio device the kit runs silent: handles are still numbered,
// and playing state follows the headless backend's rule (a one-shot ends
// with its frame, a loop plays until stopped), so a run stays repeatable.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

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
    Mix_Chunk* chunk = nullptr;
    int voices = 1;
    int channel[MAX_VOICES] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int nextVoice = 0;
    bool silentPlaying = false, silentLooping = false;
  };
  Sound* Find(int handle);
  bool VoicePlaying(const Sound& s, int voice) const;

  bool open = false;
  std::vector<Sound> sounds{Sound{}};  // index = handle; 0 unused
};
