#include "harness/state_hash.h"

// The streaming state on the stack needs its definition.
#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "frame/game_state.h"
#include "frame/kit.h"

namespace {

using Bytes = const unsigned char*;

Bytes AsBytes(const void* p) { return static_cast<Bytes>(p); }

// One large array of the block: the bytes it spans and the prefix of them
// that is live. A `steady` array changes rarely and is checked against a
// copy before it is hashed again; a left-out one is not hashed at all.
struct LargeArray {
  enum Kind { LIVE_PREFIX, STEADY, LEFT_OUT };
  Bytes begin;
  size_t wholeBytes;
  size_t liveBytes;
  Kind kind;
};

// The live prefix of `count` elements of `array` up to index `last`.
template <typename T>
LargeArray Prefix(const T* array, int count, int last) {
  const int live = std::clamp(last + 1, 0, count);
  return {AsBytes(array), sizeof(T) * size_t(count), sizeof(T) * size_t(live),
          LargeArray::LIVE_PREFIX};
}

template <typename T>
LargeArray Steady(const T& whole) {
  return {AsBytes(&whole), sizeof whole, sizeof whole, LargeArray::STEADY};
}

// The kit's handles of pictures and sounds: numbers the kit hands out as it
// loads the files, which say nothing of what the game does, and which every
// new picture sheet or sound would renumber.
template <typename T>
LargeArray LeftOut(const T& whole) {
  return {AsBytes(&whole), sizeof whole, 0, LargeArray::LEFT_OUT};
}

// A copy of the bytes last hashed and their digest. Comparing the bytes
// costs a third of hashing them, so an array that seldom changes (the map
// is 1.3 MB and changes when a wall breaks or a stage is built) is hashed
// only on the frames it differs from the copy.
class SteadyDigest {
 public:
  uint64_t Of(Bytes bytes, size_t size) {
    if (copy_.size() != size || std::memcmp(copy_.data(), bytes, size) != 0) {
      copy_.assign(bytes, bytes + size);
      digest_ = XXH3_64bits(bytes, size);
    }
    return digest_;
  }

 private:
  std::vector<unsigned char> copy_;
  uint64_t digest_ = 0;
};

class StreamHash {
 public:
  StreamHash() { XXH3_64bits_reset(&state_); }
  void Add(const void* bytes, size_t size) { XXH3_64bits_update(&state_, bytes, size); }
  uint64_t Digest() const { return XXH3_64bits_digest(&state_); }

 private:
  XXH3_state_t state_;
};

}  // namespace

uint64_t GameStateHash() {
  // One digest cache per steady array, in the order listed below.
  static std::array<SteadyDigest, 1> steadyDigests;

  std::array<LargeArray, 9> arrays = {
      Prefix(gs.objects, OBJECT_CAPACITY, gs.objectHighIndex),
      Prefix(gs.effects, EFFECT_CAPACITY, gs.effectHighIndex),
      Prefix(gs.messageWindows, MESSAGE_WINDOWS, gs.messageWindowLast),
      Prefix(gs.eventText.entries, MESSAGE_ENTRIES, gs.eventText.entryCount - 1),
      Prefix(gs.eventText.pool, EVENT_TEXT_POOL, gs.eventText.poolUsed - 1),
      Steady(gs.fieldMap),
      LeftOut(gs.imageSheets),
      LeftOut(gs.seHandles),
      LeftOut(gs.bgmHandles),
  };
  std::sort(arrays.begin(), arrays.end(),
            [](const LargeArray& a, const LargeArray& b) { return a.begin < b.begin; });

  StreamHash hash;
  const uint64_t random = KitRandomState();
  hash.Add(&random, sizeof random);
  // Everything between the large arrays, then each array's live part.
  Bytes at = AsBytes(&gs);
  size_t steadyUsed = 0;
  for (const LargeArray& a : arrays) {
    hash.Add(at, size_t(a.begin - at));
    if (a.kind == LargeArray::STEADY) {
      const uint64_t digest = steadyDigests[steadyUsed++].Of(a.begin, a.liveBytes);
      hash.Add(&digest, sizeof digest);
    } else {
      hash.Add(a.begin, a.liveBytes);
    }
    at = a.begin + a.wholeBytes;
  }
  hash.Add(at, size_t(AsBytes(&gs + 1) - at));
  return hash.Digest();
}
