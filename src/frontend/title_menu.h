// The title scene and its menu: new game, continue from a stage, button
// settings, options, quit.
#pragma once

// One frame of the title scene: picture, caption, menu, fade.
void RunTitleScene();

// Starts play on `stage` behind the black screen and lets the fade-in run.
void StartGameAt(int stage);

// true when a direction counter counts this frame for a stepping menu
// row: pressed now, or held past 20 frames on every 5th frame.
bool MenuRepeatStep(int counter);
