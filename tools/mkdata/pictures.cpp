// Every picture file of the default data set, at the cell grid the game
// cuts it into. A file cut two ways is written at its larger grid.
#include <iterator>

#include "mkdata.h"
#include "pictures_canvas.h"
#include "pictures_boss.h"
#include "pictures_effects.h"
#include "pictures_enemies.h"
#include "pictures_props.h"
#include "pictures_ui.h"
#include "pictures_sheets.h"
#include "pictures_tiles.h"
#include "pictures_girl.h"
#include "pictures_chick.h"

const SheetFile kPictureFiles[] = {
    {"pict/エフェクト/地面8.png", 8, 12, 80, 80, PaintFloorCell},
    {"pict/エフェクト/footmark.pkd", 1, 1, 16, 16, PaintFootprintCell},
    {"pict/エフェクト/marker.pkd", 1, 1, 80, 80, PaintCompanionMarkerCell},
    {"pict/エフェクト/壁6.png", 5, 8, 120, 140, PaintWallCell},
    {"pict/エフェクト/textWindowSys.pkd", 1, 2, 736, 192, PaintWindowCell},
    {"pict/エフェクト/cursor.pkd", 5, 1, 36, 40, PaintCursorCell},
    {"pict/エフェクト/TextWhindow.png", 2, 1, 320, 144, PaintBubbleCell},
    {"pict/エフェクト/chobo.png", 2, 1, 64, 64, PaintBubbleTailCell},
    {"pict/一枚絵/title800600.pkd", 1, 1, 800, 600, PaintTitleCell},
    {"pict/エフェクト/atHP.bmp", 8, 7, 160, 160, PaintPlayerRingCell},
    {"pict/エフェクト/EFFECT_WEAPON_HUD.png", 6, 1, 96, 96, PaintWeaponHudCell},
    {"pict/エフェクト/filter2.png", 2, 1, 1024, 768, PaintFilterCell},
    {"pict/エフェクト/Musimegane.png", 10, 1, 32, 32, PaintEmotionMarkerCell},
    {"pict/エフェクト/LITE.pkd", 5, 1, 32, 32, PaintLightCell},
    {"pict/エフェクト/TranceStatus.png", 8, 5, 128, 128, PaintTranceCell},
    {"pict/エフェクト/ENERGY.pkd", 4, 1, 16, 16, PaintEnergyCell},
    {"pict/エフェクト/kirakira.png", 3, 1, 32, 32, PaintSparkleCell},
    {"pict/エフェクト/Shadow.pkd", 9, 2, 160, 160, PaintShadowCell},
    {"pict/エフェクト/mokumoku.pkd", 1, 1, 64, 64, PaintSmokeCell},
    {"pict/エフェクト/MINI_EXPLOSION.pkd", 3, 1, 32, 32, PaintMiniExplosionCell},
    {"pict/一枚絵/Prologue.pkd", 1, 1, 720, 96, PaintPrologueCell},
    {"pict/エフェクト/boss1effec.pkd", 9, 3, 208, 208, PaintBossAuraCell},
    {"pict/エフェクト/tori.png", 4, 1, 32, 32, PaintBirdCell},
    {"pict/エフェクト/hannsha.png", 4, 2, 128, 128, PaintSparkCell},
    {"pict/エフェクト/HPcount.png", 10, 1, 128, 128, PaintCompanionHealthCell},
    {"pict/エフェクト/HpCure.png", 3, 1, 64, 64, PaintHealCell},
    {"pict/キャラ/ruka.png", 8, 29, 128, 128, PaintRukaCell},
    {"pict/キャラ/ZakoBall.png", 2, 5, 96, 96, PaintCapturedBallCell},
    {"pict/エフェクト/ZakoBallRange.png", 1, 1, 32, 32, PaintBallRangeCell},
    {"pict/キャラ/hiyo.png", 8, 9, 96, 96, PaintHiyoCell},
    {"pict/キャラ/エリア移動.pkd", 2, 1, 80, 80, PaintExitCell},
    {"pict/キャラ/ZakoAri.pkd", 5, 6, 128, 128, PaintAntCell},
    {"pict/キャラ/ZakoShot2.png", 10, 3, 112, 112, PaintShooterCell},
    {"pict/キャラ/ZakoCharge2.pkd", 5, 7, 112, 112, PaintChargerCell},
    {"pict/キャラ/往復.png", 6, 3, 96, 96, PaintShuttlerCell},
    {"pict/キャラ/CHARA_E_SUITS.png", 5, 3, 128, 128, PaintSuitCell},
    {"pict/キャラ/BallZako.png", 4, 2, 96, 96, PaintBallEnemyCell},
    {"pict/キャラ/boss1.png", 9, 2, 208, 208, PaintBossCell},
    {"pict/エフェクト/attack4.png", 8, 3, 192, 192, PaintAttackCell},
    {"pict/エフェクト/ItemWeapon.png", 7, 1, 32, 32, PaintItemCell},
    {"pict/エフェクト/小物.pkd", 14, 1, 144, 144, PaintSmallPropCell},
    {"pict/エフェクト/矩形置物.pkd", 9, 1, 160, 160, PaintBlockPropCell},
    {"pict/キャラ/Thutari.pkd", 9, 5, 96, 96, PaintThutariCell},
    {"pict/キャラ/kyu-.pkd", 8, 2, 112, 112, PaintKyuCell},
    {"pict/エフェクト/offsetEff.pkd", 6, 1, 192, 192, PaintReflectFieldCell},
    {"pict/エフェクト/BigRectangle.png", 2, 1, 640, 480, PaintBigBlockCell},
    {"pict/キャラ/kaburi.png", 5, 3, 96, 96, PaintKaburiCell},
    {"pict/キャラ/jannku.bmp", 1, 1, 64, 64, PaintJunkCell},
    {"pict/キャラ/bakuha.png", 10, 1, 192, 192, PaintExplosionCell},
    {"pict/キャラ/mash.png", 4, 4, 96, 96, PaintMushroomCell},
    {"pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 6, 1, 128, 128, PaintRockCell},
    {"pict/エフェクト/tatumaki.png", 3, 4, 256, 320, PaintTornadoCell},
};
const int kPictureFileCount = static_cast<int>(std::size(kPictureFiles));

bool WritePictures(const std::string& mydat) {
  for (const SheetFile& sheet : kPictureFiles) {
    if (!WriteSheet(mydat, sheet)) return false;
  }
  return true;
}
