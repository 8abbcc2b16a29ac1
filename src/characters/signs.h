// The story NPC.
#pragma once

// The NPC's cell choice; also run while it walks in events.
void AnimateThutari(int npc);
