// Every picture file of the default data set, at the cell grid the game
// cuts it into. A file cut two ways is written at its larger grid.
#include <iterator>

#include "mkdata.h"
#include "pictures_canvas.h"
#include "pictures_placeholder.h"
#include "pictures_sheets.h"

const SheetFile kPictureFiles[] = {
    {"pict/エフェクト/地面8.png", 8, 12, 80, 80, PaintPlaceholder},
    {"pict/エフェクト/footmark.pkd", 1, 1, 16, 16, PaintPlaceholder},
    {"pict/エフェクト/marker.pkd", 1, 1, 80, 80, PaintPlaceholder},
    {"pict/エフェクト/壁6.png", 5, 8, 120, 140, PaintPlaceholder},
    {"pict/エフェクト/textWindowSys.pkd", 1, 2, 736, 192, PaintPlaceholder},
    {"pict/エフェクト/cursor.pkd", 5, 1, 36, 40, PaintPlaceholder},
    {"pict/エフェクト/TextWhindow.png", 2, 1, 320, 144, PaintPlaceholder},
    {"pict/エフェクト/chobo.png", 2, 1, 64, 64, PaintPlaceholder},
    {"pict/一枚絵/title800600.pkd", 1, 1, 800, 600, PaintPlaceholder},
    {"pict/エフェクト/atHP.bmp", 8, 7, 160, 160, PaintPlaceholder},
    {"pict/エフェクト/EFFECT_WEAPON_HUD.png", 6, 1, 96, 96, PaintPlaceholder},
    {"pict/エフェクト/filter2.png", 2, 1, 1024, 768, PaintPlaceholder},
    {"pict/エフェクト/Musimegane.png", 10, 1, 32, 32, PaintPlaceholder},
    {"pict/エフェクト/LITE.pkd", 5, 1, 32, 32, PaintPlaceholder},
    {"pict/エフェクト/TranceStatus.png", 8, 5, 128, 128, PaintPlaceholder},
    {"pict/エフェクト/ENERGY.pkd", 4, 1, 16, 16, PaintPlaceholder},
    {"pict/エフェクト/kirakira.png", 3, 1, 32, 32, PaintPlaceholder},
    {"pict/エフェクト/Shadow.pkd", 9, 2, 160, 160, PaintPlaceholder},
    {"pict/エフェクト/mokumoku.pkd", 1, 1, 64, 64, PaintPlaceholder},
    {"pict/エフェクト/MINI_EXPLOSION.pkd", 3, 1, 32, 32, PaintPlaceholder},
    {"pict/一枚絵/Prologue.pkd", 1, 1, 720, 96, PaintPlaceholder},
    {"pict/エフェクト/boss1effec.pkd", 9, 3, 208, 208, PaintPlaceholder},
    {"pict/エフェクト/tori.png", 4, 1, 32, 32, PaintPlaceholder},
    {"pict/エフェクト/hannsha.png", 4, 2, 128, 128, PaintPlaceholder},
    {"pict/エフェクト/HPcount.png", 10, 1, 128, 128, PaintPlaceholder},
    {"pict/エフェクト/HpCure.png", 3, 1, 64, 64, PaintPlaceholder},
    {"pict/キャラ/ruka.png", 8, 29, 128, 128, PaintPlaceholder},
    {"pict/キャラ/ZakoBall.png", 2, 5, 96, 96, PaintPlaceholder},
    {"pict/エフェクト/ZakoBallRange.png", 1, 1, 32, 32, PaintPlaceholder},
    {"pict/キャラ/hiyo.png", 8, 9, 96, 96, PaintPlaceholder},
    {"pict/キャラ/エリア移動.pkd", 2, 1, 80, 80, PaintPlaceholder},
    {"pict/キャラ/ZakoAri.pkd", 5, 6, 128, 128, PaintPlaceholder},
    {"pict/キャラ/ZakoShot2.png", 10, 3, 112, 112, PaintPlaceholder},
    {"pict/キャラ/ZakoCharge2.pkd", 5, 7, 112, 112, PaintPlaceholder},
    {"pict/キャラ/往復.png", 6, 3, 96, 96, PaintPlaceholder},
    {"pict/キャラ/CHARA_E_SUITS.png", 5, 3, 128, 128, PaintPlaceholder},
    {"pict/キャラ/BallZako.png", 4, 2, 96, 96, PaintPlaceholder},
    {"pict/キャラ/boss1.png", 9, 2, 208, 208, PaintPlaceholder},
    {"pict/エフェクト/attack4.png", 8, 3, 192, 192, PaintPlaceholder},
    {"pict/エフェクト/ItemWeapon.png", 7, 1, 32, 32, PaintPlaceholder},
    {"pict/エフェクト/小物.pkd", 14, 1, 144, 144, PaintPlaceholder},
    {"pict/エフェクト/矩形置物.pkd", 9, 1, 160, 160, PaintPlaceholder},
    {"pict/キャラ/Thutari.pkd", 9, 5, 96, 96, PaintPlaceholder},
    {"pict/キャラ/kyu-.pkd", 8, 2, 112, 112, PaintPlaceholder},
    {"pict/エフェクト/offsetEff.pkd", 6, 1, 192, 192, PaintPlaceholder},
    {"pict/エフェクト/BigRectangle.png", 2, 1, 640, 480, PaintPlaceholder},
    {"pict/キャラ/kaburi.png", 5, 3, 96, 96, PaintPlaceholder},
    {"pict/キャラ/jannku.bmp", 1, 1, 64, 64, PaintPlaceholder},
    {"pict/キャラ/bakuha.png", 10, 1, 192, 192, PaintPlaceholder},
    {"pict/キャラ/mash.png", 4, 4, 96, 96, PaintPlaceholder},
    {"pict/エフェクト/CHARA_BROKEN_ROCK.bmp", 6, 1, 128, 128, PaintPlaceholder},
    {"pict/エフェクト/tatumaki.png", 3, 4, 256, 320, PaintPlaceholder},
};
const int kPictureFileCount = static_cast<int>(std::size(kPictureFiles));

bool WritePictures(const std::string& mydat) {
  for (const SheetFile& sheet : kPictureFiles) {
    if (!WriteSheet(mydat, sheet)) return false;
  }
  return true;
}
