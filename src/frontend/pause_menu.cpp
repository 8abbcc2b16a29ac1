// The pause menu: resume, music and sound-effect volume, return to the title.
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/confirm_menu.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"
#include "objects/entity_access.h"

namespace {

constexpr int VOLUME_MAX = 255;

void DrawVolumeBar(int y, int volume) {
  const uint32_t white = MakeColor(255, 255, 255);
  DrawRect(637, y, 723, y + 16, white, 0);
  DrawRect(640, y + 3, 640 + volume * 80 / VOLUME_MAX, y + 13, white, 1);
}

// Right/left step the volume by 1 on a press; held past 20 frames they
// step by 1 + heldExtra every frame. Nothing sounds at a limit.
void AdjustVolume(int32_t& volume, int heldExtra) {
  const int right = gs.actionHeld[ACTION_RIGHT];
  const int left = gs.actionHeld[ACTION_LEFT];
  if (right == 1 || right > 20) {
    if (volume < VOLUME_MAX) {
      volume += 1 + (right > 20 ? heldExtra : 0);
      if (volume > VOLUME_MAX) volume = VOLUME_MAX;
      PlaySoundEffect(SE_TEXT_PUSH);
    }
  } else if (left == 1 || left > 20) {
    if (volume > 0) {
      volume -= 1 + (left > 20 ? heldExtra : 0);
      if (volume < 0) volume = 0;
      PlaySoundEffect(SE_TEXT_PUSH);
    }
  }
}

}  // namespace

void RunPauseMenu() {
  if (gs.confirmState == 1) {
    if (ConfirmReturnToTitle() == 0) gs.confirmState = 0;
    return;
  }
  // The rows on a panel of their own, over the dimmed scene and whatever
  // bubble is open; the keys below them.
  DrawMenuPanel(480, 106, 740, 236);
  DrawKeyLegend(496, 262);
  DrawVolumeBar(150, gs.bgmVolume);
  DrawVolumeBar(180, gs.seVolume);

  const int row = gs.menuCursor;
  const uint32_t white = MenuWhite();
  DrawMenuRow(500, 120, white, "\x83\x51\x81\x5b\x83\x80\x8d\xc4\x8a\x4a", row == 0);  // ゲーム再開
  DrawMenuRow(500, 150, white, "\x89\xb9\x8a\x79\x81\x40\x82\xcc\x89\xb9\x97\xca\x81\x46",
              row == 1);  // 音楽　の音量：
  DrawMenuRow(500, 180, white, "\x8c\xf8\x89\xca\x89\xb9\x82\xcc\x89\xb9\x97\xca\x81\x46",
              row == 2);  // 効果音の音量：
  DrawMenuRow(500, 210, MenuRed(), "\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6\x96\xdf\x82\xe9",
              row == 3);  // タイトルへ戻る

  switch (row) {
    case 0:
      if (MenuConfirmed() && gs.paused != 0) {
        // The press that closes the menu must not read as a fresh reflect
        // in this frame's object updates: the player takes it as a press
        // already used, until it is released.
        gs.actionHeld[ACTION_REFLECT] += 1;
        if (ObjectRecord* player = fx::ObjectOfType(gs.playerIndex, PLAYER))
          player->counterLatch = 1;
        gs.paused = 0;
        gs.fadeLevel = 0;
      }
      break;
    case 1: AdjustVolume(gs.bgmVolume, 2); break;
    case 2: AdjustVolume(gs.seVolume, 1); break;
    case 3:
      if (MenuConfirmed()) {
        gs.actionEnabled[ACTION_PAUSE] = 0;
        gs.confirmState = 1;
        gs.menuCursor = 0;
      }
      break;
    default: break;
  }
}
