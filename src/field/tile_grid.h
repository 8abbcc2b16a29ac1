// The tile entries (effect kinds 0 and 3) that show the floor and walls.
#pragma once

// The tile behaviour of an effect entry; nothing for other kinds.
void UpdateTileEffect(int entry);
