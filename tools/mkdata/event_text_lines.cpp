// The story's lines, numbered as the signs and the event scripts use them.
// Entries 0..32 are also the signs of stages 0, 1, 2, 3 and 5, so each is
// written to read well on its sign first and acceptably where an event says
// it. Speakers: ルカ (the player, who carries the light and cannot fight),
// ヒヨ (her small companion), ベベ and ポポ (the two Thutari).
#include "event_text.h"

namespace {

using R = TextRoom;

const EventLine kLines[] = {
    // Stage 0: walking, running, and the two signs that hurt (4 and 6).
    // 0 is also ヒヨ's big shout at the very end.
    {0, R::Big, "さあ、あるきだそう！"},
    {1, R::Sign, "十字キーで　どこへでも　あるいて　いけるよ。"},
    {2, R::Sign, "おなじ　むきを　すばやく　２かい　おすと　はしれるよ！"},
    {3, R::Sign, "この　さき、かみつく　かんばんに　ちゅうい！"},
    {4, R::Sign, "ガブッ！　……かんばんだって　かみつくのさ。"},
    {5, R::Sign, "ルカは　たたかえない。　でも　ぜったい　たおれないよ。"},
    {6, R::Sign, "ビリビリッ！　……しんじる　こころって　だいじだね。"},
    // Stage 1: the reflect field. 7 is also ヒヨ's shout as she runs off.
    {7, R::Sign, "この　さきは　まものの　もり！　きを　つけてね～！"},
    {8, R::Sign, "はんしゃボタンで　ともしびが　はねかえす　ひかりに！"},
    {9, R::Sign, "とんでくる　たまも　ひかりで　はねかえせる！"},
    {10, R::Sign, "はねかえした　たまは　てきにも　あたるよ。"},
    {11, R::Sign, "ひかりは　ほんの　いっしゅん。　よく　ひきつけて！"},
    {12, R::Sign, "ひとりでも　だいじょうぶ。　ともしびが　みちを　てらす。"},
    // Stage 2: the tornado. 14 is the choice of the narration with a
    // choice; its question page becomes entry 15.
    {13, R::Sign, "ひきよせボタンで　つむじかぜ！　てきを　すいこむよ。"},
    {14, R::Sign, "まるめた　てきを　どうする？＃なげつける＃そっと　ころがす＃だきしめる"},
    {16, R::Sign, "こらーっ！　なげるなら　てきに　むかって　なげなさい！"},
    {17, R::Sign, "……ねむい。　でも　この　さきが　でぐち　だよ。"},
    // Stage 3: ヒヨ joins. 18 and 19 also narrate the start of the first
    // story scene, 20 and 21 are ヒヨ's cries there.
    {18, R::Sign, "ヒヨは　ルカの　あしあとを　たどって　ついてくるよ。"},
    {19, R::Sign, "ルカが　とおく　はなれると　ヒヨは　ないちゃうよ。"},
    {20, R::Sign, "たすけて～！　てきに　ぶつかると　ハートが　へるの！"},
    {21, R::Sign, "ちかくに　きて　くれれば　ヒヨは　おちつくよ。"},
    {22, R::Sign, "ヒヨの　ハートが　なくなったら　おしまい。"},
    {23, R::Sign, "ルカが　やすんでいると　ヒヨが　げんきを　わけるよ。"},
    {24, R::Sign, "ボールを　なげる　まえに　ヒヨの　いる　ばしょを　みてね。"},
    {25, R::Sign, "ひびの　はいった　かべは　こわせるよ。"},
    {26, R::Sign, "でぐちは　うえ。　ふたりで　いこう！"},
    // Stage 5: armoured enemies and crowds of shooters.
    {27, R::Sign, "よろいの　てきは　まえからの　こうげきを　ふせぐよ。"},
    {28, R::Sign, "うしろに　まわるか　はねかえした　たまで　くずそう。"},
    {29, R::Sign, "たまを　うつ　てきが　いっぱい。　まとめて　かえそう！"},
    {30, R::Sign, "つかれたら　ひとやすみ。　ヒヨが　そばに　いるよ。"},
    {31, R::Sign, "ルカの　ともしびは　あったかいね。　ヒヨより"},
    {32, R::Sign, "この　さき　かぜが　つよい。　てきの　むれに　ちゅうい！"},
    // The first story scene: ヒヨ, saved from the bats, tells her tale.
    {33, R::Bubble, "こわかった……。　コウモリ、いっぱい　いたの。"},
    {34, R::Bubble, "ルカの　ひかりで　みんな　にげて　いったよ。"},
    {35, R::Bubble, "ヒヨね、まいごなの。　おっきな　ひかりを　さがしてたら　まっくらに　なっちゃって……"},
    {36, R::Bubble, "ここ、どこ　だろう？"},
    {37, R::Bubble, "そしたら　コウモリに　かこまれて！　こわかったよ～！"},
    {38, R::Bubble, "でも　ルカが　きて　くれた！　ルカの　ひかり、あったかい！"},
    {39, R::Bubble, "えへへ。"},
    {40, R::Bubble, "ねえ、ルカ。　ヒヨも　いっしょに　いって　いい？"},
    {41, R::Window, "ルカは　たたかえない。　それでも、この　ともしびが　あれば　だれかを　まもれるかも　しれない。"},
    {42, R::Window, "ルカは　すこし　かんがえた。"},
    {43, R::Window, "ルカは　ちいさく　うなずいた。"},
    {44, R::Bubble, "やったー！　ルカの　あしあとを　たどって　ついていくね！"},
    {45, R::Bubble, "はぐれたら　すぐ　むかえに　きてね。　やくそく　だよ！"},
    {46, R::Bubble, "ゆびきり　げんまん！"},
    {47, R::Big, "あーっ！　あれ　みて！"},
    {48, R::Sign, "おやまの　うえ！　くろい　くもが　うずまいてる！"},
    {49, R::Bubble, "ぶるぶる……。"},
    {50, R::Bubble, "あれ、まえは　なかったのに。"},
    {51, R::Bubble, "あの　くもが　まちの　ひかりを　たべちゃったんだって。"},
    {52, R::Bubble, "だから　ヒヨの　なかまも　みんな　ねむった　まま……。"},
    {53, R::Bubble, "でも　ルカの　ともしびなら　きっと　とどくよ！"},
    {54, R::Bubble, "いこう、ルカ！　おやまの　てっぺんまで！"},
    {55, R::Sign, "……って、ヒヨ　あるくの　おそいけど。"},
    {56, R::Bubble, "まって　くれるよね？　ね？"},
    {57, R::Bubble, "ルカ、やさしい　かお　してる。"},
    // The Thutari arrive: ベベ, loud and proud, and ポポ, slow and sleepy.
    {58, R::Big, "まてーい！"},
    {59, R::Bubble, "だ、だれ！？"},
    {60, R::Sign, "われこそは　ツタリの　ベベ！　ともしびを　みせよ！"},
    {61, R::Bubble, "……む？　ポポは　どこだ。　また　ねぼうか！"},
    {62, R::Bubble, "まったく、あいつは　いつも　こうだ。"},
    {63, R::Bubble, "ベベ～、まって～。　はやいよ～。"},
    {64, R::Bubble, "ふう、ふう。　ツタリの　ポポ　です。　よろしく　ねぇ。"},
    {65, R::Bubble, "あ、ヒヨちゃんも　いっしょ　なんだ。"},
    {66, R::Bubble, "ベベは　ね、ともしびを　まもる　おやくめ　なんだよ。"},
    {67, R::Bubble, "えらいでしょ～。"},
    {68, R::Bubble, "ちがう！　ともしびを　ためす　おやくめだ！"},
    {69, R::Bubble, "そうそう。　ためして、それから　まもるの。"},
    {70, R::Bubble, "ね、おなじ　でしょ？"},
    {71, R::Bubble, "む……。　まあ、そういう　ことだ。"},
    {72, R::Bubble, "こほん。"},
    {73, R::Bubble, "ルカちゃん、おやまに　いくなら　かぜの　とうげを　こえてね。"},
    {74, R::Bubble, "とうげの　さきで　まってるから。"},
    {75, R::Bubble, "ポポ！　かってに　みちを　おしえるなーっ！"},
    {76, R::Bubble, "ふん、いくぞ　ポポ！"},
    {77, R::Bubble, "ふふ。　ベベは　しんぱいしょう　なんだ。　また　あおうね。"},
};

}  // namespace

std::span<const EventLine> EventLines() { return kLines; }
