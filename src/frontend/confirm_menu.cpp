/*
 * Asks a yes/no question and carries out the answer over several frames. ConfirmReturnToTitle acts
 * on the number RunMenu gives back: no ends the question at once, while yes starts a fade-out, and
 * the title scene is set only when that has finished.
 */
#include "frontend/confirm_menu.h"

#include "frame/fade.h"
#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"
#include "frame/sounds.h"
#include "frontend/menu.h"
#include "frontend/stage_setup.h"

int RunYesNoMenu() {
  DrawMenuPanel(284, 116, 560, 226);
  // タイトルへ戻りますか？
  DrawOutlinedText(
      300, 130, MakeColor(100, 250, 100),
      "\x83\x5e\x83\x43\x83\x67\x83\x8b\x82\xd6\x96\xdf\x82\xe8\x82\xdc\x82\xb7\x82\xa9\x81"
      "\x48");
  DrawMenuRow(350, 170, MenuWhite(), "\x82\xa2\x82\xa2\x82\xa6", gs.menuCursor == 0);  // いいえ
  DrawMenuRow(350, 200, MenuRed(), "\x82\xcd\x82\xa2", gs.menuCursor == 1);            // はい
  if (!MenuConfirmed()) return -1;
  if (gs.menuCursor == 0 || gs.menuCursor == 1) {
    PlaySoundEffect(SE_TEXT_PUSH);
    // Cursor 0 answers 1 (no) and cursor 1 answers 2 (yes); -1 means no answer yet.
    return gs.menuCursor + 1;
  }
  return -1;
}

int ConfirmReturnToTitle() {
  const int answer = RunMenu(MENU_YES_NO, 2);
  if (answer == 1) {
    gs.actionEnabled[ACTION_PAUSE] = 1;
    return 0;
  }
  if (answer == 2 && !FadeOutFinished()) {
    StartFadeOut();
    gs.actionEnabled[ACTION_PAUSE] = 1;
  }
  // Tested whatever this frame's answer is, since the fade outlasts the press that started it.
  if (FadeOutFinished()) {
    gs.carriedTrance = 0;
    ResetGame();
    gs.sceneState = SCENE_TITLE;
    return 0;
  }
  return 1;
}
