// The frontend's entries in the object core's tables: the area exit's
// contact rule, which changes the stage.
#pragma once

void RegisterFrontendHooks();
