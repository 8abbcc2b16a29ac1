// Every picture file of the default data set, at the cell grid the game
// cuts it into: the grid comes from the game's own sheets (its table and the
// object types' descriptors). A file cut two ways is written at its larger grid.
#include <cstdio>
#include <iterator>
#include <string>

#include "frame/assets.h"
#include "loop/game_start.h"

#include "mkdata.h"
#include "pictures_boss.h"
#include "pictures_canvas.h"
#include "pictures_chick.h"
#include "pictures_effects.h"
#include "pictures_enemies.h"
#include "pictures_girl.h"
#include "pictures_props.h"
#include "pictures_scenes.h"
#include "pictures_sheets.h"
#include "pictures_tiles.h"
#include "pictures_ui.h"

namespace {

// The path of a sheet-table row below mydat, '/' separated.
std::string BelowMydat(const char* tablePath) {
  // Replacing byte by byte suits UTF-8 names, because no byte of a multi-byte character equals a
  // backslash. A table path of .\mydat\pict\a.png comes out as pict/a.png.
  std::string path = tablePath;
  for (char& c : path)
    if (c == '\\') c = '/';
  const std::string prefix = "./mydat/";
  // A path that does not start with exactly this prefix is returned whole, with only its slashes
  // changed.
  return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

// `sheet` at the largest grid the game cuts its file into, among `rows`
// sheets; a file no sheet names keeps an empty grid, which WritePictures refuses.
template <typename RowAt>
SheetFile AtLargestGrid(SheetFile sheet, int rows, RowAt rowAt) {
  for (int i = 0; i < rows; ++i) {
    const SheetSpec& row = rowAt(i);
    if (BelowMydat(row.path) != sheet.path) continue;
    if (row.columns * row.rows <= sheet.columns * sheet.rows) continue;
    sheet.columns = row.columns;
    sheet.rows = row.rows;
    sheet.cellW = row.cellW;
    sheet.cellH = row.cellH;
  }
  return sheet;
}

// The grid of the frame's own table, known before any type is registered.
SheetFile Sheet(const char* path, CellPainter paint) {
  return AtLargestGrid({path, 0, 0, 0, 0, paint}, SHEET_TABLE_SIZE,
                       [](int i) -> const SheetSpec& { return SHEET_TABLE[i]; });
}

// The grid among every sheet the game loads, the object types' included.
SheetFile WithTypeSheets(const SheetFile& sheet) {
  RegisterLayerHooks();
  return AtLargestGrid(sheet, SheetRowCount(), SheetRow);
}

}  // namespace

const SheetFile kPictureFiles[] = {
    Sheet("pict/エフェクト/地面8.png", PaintFloorCell),
    Sheet("pict/エフェクト/footmark.pkd", PaintFootprintCell),
    Sheet("pict/エフェクト/marker.pkd", PaintCompanionMarkerCell),
    Sheet("pict/エフェクト/壁6.png", PaintWallCell),
    Sheet("pict/エフェクト/textWindowSys.pkd", PaintWindowCell),
    Sheet("pict/エフェクト/cursor.pkd", PaintCursorCell),
    Sheet("pict/エフェクト/TextWhindow.png", PaintBubbleCell),
    Sheet("pict/エフェクト/chobo.png", PaintBubbleTailCell),
    Sheet("pict/一枚絵/title800600.pkd", PaintTitleCell),
    Sheet("pict/エフェクト/atHP.bmp", PaintPlayerRingCell),
    Sheet("pict/エフェクト/EFFECT_WEAPON_HUD.png", PaintWeaponHudCell),
    Sheet("pict/エフェクト/filter2.png", PaintFilterCell),
    Sheet("pict/エフェクト/Musimegane.png", PaintEmotionMarkerCell),
    Sheet("pict/エフェクト/LITE.pkd", PaintLightCell),
    Sheet("pict/エフェクト/TranceStatus.png", PaintTranceCell),
    Sheet("pict/エフェクト/ENERGY.pkd", PaintEnergyCell),
    Sheet("pict/エフェクト/kirakira.png", PaintSparkleCell),
    Sheet("pict/エフェクト/Shadow.pkd", PaintShadowCell),
    Sheet("pict/エフェクト/mokumoku.pkd", PaintSmokeCell),
    Sheet("pict/エフェクト/MINI_EXPLOSION.pkd", PaintMiniExplosionCell),
    Sheet("pict/一枚絵/Prologue.pkd", PaintPrologueCell),
    Sheet("pict/一枚絵/GameOver.pkd", PaintGameOverCell),
    Sheet("pict/一枚絵/Ending.pkd", PaintEndingCell),
    Sheet("pict/エフェクト/boss1effec.pkd", PaintBossAuraCell),
    Sheet("pict/エフェクト/tori.png", PaintBirdCell),
    Sheet("pict/エフェクト/hannsha.png", PaintSparkCell),
    Sheet("pict/エフェクト/HPcount.png", PaintCompanionHealthCell),
    Sheet("pict/エフェクト/HpCure.png", PaintHealCell),
    Sheet("pict/キャラ/ruka.png", PaintRukaCell),
    Sheet("pict/キャラ/ZakoBall.png", PaintCapturedBallCell),
    Sheet("pict/エフェクト/ZakoBallRange.png", PaintBallRangeCell),
    Sheet("pict/キャラ/hiyo.png", PaintHiyoCell),
    Sheet("pict/キャラ/エリア移動.pkd", PaintExitCell),
    Sheet("pict/キャラ/ZakoAri.pkd", PaintAntCell),
    Sheet("pict/キャラ/ZakoShot2.png", PaintShooterCell),
    Sheet("pict/キャラ/ZakoCharge2.pkd", PaintChargerCell),
    Sheet("pict/キャラ/往復.png", PaintShuttlerCell),
    Sheet("pict/キャラ/CHARA_E_SUITS.png", PaintSuitCell),
    Sheet("pict/キャラ/BallZako.png", PaintBallEnemyCell),
    Sheet("pict/キャラ/YukiUsagi.png", PaintSnowHareCell),
    Sheet("pict/キャラ/boss1.png", PaintBossCell),
    Sheet("pict/エフェクト/attack4.png", PaintAttackCell),
    Sheet("pict/エフェクト/ItemWeapon.png", PaintItemCell),
    Sheet("pict/エフェクト/小物.pkd", PaintSmallPropCell),
    Sheet("pict/エフェクト/矩形置物.pkd", PaintBlockPropCell),
    Sheet("pict/キャラ/Thutari.pkd", PaintThutariCell),
    Sheet("pict/キャラ/kyu-.pkd", PaintKyuCell),
    Sheet("pict/エフェクト/offsetEff.pkd", PaintReflectFieldCell),
    Sheet("pict/エフェクト/BigRectangle.png", PaintBigBlockCell),
    Sheet("pict/キャラ/kaburi.png", PaintKaburiCell),
    Sheet("pict/キャラ/jannku.bmp", PaintJunkCell),
    Sheet("pict/キャラ/bakuha.png", PaintExplosionCell),
    Sheet("pict/キャラ/mash.png", PaintMushroomCell),
    Sheet("pict/エフェクト/CHARA_BROKEN_ROCK.bmp", PaintRockCell),
    Sheet("pict/エフェクト/tatumaki.png", PaintTornadoCell),
};
const int kPictureFileCount = static_cast<int>(std::size(kPictureFiles));

bool WritePictures(const std::string& mydat) {
  for (const SheetFile& listed : kPictureFiles) {
    const SheetFile sheet = WithTypeSheets(listed);
    if (sheet.columns == 0) {
      std::fprintf(stderr, "mkdata: the game's sheet table has no grid for %s\n", sheet.path);
      return false;
    }
    if (!WriteSheet(mydat, sheet)) return false;
  }
  return true;
}
