#include "journey_bot.h"

#include <cmath>
#include <cstdio>

#include "characters/object_types.h"
#include "frame/game_state.h"
#include "story/event_text.h"
#include "story/route.h"

namespace {

// Hiyo walks straight at Ruka within 123 pixels and on the footprints
// beyond: Ruka waits for her when she falls far behind, and walks on while
// she still follows the footprints, which keep her off the corners.
constexpr float COMPANION_WAIT = 260.0f;
constexpr float COMPANION_CAUGHT_UP = 150.0f;
constexpr int64_t STAGE_PATIENCE = 60 * 60 * 8;  // frames on one stage before giving up
constexpr int64_t BOSS_PATIENCE = 60 * 60 * 40;

const ObjectRecord* Live(int index) {
  if (index < 0 || index >= OBJECT_CAPACITY) return nullptr;
  const ObjectRecord& o = gs.objects[index];
  return o.type < 0 || o.age < 0 ? nullptr : &o;
}

float Distance(float ax, float ay, float bx, float by) {
  return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

std::string Format(const char* format, long long a, long long b = 0, long long c = 0,
                   long long d = 0) {
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d);
  return line;
}

// The heading (degrees, the attract aim's convention: 0 left, 90 up) that
// points from (x, y) toward (tx, ty).
float AimHeading(float x, float y, float tx, float ty) {
  return std::atan2(y - ty, x - tx) * 180.0f / 3.14159265f;
}

float WrapDegrees(float d) {
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}

// A point in a wall (Hiyo pressed against one, an exit set into one) is
// reached from the nearest open cell beside it.
FieldPoint NearestWalkable(FieldPoint p) {
  const int c = int(p.x) / CELL_SIZE, r = int(p.y) / CELL_SIZE;
  if (CellWalkable(c, r)) return p;
  FieldPoint best = p;
  float bestDistance = 1e9f;
  for (int i = c - 1; i <= c + 1; ++i)
    for (int j = r - 1; j <= r + 1; ++j) {
      if (!CellWalkable(i, j)) continue;
      const FieldPoint centre{float(i * CELL_SIZE + CELL_SIZE / 2),
                              float(j * CELL_SIZE + CELL_SIZE / 2)};
      const float d = Distance(p.x, p.y, centre.x, centre.y);
      if (d < bestDistance) {
        bestDistance = d;
        best = centre;
      }
    }
  return best;
}

// A cell of an upright passage at most two cells wide.
bool InPassage(FieldPoint p) {
  const int c = int(p.x) / CELL_SIZE, r = int(p.y) / CELL_SIZE;
  auto wall = [](int i, int j) { return !CellWalkable(i, j); };
  return (wall(c - 1, r) || wall(c - 2, r)) && (wall(c + 1, r) || wall(c + 2, r));
}

// Hiyo's body (radius 12) brushing a square wall in the row above or below
// her keeps her from moving up or down at all. When it does, `call` is a
// point beside the nearest column along her row where that wall has a gap
// she can slide to and leave by.
bool WayOffWall(const ObjectRecord& c, FieldPoint& call) {
  const int hc = int(c.x) / CELL_SIZE, hr = int(c.y) / CELL_SIZE;
  const float top = float(hr * CELL_SIZE), bottom = top + float(CELL_SIZE);
  int side = 0;
  for (int dc = -1; dc <= 1; ++dc) {
    const float left = float((hc + dc) * CELL_SIZE), right = left + float(CELL_SIZE);
    if (c.x + 12.0f <= left || c.x - 12.0f >= right) continue;
    if (c.y - 12.0f < top && !CellWalkable(hc + dc, hr - 1)) side = -1;
    if (c.y + 12.0f > bottom && !CellWalkable(hc + dc, hr + 1)) side = 1;
  }
  if (side == 0) return false;
  for (int step = 1; step <= 16; ++step)
    for (int sign = -1; sign <= 1; sign += 2) {
      const int col = hc + sign * step;
      if (!CellWalkable(col, hr)) break;
      if (!CellWalkable(col, hr + side) || !CellWalkable(col - sign, hr + side)) continue;
      // Called from across the gap, she slides into it and comes out.
      call = {float(col * CELL_SIZE + CELL_SIZE / 2) + float(sign) * 40.0f,
              float(hr * CELL_SIZE + CELL_SIZE / 2) - float(side) * 20.0f};
      return CellWalkable(int(call.x) / CELL_SIZE, int(call.y) / CELL_SIZE);
    }
  return false;
}

}  // namespace

void JourneyBot::Tap(bool BotKeys::*key) { keys_.*key = !(last_.*key); }

void JourneyBot::Note(const std::string& line) {
  log.push_back(Format("frame %lld: ", frame_) + line);
  std::fprintf(stderr, "journeybot: %s\n", log.back().c_str());
}

BotKeys JourneyBot::Decide() {
  ++frame_;
  keys_ = BotKeys{};
  TrackProgress();
  switch (gs.sceneState) {
    case SCENE_TITLE: OnTitle(); break;
    case SCENE_PLAY: OnPlay(); break;
    case SCENE_GAME_OVER:
      if (gs.fadeLevel >= 200 && gs.menuCursor == 0) Tap(&BotKeys::reflect);
      break;
    case SCENE_ENDING:
      // Two seconds on the ending screen, then back to the title.
      if (!sawEnding_) endingSince_ = frame_;
      sawEnding_ = true;
      if (frame_ - endingSince_ >= 120) Tap(&BotKeys::pause);
      break;
    default: break;
  }
  if (trace > 0 && frame_ % trace == 0 && Live(gs.playerIndex)) {
    const ObjectRecord& p = gs.objects[gs.playerIndex];
    const ObjectRecord* c = Live(gs.companionIndex);
    std::fprintf(stderr,
                 "journeybot: frame %lld stage %d at (%.0f, %.0f) v (%.1f, %.1f) in %d action %d "
                 "hp %d; goal (%.0f, "
                 "%.0f) walk %zu/%zu ev %d fade %d msg %d; Hiyo (%.0f, %.0f) action %d mood %d hp "
                 "%d; keys %s%s%s%s%s%s\n",
                 static_cast<long long>(frame_), gs.stageNumber, p.x, p.y, p.vx, p.vy,
                 gs.inputEnabled, p.action, p.hp, walkGoal_.x, walkGoal_.y, walkNext_, walk_.size(),
                 gs.eventActive, gs.fadeDirection, gs.messageWindows[0].currentEntry,
                 c ? c->x : 0.0f, c ? c->y : 0.0f, c ? c->action : -1, c ? c->spawnTag : -1,
                 c ? c->hp : -1, keys_.up ? "U" : "", keys_.down ? "D" : "", keys_.left ? "L" : "",
                 keys_.right ? "R" : "", keys_.attract ? "X" : "", keys_.reflect ? "Z" : "");
  }
  last_ = keys_;
  return keys_;
}

void JourneyBot::TrackProgress() {
  if (gs.sceneState != lastScene_) {
    static const char* const NAMES[] = {"title", "play", "?", "key config", "game over", "ending"};
    const int s = gs.sceneState;
    Note(std::string("scene ") + (s >= 0 && s <= 5 ? NAMES[s] : "?"));
    if (s == SCENE_GAME_OVER) ++gameOvers_;
    lastScene_ = s;
  }
  if (gs.sceneState == SCENE_PLAY && gs.stageNumber != lastStage_) {
    Note(Format("stage %lld", gs.stageNumber));
    lastStage_ = gs.stageNumber;
    stageSince_ = frame_;
    walk_.clear();
    avoid_.clear();
    walkGoal_ = {-1.0f, -1.0f};
    onExitSince_ = -1;
  }
  if (gs.eventActive == 1 && gs.eventId != lastEvent_) Note(Format("event %lld", gs.eventId));
  lastEvent_ = gs.eventActive == 1 ? gs.eventId : -1;
}

void JourneyBot::OnTitle() {
  if (sawEnding_) {
    finished_ = true;
    return;
  }
  if (gs.fadeLevel > 0 || gs.fadeDirection != FADE_IDLE) return;
  if (gs.menuCursor != 0)
    Tap(&BotKeys::up);
  else
    Tap(&BotKeys::reflect);
}

void JourneyBot::OnPlay() {
  if (!gaveUp_.empty()) return;
  if (gs.paused) {
    Tap(&BotKeys::pause);
    return;
  }
  if (gs.eventActive == 1 || gs.messageWindows[0].currentEntry != -1) ReadMessage();
  if (gs.eventActive == 1) return;
  if (gs.fadeDirection != FADE_IDLE) return;
  const int64_t patience = gs.stageNumber == 7 ? BOSS_PATIENCE : STAGE_PATIENCE;
  if (frame_ - stageSince_ > patience) {
    gaveUp_ =
        Format("no way on from stage %lld after %lld frames", gs.stageNumber, frame_ - stageSince_);
    Note(gaveUp_);
    return;
  }
  if (gs.bossIndex >= 0 && Live(gs.bossIndex) && gs.objects[gs.bossIndex].hp > 0)
    FightBoss();
  else
    Navigate();
}

// A text waiting for its page to turn takes the attract key (X); a choice
// takes a direction to show its cursor, then the same key. The confirm key
// (Z) is tried as well when X does not turn the page.
void JourneyBot::ReadMessage() {
  const CMessage& m = gs.messageWindows[0];
  if (m.currentEntry == -1) return;
  const MessageEntry* e = EventEntry(m.currentEntry);
  if (e == nullptr || m.revealed < e->text.length || gs.messageMoveFrames <= 20) return;
  if (e->isChoice == 1) {
    if (m.cursor == -1)
      Tap(&BotKeys::up);
    else
      Tap(&BotKeys::attract);
    return;
  }
  if (gs.eventActive != 1) return;  // a sign: it waits for nothing
  if (m.currentEntry != pageEntry_) {
    pageEntry_ = m.currentEntry;
    pageTaps_ = 0;
  }
  if (last_.attract || last_.reflect) return;  // release first
  if (pageTaps_ % 4 == 3)
    keys_.reflect = true;
  else
    keys_.attract = true;
  ++pageTaps_;
}

bool JourneyBot::RouteGoal(FieldPoint& goal, bool& exitNeedsParty, int& exitSlot) {
  const int here = RouteIndex(gs.stageNumber);
  int bestRank = 1000;
  exitSlot = -1;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord& o = gs.objects[i];
    if (o.type != AREA_EXIT || (o.variant != 0 && o.variant != 2)) continue;
    const int to = RouteIndex(int(o.param1));
    if (to < 0 || (here >= 0 && to <= here)) continue;
    if (to < bestRank) {
      bestRank = to;
      exitSlot = i;
    }
  }
  if (exitSlot >= 0) {
    const ObjectRecord& o = gs.objects[exitSlot];
    goal = {o.x, o.y};
    exitNeedsParty = o.variant == 0 && Live(gs.companionIndex) != nullptr;
    return true;
  }
  // A stage that leads on by a scene: the scene's trigger, where it has one
  // (the others start with the stage).
  if (here < 0 || ROUTE[here].scene == NO_SCENE) return false;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord& o = gs.objects[i];
    if (o.type == TRIGGER && o.variant == 0 && int(o.param2) == ROUTE[here].scene) {
      goal = {o.x, o.y};
      exitNeedsParty = false;
      return true;
    }
  }
  return false;
}

void JourneyBot::Navigate() {
  const ObjectRecord* p = Live(gs.playerIndex);
  if (p == nullptr) return;
  GuardAgainstThreats();
  if (LookAfterCompanion()) return;
  FieldPoint goal;
  bool needsParty = false;
  int exitSlot = -1;
  if (!RouteGoal(goal, needsParty, exitSlot)) {
    if (frame_ - stageSince_ == 120)
      Note(Format("stage %lld: no exit or trigger leads on", gs.stageNumber));
    return;
  }
  const float d = Distance(p->x, p->y, goal.x, goal.y);
  if (needsParty && d < 40.0f) {
    WaitOnExit(exitSlot);
    return;
  }
  onExitSince_ = -1;
  WalkTo(goal, 6.0f);
}

// The whole party must stand on an exit that takes the companion along:
// Ruka waits on it for Hiyo, and steps to its far side when Hiyo stops
// short of it.
void JourneyBot::WaitOnExit(int exitSlot) {
  if (onExitSince_ < 0) onExitSince_ = frame_;
  const ObjectRecord& e = gs.objects[exitSlot];
  const ObjectRecord* c = Live(gs.companionIndex);
  if (c == nullptr || frame_ - onExitSince_ < 40) return;
  const float d = Distance(c->x, c->y, e.x, e.y);
  if (d < 1.0f) return;
  const FieldPoint beyond{e.x + (e.x - c->x) / d * 24.0f, e.y + (e.y - c->y) / d * 24.0f};
  WalkTo(beyond, 4.0f);
}

// Hiyo first: hug her when she panics, fetch her when the trail lost her,
// wait when she lags. True when that decided the keys.
bool JourneyBot::LookAfterCompanion() {
  const ObjectRecord* p = Live(gs.playerIndex);
  const ObjectRecord* c = Live(gs.companionIndex);
  if (p == nullptr || c == nullptr || c->hp <= 0) return false;
  if (p->action == PLAYER_HUGGING) return true;
  const float d = Distance(p->x, p->y, c->x, c->y);
  if (c->action == COMPANION_KNOCKED || c->action == COMPANION_PANICKING) {
    if (d > 20.0f) WalkTo({c->x, c->y}, 8.0f);
    return true;
  }
  // She may walk against a wall toward Ruka without getting anywhere.
  if (Distance(c->x, c->y, companionLastPos_.x, companionLastPos_.y) > 3.0f) {
    companionLastPos_ = {c->x, c->y};
    companionStillSince_ = frame_;
  }
  const bool moving = frame_ - companionStillSince_ < 20;
  // Stuck to a wall above or below her, Hiyo can only slide along it: Ruka
  // calls her from beside the nearest gap in that wall.
  FieldPoint call;
  if (frame_ - companionStillSince_ > 60 && d > 50.0f && d < 400.0f) callingOffWall_ = true;
  if (callingOffWall_ && d < 400.0f && WayOffWall(*c, call)) {
    WalkTo(call, 6.0f);
    return true;
  }
  callingOffWall_ = false;
  if (c->spawnTag == 1 || (!moving && d > 80.0f)) {
    if (companionGoneSince_ < 0) companionGoneSince_ = frame_;
  } else {
    companionGoneSince_ = -1;
  }
  if (companionGoneSince_ >= 0 && frame_ - companionGoneSince_ > 30) {
    WalkTo({c->x, c->y}, 60.0f);
    return true;
  }
  // Out of a narrow passage Ruka leads on straight away from it until Hiyo
  // is out too: turning at its mouth, Hiyo would cut the corner toward her
  // and stick to the wall.
  const bool hiyoInPassage = InPassage({c->x, c->y - 18.0f}) || InPassage({c->x, c->y + 18.0f});
  if (hiyoInPassage && !InPassage({p->x, p->y}) && d < 300.0f) {
    const float dx = p->x - c->x, dy = p->y - c->y;
    const bool vertical = std::fabs(dy) >= std::fabs(dx);
    const FieldPoint on{p->x + (vertical ? 0.0f : std::copysign(40.0f, dx)),
                        p->y + (vertical ? std::copysign(40.0f, dy) : 0.0f)};
    if (CellWalkable(int(on.x) / CELL_SIZE, int(on.y) / CELL_SIZE) &&
        OctileWalkClear({p->x, p->y}, on))
      SteerToward(on);
    return true;
  }
  if (d > COMPANION_WAIT) waitingForCompanion_ = true;
  if (d < COMPANION_CAUGHT_UP) waitingForCompanion_ = false;
  return waitingForCompanion_;
}

void JourneyBot::WalkTo(FieldPoint goal, float arrive) {
  const ObjectRecord* p = Live(gs.playerIndex);
  if (p == nullptr) return;
  const FieldPoint here{p->x, p->y};
  if (Distance(here.x, here.y, goal.x, goal.y) <= arrive) return;
  goal = NearestWalkable(goal);
  // Stuck against something the map does not show: try around it.
  if (Distance(here.x, here.y, lastPos_.x, lastPos_.y) > 1.5f) {
    lastPos_ = here;
    stillSince_ = frame_;
  } else if (frame_ - stillSince_ > 45 && walkNext_ < walk_.size()) {
    const int cell = CellIndexOf(walk_[walkNext_]);
    if (cell >= 0 && cell != CellIndexOf(goal)) avoid_.push_back(cell);
    walkPlanned_ = -1000;
    stillSince_ = frame_;
  }
  const bool moved =
      walk_.empty() || walkNext_ == 0 ||
      Distance(here.x, here.y, walk_[walkNext_ - 1].x, walk_[walkNext_ - 1].y) > 160.0f;
  if (Distance(goal.x, goal.y, walkGoal_.x, walkGoal_.y) > 40.0f || frame_ - walkPlanned_ > 30 ||
      (moved && frame_ - walkPlanned_ > 5)) {
    walk_ = FindWalk(here, goal, avoid_);
    walkNext_ = 0;
    walkGoal_ = goal;
    walkPlanned_ = frame_;
    if (walk_.empty() && !avoid_.empty()) {
      avoid_.clear();
      walk_ = FindWalk(here, goal, avoid_);
    }
  }
  if (walk_.empty()) {
    SteerToward(goal);
    return;
  }
  // The farthest point of the walk the steering reaches clear of walls, a
  // few cells on.
  size_t target = walkNext_;
  for (size_t i = walkNext_; i < walk_.size() && i < walkNext_ + 5; ++i)
    if (OctileWalkClear(here, walk_[i])) target = i;
  walkNext_ = target;
  if (Distance(here.x, here.y, walk_[target].x, walk_[target].y) < 6.0f &&
      target + 1 < walk_.size())
    ++walkNext_;
  // Off the line to it (pushed, or just through a door): back to the middle
  // of this cell first, from where the next cell is always in clear line.
  if (walkNext_ + 1 < walk_.size() && !OctileWalkClear(here, walk_[walkNext_])) {
    const int c = int(here.x) / CELL_SIZE, r = int(here.y) / CELL_SIZE;
    const FieldPoint middle{float(c * CELL_SIZE + CELL_SIZE / 2),
                            float(r * CELL_SIZE + CELL_SIZE / 2)};
    if (CellWalkable(c, r) && Distance(here.x, here.y, middle.x, middle.y) > 3.0f) {
      SteerToward(middle);
      return;
    }
  }
  SteerToward(walk_[walkNext_]);
}

// Diagonally while both axes are off, then straight: the walk that
// OctileWalkClear checks.
void JourneyBot::SteerToward(FieldPoint t) {
  const ObjectRecord* p = Live(gs.playerIndex);
  if (p == nullptr) return;
  const float dx = t.x - p->x, dy = t.y - p->y;
  keys_.right = dx > 2.0f;
  keys_.left = dx < -2.0f;
  keys_.down = dy > 2.0f;
  keys_.up = dy < -2.0f;
}

// The reflect field against shots and bodies about to reach Ruka or Hiyo.
void JourneyBot::GuardAgainstThreats() {
  const ObjectRecord* p = Live(gs.playerIndex);
  if (p == nullptr || gs.stageNumber < 1 || gs.frozenFlag) return;
  if (p->action == PLAYER_REFLECTING || p->action == PLAYER_KNOCKED_BACK ||
      p->action == PLAYER_HUGGING || p->action == PLAYER_BROKEN_DOWN ||
      p->action == PLAYER_COMPANION_LOST)
    return;
  if (last_.reflect) return;
  const ObjectRecord* c = Live(gs.companionIndex);
  const bool companionClose = c != nullptr && Distance(p->x, p->y, c->x, c->y) < 70.0f;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord* o = Live(i);
    if (o == nullptr) continue;
    float reach = 0.0f;
    if (o->type == ENEMY_ATTACK && o->ownerType != 0 && !o->reflected && !o->held)
      reach = 80.0f + float(o->radius);
    else if (IsEnemyBody(o->type) && o->type != BOSS && o->hp > 0 && !o->reflected)
      reach = 60.0f + float(o->radius);
    if (reach == 0.0f) continue;
    for (int t = 0; t <= 4; t += 2) {
      const float x = o->x + o->vx * float(t), y = o->y + o->vy * float(t);
      const bool nearRuka = Distance(x, y, p->x, p->y) < reach;
      const bool nearHiyo = companionClose && Distance(x, y, c->x, c->y) < 40.0f;
      if (nearRuka || nearHiyo) {
        keys_.reflect = true;
        return;
      }
    }
  }
}

// The boss: hold the tornado toward it so it gathers the barrage's heavy
// shots, and reflect them back when its guard opens after the barrage.
void JourneyBot::FightBoss() {
  const ObjectRecord* p = Live(gs.playerIndex);
  const ObjectRecord& b = gs.objects[gs.bossIndex];
  if (p == nullptr) return;
  if (lastBossHp_ >= 0 && b.hp < lastBossHp_) {
    ++bossStuns_;
    if (bossStuns_ % 10 == 0 || b.hp <= 0)
      Note(Format("boss stunned %lld times, health %lld", bossStuns_, b.hp));
  }
  lastBossHp_ = b.hp;
  if (frame_ - lastStatus_ > 3600) {
    lastStatus_ = frame_;
    const ObjectRecord* c = Live(gs.companionIndex);
    Note(Format("boss health %lld, Hiyo's hearts %lld, Ruka's damage %lld", b.hp, c ? c->hp : -1,
                p->hp));
  }
  if (p->action == PLAYER_HUGGING || p->action == PLAYER_BROKEN_DOWN ||
      p->action == PLAYER_COMPANION_LOST)
    return;
  const ObjectRecord* c = Live(gs.companionIndex);
  if (c != nullptr && (c->action == COMPANION_KNOCKED || c->action == COMPANION_PANICKING)) {
    if (Distance(p->x, p->y, c->x, c->y) > 20.0f) WalkTo({c->x, c->y}, 8.0f);
    return;
  }
  // Count the heavy shots the tornado holds near Ruka.
  int heldHeavy = 0;
  for (int i = 0; i <= gs.objectHighIndex; ++i) {
    const ObjectRecord* o = Live(i);
    if (o && o->type == ENEMY_ATTACK && o->held && o->param4 == 2.0f &&
        Distance(o->x, o->y, p->x, p->y) < 95.0f)
      ++heldHeavy;
  }
  const bool guardOpen = b.action == BOSS_EXHAUSTED && b.guard == 0;
  if (guardOpen && heldHeavy > 0 && p->action == PLAYER_ATTRACTING) {
    keys_.attract = true;
    keys_.reflect = !last_.reflect;
    return;
  }
  // Between barrages: stand at a fair distance below the boss.
  const float d = Distance(p->x, p->y, b.x, b.y);
  const bool barrage = b.action == BOSS_BARRAGE ||
                       (b.action == BOSS_GATHERING && b.auxD > 1200.0f) ||
                       b.action == BOSS_EXHAUSTED;
  if (!barrage || p->action == PLAYER_REFLECTING) {
    if (p->action == PLAYER_REFLECTING) return;
    if (d > 260.0f || d < 140.0f) {
      const float k = 200.0f / std::max(d, 1.0f);
      WalkTo({b.x + (p->x - b.x) * k, b.y + (p->y - b.y) * k}, 20.0f);
      return;
    }
  }
  // Hold the tornado and turn it toward the boss.
  // After a reflect the tornado comes back only with a fresh press.
  keys_.attract = p->attractState != ATTRACT_CANCELLED;
  if (p->action != PLAYER_ATTRACTING) return;
  const float want = AimHeading(p->x, p->y, b.x, b.y);
  const float off = WrapDegrees(want - p->angle);
  if (std::fabs(off) < 1.6f) return;
  // A key heading past the wanted one, on the side the aim must turn.
  float h = off > 0.0f ? std::ceil(want / 45.0f) * 45.0f : std::floor(want / 45.0f) * 45.0f;
  h = WrapDegrees(h);
  const int k = int(std::lround(h / 45.0f));  // -4..4
  switch ((k + 8) % 8) {
    case 0: keys_.left = true; break;
    case 1: keys_.left = keys_.up = true; break;
    case 2: keys_.up = true; break;
    case 3: keys_.right = keys_.up = true; break;
    case 4: keys_.right = true; break;
    case 5: keys_.right = keys_.down = true; break;
    case 6: keys_.down = true; break;
    case 7: keys_.left = keys_.down = true; break;
    default: break;
  }
}
