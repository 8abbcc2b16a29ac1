// The assists by the names replays and the launchers' command lines use.
#pragma once

#include <cstdint>
#include <string>

#include "frame/settings.h"

struct AssistName {
  const char* name;
  uint8_t Assists::*field;
};

inline constexpr AssistName ASSIST_NAMES[] = {
    {"gentle_boss", &Assists::gentleBoss},
    {"slow_hiyo_hearts", &Assists::slowHiyoHearts},
};

// The field named `name`, or nullptr.
uint8_t Assists::*FindAssist(const std::string& name);
// "gentle_boss, slow_hiyo_hearts", for usage texts.
std::string AssistNameList();
