// Which entry each window of the game shows, and who shows it: the signs
// come from the game's own stage tables, the script lines from the event
// scripts (a test plays the scripts and holds this list against what they
// open).
#include <initializer_list>

#include "event_text.h"
#include "frontend/stage_tables.h"

namespace {

using W = TextWindow;

constexpr int SIGN_MESSAGES = 33;  // signs 0..32 open their entry as a bubble

struct ScriptLine {
  W window;
  const char* who;
  std::initializer_list<int> entries;
};

// By script: the prologue, the first story scene, the companion's remark
// (events 2 and 18), the ending after the boss, the dimmed narration and the
// narration with a choice.
const ScriptLine kScriptLines[] = {
    {W::Bubble19, "prologue: Hiyo", {0, 1, 2, 3, 4, 5, 6}},
    {W::Bubble26, "prologue: Hiyo calling from ahead", {7}},
    {W::Bottom, "prologue: narrator", {8, 9, 12, 13, 15}},
    {W::Bubble26, "prologue: Bebe", {16}},
    {W::Bubble19, "prologue: Popo", {17}},
    {W::Bottom, "first scene: narrator", {18, 19, 41, 43}},
    {W::Bubble26, "first scene: Hiyo", {20, 21, 48, 55}},
    {W::Bubble19, "first scene: Hiyo", {23, 31, 35, 37, 38, 40, 44, 45, 51, 52, 53, 54, 56, 59}},
    {W::Bubble38, "first scene: Hiyo", {47}},
    {W::Bubble38, "first scene: Bebe", {58}},
    {W::Bubble26, "first scene: Bebe", {60}},
    {W::Bubble19, "first scene: Bebe", {61, 68, 71, 75}},
    {W::Bubble19, "first scene: Popo", {63, 64, 66, 69, 73, 77}},
    {W::Bubble19, "remark: Hiyo", {6, 8}},
    {W::Bottom, "remark: narrator", {12}},
    {W::Bubble38, "ending: Hiyo", {0}},
    {W::Bubble19, "ending: Hiyo", {1}},
    {W::Bottom, "dimmed narration: narrator", {83, 84, 85}},
    {W::Question, "choice narration: the question", {14}},
    {W::Bottom, "choice narration: narrator", {16}},
    {W::Bubble19, "choice narration: Hiyo", {17}},
    {W::Bottom, "waking scene: narrator", {78}},
    {W::Bubble19, "boss introduction: Hiyo", {79, 81}},
    {W::Bottom, "boss introduction: narrator", {80}},
};

}  // namespace

WindowShape ShapeOf(TextWindow window) {
  switch (window) {
    case W::Bottom: return {29, 4};
    case W::Question: return {29, 2};  // the options take the third line
    case W::Bubble19: return {14, 4};
    case W::Bubble26: return {11, 3};
    case W::Bubble38: return {8, 2};
  }
  return {0, 0};
}

const char* NameOf(TextWindow window) {
  switch (window) {
    case W::Bottom: return "bottom window";
    case W::Question: return "bottom window above the options";
    case W::Bubble19: return "bubble of size 19";
    case W::Bubble26: return "bubble of size 26";
    case W::Bubble38: return "bubble of size 38";
  }
  return "?";
}

std::vector<TextPlace> TextPlaces() {
  std::vector<TextPlace> places;
  for (int i = 0; i < signPlacementCount; ++i) {
    const int m = signPlacements[i].message;
    if (m >= 0 && m < SIGN_MESSAGES) places.push_back({m, W::Bubble26, "sign"});
  }
  for (const ScriptLine& s : kScriptLines)
    for (int entry : s.entries) places.push_back({entry, s.window, s.who});
  return places;
}
