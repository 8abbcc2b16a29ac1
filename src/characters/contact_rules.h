// The contact rules of the characters' types, reached by the object core
// through its table of type hooks.
#pragma once

void RegisterCharacterContactRules();
