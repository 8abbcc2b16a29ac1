// Ruka's condition beside Hiyo's hearts: how much more she can take, and
// the first time she breaks down one line on what happened and what to do.
// Drawing only; the simulation never sees it.
#pragma once

// Once per play frame, after the field and before the message windows.
void DrawRukaCondition();

// Frames left of the line on her first breakdown (0 when not shown).
int BreakdownLineFrames();
// Forget that she broke down before (a new run).
void ForgetBreakdown();
