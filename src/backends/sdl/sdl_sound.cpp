/*
 * Loads sounds into a table indexed by handle and plays them through SDL_mixer, as chunks on
 * several voices or as the one music stream. With a device open, Load hands the bytes to Prepare,
 * which decodes them on the worker or at once, and Install makes the result playable. While a
 * first press is awaited the bytes stay in the entry until FirstPress. Without a device handles
 * stay valid, and Play only notes what would be heard.
 */
#include "backends/sdl/sdl_sound.h"

#include <cstdio>

#include "backends/common/media_check.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

bool SdlSound::Open() {
  Close();
  return OpenDevice();
}

void SdlSound::OpenAtFirstPress() {
  Close();
  waitingForPress = true;
}

void SdlSound::FirstPress() {
  if (!waitingForPress) return;
  waitingForPress = false;
  if (!OpenDevice()) {
    for (Sound& s : sounds) std::vector<uint8_t>().swap(s.file);
    return;
  }
  for (size_t handle = 1; handle < sounds.size(); ++handle) {
    Sound& s = sounds[handle];
    if (s.file.empty()) continue;
    Prepare(int(handle), std::move(s.file));
    // A loop begun in silence becomes audible now; a one-shot is dropped, its moment being past.
    if (s.silentPlaying && s.silentLooping) Play(int(handle), PLAY_LOOP);
    s.silentPlaying = s.silentLooping = false;
  }
}

bool SdlSound::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "kit: no audio device, running silent: %s\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(CHANNELS);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // The limiter reads 16-bit stereo only; with another output format the mix is left as it is.
  limited = format == AUDIO_S16SYS && channels == 2;
  if (limited) {
    limiter = OutputLimiter(rate);
    // Must follow Mix_AllocateChannels, as -1 reaches only channels that exist. The lowered volume
    // leaves room for the sum of voices, which LimitOutput then processes.
    Mix_Volume(-1, MIX_MAX_VOLUME / OutputLimiter::HEADROOM);
    Mix_SetPostMix(LimitOutput, this);
  }
  open = true;
  return true;
}

void SdlSound::Close() {
  // Order matters: the worker stops and playback halts before the entries go, since the mixer may
  // still be reading their data; the device closes last.
  decoder.Stop();
  if (open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  limited = false;
  streaming = 0;
  sounds.clear();
  // Entry 0 is a filler, so the first sound loaded gets handle 1.
  sounds.emplace_back();
  waitingForPress = false;
  if (open) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open = false;
}

int SdlSound::Load(const char* path, int playBuffers) {
  std::vector<uint8_t> bytes;
  if (!path || !KitLoadFile(path, bytes) || !AcceptSound(path, bytes)) return KIT_INVALID_HANDLE;
  Sound s;
  s.voices = playBuffers < 1 ? 1 : playBuffers > MAX_VOICES ? MAX_VOICES : playBuffers;
  s.path = path;
  sounds.push_back(std::move(s));
  const int handle = int(sounds.size() - 1);
  if (open)
    Prepare(handle, std::move(bytes));
  else if (waitingForPress)
    sounds.back().file = std::move(bytes);
  return handle;
}

void SdlSound::Prepare(int handle, std::vector<uint8_t> bytes) {
  Sound& s = sounds[size_t(handle)];
  if (useWorker) {
    s.decoding = true;
    decoder.Submit(handle, std::move(bytes), s.path);
  } else {
    Install(handle, PrepareSound(std::move(bytes), s.path, SoundDecoder::STREAM_SECONDS));
  }
}

void SdlSound::Install(int handle, std::unique_ptr<PreparedSound> prepared) {
  Sound& s = sounds[size_t(handle)];
  s.decoding = false;
  s.playable = std::move(prepared);
  if (s.Music()) s.voices = 1;
  // A volume set while the sound was still decoding was only stored; it takes effect here.
  if (s.Chunk()) Mix_VolumeChunk(s.Chunk(), s.volume);
}

void SdlSound::InstallFinished() {
  int handle = 0;
  std::unique_ptr<PreparedSound> prepared;
  while (decoder.TakeFinished(handle, prepared)) Install(handle, std::move(prepared));
}

void SdlSound::FinishLoading() {
  InstallFinished();
  for (size_t h = 1; h < sounds.size(); ++h)
    if (sounds[h].decoding) Install(int(h), decoder.Take(int(h)));
}

int SdlSound::DecodingSounds() const {
  return int(
      std::count_if(sounds.begin(), sounds.end(), [](const Sound& s) { return s.decoding; }));
}

void SdlSound::LimitOutput(void* self, Uint8* stream, int bytes) {
  auto* sound = static_cast<SdlSound*>(self);
  // A stereo frame of 16-bit samples is 4 bytes: 4096 bytes are 1024 frames.
  sound->limiter.Process(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

SdlSound::Sound* SdlSound::Find(int handle) {
  return handle > 0 && size_t(handle) < sounds.size() ? &sounds[size_t(handle)] : nullptr;
}

// Only Play needs the decoded data at once; the other calls use Find and work on the stored state.
SdlSound::Sound* SdlSound::Ready(int handle) {
  Sound* s = Find(handle);
  if (s && s->decoding) Install(handle, decoder.Take(handle));
  return s;
}

bool SdlSound::VoicePlaying(const Sound& s, int voice) const {
  int ch = s.channel[voice];
  // The mixer reuses channels, so a remembered number counts only while it still plays this chunk.
  return open && ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == s.Chunk();
}

void SdlSound::Play(int handle, int mode) {
  Sound* s = Ready(handle);
  if (!s) return;
  bool loop = mode == PLAY_LOOP;
  if (!open) {
    s->silentPlaying = true;
    s->silentLooping = loop;
    return;
  }
  if (s->Music()) {
    Mix_VolumeMusic(MusicVolume(s->volume));
    if (Mix_PlayMusic(s->Music(), loop ? -1 : 0) == 0) streaming = handle;
    return;
  }
  if (!s->Chunk()) return;
  // A free voice if there is one, else the oldest restarts.
  int voice = s->nextVoice;
  // Tried in turn from nextVoice: with 3 voices and nextVoice 2, the order is 2, 0, 1.
  for (int i = 0; i < s->voices; ++i) {
    int v = (s->nextVoice + i) % s->voices;
    if (!VoicePlaying(*s, v)) {
      voice = v;
      break;
    }
  }
  if (VoicePlaying(*s, voice)) Mix_HaltChannel(s->channel[voice]);
  // With no free channel this stores -1, which VoicePlaying takes as not playing.
  s->channel[voice] = Mix_PlayChannel(-1, s->Chunk(), loop ? -1 : 0);
  s->nextVoice = (voice + 1) % s->voices;
}

int SdlSound::IsPlaying(int handle) {
  Sound* s = Find(handle);
  if (!s) return 0;
  if (!open) return s->silentPlaying ? 1 : 0;
  // There is one music stream, so `streaming` tells whose it is.
  if (s->Music()) return streaming == handle && Mix_PlayingMusic() ? 1 : 0;
  for (int v = 0; v < s->voices; ++v)
    if (VoicePlaying(*s, v)) return 1;
  return 0;
}

void SdlSound::Stop(int handle) {
  Sound* s = Find(handle);
  if (!s) return;
  s->silentPlaying = s->silentLooping = false;
  if (s->Music()) {
    if (open && streaming == handle) Mix_HaltMusic();
    if (streaming == handle) streaming = 0;
    return;
  }
  for (int v = 0; v < s->voices; ++v) {
    if (VoicePlaying(*s, v)) Mix_HaltChannel(s->channel[v]);
    s->channel[v] = -1;
  }
}

void SdlSound::SetVolume(int volume, int handle) {
  Sound* s = Find(handle);
  if (!s) return;
  int v = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  // Rounds so that only 0 is mute: 1 gives (128 + 127) / 255 = 1, and 255 gives 128.
  s->volume = (v * MIX_MAX_VOLUME + 127) / 255;
  if (s->Chunk()) Mix_VolumeChunk(s->Chunk(), s->volume);
  if (s->Music() && streaming == handle) Mix_VolumeMusic(MusicVolume(s->volume));
}

void SdlSound::EndFrame() {
  if (open) {
    InstallFinished();
    return;
  }
  // Without a device a one-shot counts as playing until its frame ends, a loop until Stop.
  for (Sound& s : sounds)
    if (!s.silentLooping) s.silentPlaying = false;
}
