// The pause offered during a scripted event, and skipping a skippable one.
#pragma once

// The play scene's pause control while an event runs.
void EventPauseControl();

// Abandons the running skippable event and builds the stage that follows it.
void SkipEvent();
// The same, then the fade-in from black: the end of the menu's skip, also the
// end of the waking scene.
void SkipEventIntoFadeIn();

// true for the events the pause menu may skip (0, 1 and 3).
bool IsSkippableEvent(int eventId);
