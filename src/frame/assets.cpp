/*
 * Keeps the tables of picture sheets and sound files and loads them into the handle arrays of gs.
 * Rows given through AddSheet and the built-in table are read as one sequence by SheetRow, which
 * LoadAssets walks from the start. AddSheet therefore has to be called before LoadAssets for its
 * row to be loaded. The sound paths are built at compile time and serve both SoundEffectPath and
 * LoadAssets.
 */
#include "frame/assets.h"

#include "frame/game_state.h"
#include "frame/kit.h"
#include "frame/sound_ids.h"

// In each row cells equals columns times rows: the first has 96 = 8 x 12 cells of 80 x 80, a 640 x
// 960 area. The order of rows is the load order; slots need not be in sequence.
const SheetSpec SHEET_TABLE[] = {
    {"./mydat/pict/エフェクト/地面8.png", 0, 96, 8, 12, 80, 80},
    {"./mydat/pict/エフェクト/壁6.png", 3, 40, 5, 8, 120, 140},
    {"./mydat/pict/エフェクト/footmark.pkd", 1, 1, 1, 1, 16, 16},
    {"./mydat/pict/エフェクト/marker.pkd", 2, 1, 1, 1, 80, 80},
    {"./mydat/pict/エフェクト/textWindowSys.pkd", 4, 2, 1, 2, 736, 192},
    {"./mydat/pict/エフェクト/TextWhindow.png", 6, 2, 2, 1, 320, 144},
    {"./mydat/pict/エフェクト/chobo.png", 7, 2, 2, 1, 64, 64},
    {"./mydat/pict/エフェクト/cursor.pkd", 5, 5, 5, 1, 36, 40},
    {"./mydat/pict/エフェクト/atHP.bmp", 12, 56, 8, 7, 160, 160},
    {"./mydat/pict/エフェクト/EFFECT_WEAPON_HUD.png", 13, 6, 6, 1, 96, 96},
    {"./mydat/pict/エフェクト/Musimegane.png", 15, 10, 10, 1, 32, 32},
    {"./mydat/pict/エフェクト/LITE.pkd", 16, 5, 5, 1, 32, 32},
    {"./mydat/pict/エフェクト/filter2.png", 14, 2, 2, 1, 1024, 768},
    {"./mydat/pict/エフェクト/TranceStatus.png", 17, 40, 8, 5, 128, 128},
    {"./mydat/pict/エフェクト/ENERGY.pkd", 18, 4, 4, 1, 16, 16},
    {"./mydat/pict/エフェクト/kirakira.png", 19, 3, 3, 1, 32, 32},
    {"./mydat/pict/エフェクト/Shadow.pkd", 20, 18, 9, 2, 160, 160},
    {"./mydat/pict/エフェクト/mokumoku.pkd", 22, 1, 1, 1, 64, 64},
    {"./mydat/pict/エフェクト/MINI_EXPLOSION.pkd", 23, 3, 3, 1, 32, 32},
    {"./mydat/pict/エフェクト/boss1effec.pkd", 25, 27, 9, 3, 208, 208},
    {"./mydat/pict/エフェクト/tori.png", 27, 4, 4, 1, 32, 32},
    {"./mydat/pict/エフェクト/hannsha.png", 28, 8, 4, 2, 128, 128},
    {"./mydat/pict/エフェクト/HPcount.png", 30, 10, 10, 1, 128, 128},
    {"./mydat/pict/エフェクト/HpCure.png", 31, 3, 3, 1, 64, 64},
    {"./mydat/pict/エフェクト/kirakira.png", 32, 3, 3, 1, 32, 32},
    {"./mydat/pict/キャラ/ruka.png", 33, 232, 8, 29, 128, 128},
    {"./mydat/pict/キャラ/ZakoBall.png", 34, 8, 2, 4, 96, 96},
    {"./mydat/pict/エフェクト/ZakoBallRange.png", 36, 1, 1, 1, 32, 32},
    {"./mydat\\pict/一枚絵/title800600.pkd", 8, 1, 1, 1, 800, 600},
    {"./mydat/pict/一枚絵/Prologue.pkd", 24, 1, 1, 1, 720, 96},
    {"./mydat/pict/一枚絵/GameOver.pkd", SHEET_GAME_OVER, 1, 1, 1, 1024, 768},
    {"./mydat/pict/一枚絵/Ending.pkd", SHEET_ENDING, 1, 1, 1, 1024, 768},
};
const int SHEET_TABLE_SIZE = int(sizeof SHEET_TABLE / sizeof SHEET_TABLE[0]);

namespace {

// One place per slot is enough, as AddSheet keeps slots in range and never stores the same one
// twice.
SheetSpec addedSheets[SHEET_SLOTS];
int addedSheetCount = 0;

struct SoundPathTable {
  const char* path[SE_COUNT];
};

constexpr SoundPathTable MakeSoundPaths() {
  // Value-initialised, so an index the sound list does not name keeps a null path, which the users
  // of the table test for.
  SoundPathTable t{};
#define RUKA_SOUND_PATH(index, name, ext) t.path[index] = "./mydat/sound/se/" #name "." ext;
  RUKA_SOUND_EFFECTS(RUKA_SOUND_PATH)
#undef RUKA_SOUND_PATH
  return t;
}

constexpr SoundPathTable SOUND_PATHS = MakeSoundPaths();

}  // namespace

const char* SoundEffectPath(int index) {
  if (index < 0 || index >= SE_COUNT || !SOUND_PATHS.path[index]) return "";
  return SOUND_PATHS.path[index];
}

// A slot out of range is ignored silently. A replaced row keeps its earlier place in the load
// order.
void AddSheet(const SheetSpec& sheet) {
  if (sheet.slot < 0 || sheet.slot >= SHEET_SLOTS) return;
  for (int i = 0; i < addedSheetCount; ++i) {
    if (addedSheets[i].slot == sheet.slot) {
      addedSheets[i] = sheet;
      return;
    }
  }
  addedSheets[addedSheetCount++] = sheet;
}

int SheetRowCount() { return addedSheetCount + SHEET_TABLE_SIZE; }

// With 3 added sheets, row 2 is the last of them and row 3 is SHEET_TABLE[0]. The row is not
// checked, so callers must stay within 0 to SheetRowCount() - 1.
const SheetSpec& SheetRow(int row) {
  return row < addedSheetCount ? addedSheets[row] : SHEET_TABLE[row - addedSheetCount];
}

void LoadAssets() {
  for (int row = 0; row < SheetRowCount(); ++row) {
    const SheetSpec& s = SheetRow(row);
    // Table rows do not pass through AddSheet, and AddSheet does not look at the cell count, so
    // both limits are tested here; a row that fails is skipped.
    if (s.slot < 0 || s.slot >= SHEET_SLOTS || s.cells > SHEET_CELLS) continue;
    LoadImageSheet(s.path, s.cells, s.columns, s.rows, s.cellW, s.cellH, gs.imageSheets[s.slot]);
  }
  // The title shows first: its picture goes ahead of the others where they
  // decode in the background.
  DecodeImageFirst(gs.imageSheets[SHEET_TITLE][0]);
  gs.bgmHandles[BGM_BATTLE1] = LoadSound("./mydat/sound/bgm/BGM_BATTLE1.mp3", 3);
  for (int i = 0; i < SE_COUNT; ++i)
    if (SOUND_PATHS.path[i]) gs.seHandles[i] = LoadSound(SOUND_PATHS.path[i], 3);
}
