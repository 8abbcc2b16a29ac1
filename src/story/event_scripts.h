// The scripted events, one step per call (see event_steps.h).
#pragma once

void RunPrologue();          // event 0
void RunFirstStoryScene();   // event 1
void RunCompanionRemark();   // events 2 and 18
void RunWakingScene();       // event 3
void RunBossIntroduction();  // event 15
void RunBossEnding();        // event 16
void RunDimmedNarration();   // event 17
void RunChoiceNarration();   // event 19
void RunFinalWait();         // event 28
