// The characters' entries in the object core's tables: contact rules, the
// companion's reaction to a blow, the aim of a ball sent back.
#pragma once

void RegisterCharacterHooks();
