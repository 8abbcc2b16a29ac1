// The stage change behind the fade, with its saving notice.
#pragma once

// Run every frame while the player stands in a leaving exit: fades out,
// then builds stage `destination` behind the black screen, saves and fades in.
// A destination outside the stages is ignored.
void EnterStage(int destination);
