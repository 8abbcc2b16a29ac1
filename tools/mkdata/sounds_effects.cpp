/*
 * Holds the synthesis recipes for the sound effects, each a small function that layers tones,
 * noise and percussive parts into one mono buffer. EffectRecipes hands out the table, and a row
 * carries the buffer length, the peak level and the file format beside its function, so a caller
 * can size, fill, normalise and save an effect from that row alone. The recipes keep no state
 * between calls and seed their noise with constants, so they do not depend on the order in which
 * they run. Within a recipe the order does matter: layers go in first, then Echo or Soften works
 * on the mix.
 */
#include "sounds_effects.h"

#include "sounds_parts.h"

namespace {

using W = Wave;
using F = Filter;
// Short names keep the head of a table row on one line. The format says how the finished buffer is
// stored and has no part in the synthesis, so a row can change format without touching its recipe.
// Row 48 is the one row stored as MP3.
constexpr SoundFormat P = SoundFormat::Packed;
constexpr SoundFormat WV = SoundFormat::Wav;
constexpr SoundFormat M = SoundFormat::Mp3;

// A short voice blip of the message windows: one syllable of a given colour.
void Syllable(MonoBuffer& b, W w, double f0, double f1, double len, double vibrato) {
  // Attack and release are fixed at 4 and 8 ms so that even the shortest blip does not start or
  // stop with a hard edge, while the decay follows the length: 0.07 s gives 0.042 s. The caller
  // must keep len within the row's buffer, as row 33 does with 0.045 s in 0.06 s.
  b.AddTone({.wave = w,
             .length = len,
             .freqFrom = f0,
             .freqTo = f1,
             .gain = 0.6,
             .env = {.attack = 0.004, .decay = len * 0.6, .release = 0.008},
             .vibratoHz = 30.0,
             .vibratoDepth = vibrato});
}

// A siren-like wail whose pitch wobbles between two values.
void Wail(MonoBuffer& b, W w, double len, double low, double high, double rateHz, double gain) {
  // The tone stays on the midpoint and the vibrato does the sweeping, so the depth is the
  // half-range divided by the midpoint. For 600 and 1200 Hz the midpoint is 900 and the depth 600
  // / 1800 = 1/3, which swings the pitch 300 Hz either way, back to 600 and 1200. The sum of low
  // and high must not be zero, since it is the divisor.
  b.AddTone({.wave = w,
             .length = len,
             .freqFrom = (low + high) * 0.5,
             .freqTo = (low + high) * 0.5,
             .gain = gain,
             .env = {.attack = 0.02, .release = 0.08},
             .vibratoHz = rateHz,
             .vibratoDepth = (high - low) / (high + low)});
}

// Rows stand in index order from 0 without gaps, so a row's position equals its index; a new
// effect goes at the end with the next number. The make functions are lambdas without captures,
// which is what lets them convert to the plain function pointer in EffectRecipe; a recipe that
// needs data must build it in its own body. Layer gains set the balance inside one effect, while
// the peak in the row's head sets how loud it comes out. Times are in seconds, and the layers
// should end before the row's buffer does.
const EffectRecipe kRecipes[] = {
    {0, "SE_WALK_VUSH", P, 0.26, 0.6, [](MonoBuffer& b) { Whoosh(b, 0, 0.24, 500, 2600, 1.0, 1); }},
    {1, "SE_WALK_SAND", P, 0.16, 0.55, [](MonoBuffer& b) {
       // The second burst starts at 0.04 s, before the first ends at 0.07 s, so the two run
       // together as one step. They carry different seeds, 2 and 3, so the overlap is not the same
       // noise added twice.
       Noise(b, F::Highpass, 0.0, 0.07, 2500, 1800, 0.8, 0.025, 0.7, 2, 0.8);
       Noise(b, F::Bandpass, 0.04, 0.1, 4200, 3000, 1.2, 0.03, 1.2, 3, 0.9);
     }},
    {2, "SE_CHANGE", P, 0.18, 0.5, [](MonoBuffer& b) { Arpeggio(b, W::Square, 0, 0.05, {7, 14}, 0.4, 0.03); }},
    {3, "SE_AT_SHOT", P, 0.22, 0.5, [](MonoBuffer& b) {
       Tone(b, W::Pulse, 0, 0.18, 1300, 280, 0.5, 0.06);
       Click(b, 0, 0.6, 4);
     }},
    {4, "SE_AT_SLASH", P, 0.25, 0.7, [](MonoBuffer& b) {
       Noise(b, F::Bandpass, 0, 0.2, 1800, 7500, 1.6, 0.06, 1.4, 5);
       Noise(b, F::Highpass, 0.01, 0.12, 5000, 5000, 0.4, 0.04, 0.7, 6);
     }},
    {5, "SE_AT_BOMB", P, 1.1, 0.8, [](MonoBuffer& b) { Explosion(b, 0, 1.05, 0.9, 7); }},
    {6, "SE_AT_CHAIN", P, 0.5, 0.6, [](MonoBuffer& b) { Debris(b, 0, 0.45, 9, 2600, 5200, 0.5, 8); }},
    {7, "SE_AT_CHARGE", P, 0.45, 0.65, [](MonoBuffer& b) {
       Tone(b, W::Saw, 0, 0.4, 90, 320, 0.35, 0.0, 0.05);
       Whoosh(b, 0.05, 0.35, 400, 2000, 0.9, 9);
       b.Soften(3000);
     }},
    {8, "SE_BREAK__", P, 0.7, 0.75, [](MonoBuffer& b) {
       Noise(b, F::Lowpass, 0, 0.3, 6000, 600, 1.0, 0.07, 0.7, 10, 0.6);
       Debris(b, 0.03, 0.6, 12, 1500, 6000, 0.5, 11);
     }},
    {9, "SE_RECOVER_", P, 0.8, 0.6, [](MonoBuffer& b) {
       // The last of the five notes starts at 4 x 0.08 = 0.32 s. The rest of the 0.8 s buffer
       // leaves room for its decay and for the echoes, so shorten the row only together with them.
       Arpeggio(b, W::Sine, 0, 0.08, {3, 7, 10, 15, 19}, 0.4, 0.12);
       b.Echo(0.09, 0.35, 3);
     }},
    {10, "SE_DAMAGE_RUKA_HITO", P, 0.3, 0.75, [](MonoBuffer& b) {
       Thud(b, 0, 0.9, 220);
       Noise(b, F::Lowpass, 0, 0.08, 5000, 1200, 0.7, 0.025, 0.7, 12);
     }},
    {11, "SE_DAMAGE_HIYO", P, 0.3, 0.5, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.16, 1500, 850, 0.3, 0.07);
       Thud(b, 0, 0.6, 260);
     }},
    {12, "SE_DAMAGE_ENEMY", P, 0.25, 0.7, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.12, 320, 90, 0.35, 0.04);
       Noise(b, F::Lowpass, 0, 0.1, 4000, 800, 0.9, 0.03, 0.7, 13);
     }},
    {13, "SE_GAUGE_CHARGE", P, 0.45, 0.45, [](MonoBuffer& b) {
       // A tremolo of 24 Hz over 0.42 s gives about ten pulses while the pitch climbs, which makes
       // the rise flutter instead of gliding smoothly.
       b.AddTone({.wave = W::Square, .length = 0.42, .freqFrom = 300, .freqTo = 950, .gain = 0.3, .env = {}, .tremoloHz = 24, .tremoloDepth = 0.6});
       b.Soften(4000);
     }},
    // The boss's guard opens: a bright bell rising a fifth, clear over the
    // barrage's rumble.
    {14, "SE_GUARD_OPEN", WV, 0.7, 0.6, [](MonoBuffer& b) {
       Clang(b, 0, 1320, 0.08, 0.25);
       Arpeggio(b, W::Triangle, 0, 0.09, {7, 14, 19}, 0.5, 0.18);
       b.Echo(0.09, 0.3, 2);
     }},
    {15, "SE_GAUGE_CHARGE_MAX", P, 0.7, 0.6, [](MonoBuffer& b) {
       // 1320 and 1980 Hz stand in the ratio 2:3, a pure fifth, so the two sines blend into one
       // ringing tone. Move both by the same factor to keep the interval.
       Tone(b, W::Sine, 0, 0.6, 1320, 1320, 0.4, 0.18);
       Tone(b, W::Sine, 0, 0.6, 1980, 1980, 0.3, 0.14);
       Arpeggio(b, W::Triangle, 0.05, 0.04, {31, 35, 38, 43}, 0.15, 0.04);
     }},
    {16, "SE_TITLE_PUSH", P, 0.4, 0.6, [](MonoBuffer& b) {
       Tone(b, W::Triangle, 0, 0.35, 880, 880, 0.5, 0.1);
       Tone(b, W::Sine, 0.04, 0.3, 1320, 1320, 0.35, 0.08);
     }},
    {17, "SE_MAP_MOVE", P, 0.9, 0.6, [](MonoBuffer& b) {
       Whoosh(b, 0, 0.6, 300, 2500, 0.8, 17);
       Arpeggio(b, W::Sine, 0.25, 0.06, {0, 4, 7, 12}, 0.25, 0.15);
     }},
    {18, "SE_GAMEOVER", P, 3.0, 0.6, [](MonoBuffer& b) {
       // A slow falling minor line, each note a little sadder.
       const double notes[] = {10, 8, 6, 5, 3, 1, 0, -2};
       // Notes start 0.3 s apart but last 0.34 s, so each overlaps the next by 0.04 s and the line
       // has no holes. The last, i == 7, starts at 2.1 s and is held for 0.6 s. The bound 8 must
       // match the number of notes in the array.
       for (int i = 0; i < 8; ++i) {
         b.AddTone({.wave = W::Triangle, .start = i * 0.3, .length = i == 7 ? 0.6 : 0.34, .freqFrom = NoteHz(notes[i] - 12), .freqTo = NoteHz(notes[i] - 12), .gain = 0.45, .env = {.attack = 0.01, .decay = 0.4}, .vibratoHz = 5.5, .vibratoDepth = 0.006});
       }
       // A bass under the final note: that note sounds at -2 - 12 = -14, and -26 is 12 steps below
       // it, one octave. It starts with the note at 2.1 s and ends at 2.95 s, just inside the 3 s
       // buffer.
       Tone(b, W::Sine, 2.1, 0.85, NoteHz(-26), NoteHz(-26), 0.35, 0.4, 0.02);
     }},
    {19, "SE_DEAD_ENEMY", P, 0.5, 0.7, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.35, 800, 90, 0.3, 0.12);
       Noise(b, F::Lowpass, 0, 0.4, 3000, 200, 0.9, 0.1, 0.7, 19, 0.4);
     }},
    {20, "SE_SHIELD", P, 0.6, 0.65, [](MonoBuffer& b) { Clang(b, 0, 880, 0.12, 0.35); }},
    {21, "SE_SHIELD_BREAK", P, 0.8, 0.7, [](MonoBuffer& b) {
       Clang(b, 0, 700, 0.05, 0.3);
       Debris(b, 0.01, 0.7, 16, 3000, 8000, 0.45, 21);
       Thud(b, 0, 0.5, 160);
     }},
    {22, "SE_ITEM_GET", P, 0.35, 0.55, [](MonoBuffer& b) { Arpeggio(b, W::Square, 0, 0.06, {14, 19, 26}, 0.3, 0.06); }},
    {23, "SE_HP_GET", P, 0.6, 0.55, [](MonoBuffer& b) {
       Arpeggio(b, W::Sine, 0, 0.07, {15, 19, 22, 27}, 0.45, 0.1);
       b.Echo(0.07, 0.3, 2);
     }},
    {24, "SE_HEART_GET", P, 0.8, 0.55, [](MonoBuffer& b) {
       // The second note enters at 0.1 s while the first still sounds until 0.2 s, so the step
       // from 19 up to 24, a fourth, is slurred and not two separate beeps.
       Tone(b, W::Triangle, 0, 0.2, NoteHz(19), NoteHz(19), 0.5, 0.08);
       Tone(b, W::Triangle, 0.1, 0.4, NoteHz(24), NoteHz(24), 0.5, 0.12);
       b.Echo(0.12, 0.35, 3);
     }},
    {25, "SE_READY_SHOT", P, 0.4, 0.35, [](MonoBuffer& b) {
       b.AddTone({.length = 0.35, .freqFrom = 400, .freqTo = 1700, .gain = 0.5, .env = {.attack = 0.05}, .tremoloHz = 30, .tremoloDepth = 0.5});
     }},
    {26, "SE_READY_CHARGE", P, 0.6, 0.6, [](MonoBuffer& b) {
       b.AddTone({.wave = W::Saw, .length = 0.55, .freqFrom = 80, .freqTo = 150, .gain = 0.5, .env = {.attack = 0.08}, .tremoloHz = 18, .tremoloDepth = 0.7});
       Noise(b, F::Lowpass, 0, 0.55, 500, 900, 0.4, 0.0, 0.7, 26);
       b.Soften(2500);
     }},
    {27, "SE_READY_SLASH", P, 0.5, 0.6, [](MonoBuffer& b) {
       Noise(b, F::Highpass, 0, 0.1, 4000, 7000, 0.7, 0.03, 0.7, 27);
       Tone(b, W::Sine, 0.02, 0.45, 3100, 3150, 0.3, 0.12);
       Tone(b, W::Sine, 0.02, 0.45, 4650, 4700, 0.15, 0.08);
     }},
    {28, "SE_READY_BOSS01", WV, 1.8, 0.75, [](MonoBuffer& b) {
       // Both saws climb about two octaves, 55 to 220 Hz and 82 to 330 Hz, and stay roughly a
       // fifth apart all the way. Changing one end frequency alone would make the interval drift
       // during the rise.
       Tone(b, W::Saw, 0, 1.7, 55, 220, 0.35, 0.0, 0.4);
       Tone(b, W::Saw, 0, 1.7, 82, 330, 0.25, 0.0, 0.5);
       Noise(b, F::Lowpass, 0, 1.75, 200, 1200, 0.6, 0.0, 1.5, 28, 0.3);
       // Comes last so that it dulls both saws and the noise together; a layer added below this
       // line would keep its full brightness.
       b.Soften(2000);
     }},
    {29, "SE_TEXT_PUSH", P, 0.08, 0.5, [](MonoBuffer& b) { Tone(b, W::Sine, 0, 0.07, 1250, 1150, 0.6, 0.025); }},
    // A blow glancing off a wall: in a fight shots strike walls several times
    // a frame, so it is a short soft tick, not a tone that would buzz.
    {30, "SE_TEXT_VES_K", P, 0.06, 0.26, [](MonoBuffer& b) {
       Click(b, 0, 0.5, 30);
       Tone(b, W::Sine, 0, 0.04, 1800, 1400, 0.3, 0.012);
     }},
    {31, "SE_TEXT_BEBE", P, 0.08, 0.45, [](MonoBuffer& b) {
       Syllable(b, W::Saw, 170, 150, 0.07, 0.05);
       b.Soften(1800);
     }},
    {32, "SE_TEXT_KYU", P, 0.07, 0.45, [](MonoBuffer& b) { Syllable(b, W::Sine, 1300, 2100, 0.06, 0.0); }},
    {33, "SE_TEXT_HIYO", P, 0.06, 0.4, [](MonoBuffer& b) { Syllable(b, W::Triangle, 2100, 2600, 0.045, 0.01); }},
    {34, "SE_TEXT_POPO", P, 0.08, 0.45, [](MonoBuffer& b) {
       // Two falling blips with a 5 ms gap: the first ends at 0.03 s and the second starts at
       // 0.035 s. It ends at 0.07 s, leaving 0.01 s of the buffer.
       Tone(b, W::Sine, 0, 0.03, 640, 520, 0.6, 0.01, 0.001);
       Tone(b, W::Sine, 0.035, 0.035, 600, 480, 0.6, 0.01, 0.001);
     }},
    {35, "SE_DOOR_CLOSE", P, 0.45, 0.7, [](MonoBuffer& b) {
       Thud(b, 0, 0.9, 110);
       Knock(b, 0, 0.4);
       Click(b, 0.12, 0.5, 35);
     }},
    {36, "SE_DOOR_OPEN", P, 0.7, 0.55, [](MonoBuffer& b) {
       Click(b, 0, 0.5, 36);
       // Vibrato at 11 Hz and tremolo at 23 Hz are not multiples of each other, so their wobbles
       // do not fall into step and the creak stays uneven. The fields must keep this order,
       // because designated initialisers have to follow the order of declaration.
       b.AddTone({.wave = W::Pulse, .start = 0.05, .length = 0.6, .freqFrom = 180, .freqTo = 260, .gain = 0.3, .env = {.attack = 0.05}, .duty = 0.1, .vibratoHz = 11, .vibratoDepth = 0.08, .tremoloHz = 23, .tremoloDepth = 0.6});
       b.Soften(2500);
     }},
    {37, "SE_SKY_FLY1", P, 0.9, 0.6, [](MonoBuffer& b) { Whoosh(b, 0, 0.85, 300, 3200, 1.0, 37); }},
    {38, "SE_SKY_FALL", P, 1.3, 0.65, [](MonoBuffer& b) {
       // The falling whistle lasts exactly until 1.0 s, where the thud and the noise begin. If its
       // length changes, their start times must move with it.
       Tone(b, W::Sine, 0, 1.0, 1900, 320, 0.45, 0.0, 0.05);
       Thud(b, 1.0, 0.8, 120);
       Noise(b, F::Lowpass, 1.0, 0.3, 1500, 200, 0.5, 0.08, 0.7, 38);
     }},
    {39, "SE_ROLLING", P, 0.9, 0.6, [](MonoBuffer& b) {
       b.AddNoise({.length = 0.85, .gain = 1.0, .env = {.attack = 0.05, .release = 0.15}, .filter = F::Lowpass, .cutoffFrom = 350, .cutoffTo = 250, .grain = 0.7, .grainHz = 14, .seed = 39});
     }},
    {40, "SE_SUCCEED", P, 1.2, 0.6, [](MonoBuffer& b) {
       Arpeggio(b, W::Square, 0, 0.1, {3, 7, 10}, 0.25, 0.06);
       // The three-note run takes 0.1 s a note, so these held tones come in at 0.3 s, right where
       // a fourth note would fall. 15 and 3 are an octave apart and close on the note the run
       // began with.
       Tone(b, W::Square, 0.3, 0.7, NoteHz(15), NoteHz(15), 0.25, 0.25);
       Tone(b, W::Triangle, 0.3, 0.7, NoteHz(3), NoteHz(3), 0.3, 0.3);
       b.Soften(5000);
     }},
    {41, "SE_EXCLAMATION", P, 0.3, 0.55, [](MonoBuffer& b) {
       // The glide ends at 1700 Hz exactly where the next tone takes over at 0.1 s, so the ear
       // hears one note that rises and then holds. Change both numbers together.
       Tone(b, W::Sine, 0, 0.1, 800, 1700, 0.5, 0.0);
       Tone(b, W::Sine, 0.1, 0.18, 1700, 1700, 0.5, 0.05);
     }},
    {42, "SE_D_EKUSUKURAME", P, 0.45, 0.55, [](MonoBuffer& b) {
       // Each pass is a rise of 0.08 s and a hold of 0.12 s, 0.2 s in all, yet the second starts
       // after 0.15 s. The hold of the first therefore rings 0.05 s into the second, which ends at
       // 0.35 s.
       for (int i = 0; i < 2; ++i) {
         Tone(b, W::Sine, i * 0.15, 0.08, 900, 1900, 0.5, 0.0);
         Tone(b, W::Sine, i * 0.15 + 0.08, 0.12, 1900, 1900, 0.5, 0.04);
       }
     }},
    {43, "SE_QUESTION", P, 0.45, 0.55, [](MonoBuffer& b) {
       Tone(b, W::Triangle, 0, 0.18, 500, 950, 0.5, 0.0);
       Tone(b, W::Triangle, 0.18, 0.22, 950, 720, 0.5, 0.1);
     }},
    {44, "SE_TUKKOMI", P, 0.25, 0.75, [](MonoBuffer& b) {
       Noise(b, F::Bandpass, 0, 0.06, 1600, 1200, 2.5, 0.015, 1.8, 44);
       Thud(b, 0, 0.5, 240);
     }},
    {45, "SE_CANCEL", P, 0.2, 0.5, [](MonoBuffer& b) { Arpeggio(b, W::Square, 0, 0.06, {7, 0}, 0.3, 0.03); }},
    {46, "SE_SWET", WV, 0.2, 0.5, [](MonoBuffer& b) { Tone(b, W::Sine, 0, 0.15, 1900, 600, 0.6, 0.05); }},
    {47, "SE_TRANCE_GAUGE_UP", P, 0.2, 0.45, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.15, 1500, 1700, 0.5, 0.04);
       Tone(b, W::Sine, 0.03, 0.12, 2250, 2500, 0.25, 0.03);
     }},
    {48, "SE_OFFSET_ZERO_MAKE", M, 1.4, 0.45, [](MonoBuffer& b) {
       // Energy gathering: a rising chord with a shimmer on top. Every
       // reflect raises it, several a second in a fight, so it is short and
       // sits under the blows.
       const double chord[] = {-12, -5, 0, 4, 7};
       // Each voice starts an octave below its chord note and glides up to it, so the whole chord
       // rises in parallel: the lowest goes from -24 to -12. The slow attack of 0.3 s makes it
       // swell. The voices stop at 0.75 s, although the buffer runs to 1.4 s.
       for (double n : chord) {
         b.AddTone({.wave = W::Triangle, .length = 0.75, .freqFrom = NoteHz(n - 12), .freqTo = NoteHz(n), .gain = 0.2, .env = {.attack = 0.3, .release = 0.25}, .tremoloHz = 9, .tremoloDepth = 0.3});
       }
       Whoosh(b, 0, 0.75, 600, 5000, 0.5, 48);
     }},
    {49, "SE_OFFSET_ZERO_HIT", P, 1.0, 0.8, [](MonoBuffer& b) {
       Explosion(b, 0, 0.7, 0.7, 49);
       Clang(b, 0, 520, 0.18, 0.25);
     }},
    {50, "SE_REFLECT", P, 0.45, 0.65, [](MonoBuffer& b) {
       Noise(b, F::Highpass, 0, 0.12, 3000, 6000, 0.6, 0.04, 0.7, 50);
       b.AddTone({.length = 0.4, .freqFrom = 2000, .freqTo = 2400, .gain = 0.4, .env = {.decay = 0.1}, .vibratoHz = 40, .vibratoDepth = 0.03});
     }},
    {51, "SE_BOOMERANG_SHOT", P, 0.3, 0.6, [](MonoBuffer& b) { Whoosh(b, 0, 0.28, 800, 2600, 1.0, 51); }},
    {52, "SE_BOOMERANG_ROLL1", P, 0.55, 0.55, [](MonoBuffer& b) {
       b.AddNoise({.length = 0.5, .gain = 1.2, .env = {.attack = 0.05, .release = 0.1}, .filter = F::Bandpass, .cutoffFrom = 1200, .cutoffTo = 1500, .resonance = 2.0, .seed = 52});
       // The spin: a fast amplitude flutter.
       b.AddTone({.length = 0.5, .freqFrom = 300, .freqTo = 300, .gain = 0.2, .env = {}, .tremoloHz = 20, .tremoloDepth = 1.0});
     }},
    {53, "SE_BOOMERANG_CATCH", P, 0.25, 0.65, [](MonoBuffer& b) {
       Thud(b, 0, 0.6, 200);
       Click(b, 0, 0.6, 53);
     }},
    {54, "SE_DOOR_KNOCK", P, 0.5, 0.7, [](MonoBuffer& b) {
       Knock(b, 0, 0.8);
       Knock(b, 0.2, 0.75);
     }},
    {55, "SE_MANTO1", P, 0.4, 0.55, [](MonoBuffer& b) {
       Noise(b, F::Lowpass, 0, 0.35, 900, 2500, 1.0, 0.0, 0.7, 55, 0.8);
     }},
    {56, "SE_PISTOL", P, 0.4, 0.8, [](MonoBuffer& b) {
       Noise(b, F::Lowpass, 0, 0.3, 9000, 1500, 1.4, 0.035, 0.7, 56);
       Thud(b, 0, 0.6, 150);
       b.Echo(0.07, 0.25, 2);
     }},
    {57, "SE_KYOU_01", P, 0.3, 0.55, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.08, 1000, 1700, 0.3, 0.0);
       Tone(b, W::Square, 0.08, 0.15, 1700, 1500, 0.3, 0.05);
       b.Soften(5000);
     }},
    {58, "SE_RUKA_YES", P, 0.5, 0.55, [](MonoBuffer& b) {
       Arpeggio(b, W::Triangle, 0, 0.1, {7, 12}, 0.5, 0.1);
     }},
    {59, "SE_RUKA_NO", P, 0.5, 0.55, [](MonoBuffer& b) {
       // Falls a fourth, 0 to -5, where the row above rises a fourth, 7 to 12. The square wave and
       // the softening also set the two answers apart by colour.
       Arpeggio(b, W::Square, 0, 0.14, {0, -5}, 0.3, 0.09);
       b.Soften(2500);
     }},
    {60, "SE_RUKA_DON", P, 0.6, 0.8, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.55, 130, 40, 1.0, 0.2);
       Noise(b, F::Lowpass, 0, 0.2, 2500, 300, 0.6, 0.05, 0.7, 60);
     }},
    {61, "SE_ALARM_01", P, 1.25, 0.45, [](MonoBuffer& b) {
       // Even steps play 880 Hz and odd ones 660 Hz. Each tone lasts 0.14 s of its 0.15 s slot,
       // which leaves a 10 ms gap between them, and the eighth ends at 1.05 + 0.14 = 1.19 s,
       // inside the 1.25 s buffer.
       for (int i = 0; i < 8; ++i)
         Tone(b, W::Square, i * 0.15, 0.14, i % 2 ? 660 : 880, i % 2 ? 660 : 880, 0.3, 0.0);
       b.Soften(4000);
     }},
    {62, "SE_ALARM_02", P, 1.6, 0.55, [](MonoBuffer& b) { Wail(b, W::Triangle, 1.55, 600, 1200, 1.5, 0.5); }},
    {63, "SE_NABE_OPEN", WV, 0.8, 0.6, [](MonoBuffer& b) {
       Noise(b, F::Bandpass, 0, 0.2, 2000, 2600, 0.8, 0.0, 3.0, 63, 0.5);
       Clang(b, 0.18, 620, 0.1, 0.3);
     }},
    // It closes again: two low notes falling, a door shutting.
    {64, "SE_GUARD_CLOSE", WV, 0.5, 0.6, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.14, NoteHz(-5), NoteHz(-5), 0.35, 0.06);
       // Sinks a further step, from -12 to -13, as it sounds, and the thud lands on its start at
       // 0.14 s. Those two start times belong together.
       Tone(b, W::Square, 0.14, 0.26, NoteHz(-12), NoteHz(-13), 0.35, 0.12);
       Thud(b, 0.14, 0.4, 110);
       b.Soften(2500);
     }},
    {65, "SE_ENEMY_APPAER", P, 0.7, 0.65, [](MonoBuffer& b) {
       Noise(b, F::Lowpass, 0, 0.3, 2500, 400, 0.8, 0.08, 0.7, 65);
       Tone(b, W::Saw, 0.05, 0.6, 600, 120, 0.3, 0.25, 0.02);
       b.Soften(3000);
     }},
    // Hiyo's alarm, looped all through her panic: a soft falling two-note
    // chime, then a rest before it comes round again, so that it tells of
    // her fear over a long fight without wearing the player down.
    {66, "SE_KEIKOKU", P, 1.0, 0.3, [](MonoBuffer& b) {
       // The quiet triangle under each sine lies an octave above it, 988 with 1976 and 784 with
       // 1568, and adds a little edge. The second note ends at 0.42 s, so 0.58 s of the 1 s buffer
       // is silence; that silence is the rest in the loop, and trimming it would speed the alarm
       // up.
       Tone(b, W::Sine, 0, 0.16, 988, 988, 0.5, 0.07, 0.008);
       Tone(b, W::Triangle, 0, 0.16, 1976, 1976, 0.06, 0.04, 0.008);
       Tone(b, W::Sine, 0.18, 0.24, 784, 784, 0.5, 0.1, 0.008);
       Tone(b, W::Triangle, 0.18, 0.24, 1568, 1568, 0.06, 0.05, 0.008);
     }},
    {67, "SE_OFFSET_JUST", P, 0.8, 0.6, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.5, 2637, 2637, 0.45, 0.12);
       Arpeggio(b, W::Triangle, 0.02, 0.035, {31, 36, 40, 43}, 0.15, 0.05);
       b.Echo(0.1, 0.35, 3);
     }},
    {68, "SE_HIMEI", WV, 0.55, 0.6, [](MonoBuffer& b) {
       b.AddTone({.wave = W::Square, .length = 0.5, .freqFrom = 950, .freqTo = 1250, .gain = 0.35, .env = {.attack = 0.02, .decay = 0.25}, .vibratoHz = 13, .vibratoDepth = 0.05});
       Noise(b, F::Bandpass, 0, 0.5, 2600, 2200, 0.4, 0.2, 2.0, 68);
       b.Soften(3500);
     }},
    {69, "SE_WALK_WOOD", WV, 0.16, 0.6, [](MonoBuffer& b) { Knock(b, 0, 0.7); }},
    {70, "SE_PAPER", WV, 0.4, 0.55, [](MonoBuffer& b) {
       Noise(b, F::Highpass, 0, 0.35, 2500, 3500, 0.8, 0.0, 0.7, 70, 0.9);
     }},
    {71, "SE_SLIP", WV, 0.5, 0.6, [](MonoBuffer& b) {
       // The slide ends at 0.35 s and the thud starts at 0.33 s, so the impact cuts into the tail
       // of the slide without a gap.
       Tone(b, W::Sine, 0, 0.35, 1300, 280, 0.5, 0.0);
       Thud(b, 0.33, 0.6, 150);
     }},
    {72, "SE_HEART_CAUTION", WV, 0.8, 0.7, [](MonoBuffer& b) {
       Thud(b, 0, 0.9, 90);
       Thud(b, 0.18, 0.7, 80);
       Tone(b, W::Square, 0.4, 0.25, 990, 990, 0.2, 0.08);
     }},
    {73, "SE_KOUMORI_CHIRU", WV, 0.9, 0.55, [](MonoBuffer& b) {
       // A constant seed scatters the chirps the same way on each run. From this row on, some
       // noise seeds run ahead of the row index, since this recipe uses 74 as well and later rows
       // take several.
       Rng rng(73);
       for (int i = 0; i < 10; ++i) {
         // Time and pitch are drawn in separate statements because C++ does not fix the order in
         // which call arguments are evaluated; drawn inside the call, they could swap between
         // compilers and change the sound. With draws from 0 to 1, chirps start by 0.7 s and end
         // by 0.75 s, inside the 0.9 s buffer.
         double t = 0.7 * rng.Uniform();
         double f = 3000 + 2500 * rng.Uniform();
         Tone(b, W::Sine, t, 0.05, f, f * 1.3, 0.3, 0.015);
       }
       Noise(b, F::Bandpass, 0, 0.85, 800, 1200, 0.7, 0.3, 1.0, 74, 0.9);
     }},
    {74, "SE_MASH_BREAK", WV, 0.35, 0.65, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.25, 320, 80, 0.8, 0.06);
       Noise(b, F::Lowpass, 0, 0.25, 1800, 400, 0.8, 0.05, 0.7, 75, 0.4);
     }},
    {75, "SE_GAS_MAKE", WV, 0.9, 0.55, [](MonoBuffer& b) {
       b.AddNoise({.length = 0.85, .gain = 1.0, .env = {.attack = 0.08, .decay = 0.35, .release = 0.1}, .filter = F::Lowpass, .cutoffFrom = 2200, .cutoffTo = 700, .grain = 0.3, .seed = 76});
     }},
    {76, "SE_ROCK_BREAK", WV, 0.9, 0.8, [](MonoBuffer& b) {
       // The sharp crack, the thud and the longer rumble all draw on different frequency ranges.
       // The three noisy layers take seeds 77, 78 and 79 so that they do not repeat one another.
       Noise(b, F::Lowpass, 0, 0.15, 7000, 1500, 1.2, 0.03, 0.7, 77);
       Thud(b, 0, 0.8, 100);
       Noise(b, F::Lowpass, 0.05, 0.8, 900, 250, 0.8, 0.25, 0.7, 78, 0.85);
       Debris(b, 0.05, 0.7, 10, 500, 2000, 0.4, 79);
     }},
    {77, "SE_OFFSET_BMYOU", WV, 0.5, 0.6, [](MonoBuffer& b) {
       b.AddTone({.wave = W::Saw, .length = 0.45, .freqFrom = 160, .freqTo = 260, .gain = 0.5, .env = {.attack = 0.03, .decay = 0.25}, .vibratoHz = 9, .vibratoDepth = 0.18});
       b.Soften(1500);
     }},
    {78, "SE_FOOT_DEL", WV, 0.3, 0.45, [](MonoBuffer& b) {
       Noise(b, F::Lowpass, 0, 0.12, 1500, 600, 0.5, 0.04, 0.7, 80);
       Tone(b, W::Sine, 0.02, 0.2, 2400, 2800, 0.3, 0.05);
     }},
    {79, "SE_HEART_ONE", WV, 0.5, 0.55, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.45, 880, 880, 0.5, 0.12);
       Tone(b, W::Sine, 0, 0.35, 1320, 1320, 0.25, 0.08);
     }},
    {80, "SE_PIYO", WV, 0.3, 0.5, [](MonoBuffer& b) {
       Tone(b, W::Triangle, 0, 0.08, 2000, 2700, 0.5, 0.03);
       Tone(b, W::Triangle, 0.11, 0.12, 2500, 1800, 0.5, 0.05);
     }},
    {81, "SE_SHOOT_READY", WV, 0.6, 0.55, [](MonoBuffer& b) {
       b.AddTone({.wave = W::Triangle, .length = 0.55, .freqFrom = 200, .freqTo = 800, .gain = 0.5, .env = {.attack = 0.2}, .tremoloHz = 16, .tremoloDepth = 0.5});
     }},
    {82, "SE_SHOOT2", WV, 0.2, 0.6, [](MonoBuffer& b) {
       Tone(b, W::Square, 0, 0.16, 1700, 200, 0.35, 0.05);
       b.Soften(5000);
     }},
    {83, "SE_MECHA_POWERUP", WV, 0.9, 0.6, [](MonoBuffer& b) {
       for (int i = 0; i < 6; ++i) {
         // Climbs from -12 to 3 in steps of 3, a minor third each time. Within a step the tone
         // rises by 5 percent, well short of the next note, which is about 19 percent higher, so
         // the stairs remain audible.
         double f = NoteHz(-12 + i * 3);
         Tone(b, W::Square, i * 0.12, 0.12, f, f * 1.05, 0.25, 0.0);
         // The click shares its step's start time, and 83 + i gives each of the six clicks its own
         // seed, 83 to 88.
         Click(b, i * 0.12, 0.3, 83 + i);
       }
       Tone(b, W::Saw, 0, 0.85, 60, 120, 0.2, 0.0, 0.1);
       b.Soften(3500);
     }},
    {84, "SE_SHOOT_REFRECT", WV, 0.4, 0.65, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.15, 2400, 2400, 0.5, 0.05);
       Tone(b, W::Square, 0.02, 0.25, 400, 2000, 0.2, 0.1);
       Click(b, 0, 0.5, 84);
     }},
    {85, "SE_ENEMY_BOMB", WV, 0.7, 0.8, [](MonoBuffer& b) { Explosion(b, 0, 0.65, 0.8, 85); }},
    {86, "SE_HALF_REFRECT", WV, 0.3, 0.55, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.25, 1400, 1500, 0.5, 0.06);
       Noise(b, F::Highpass, 0, 0.06, 3000, 3000, 0.3, 0.02, 0.7, 86);
     }},
    {87, "SE_JUMP_ATTACK_UP", WV, 0.45, 0.6, [](MonoBuffer& b) {
       // The pitch sweep stops at 0.3 s while the whoosh goes on to 0.4 s, so the jump trails off
       // in air and not on a tone.
       Tone(b, W::Square, 0, 0.3, 200, 900, 0.3, 0.0);
       Whoosh(b, 0, 0.4, 500, 3000, 0.7, 87);
       b.Soften(4000);
     }},
    {88, "SE_JUMP_UP", WV, 0.2, 0.5, [](MonoBuffer& b) { Tone(b, W::Sine, 0, 0.16, 300, 950, 0.6, 0.06); }},
    {89, "SE_JUMP_FALL", WV, 0.5, 0.7, [](MonoBuffer& b) {
       Tone(b, W::Sine, 0, 0.25, 900, 300, 0.4, 0.0);
       Thud(b, 0.25, 0.9, 130);
     }},
    {90, "SE_CRASH_METAL", WV, 1.0, 0.75, [](MonoBuffer& b) {
       // The two strikes are 20 ms apart, and 410 and 630 Hz form no simple ratio, so they clash
       // as a crash should and do not ring as a chord.
       Clang(b, 0, 410, 0.15, 0.3);
       Clang(b, 0.02, 630, 0.12, 0.25);
       Noise(b, F::Highpass, 0, 0.5, 2000, 4000, 0.6, 0.12, 0.7, 90, 0.5);
     }},
    {91, "SE_SUITS_SHIELD_EQUEP", WV, 0.6, 0.6, [](MonoBuffer& b) {
       Clang(b, 0, 1200, 0.04, 0.3);
       Clang(b, 0.15, 1500, 0.05, 0.3);
       Tone(b, W::Saw, 0.2, 0.35, 200, 500, 0.15, 0.0, 0.05);
       b.Soften(5000);
     }},
    {92, "SE_SET_BALL", WV, 0.25, 0.6, [](MonoBuffer& b) {
       Thud(b, 0, 0.6, 260);
       Click(b, 0.01, 0.4, 92);
     }},
};

}  // namespace

// The span points at a constant array with static lifetime, so it stays valid for the whole run
// and callers have nothing to free. It comes in index order.
std::span<const EffectRecipe> EffectRecipes() { return kRecipes; }

// Returns a string literal without the dot, which the caller must add and must not free. The
// switch has no default, so a compiler that warns about unhandled enumerators can point here when
// a format is added.
const char* FormatExtension(SoundFormat format) {
  switch (format) {
    case SoundFormat::Packed: return "pkd";
    case SoundFormat::Wav: return "wav";
    case SoundFormat::Mp3: return "mp3";
  }
  // Reached only by a value outside the three enumerators, such as one made by a cast; it falls
  // back to the packed ending, so the result is never null.
  return "pkd";
}
