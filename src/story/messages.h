// The message windows, as the frame loop drives them.
#pragma once

// Loads the message fonts and the event text table (window 0), at start-up.
void LoadMessageSystem();
// MessageDraw of every window 0..messageWindowLast.
void DrawMessageWindows();
// MessageMove of every window 0..messageWindowLast.
void MoveMessageWindows();
// A window frame or balloon entry (effect kinds 4 and 6) tied to window `window`.
void LinkMessageWindowEffect(int window, int entry);

// MessageInHere on window 0: opens a message (bubbleStyle -1 = bottom window).
int OpenMessage(int bubbleStyle, int placement, int entry, int voice, int textSize, int colour,
                int speaker, float x, float y);
// FirstDoMess on window `window`: closes it.
void CloseMessage(int window);
// The entry shown by window 0, -1 when no message is open.
int CurrentMessageEntry();
// Whether any message window (a scene's line, a sign's bubble) is open.
bool AnyMessageWindowOpen();
// Font handle `which` (0 first, 1 second) of message window `window`;
// the kit's default font when the window or font does not exist.
int MessageFont(int window, int which);
