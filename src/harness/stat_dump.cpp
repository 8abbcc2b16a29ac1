/*
 * Writes the current game state as text, one "key value" pair a line, for tools to read or
 * compare. StatDump() only gathers values from gs, and WriteStatDump() puts that text in a file.
 * Every key is printed on each call, with "none" for a missing character, so the set of lines
 * stays the same between dumps.
 */
#include "harness/stat_dump.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "harness/state_hash.h"

namespace {

// An index outside the table gives null, which Line() prints as "none".
const ObjectRecord* Registered(int index) {
  return index >= 0 && index < OBJECT_CAPACITY ? &gs.objects[index] : nullptr;
}

// The class is deduced apart from ObjectRecord, so a field inherited from a base would also work.
template <typename T, typename C>
void Line(std::ostringstream& out, const char* key, const ObjectRecord* o, T C::*field) {
  out << key << ' ';
  if (o)
    out << o->*field;
  else
    out << "none";
  out << '\n';
}

}  // namespace

std::string StatDump() {
  std::ostringstream out;
  out << "frame " << gs.frameCount << '\n'
      << "scene " << gs.sceneState << '\n'
      << "stage " << gs.stageNumber << '\n'
      << "event " << gs.eventId << '\n'
      << "event.active " << gs.eventActive << '\n'
      << "event.step " << gs.eventStep << '\n';

  int perType[OBJECT_TYPE_COUNT] = {};
  // The high index is itself included, hence <=, and the capacity test bounds the walk. Types
  // outside the known range are not counted.
  for (int i = 0; i <= gs.objectHighIndex && i < OBJECT_CAPACITY; ++i) {
    const int t = gs.objects[i].type;
    if (t >= 0 && t < OBJECT_TYPE_COUNT) ++perType[t];
  }
  for (int t = 0; t < OBJECT_TYPE_COUNT; ++t)
    out << "objects." << ObjectTypeName(t) << ' ' << perType[t] << '\n';

  int effectsLive = 0;
  for (int i = 0; i <= gs.effectHighIndex && i < EFFECT_CAPACITY; ++i)
    if (gs.effects[i].type >= 0) ++effectsLive;
  out << "effects.live " << effectsLive << '\n';

  const ObjectRecord* player = Registered(gs.playerIndex);
  const ObjectRecord* companion = Registered(gs.companionIndex);
  Line(out, "player.x", player, &ObjectRecord::x);
  Line(out, "player.y", player, &ObjectRecord::y);
  Line(out, "player.hp", player, &ObjectRecord::hp);
  Line(out, "player.action", player, &ObjectRecord::action);
  Line(out, "player.trance", player, &ObjectRecord::trance);
  Line(out, "companion.hp", companion, &ObjectRecord::hp);
  Line(out, "companion.action", companion, &ObjectRecord::action);
  Line(out, "boss.hp", Registered(gs.bossIndex), &ObjectRecord::hp);
  out << "unlocked " << gs.unlockedStage << '\n';
  char hash[24];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, GameStateHash());
  out << "state.hash " << hash << '\n';
  return out.str();
}

bool WriteStatDump(const std::string& path, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The steps run in order and stop at the first failure; the flush makes a late write error count
  // too.
  if (!out || !(out << StatDump()) || !out.flush()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
