// The ending screen.
#pragma once

// One frame of the ending: silence, two lines of text, and the pause
// button back to the title.
void RunEndingScene();
