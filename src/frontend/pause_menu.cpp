// The pause menu: resume, music and sound-effect volume, the options screen,
// return to the title.
#include "characters/object_types.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/confirm_menu.h"
#include "frontend/key_legend.h"
#include "frontend/menu.h"
#include "frontend/options_screen.h"
#include "objects/entity_access.h"


void RunPauseMenu() {
  if (gs.confirmState == 1) {
    if (ConfirmReturnToTitle() == 0) gs.confirmState = 0;
    return;
  }
  if (OptionsScreenOpen()) {
    RunOptionsScreen();
    return;
  }
  // The rows on a panel of their own, over the dimmed scene and whatever
  // bubble is open; the keys below them.
  DrawMenuPanel(480, 106, 740, 266);
  DrawKeyLegend(496, 292);
  DrawVolumeBar(637, 150, gs.bgmVolume);
  DrawVolumeBar(637, 180, gs.seVolume);

  const int row = gs.menuCursor;
  const uint32_t white = MenuWhite();
  DrawMenuRow(500, 120, white, "\x83\x51\x81\x5b\x83\x80\x8d\xc4\x8a\x4a", row == 0);  // ゲーム再開
  DrawMenuRow(500, 150, white, "\x89\xb9\x8a\x79\x81\x40\x82\xcc\x89\xb9\x97\xca\x81\x46",
              row == 1);  // 音楽　の音量：
  DrawMenuRow(500, 180, white, "\x8c\xf8\x89\xca\x89\xb9\x82\xcc\x89\xb9\x97\xca\x81\x46",
              row == 2);  // 効果音の音量：
  DrawMenuRow(500, 210, white, OPTIONS_LABEL, row == PAUSE_OPTIONS_ROW);
  DrawMenuRow(500, 240, MenuRed(), "\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6\x96\xdf\x82\xe9",
              row == PAUSE_RETURN_ROW);  // タイトルへ戻る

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
    // The bars are the player's settings too, kept once the key is let go.
    case 1:
      if (StepVolume(gs.bgmVolume, 2)) VolumesChanged();
      break;
    case 2:
      if (StepVolume(gs.seVolume, 1)) VolumesChanged();
      break;
    case PAUSE_OPTIONS_ROW:
      if (MenuConfirmed()) OpenOptionsScreen(PAUSE_OPTIONS_ROW);
      break;
    case PAUSE_RETURN_ROW:
      if (MenuConfirmed()) {
        gs.actionEnabled[ACTION_PAUSE] = 0;
        gs.confirmState = 1;
        gs.menuCursor = 0;
      }
      break;
    default: break;
  }
}
