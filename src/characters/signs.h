// Signs and the story NPC.
#pragma once

// The player touched a sign: open its message.
void ReadSign(int trigger, int messageNumber);
// The NPC's cell choice; also run while it walks in events.
void AnimateThutari(int npc);
