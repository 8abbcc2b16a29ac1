// The story's lines, numbered as the signs and the event scripts use them.
// Speakers: Ruka (the player, who carries the light and cannot fight), Hiyo
// (her small companion), Bebe and Popo (the two Thutari), and the narrator.
// Entries 0..32 are also the signs of stages 0, 1, 2, 3 and 5; where a
// script says one too, it reads as that speaker's line as well. " " marks a
// gap between phrases, "|" a place to break a line without a gap; the
// generator places the spaces for every window that shows the entry.
#include "event_text.h"

namespace {

const EventLine kLines[] = {
    // Stage 0 and the prologue: the signs are Hiyo's notes, so she can say
    // them to Ruka when they first meet. 0 and 1 are also her last words after
    // the boss; 6 also begins Hiyo's
    // warning before the shooters' nest in the caves and before the gas
    // mushrooms in the marsh, so it names no one kind of harm.
    {0, "ひかりの|ほうへ！"},
    {1, "どこまでも いこうね。"},
    {2, "おなじ むきを ２かい おすと はしれる。"},
    {3, "かみつく かんばんに きを つけて！"},
    {4, "かんばんに かまれたら すぐ はなれてね。"},
    {5, "たたかわなくて いい。 きっと ひかりが|まもって くれる。"},
    {6, "あぶない！ さわっちゃ だめ。 いたいよ！"},
    // Stage 1: the reflect field. 7 is also Hiyo calling from ahead; 8, 9,
    // 12 and 13 also narrate the prologue (8 and 12 also end Hiyo's warning).
    {7, "この さきは まものの もり！ きを つけて！"},
    {8, "はんしゃの Ｚキーで ルカの ともしびが|たてに なる！"},
    {9, "とんでくる たまだって たてで はねかえせる。"},
    {10, "はねかえした たまは てきにも あたるよ。"},
    {11, "ひかりは ほんの いっしゅん。 よく ひきつけて！"},
    {12, "だいじょうぶ、ルカ。 ともしびが ゆくてを てらす。"},
    // Stage 2: the tornado. 14 is the choice of the narration with a choice;
    // its question page, entry 15, closes the prologue's narration. 16 is
    // also Bebe's shout in the prologue (before anything can be thrown) and
    // the narration after throwing, and its sign stands just past the
    // ambush; 17 also Popo telling the way in the prologue and Hiyo after
    // the choice at the caves' way out, whose exit is east and near, as is
    // stage 2's beyond its sign.
    {13, "すいよせの Ｘキーで つむじかぜ！ てきを まるめこむ。"},
    {14, "まるめた てきを どう するかは ルカしだい。＃なげつける＃そっと　ころがす＃だきしめる"},
    {16, "まものたちは まって くれない。 いそいで すすもう！"},
    {17, "でぐちは ひがしだよ。 あと すこし！"},
    // Stage 3, after Hiyo joins. 18 and 19 also narrate the start of the
    // first story scene; 20, 21 and 23 are Hiyo's lines there.
    {18, "ひかりの とどかない ところには まものが ひそんでいる。"},
    {19, "みみを すませてね。 ちいさな なきごえは ヒヨの こえ。"},
    {20, "たすけて～！ ぶつかると ハートが へっちゃうの！"},
    {21, "ルカ、こっち！ そばに いて くれたら こわくないの。"},
    {22, "Ｚも Ｘも はなして|あるいて ヒヨに|ふれれば だっこ！"},
    {23, "ともしびの そばなら ヒヨも こわくない。"},
    {24, "ボールを なげる まえに ヒヨの いる ばしょを みてね。"},
    {25, "ひびの はいった かべは こわせるよ。"},
    {26, "でぐちは うえ。 ふたりで いこう！"},
    // Stage 5: armoured enemies and crowds of shooters. 31 is also Hiyo's.
    {27, "よろいの てきは まえからの こうげきを ふせぐよ。"},
    {28, "うしろに まわるか はねかえした たまで くずそう。"},
    {29, "たまを うつ てきが いっぱい。 まとめて かえそう！"},
    {30, "つかれたら ひとやすみ。 ヒヨが そばに いるよ。"},
    {31, "あったかい ひかり。 ずっと そばに いたい。"},
    {32, "この さき かぜが つよい。 てきの むれに ちゅうい！"},
    // The first story scene: Hiyo, saved from the birds, sets out with Ruka.
    {33, "こわかった……。 とりが いっぱい いたの。"},
    {34, "ルカの ひかりで みんな にげて いったよ。"},
    {35, "ヒヨね、ひかりを さがして ひとりで さきに きちゃったの。"},
    {36, "ここ、どこ だろう？"},
    {37, "そしたら とりに かこまれて……。 こわかったよ～！"},
    {38, "でも ルカが きて くれた！ もう こわくない！"},
    {39, "えへへ。"},
    {40, "ルカは どこへ いくの？"},
    {41, "ルカは たたかえない。 それでも、この ともしびが あれば だれかを まもれるかも しれない。"},
    {42, "ルカは すこし かんがえた。"},
    {43, "ルカは とおくの おやまを まっすぐ ゆびさした。"},
    {44, "おやまへ いくの？ ヒヨも いっしょに いく！"},
    {45, "はぐれたら すぐ むかえに きてね。 やくそく だよ！"},
    {46, "ゆびきり げんまん！"},
    {47, "あーっ！ あれ みて！"},
    {48, "おやまの うえ！ くろい くもが うずまいてる！"},
    {49, "ぶるぶる……。"},
    {50, "あれ、まえは なかったのに。"},
    {51, "あの くもが まちの ひかりを たべちゃったの。"},
    {52, "だから ヒヨの なかまも みんな ねむった まま……。"},
    {53, "でも ルカの ともしびなら きっと とどくよ！"},
    {54, "いこう、ルカ！ おやまの てっぺんまで！"},
    {55, "……って、ヒヨ あるくの おそいけど。"},
    {56, "まって くれるよね？ ね？"},
    {57, "ルカ、やさしい かお してる。"},
    // The Thutari arrive: Bebe, loud and proud, and Popo, slow and sleepy.
    {58, "まてーい！"},
    {59, "だ、だれ！？"},
    {60, "われこそは ツタリの ベベ！ ともしびを みせよ！"},
    {61, "……む？ ポポは どこだ。 また ねぼうか！"},
    {62, "まったく、あいつは いつも こうだ。"},
    {63, "ベベ～、まって～。 はやいよ～。"},
    {64, "ふう、ふう。 ツタリの ポポです。 よろしく ねぇ。"},
    {65, "あ、ヒヨちゃんも いっしょ なんだ。"},
    {66, "ベベはね、ともしびを まもる おやくめ なんだよ。"},
    {67, "えらいでしょ～。"},
    {68, "ちがう！ ともしびを ためす おやくめだ！"},
    {69, "そうそう。 ためして、|それから まもるの。"},
    {70, "ね、おなじ でしょ？"},
    {71, "む……。 まあ、そういう ことだ。"},
    {72, "こほん。"},
    {73, "ルカちゃん、おやまに いくなら かぜの とうげを こえてね。"},
    {74, "とうげの さきで まってるから。"},
    {75, "ポポ！ かってに みちを おしえるなーっ！"},
    {76, "ふん、いくぞ ポポ！"},
    {77, "ふふ。 ベベは しんぱいしょう なんだ。 また あおうね。"},
    // The waking scene in the mossy ruin after the caves.
    {78,
     "ほらあなを ぬけた ふたりは、|こけむした いせきで ねむって いた。 ……あさだ。 すなの みちの "
     "むこうに おやまが みえる。"},
    // The boss's introduction: where to stand, when to press, how to keep
    // Hiyo safe (the tornado swallows the shots meant for her; a hug stops
    // her losing hearts once she is hit).
    {79, "あれが くもの ぬし！ ルカ、ぬしの すぐ したまで ちかづいて！"},
    {80,
     "すいよせの ボタンを おしつづけると つむじかぜが|たまを すいこんで ヒヨを まもる。 "
     "ぬしが けむりを はいて|「すきあり！」と でたら、|ぬしに むいて はんしゃの ボタン！"},
    {81, "たまに あたったら ヒヨ にげまわっちゃう。 すぐ だきしめに きてね！"},
    // The sign by the door of stage 6, before the boss's hall.
    {82, "この さきに くもの ぬし。 そばに よって つむじかぜを まわしつづけて！"},
    // The dimmed narration as Ruka enters the earthen valley: the pebbles
    // that lead east, the ambush before the way out, the lantern's motes.
    {83, "こいしの みちが ひがしへ つづいて いる。"},
    {84, "まちぶせに きを つけて。 はしれば きりぬけられる。"},
    {85, "まよったら ともしびの ひかりを おって。"},
};

}  // namespace

std::span<const EventLine> EventLines() { return kLines; }
