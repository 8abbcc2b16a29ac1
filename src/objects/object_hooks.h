// The object core's own entries in its effect table: the particles.
#pragma once

void RegisterObjectHooks();
