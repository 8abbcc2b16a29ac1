// The scripted-event dispatcher.
#pragma once

// The current event's step and the event camera, once per play frame.
void DispatchEvent();
// Starts event `id` on the current stage (used by triggers and the tester's launcher).
void StartEvent(int id);
