// The area exit's contact rule, reached through the object core's type hooks.
#pragma once

void RegisterExitContactRule();
