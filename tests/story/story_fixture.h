// A fresh game state with the headless kit and an event text file written
// from lines given by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "backends/headless/headless_kit.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "scratch_dir.h"
#include "story/event_text.h"

class StoryTest : public ::testing::Test {
 protected:
  HeadlessKit kit;
  std::string path = ProcessScratchDir() + "story_event_text.pkd";

  void SetUp() override {
    InitGameStateBlock();
    KitUseBackend(&kit);
  }
  void TearDown() override {
    KitUseBackend(nullptr);
    std::remove(path.c_str());
  }

  // Writes the bytes as the event text file and loads it.
  void LoadText(const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    LoadEventText(path.c_str());
  }

  std::string Text(int entry) const {
    const MessageEntry* e = EventEntry(entry);
    return e ? std::string(SpanBytes(e->text), e->text.length) : "<none>";
  }
  std::string Option(int entry, int k) const {
    const MessageEntry& e = *EventEntry(entry);
    return std::string(SpanBytes(e.options[k]), e.options[k].length);
  }

  void Hold(std::initializer_list<int> actions) {
    for (int a = 0; a < ACTION_COUNT; ++a) {
      bool held = false;
      for (int h : actions) held = held || h == a;
      gs.actionHeld[a] = held ? gs.actionHeld[a] + 1 : 0;
    }
  }
};

// Separators and a two-byte character in cp932: "＃", "；", "あ".
inline const std::string Q = "\x81\x94";
inline const std::string P = "\x81\x47";
inline const std::string A = "\x82\xa0";
