// The frontend's entries in the lower layers' tables: the area exit's contact
// rule and the stage loader of the story's events.
#pragma once

void RegisterFrontendHooks();
