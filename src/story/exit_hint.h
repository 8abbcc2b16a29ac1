// An exit that waits for Hiyo: a line under Ruka while she stands on one
// alone, so that a player who reached the arrow knows what it waits for.
// Drawing only: it reads the state and changes nothing the simulation sees.
#pragma once

// The line of this frame, if Ruka stands on an exit that both must reach
// and Hiyo is not on it following her; nothing in scenes, pauses or fades.
void DrawExitHint();

// Whether the line shows this frame.
bool ExitHintShown();
