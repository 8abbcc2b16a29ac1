// A text dump of the main facts of the game state, one "key value" a line,
// for the tester's launcher and scenario tests.
#pragma once

#include <string>

// Keys: frame, scene, stage, event, event.active, event.step,
// objects.<TYPE> (live objects per type), effects.live, player.x, player.y,
// player.hp, player.action, player.trance, companion.hp, companion.action,
// boss.hp, unlocked, state.hash. Values of an absent character read "none".
std::string StatDump();

// Writes StatDump() to `path`; false with a one-line reason in `error`.
bool WriteStatDump(const std::string& path, std::string& error);
